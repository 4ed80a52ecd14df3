#pragma once

// The standings of a single group and of the Switzerland formula, counted from the turns by the one
// standings function of the groups, and their place in the state (group 1 of the group tables).

#include "groups/standings.h"
#include "roundrobin/turns.h"

#include <string>
#include <vector>

namespace korvel::roundrobin {

// Single group: every match of the given turns counts as in a group (win 3, draw 1; the five-goal option
// caps the winner's margin), for each side that names a player, the other side empty or not; places by
// points, goal difference, goals scored, then ranking order.
// Slots are the players' places 1..n in `ranked`.
groups::Standings singleGroupStandings(const std::vector<std::string>& ranked, const std::vector<Turn>& turns,
                                       bool fiveGoalCap);

// Switzerland formula: win 2, draw 1, a rest a win by 5 goals to none (no match played); goals in full;
// places by points alone, players level keeping ranking order.
groups::Standings swissStandings(const std::vector<std::string>& ranked, const std::vector<Turn>& turns);

// Writes the statistics and the order into group 1 of the group tables, first clearing the layout's
// entries.
void storeStandings(state::TournamentState& t, const groups::Standings& standings, TurnTableLayout layout);

} // namespace korvel::roundrobin
