#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "groups/composition.h"
#include "groups/draw.h"
#include "groups/standings.h"

namespace korvel::groups {

// The two slots (1..5) that meet in one match of a group.
struct SlotPair {
    int side1Slot = 0;
    int side2Slot = 0;
};

// Matches 1..3 of a group of 3 (1-3, 2-3, 1-2), 1..6 of a group of 4 (1-4, 2-3, 1-3, 2-4, 1-2, 3-4) or
// 1..10 of a group of 5 (1-2, 3-4, 1-5, 2-3, 4-5, 1-3, 2-5, 1-4, 3-5, 2-4: five turns of two matches, in
// each of which one slot rests).
std::span<const SlotPair> matchSlots(int groupSize);

// The turn (1..5) of match m of a group of 5: matches 2t - 1 and 2t make turn t.
int turnOfGroupOf5(int match);

// The slot of a group of 3 that sits out match 1, 2 or 3: 2, 1, 3. It referees that match.
int sittingOutSlot(int match);

// The players of every match of a group of the given size, match m at [m - 1].
std::vector<MatchSides> matchSides(const SlotNames& slots, int groupSize);

// The group whose players referee group i by default (0 = none): i + 2, wrapping back to groups 2 and 1;
// with G odd the last group has none.
int refereeingGroup(int groupCount, int group);

// Referees of matches 1..3 of one group; "" = none.
using GroupReferees = std::array<std::string, 3>;

// Default referees, [g - 1] for group g: match m of group i by the slot of group refereeingGroup(G, i)
// that sits out match m. A composition with groups of 4 gets no default referee at all.
std::vector<GroupReferees> defaultReferees(const std::vector<SlotNames>& groups,
                                           const Composition& composition);

// The items of the three referee lists of the groups-of-3 window (matches 1, 2, 3): the slot sitting
// out that match of every group in group order ("" for an empty slot); with groups of 4, every
// competitor in ranking order in each list.
std::array<std::vector<std::string>, 3> refereeLists(const std::vector<SlotNames>& groups,
                                                     const Composition& composition,
                                                     const std::vector<std::string>& rankedNames);

// The club of the competitor of that name; with equal names the last one counts; "" when none.
std::string clubOf(const std::string& name, const std::vector<std::string>& playerNames,
                   const std::vector<std::string>& playerClubs);

// Which squares of a shown group turn orange: every player sharing a non-empty club with another player
// of the group. squares[k] is the name shown in square k + 1 ("" = empty).
std::vector<bool> sameClubMarks(const std::vector<std::string>& squares,
                                const std::vector<std::string>& playerNames,
                                const std::vector<std::string>& playerClubs);

} // namespace korvel::groups
