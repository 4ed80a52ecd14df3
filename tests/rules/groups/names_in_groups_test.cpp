// The names the groups of a heat hold: in their squares and on the sides of their matches, of the groups
// the heat has.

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
    state::TournamentState t{state::Capacity::open()};
};

TEST_F(NamesInGroupsTest, AGroupHoldsTheNamesOfItsSquaresAndOfItsMatchSides) {
    for (const char* name : {"Rossi", "Bianchi", "Verdi"})
        EXPECT_TRUE(groupsHoldName(t, name)) << name;
    for (const char* name : {"Neri", "Gialli", "", "rossi"})
        EXPECT_FALSE(groupsHoldName(t, name)) << name;
}

TEST_F(NamesInGroupsTest, TheVisitOfSomeNameStopsAtTheFirstThatPassesTheTest) {
    std::vector<std::string> visited;
    const bool found =
        someNameInGroups(t, GroupNames::MembersAndMatchSides, [&](int, const std::string& name) {
            visited.push_back(name);
            return name == "Bianchi";
        });
    EXPECT_TRUE(found);
    EXPECT_EQ(visited, (std::vector<std::string>{"Rossi", "Bianchi"}));
    EXPECT_FALSE(someNameInGroups(t, GroupNames::Members,
                                  [](int, const std::string& name) { return name == "Verdi"; }));
}

} // namespace
} // namespace korvel::groups
