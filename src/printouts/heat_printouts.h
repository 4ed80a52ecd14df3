#pragma once

// The preliminary heat of one tournament, read from its state as it stands at the click, into the plain
// data of the heat's printouts.

#include "printouts/group_cards.h"
#include "printouts/group_reports.h"
#include "state/tournament_state.h"

#include <vector>

namespace korvel::printouts {

// The groups the heat's counts name, bounded by the group table: the last groupsOf4Count of them (not
// more than there are) have 4 players, the others 3, as the group windows compose and show them; in a
// groups-of-5 heat all have five slots.
struct HeatGroups {
    int groupCount = 0;
    int groupsOf3Count = 0; // groups 1..groupsOf3Count; the groups of 4 follow
    bool groupsOf5 = false; // a groups-of-5 heat: every group has five slots
    int sizeOf(int group) const { return groupsOf5 ? 5 : group <= groupsOf3Count ? 3 : 4; }
};
HeatGroups heatGroups(const state::TournamentState& t);

// Every card, the standings computed from the scores as they stand (with the five-goal option of the
// window that prints and the director's exchanges).
HeatCards heatCards(const state::TournamentState& t, bool fiveGoalCap);

// Every group's programmed matches and referees.
std::vector<GroupMatchList> heatMatchLists(const state::TournamentState& t);

} // namespace korvel::printouts
