#pragma once

// File Save, Save As and Open of the frame window and its toolbar, for the three tournaments.

#include "app/context.h"

namespace korvel::files {

// Connects the frame's file commands.
void registerFileCommands(app::Context& ctx);

// Whether a tournament file of this tournament would load over its windows: a stage window is open or
// was the current one.
bool tournamentInProgress(app::Context& ctx, state::TournamentId id);

} // namespace korvel::files
