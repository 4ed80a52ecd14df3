// A group file whose groups name a player its competitor list does not hold cannot come from this program:
// every group file kind refuses it as damaged, and still reads what the program writes.

#include "../../unit/files/file_test_support.h"
#include "files/consolation_file.h"
#include "files/group_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel::files {
namespace {

using namespace testing;
using state::Capacity;
using state::TournamentState;

// One kind of group file: its tournament, its group size and its writer and reader.
struct Kind {
    const char* name;
    Capacity capacity;
    int groupSize;
    bool consolation; // the list is the ranked names alone
    GroupFileLayout layout;

    std::string write(const TournamentState& t) const {
        const StoredRefereeLists lists(static_cast<std::size_t>(consolation ? 3 : layout.refereeLists));
        return consolation ? writeConsolationFile(t, lists) : writeGroupFile(t, layout, lists);
    }
    StagedTournament read(const std::string& bytes) const {
        const TournamentState base(capacity);
        return consolation ? readConsolationFile(bytes, base) : readGroupFile(bytes, layout, base);
    }
};

std::vector<Kind> kinds() {
    return {{".tre", Capacity::open(), 3, false, treLayout()},
            {".qtr", Capacity::open(), 4, false, qtrLayout()},
            {".cnq", Capacity::open(), 5, false, cnqLayout()},
            {".3ve", Capacity::veteran(), 3, false, veteranLayout(3)},
            {".4ve", Capacity::veteran(), 4, false, veteranLayout(4)},
            {".con of groups of 3", Capacity::consolation(), 3, true, consolationGroupLayout(3)},
            {".con of groups of 4", Capacity::consolation(), 4, true, consolationGroupLayout(4)}};
}

// Two full groups of the kind's size, "Player 1" .. in the list, the groups and every match's sides; the
// last slot of the second group left empty, as a group one player short holds it.
TournamentState twoGroups(const Kind& k) {
    TournamentState t(k.capacity);
    const int n = 2 * k.groupSize - 1;
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
        names.push_back("Player " + std::to_string(i));
    fillPlayers(t, names);
    if (k.consolation) {
        t.playerNames.clear();
        t.playerClubs.clear();
        t.playerRankings.clear();
    }
    t.tournamentFormula = static_cast<state::TournamentFormula>(k.groupSize - 2);
    t.groupCount = 2;
    (k.groupSize == 3 ? t.groupsOf3Count : t.groupsOf4Count) = k.groupSize == 5 ? 0 : 2;
    for (int g = 1; g <= 2; ++g) {
        for (int p = 1; p <= k.groupSize; ++p) {
            const int i = (g - 1) * k.groupSize + p;
            t.groupMemberNames(p, g) = i <= n ? names[static_cast<std::size_t>(i - 1)] : "";
        }
        std::size_t m = 1;
        for (int a = 1; a <= k.groupSize; ++a)
            for (int b = a + 1; b <= k.groupSize; ++b, ++m) {
                t.groupMatchSideNames[m][1][g] = t.groupMemberNames(a, g);
                t.groupMatchSideNames[m][2][g] = t.groupMemberNames(b, g);
            }
    }
    return t;
}

TEST(GroupFileNames, EveryKindReadsTheGroupsItsListHolds) {
    for (const Kind& k : kinds()) {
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
    for (const Kind& k : kinds())
        for (const Fault& f : faults) {
            TournamentState t = twoGroups(k);
            f.apply(t, k.consolation);
            EXPECT_THROW(k.read(k.write(t)), FileDamaged) << k.name << ": " << f.what;
        }
}

// Only the groups answer to the list: a referee may be any name the director typed into a combo, and the
// knock-out rounds are no group.
TEST(GroupFileNames, RefereesAndKnockOutSidesNeedNotBeCompetitors) {
    for (const Kind& k : kinds()) {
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
    const Kind tre = kinds()[0];
    TournamentState t = twoGroups(tre);
    t.groupCount = 3;
    t.groupMemberNames(1, 3) = "Left over";
    const auto staged = tre.read(tre.write(t));
    EXPECT_EQ(staged.state.groupCount, 2) << "five competitors make two groups of 3";
}

} // namespace
} // namespace korvel::files
