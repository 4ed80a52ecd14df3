// A group file whose groups name a player its competitor list does not hold cannot come from this program:
// every group file kind refuses it as damaged, and still reads what the program writes.

#include "group_file_kinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel::files {
namespace {

using namespace testing;
using state::TournamentState;

TEST(GroupFileNames, EveryKindReadsTheGroupsItsListHolds) {
    for (const GroupFileKind& k : groupFileKinds()) {
        const TournamentState t = twoGroups(k);
        const std::string bytes = k.write(t);
        const auto staged = k.read(bytes);
        EXPECT_EQ(k.write(staged.state), bytes) << k.name;
    }
}

// A name the list and the groups spell differently: the list renamed alone, or a member or a side of a
// match written under a name nobody in the list has.
TEST(GroupFileNames, AGroupNamingSomeoneTheListDoesNotHoldIsDamaged) {
    struct Fault {
        const char* what;
        std::function<void(TournamentState&, bool consolation)> apply;
    };
    const Fault faults[] = {
        {"the list renamed alone",
         [](TournamentState& t, bool consolation) {
             (consolation ? t.rankedNames : t.playerNames)[1] = "Player X";
         }},
        {"a member under another name",
         [](TournamentState& t, bool) { t.groupMemberNames(2, 2) = "Vet -5"; }},
        {"a member nobody registered",
         [](TournamentState& t, bool) { t.groupMemberNames(3, 1) = "P-2147483648"; }},
        {"a side of a match under another name",
         [](TournamentState& t, bool) { t.groupMatchSideNames[3][2][2] = "Player 1 "; }},
    };
    for (const GroupFileKind& k : groupFileKinds())
        for (const Fault& f : faults) {
            TournamentState t = twoGroups(k);
            f.apply(t, k.consolation);
            EXPECT_THROW(k.read(k.write(t)), FileDamaged) << k.name << ": " << f.what;
        }
}

// Only the groups answer to the list: a referee may be any name the director typed into a combo, and the
// knock-out rounds are no group.
TEST(GroupFileNames, RefereesAndKnockOutSidesNeedNotBeCompetitors) {
    for (const GroupFileKind& k : groupFileKinds()) {
        TournamentState t = twoGroups(k);
        t.groupReferees(1, 1) = "Mr. Arbiter";
        t.finalStagePlayerCount = 4;
        t.semiFinalMatchCount = 1;
        t.semiFinal.side1Names[1] = "Somebody Else";
        t.finalMatch.side2Name = "Nobody";
        const auto staged = k.read(k.write(t));
        EXPECT_EQ(staged.state.groupReferees(1, 1).text(), "Mr. Arbiter") << k.name;
        EXPECT_EQ(staged.state.semiFinal.side1Names[1].text(), "Somebody Else") << k.name;
    }
}

// A group past the tournament's groups is no group of it: the count the reader settles on decides.
TEST(GroupFileNames, OnlyTheGroupsOfTheTournamentAreChecked) {
    const GroupFileKind tre = groupFileKinds()[0];
    TournamentState t = twoGroups(tre);
    t.groupCount = 3;
    t.groupMemberNames(1, 3) = "Left over";
    const auto staged = tre.read(tre.write(t));
    EXPECT_EQ(staged.state.groupCount, 2) << "five competitors make two groups of 3";
}

} // namespace
} // namespace korvel::files
