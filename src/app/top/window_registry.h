#pragma once

#include "app/context.h"

namespace korvel::app {

// Registers the windows of every tournament stage and connects the file and print commands.
void registerTournamentWindows(Context& ctx);

} // namespace korvel::app
