#pragma once

// File Print's printer outputs of the whole tournament, as commands of the program's windows.

#include "app/context.h"

namespace korvel::printouts {

// Connects the printer outputs of File Print.
void registerWholeTournamentPrintouts(app::Context& ctx);

} // namespace korvel::printouts
