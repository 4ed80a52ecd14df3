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

// A group's card as the state holds it: the match sides, scores and referees as stored, the places in
// the stored standings order with their stored figures. Nothing is recounted: the group stands as its
// window last counted it, as the final stage reads it.
GroupCard storedGroupCard(const state::TournamentState& t, int group, int size);

// Every group's card, as stored.
HeatCards heatCards(const state::TournamentState& t);

// Every group's programmed matches and referees.
std::vector<GroupMatchList> heatMatchLists(const state::TournamentState& t);

} // namespace korvel::printouts
