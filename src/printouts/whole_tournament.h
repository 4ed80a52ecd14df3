#pragma once

// File Print on the printer: one job with the active tournament's competitor list, then its group cards
// or turns, then its knock-out rounds to the final. Each section reads the tournament's state as it
// stands and draws on the job's page writer; nothing runs past the printable height of the page.

#include "printing/page_writer.h"
#include "printouts/group_cards.h"
#include "printouts/knockout_lists.h"
#include "state/tournament_state.h"

#include <string>
#include <vector>

namespace korvel::printouts {

// The list page of a tournament: the Open and Veteran lists in the order last chosen in their
// general-data window, the Consolation list by names alone. The job stays open on the list's last page:
// the sections that follow begin a new page, and a list printed alone ends without an empty sheet.
void drawCompetitorListSection(printing::PageWriter& page, const state::TournamentState& t,
                               state::TournamentId tournament);

// The cards of a heat of groups of 3 and 4: the groups of 3 four to a page, the groups of 4 from a page of
// their own. Ends with a new page.
void drawGroupCardsSection(printing::PageWriter& page, const state::TournamentState& t);
// The cards of an Open heat of groups of 5, two to a page. Ends with a new page.
void drawGroupsOf5Section(printing::PageWriter& page, const state::TournamentState& t);

// What a tournament's knock-out section holds.
struct KnockoutSection {
    bool directElimination = false;
    std::string firstTurnTitle; // the first-turn page of a direct elimination
    bool thirtySecondFinals = false;
    bool sixteenthFinals = false;
};
KnockoutSection openKnockoutSection(bool directElimination);
KnockoutSection veteranKnockoutSection(bool directElimination);
KnockoutSection consolationKnockoutSection(bool directElimination);

// The pages of the section in order (the first turn, the 32nd finals, the 16th finals, each a page of its
// own, then the 8th finals to the final on one page). A round the players in the knock-out do not reach
// has no rows, whatever count an earlier final stage left.
struct KnockoutPage {
    std::vector<RoundBlock> blocks;
    std::string separator; // between the tie-break scores
    double gap = 0;        // after each block but the last
};
std::vector<KnockoutPage> knockoutPages(const state::TournamentState& t, const KnockoutSection& section);
void drawKnockoutSection(printing::PageWriter& page, const state::TournamentState& t,
                         const KnockoutSection& section);

// The turns of a single group (every turn) or of the Switzerland formula (the turns drawn), a page each,
// with the standings after the turn; leaves the standings after the last turn in the state.
struct TurnsSection {
    bool swiss = false;       // the Switzerland formula, else a single group
    bool fiveGoalCap = false; // a single group's standings count at most five goals a match
};
void drawTurnsSection(printing::PageWriter& page, state::TournamentState& t, TurnsSection section);

} // namespace korvel::printouts
