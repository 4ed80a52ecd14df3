#pragma once

// The referee reports of a preliminary heat: one for every programmed match, or blank ones in the
// number asked for.

#include "printing/print_outcome.h"
#include "state/tournament_state.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::printouts {

// The matches of one group as its match-side arrays and referee cells hold them.
struct GroupMatchList {
    int number = 0; // the group's number in the heat
    int size = 3;   // 3 players (matches 1..3), 4 (matches 1..6) or 5 (matches 1..10)
    struct Match {
        std::string side1Name, side2Name, referee;
    };
    std::vector<Match> matches; // match m at [m - 1]
};

// The title texts of the first, second, third (fourth and fifth) game turn; each is followed by the group
// number.
using TurnTitles = std::array<std::string, 5>;

// Titles of the Open groups-of-3 window, and those of the other group windows.
TurnTitles openGroupsOf3TurnTitles();
TurnTitles groupTurnTitles();
// Titles of the Veteran groups-of-4 window.
TurnTitles veteranGroupsOf4TurnTitles();
// Titles of the groups-of-5 window: those of the Veteran groups of 4, and the fourth and fifth turns.
TurnTitles groupsOf5TurnTitles();

// The game turn (1..3, 1..5 in a group of 5) of match m of a group of that size.
int turnOfMatch(int groupSize, int match);

// One report per match, group after group, three to a page: a group of 3 on one page, a group of 4 on
// two, a group of 5 on four (match 10 alone on the last); every group begins a page.
printing::PrintOutcome printRefereeReportsWithMatches(printing::PageSurface& printer,
                                                      const std::vector<GroupMatchList>& groups,
                                                      const TurnTitles& titles);

// `count` blank reports with the fixed title, three to a page.
printing::PrintOutcome printEmptyRefereeReports(printing::PageSurface& printer, int count);

} // namespace korvel::printouts
