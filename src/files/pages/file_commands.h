#pragma once

// File Save, Save As and Open of the frame window and its toolbar, for the three tournaments.

#include "app/context.h"

namespace korvel::files {

// Connects the frame's file commands.
void registerFileCommands(app::Context& ctx);

} // namespace korvel::files
