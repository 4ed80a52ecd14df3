/*
 * Checks the group-stage helpers: the order of matches in groups of 3 and 4 given slot names,
 * which slot sits out each match, which group referees which, and how referees and referee lists
 * come from the slot that sits out. It also checks the club marks, which flag the players in a
 * list of squares who share a club with another of them.
 */
#include "groups/group_matches.h"

#include <gtest/gtest.h>

namespace korvel::groups {
namespace {

std::string describe(const std::vector<MatchSides>& matches) {
    std::string text;
    for (const MatchSides& m : matches)
        text += m.side1Name + "-" + m.side2Name + " ";
    return text;
}

TEST(GroupMatches, SidesOfGroupsOf3And4) {
    const SlotNames slots{"A", "B", "C", "D"};
    // A group of 3 reads only the first three slots, so slot D never plays.
    EXPECT_EQ(describe(matchSides(slots, 3)), "A-C B-C A-B ");
    EXPECT_EQ(describe(matchSides(slots, 4)), "A-D B-C A-C B-D A-B C-D ");
    // In a group of 3 the slot sitting out a match is the one neither side holds.
    for (int m = 1; m <= 3; ++m) {
        const SlotPair pair = matchSlots(3)[m - 1];
        // Slots 1 to 3 sum to 6, so the slot sitting out is 6 minus the two sides: match 1, A-C,
        // leaves slot 2 out.
        EXPECT_EQ(pair.side1Slot + pair.side2Slot + sittingOutSlot(m), 6) << m;
    }
}

TEST(GroupMatches, RefereeingGroups) {
    // refereeing[G][i - 1]: the group that referees group i.
    const std::vector<std::vector<int>> refereeing = {
        {}, {0}, {2, 1}, {2, 1, 0}, {3, 4, 2, 1}, {3, 4, 2, 1, 0}, {3, 4, 5, 6, 2, 1}, {3, 4, 5, 6, 2, 1, 0},
    };
    // Row G lists the refereeing group of each group, starting from row 1. With an odd G, the last
    // group gets 0, meaning no refereeing group.
    for (int g = 1; g < static_cast<int>(refereeing.size()); ++g)
        for (int i = 1; i <= g; ++i)
            EXPECT_EQ(refereeingGroup(g, i), refereeing[g][i - 1]) << "G " << g << " group " << i;
}

TEST(GroupMatches, DefaultRefereesComeFromTheSlotSittingOut) {
    // 5 players: group 1 and group 2 referee each other; group 2 has no slot-3 player.
    const std::vector<SlotNames> groups{{"A1", "A2", "A3", ""}, {"B1", "B2", "", ""}};
    const Composition plain = plainComposition(5, 96);
    // Group 1's matches leave slots 2, 1 and 3 out in turn. So group 2's B2 and B1 referee the
    // first two matches, and the third has no slot-3 player to take it.
    EXPECT_EQ(defaultReferees(groups, plain),
              (std::vector<GroupReferees>{{"B2", "B1", ""}, {"A2", "A1", "A3"}}));

    const std::vector<SlotNames> three{
        {"A1", "A2", "A3", ""}, {"B1", "B2", "B3", ""}, {"C1", "C2", "C3", ""}};
    // With three groups, group 3 has no refereeing group, so all its referees stay empty.
    EXPECT_EQ(defaultReferees(three, plainComposition(9, 96))[2], (GroupReferees{"", "", ""}));

    const std::vector<SlotNames> mixed{{"A1", "A2", "A3", ""}, {"B1", "B2", "B3", "B4"}};
    // A mix of one group of 3 and one group of 4 yields empty referees for both groups.
    EXPECT_EQ(defaultReferees(mixed, composeHeat(openHeat, 7, true).composition),
              (std::vector<GroupReferees>(2, GroupReferees{})));
}

TEST(GroupMatches, RefereeLists) {
    const std::vector<std::string> ranked{"A1", "B1", "A2", "B2", "A3"};
    const std::vector<SlotNames> groups{{"A1", "A2", "A3", ""}, {"B1", "B2", "", ""}};
    // List m holds, in group order, each group's player in the slot that sits out match m + 1:
    // slot 2 first, then slot 1, then slot 3.
    const auto lists = refereeLists(groups, plainComposition(5, 96), ranked);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"A2", "B2"}));
    EXPECT_EQ(lists[1], (std::vector<std::string>{"A1", "B1"}));
    EXPECT_EQ(lists[2], (std::vector<std::string>{"A3", ""}));

    const std::vector<std::string> seven{"a", "b", "c", "d", "e", "f", "g"};
    for (const auto& list : refereeLists({}, composeHeat(openHeat, 7, true).composition, seven))
        EXPECT_EQ(list, seven);
}

struct ClubCase {
    const char* what;
    std::vector<std::string> squares;
    std::vector<bool> orange;
};

TEST(GroupMatches, SameClubMarking) {
    const std::vector<std::string> names{"Ann", "Bob", "Cid", "Dan", "Eve", "Bob", "Gus"};
    // Clubs are read by the player's position in names; an empty club never makes a match.
    const std::vector<std::string> clubs{"Roma", "", "Roma", "Roma", "Pisa", "Pisa", ""};
    // A square is marked when another square in the list shares its club. Bob is registered twice,
    // and the Pisa entry is the one that pairs him with Eve.
    const ClubCase cases[] = {
        {"slots 1 and 3", {"Ann", "Gus", "Cid"}, {true, false, true}},
        {"all three", {"Ann", "Cid", "Dan"}, {true, true, true}},
        {"slots 2 and 3", {"Gus", "Ann", "Dan"}, {false, true, true}},
        {"no clubs", {"Gus", "Gus", "Gus"}, {false, false, false}},
        {"equal names: the last registration counts", {"Bob", "Eve", "Ann"}, {true, true, false}},
        {"empty square", {"Ann", "", ""}, {false, false, false}},
        {"group of 4", {"Ann", "Eve", "Gus", "Dan"}, {true, false, false, true}},
    };
    for (const ClubCase& c : cases)
        EXPECT_EQ(sameClubMarks(c.squares, names, clubs), c.orange) << c.what;
}

} // namespace
} // namespace korvel::groups
