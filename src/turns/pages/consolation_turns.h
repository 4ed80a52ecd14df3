#pragma once

// "Print of the game turns" of the Consolation groups-of-3 window: asks for the playing-fields, plans
// the heat on them by the groups-of-3 schedules and prints the plan at once.

#include "app/context.h"

namespace korvel::turns {

void printConsolationGameTurns(app::Context& ctx, state::TournamentState& consolation);

} // namespace korvel::turns
