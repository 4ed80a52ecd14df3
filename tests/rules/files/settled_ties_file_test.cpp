// The director's settled ties in the group files: written after every record the files held before them,
// read back exactly and checked like every other field; a file saved before they were written gets the
// ties its exchange flags make on the order its scores give.

#include "group_file_kinds.h"
#include "groups/heat_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvel::files {
namespace {

using namespace testing;
using state::SettledTies;
using state::TournamentState;

// Scores of every match of a group in twoGroups' order of sides, one "a-b" after the other; the matches of
// an empty slot stay unplayed. The standings stored as the rules count them without the five-goal cap.
void play(TournamentState& t, const GroupFileKind& k, int g, const std::vector<std::pair<int, int>>& scores) {
    std::size_t m = 1;
    for (int a = 1; a <= k.groupSize; ++a)
        for (int b = a + 1; b <= k.groupSize; ++b, ++m) {
            if (t.groupMemberNames(a, g).text().empty() || t.groupMemberNames(b, g).text().empty()) continue;
            const auto& [side1, side2] = scores.at(m - 1);
            t.groupScores(groups::scoreCell(static_cast<int>(m), 1), g) = std::to_string(side1);
            t.groupScores(groups::scoreCell(static_cast<int>(m), 2), g) = std::to_string(side2);
        }
    groups::storeStandings(t, g, groups::computeStandings(groups::standingsInput(t, g, k.groupSize, false)));
}

int matchCount(const GroupFileKind& k) {
    return k.groupSize * (k.groupSize - 1) / 2;
}

std::string record(int a, int b) {
    return std::to_string(a) + "," + std::to_string(b) + "\r\n";
}

std::vector<int> storedOrder(const TournamentState& t, int g, int size) {
    std::vector<int> order;
    for (int p = 1; p <= size; ++p)
        order.push_back(static_cast<int>(t.groupStandingsOrder(p, g).number()));
    return order;
}

void expectSameTies(const TournamentState& read, const TournamentState& written) {
    ASSERT_EQ(read.groupSettledTies.size(), written.groupSettledTies.size());
    for (std::size_t g = 0; g < read.groupSettledTies.size(); ++g)
        EXPECT_EQ(read.groupSettledTies[g], written.groupSettledTies[g]) << "group " << g;
}

TEST(SettledTiesFile, EveryKindWritesTheTiesAfterItsOtherRecordsAndReadsThemBackExactly) {
    for (const GroupFileKind& k : groupFileKinds()) {
        SCOPED_TRACE(k.name);
        const int s = k.groupSize;
        struct Case {
            const char* what;
            SettledTies group1, group2;
            std::string block;
        };
        const std::vector<Case> cases = {
            // Yes, then Yes again on the same pair: both decisions stand, in his order.
            {"both groups, a pair put back among them",
             {{2, 1}, {3, 1}, {1, 3}},
             {{s - 1, 1}},
             record(1, 3) + record(2, 1) + record(3, 1) + record(1, 3) + record(2, 1) + record(s - 1, 1)},
            {"the second group alone", {}, {{2, 1}}, record(2, 1) + record(2, 1)},
            // A player taken from his square after the tie was settled leaves a slot that no recount sees.
            {"a tie naming the slot left empty", {}, {{s, 1}}, record(2, 1) + record(s, 1)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            TournamentState t = twoGroups(k);
            const std::string today = k.write(t);
            t.groupSettledTies[1] = c.group1;
            t.groupSettledTies[2] = c.group2;
            const std::string bytes = k.write(t);
            EXPECT_EQ(bytes, today + c.block);
            const auto staged = k.read(bytes);
            expectSameTies(staged.state, t);
            expectSameTournament(staged.state, t);
            EXPECT_EQ(k.write(staged.state), bytes);
        }
    }
}

TEST(SettledTiesFile, WithoutATieOfItsGroupsAFileIsWrittenAsBefore) {
    for (const GroupFileKind& k : groupFileKinds()) {
        TournamentState t = twoGroups(k);
        // Flags alone write what they wrote, and the ties of a group past the tournament's groups nothing.
        t.groupSwap12Flags[1] = 1;
        t.groupSwap23Flags[2] = 1;
        const std::string flagged = k.write(t);
        ASSERT_EQ(flagged.substr(flagged.size() - 7), "\r\n1\r\n\r\n") << k.name;
        t.groupSettledTies[3] = {{2, 1}};
        EXPECT_EQ(k.write(t), flagged) << k.name;
    }
}

// The records after the flags, and why the file cannot be one the program wrote.
struct DamagedBlock {
    const char* what;
    std::string block;
};

std::vector<DamagedBlock> damagedBlocks(int groupSize) {
    return {
        {"a slot past the group", record(1, 1) + record(groupSize + 1, 1)},
        {"a slot past the group below", record(1, 1) + record(1, groupSize + 1)},
        {"slot 0", record(1, 1) + record(0, 1)},
        {"a slot left blank", record(1, 1) + ",1\r\n"},
        {"a slot past every group", record(1, 1) + record(2, 9)},
        {"a group past the groups", record(3, 1) + record(2, 1)},
        {"a group past the tournament", record(99, 1) + record(2, 1)},
        {"group 0", record(0, 1) + record(2, 1)},
        {"a group without a tie", record(1, 0)},
        {"a count below none", record(1, -1) + record(2, 1)},
        {"fewer ties than its count", record(1, 2) + record(2, 1)},
        {"a player above himself", record(1, 1) + record(2, 2)},
        {"a group record of one field", "1\r\n" + record(2, 1)},
        {"a group record of three fields", "1,1,1\r\n" + record(2, 1)},
        {"a tie of one slot", record(1, 1) + "2\r\n"},
        {"a tie of three slots", record(1, 1) + "2,1,3\r\n"},
        {"a text for a number", "\"one\",1\r\n" + record(2, 1)},
        {"a record after a blank line", "\r\n" + record(1, 1) + record(2, 1)},
        {"groups out of order", record(2, 1) + record(2, 1) + record(1, 1) + record(2, 1)},
        {"a group twice", record(1, 1) + record(2, 1) + record(1, 1) + record(3, 1)},
    };
}

TEST(SettledTiesFile, ADamagedBlockIsRefused) {
    for (const GroupFileKind& k : groupFileKinds()) {
        SCOPED_TRACE(k.name);
        const std::string today = k.write(twoGroups(k));
        const auto sound = k.read(today + record(1, 2) + record(2, 1) + record(k.groupSize, k.groupSize - 1));
        EXPECT_EQ(sound.state.groupSettledTies[1], (SettledTies{{2, 1}, {k.groupSize, k.groupSize - 1}}));
        for (const DamagedBlock& d : damagedBlocks(k.groupSize))
            EXPECT_THROW(k.read(today + d.block), FileDamaged) << d.what;
    }
}

// A group count the reader settles on from the competitors: the ties of a group past it are no tournament's.
TEST(SettledTiesFile, TheTiesOfAGroupPastTheCountTheReaderSettlesOnAreRefused) {
    const GroupFileKind tre = groupFileKinds()[0];
    TournamentState t = twoGroups(tre);
    t.groupCount = 3;
    t.groupSettledTies[3] = {{2, 1}};
    EXPECT_THROW(tre.read(tre.write(t)), FileDamaged);
    t.groupSettledTies[3].clear();
    t.groupSettledTies[2] = {{2, 1}};
    EXPECT_EQ(tre.read(tre.write(t)).state.groupSettledTies[2], (SettledTies{{2, 1}}));
}

// A file saved before the ties were written: each flag exchanges in turn the places of the order the
// group's scores give, whoever stands there, and each exchange of two players is a tie between them. The
// order the file stores is not compared with anything and stands until the group is counted again.
TEST(SettledTiesFile, AFileWithoutTheTiesGetsThoseItsFlagsMakeOnTheCountedOrder) {
    for (const GroupFileKind& k : groupFileKinds()) {
        SCOPED_TRACE(k.name);
        const int s = k.groupSize;
        TournamentState t = twoGroups(k);
        // Group 1: every match drawn, all of them level; every flag up, also 3-4 of a group of 3.
        play(t, k, 1, std::vector<std::pair<int, int>>(static_cast<std::size_t>(matchCount(k)), {1, 1}));
        t.groupSwap12Flags[1] = t.groupSwap23Flags[1] = t.groupSwap34Flags[1] = 1;
        std::vector<int> reversed = storedOrder(t, 1, s);
        std::reverse(reversed.begin(), reversed.end());
        for (int p = 1; p <= s; ++p)
            t.groupStandingsOrder(p, 1) = reversed[static_cast<std::size_t>(p - 1)];
        // Group 2: Player in slot 1 wins every match, the others draw; the 1-2 flag alone.
        std::vector<std::pair<int, int>> group2(static_cast<std::size_t>(matchCount(k)), {1, 1});
        for (int b = 2; b <= s; ++b)
            group2[static_cast<std::size_t>(b - 2)] = {2, 0};
        play(t, k, 2, group2);
        t.groupSwap12Flags[2] = 1;
        const std::vector<int> counted2 = storedOrder(t, 2, s);
        ASSERT_EQ(counted2.front(), 1);

        const auto staged = k.read(k.write(t));
        const SettledTies all = s == 3 ? SettledTies{{2, 1}, {3, 1}} : SettledTies{{2, 1}, {3, 1}, {4, 1}};
        EXPECT_EQ(staged.state.groupSettledTies[1], all);
        EXPECT_EQ(staged.state.groupSettledTies[2], (SettledTies{{counted2[1], 1}}))
            << "whoever stands there";
        EXPECT_EQ(storedOrder(staged.state, 1, s), reversed);
        EXPECT_EQ(storedOrder(staged.state, 2, s), counted2);
    }
}

// Players 1 and 3 fully tied on the full scores; the director puts 3 first. With the box ticked the rules
// alone put 2, 3, 1, and the previous version saved that order with its 1-2 flag. Read, the flag exchanges
// the first two places of the order counted without the cap: his decision between 3 and 1 again.
TEST(SettledTiesFile, AFlagOfAFileSavedWithTheBoxTickedStandsOnTheOrderCountedWithoutIt) {
    for (const GroupFileKind& k : groupFileKinds()) {
        if (k.groupSize != 3) continue;
        SCOPED_TRACE(k.name);
        TournamentState t = twoGroups(k);
        play(t, k, 1, {{8, 1}, {1, 7}, {7, 2}});
        ASSERT_EQ(storedOrder(t, 1, 3), (std::vector<int>{1, 3, 2}));
        groups::storeStandings(t, 1, groups::computeStandings(groups::standingsInput(t, 1, 3, true)));
        ASSERT_EQ(storedOrder(t, 1, 3), (std::vector<int>{2, 3, 1}));
        t.groupSwap12Flags[1] = 1;

        TournamentState read = k.read(k.write(t)).state;
        EXPECT_EQ(read.groupSettledTies[1], (SettledTies{{3, 1}}));
        EXPECT_EQ(storedOrder(read, 1, 3), (std::vector<int>{2, 3, 1})) << "as stored";
        EXPECT_EQ(groups::computeStandings(groups::standingsInput(read, 1, 3, false)).order,
                  (std::vector<int>{3, 1, 2}));
        EXPECT_EQ(groups::computeStandings(groups::standingsInput(read, 1, 3, true)).order,
                  (std::vector<int>{2, 3, 1}));
    }
}

} // namespace
} // namespace korvel::files
