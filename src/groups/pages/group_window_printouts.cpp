// The print buttons every group window carries: they print the whole heat of the window's tournament,
// whichever group the page shows.

#include "groups/pages/group_window.h"

#include "printouts/pages/group_window_printouts.h"

namespace korvel::groups {

void GroupWindow::wirePrintouts() {
    const state::TournamentId id = profile().tournament;
    button("Command5").onClick = [this, id] { printouts::printHeatOf(ctx(), id); };
    button("Command7").onClick = [this, id] {
        printouts::printReportsWithMatchesOf(ctx(), id, config_.reportTitles);
    };
    button("Command6").onClick = [this] { printouts::printEmptyReports(ctx()); };
}

} // namespace korvel::groups
