// The names the groups of a heat hold, as the group-file reader checks them against the list: in their
// squares and on the sides of their matches, of the groups the heat has.

#include "groups/heat_state.h"

#include <gtest/gtest.h>

namespace korvel::groups {
namespace {

struct NamesInGroupsTest : ::testing::Test {
    NamesInGroupsTest() {
        t.groupCount = 2;
        t.groupMemberNames(1, 1) = std::string("Rossi");
        t.groupMemberNames(2, 2) = std::string("Bianchi");
        t.groupMatchSideNames[3][2][2] = std::string("Verdi"); // on a match side only
        t.groupMemberNames(1, 3) = std::string("Neri");        // a group past the heat's count
    }
    std::vector<std::string> visited(GroupNames which, const std::string& stopAt = "") {
        std::vector<std::string> names;
        everyNameInGroups(t, which, [&](int g, const std::string& name) {
            names.push_back(std::to_string(g) + " " + name);
            return name != stopAt;
        });
        return names;
    }
    state::TournamentState t{state::Capacity::open()};
};

TEST_F(NamesInGroupsTest, AGroupHoldsTheNamesOfItsSquaresAndOfItsMatchSides) {
    EXPECT_EQ(visited(GroupNames::MembersAndMatchSides),
              (std::vector<std::string>{"1 Rossi", "2 Bianchi", "2 Verdi"}));
    EXPECT_EQ(visited(GroupNames::Members), (std::vector<std::string>{"1 Rossi", "2 Bianchi"}));
}

TEST_F(NamesInGroupsTest, TheVisitStopsAtTheFirstNameItRefuses) {
    EXPECT_EQ(visited(GroupNames::MembersAndMatchSides, "Bianchi"),
              (std::vector<std::string>{"1 Rossi", "2 Bianchi"}));
    EXPECT_FALSE(everyNameInGroups(t, GroupNames::Members, [](int, const std::string&) { return false; }));
    EXPECT_TRUE(everyNameInGroups(t, GroupNames::Members, [](int, const std::string&) { return true; }));
}

} // namespace
} // namespace korvel::groups
