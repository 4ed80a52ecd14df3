#pragma once

// The print buttons of the group windows: each prints the heat of its window's tournament on the
// system printer and tells the director when nothing came out. None changes the tournament.

#include "app/context.h"
#include "printouts/group_reports.h"
#include "state/codes.h"

namespace korvel::printouts {

// "Print all the preliminary heat": every group as it stands.
void printHeatOf(app::Context& ctx, state::TournamentId tournament);
// "Print arbitral report with matches programmed", with the window's title texts.
void printReportsWithMatchesOf(app::Context& ctx, state::TournamentId tournament, const TurnTitles& titles);
// "Print arbitral report empty": asks how many.
void printEmptyReports(app::Context& ctx);

} // namespace korvel::printouts
