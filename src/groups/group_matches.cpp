/*
 * Holds the fixed match orders of groups of 3, 4 and 5, the default referee rotation of groups of
 * 3, and the same-club marks of a shown group. matchSides turns the slot pairs from matchSlots
 * into player names. defaultReferees combines refereeingGroup, which picks the group that
 * referees, with sittingOutSlot, which picks the player who rests in each match. sameClubMarks
 * looks up every square's club through clubOf and compares the clubs pairwise.
 */
#include "groups/group_matches.h"

namespace korvel::groups {
namespace {

constexpr std::array<SlotPair, 3> kGroupOf3Matches{{{1, 3}, {2, 3}, {1, 2}}};
constexpr std::array<SlotPair, 6> kGroupOf4Matches{{{1, 4}, {2, 3}, {1, 3}, {2, 4}, {1, 2}, {3, 4}}};
constexpr std::array<SlotPair, 10> kGroupOf5Matches{
    {{1, 2}, {3, 4}, {1, 5}, {2, 3}, {4, 5}, {1, 3}, {2, 5}, {1, 4}, {3, 5}, {2, 4}}};

} // namespace

// Every size other than 4 or 5 falls back to the group-of-3 order, including 0 and negative sizes.
std::span<const SlotPair> matchSlots(int groupSize) {
    if (groupSize == 5) return kGroupOf5Matches;
    if (groupSize == 4) return kGroupOf4Matches;
    return kGroupOf3Matches;
}

// Example: match 7 gives (7 + 1) / 2 = 4, and match 10 gives 5. Matches outside 1..10 give 0.
int turnOfGroupOf5(int match) {
    return match >= 1 && match <= 10 ? (match + 1) / 2 : 0;
}

// The group-of-3 matches are 1-3, 2-3 and 1-2, so the resting slots are 2, 1 and 3. Any match
// outside 1..3 gives 0.
int sittingOutSlot(int match) {
    constexpr std::array<int, 3> slots{2, 1, 3};
    return match >= 1 && match <= 3 ? slots[match - 1] : 0;
}

// Slot numbers are 1-based, so slot k reads slots[k - 1]. One entry is produced per pair of the
// size's order: 3, 6 or 10.
std::vector<MatchSides> matchSides(const SlotNames& slots, int groupSize) {
    std::vector<MatchSides> sides;
    for (const SlotPair& pair : matchSlots(groupSize))
        sides.push_back({slots[pair.side1Slot - 1], slots[pair.side2Slot - 1]});
    return sides;
}

// Example with G = 5: cycle = 4, so group 1 gets 3, group 2 gets 4, group 3 gets 2 and group 4
// gets 1. Group 5 is past the cycle and gets 0. With G = 1 the cycle is 0, so every group gets 0.
int refereeingGroup(int groupCount, int group) {
    // With G odd the last group is left out and the others follow the even rule among themselves.
    const int cycle = groupCount % 2 == 0 ? groupCount : groupCount - 1;
    if (group < 1 || group > cycle || cycle < 2) return 0;
    if (group <= cycle - 2) return group + 2;
    return group == cycle - 1 ? 2 : 1;
}

std::vector<GroupReferees> defaultReferees(const std::vector<SlotNames>& groups,
                                           const Composition& composition) {
    std::vector<GroupReferees> referees(groups.size());
    // Any group of 4 leaves every group with three empty referee names, one triple per group.
    if (composition.groupsOf4Count > 0) return referees;
    const int g = static_cast<int>(groups.size());
    for (int i = 1; i <= g; ++i) {
        const int j = refereeingGroup(g, i);
        if (j == 0) continue;
        for (int m = 1; m <= 3; ++m)
            referees[i - 1][m - 1] = groups[j - 1][sittingOutSlot(m) - 1];
    }
    return referees;
}

std::array<std::vector<std::string>, 3> refereeLists(const std::vector<SlotNames>& groups,
                                                     const Composition& composition,
                                                     const std::vector<std::string>& rankedNames) {
    std::array<std::vector<std::string>, 3> lists;
    for (int m = 1; m <= 3; ++m) {
        if (composition.groupsOf4Count > 0) {
            // With groups of 4, each of the three lists is the full ranked list, in its given
            // order.
            lists[m - 1] = rankedNames;
            continue;
        }
        for (const SlotNames& group : groups)
            lists[m - 1].push_back(group[sittingOutSlot(m) - 1]);
    }
    return lists;
}

std::string clubOf(const std::string& name, const std::vector<std::string>& playerNames,
                   const std::vector<std::string>& playerClubs) {
    std::string club;
    if (name.empty()) return club; // an empty square holds no player
    // The loop never breaks, so with repeated names the club of the last match stands. Only the
    // first min(names, clubs) entries are searched.
    for (std::size_t i = 0; i < playerNames.size() && i < playerClubs.size(); ++i)
        if (playerNames[i] == name) club = playerClubs[i];
    return club;
}

std::vector<bool> sameClubMarks(const std::vector<std::string>& squares,
                                const std::vector<std::string>& playerNames,
                                const std::vector<std::string>& playerClubs) {
    std::vector<std::string> clubs;
    for (const std::string& name : squares)
        clubs.push_back(clubOf(name, playerNames, playerClubs));
    std::vector<bool> marks(squares.size(), false);
    // Each unordered pair is compared once. A square with an empty club is skipped, and it can
    // never equal a non-empty club, so it stays unmarked. Example: clubs {"A", "", "A", "B"} give
    // marks {true, false, true, false}.
    for (std::size_t a = 0; a < clubs.size(); ++a) {
        if (clubs[a].empty()) continue;
        for (std::size_t b = a + 1; b < clubs.size(); ++b) {
            if (clubs[b] == clubs[a]) marks[a] = marks[b] = true;
        }
    }
    return marks;
}

} // namespace korvel::groups
