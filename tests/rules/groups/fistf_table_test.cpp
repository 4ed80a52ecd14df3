/*
 * Checks the FISTF knockout tables for groups of 3, 4 and 5. Each table hands out one row per
 * group count, and each row lists, round by round, predefined matches. Each side of a match is
 * either a place in a group or the winner of a match in the round before. The text helpers print
 * rounds in one form so whole rounds compare as strings. The parameterized suite checks the rules
 * every row of every table keeps, pinned cases fix exact pairings, and the groups-of-4 and
 * groups-of-5 cases write their expectations in the notation parsePairings reads.
 */
#include "groups/fistf_table.h"
#include "groups/fistf_table_4.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace korvel::groups {
namespace {

// A round source prints its round letter and match number, and a group source prints its group
// number and place. So the winner of quarter-final match 2 reads (Q,2), and the runner-up of group
// 3 reads (3,2).
std::string describe(const PairingSource& s) {
    std::ostringstream out;
    out << "(" << (s.isRoundSource() ? s.roundLetter : std::to_string(s.groupNumber)) << "," << s.position
        << ")";
    return out.str();
}

std::string describe(const std::vector<PredefinedMatch>& matches) {
    std::string text;
    for (const PredefinedMatch& m : matches)
        text += (text.empty() ? "" : " ") + describe(m.side1) + "-" + describe(m.side2);
    return text;
}

// Finds the round by its letter. An unknown letter fails the test but still returns a round, so
// the caller can carry on.
Round roundNamedBy(const std::string& letter) {
    for (int r = 0; r < kRoundCount; ++r)
        if (roundLetter(static_cast<Round>(r)) == letter) return static_cast<Round>(r);
    ADD_FAILURE() << "unknown round letter " << letter;
    return Round::SemiFinal;
}

// Round sizes by number of groups: 32nd, 16th, 8th finals, quarter-finals, semifinals.
std::array<int, kRoundCount> expectedSizes(int g) {
    // The first round that takes group places plays 2G - 2^k barrages, leaving 2^k qualifiers for
    // the next, full round. For example, with 9 groups, 18 qualifiers play 2 sixteenth finals and
    // 16 enter the 8 eighth finals.
    if (g == 2) return {0, 0, 0, 0, 2};
    if (g == 3) return {0, 0, 0, 2, 2};
    if (g == 4) return {0, 0, 0, 4, 2};
    if (g <= 7) return {0, 0, 2 * g - 8, 4, 2};
    if (g == 8) return {0, 0, 8, 4, 2};
    if (g <= 15) return {0, 2 * g - 16, 8, 4, 2};
    if (g == 16) return {0, 16, 8, 4, 2};
    if (g <= 31) return {2 * g - 32, 16, 8, 4, 2};
    return {32, 16, 8, 4, 2};
}

// Every table, one per group size, answers the same properties.
struct Table {
    const char* name;
    // Returns the table's row for a group count, or null where the table has none.
    const FistfRow* (*row)(int groupCount);
};
const Table kTables[] = {
    {"groups of 3", &fistfRow}, {"groups of 4", &fistfRowOf4}, {"groups of 5", &fistfRowOf5}};

struct EveryTable : ::testing::TestWithParam<Table> {};
// Names the instances by group size, so indexes 0 to 2 give size3 to size5.
INSTANTIATE_TEST_SUITE_P(FistfTables, EveryTable, ::testing::ValuesIn(kTables), [](const auto& param) {
    return std::string("size") + std::to_string(param.index + 3);
});

TEST_P(EveryTable, RowsExistExactlyForTwoTo32Groups) {
    EXPECT_EQ(GetParam().row(1), nullptr);
    EXPECT_EQ(GetParam().row(33), nullptr);
    // Each row reports the group count it was looked up by.
    for (int g = kFistfFirstRow; g <= kFistfLastRow; ++g)
        EXPECT_EQ(GetParam().row(g)->groupCount, g);
}

TEST_P(EveryTable, RoundSizesOfEveryRow) {
    for (int g = kFistfFirstRow; g <= kFistfLastRow; ++g) {
        const FistfRow& row = *GetParam().row(g);
        // Match counts are compared round by round against expectedSizes.
        for (int r = 0; r < kRoundCount; ++r)
            EXPECT_EQ(row.matchCount(static_cast<Round>(r)), expectedSizes(g)[r])
                << "G " << g << " round " << r;
    }
}

TEST_P(EveryTable, EveryRowSeatsEachGroupPlaceOnceAndEachWinnerOnce) {
    for (int g = kFistfFirstRow; g <= kFistfLastRow; ++g) {
        SCOPED_TRACE(std::string(GetParam().name) + ", G " + std::to_string(g));
        const FistfRow& row = *GetParam().row(g);
        // Counts how often each (group, place) pair is seated across the whole row.
        std::map<std::pair<int, int>, int> groupPlaces;
        std::set<int> roundsWithGroupSources;
        for (int r = 0; r < kRoundCount; ++r) {
            const Round round = static_cast<Round>(r);
            std::map<int, int> winnersNamed; // match of the round before -> times named here
            for (const PredefinedMatch& match : row.matches(round)) {
                for (const PairingSource* side : {&match.side1, &match.side2}) {
                    // A round source must name the round just before, with no group number, so a
                    // winner only ever moves forward one round.
                    if (side->isRoundSource()) {
                        EXPECT_EQ(side->groupNumber, 0);
                        ASSERT_GT(r, 0);
                        EXPECT_EQ(roundNamedBy(side->roundLetter), static_cast<Round>(r - 1))
                            << describe(*side);
                        ++winnersNamed[side->position];
                    } else {
                        // A group source must name a group of this row, and only places 1 and 2
                        // qualify.
                        EXPECT_TRUE(side->groupNumber >= 1 && side->groupNumber <= g) << describe(*side);
                        EXPECT_TRUE(side->position == 1 || side->position == 2) << describe(*side);
                        ++groupPlaces[{side->groupNumber, side->position}];
                        roundsWithGroupSources.insert(r);
                    }
                }
                // Two group places meeting in one match must come from different groups.
                if (!match.side1.isRoundSource() && !match.side2.isRoundSource()) {
                    EXPECT_NE(match.side1.groupNumber, match.side2.groupNumber)
                        << describe(row.matches(round));
                }
            }
            // Each match of the round before must be named exactly once here, so every winner goes
            // on; a round that follows an empty one names none.
            if (r > 0) {
                const int before = row.matchCount(static_cast<Round>(r - 1));
                EXPECT_EQ(static_cast<int>(winnersNamed.size()), before);
                for (auto [m, times] : winnersNamed) {
                    EXPECT_TRUE(m >= 1 && m <= before) << m;
                    EXPECT_EQ(times, 1) << "winner of match " << m;
                }
            }
        }
        // All 2G qualifiers must be seated, each exactly once.
        EXPECT_EQ(static_cast<int>(groupPlaces.size()), 2 * g);
        for (auto [source, times] : groupPlaces)
            EXPECT_EQ(times, 1) << source.first << "," << source.second;
        // Group sources stand only in the barrage round and the first full round.
        ASSERT_FALSE(roundsWithGroupSources.empty());
        EXPECT_LE(*roundsWithGroupSources.rbegin() - *roundsWithGroupSources.begin(), 1);
    }
}

TEST(FistfTable, GroupAndRoundSourcesKeepNumberAndLetterApart) {
    const FistfRow& row = *fistfRow(3);
    // In the row for 3 groups, the first semifinal puts the winner of group 1 against the winner
    // of quarter-final match 2. For a round source the position holds the match number, and the
    // group number stays 0.
    const PairingSource winner = row.matches(Round::SemiFinal)[0].side1;
    EXPECT_FALSE(winner.isRoundSource());
    EXPECT_EQ(winner, PairingSource::group(1, 1));
    const PairingSource barrage = row.matches(Round::SemiFinal)[0].side2;
    EXPECT_TRUE(barrage.isRoundSource());
    EXPECT_EQ(barrage.roundLetter, "Q");
    EXPECT_EQ(barrage.groupNumber, 0);
    EXPECT_EQ(barrage.position, 2);
}

struct PinnedRound {
    int groupCount;
    Round round;
    const char* matches;
};

// clang-format off
const PinnedRound kPinnedRounds[] = {
    {2, Round::SemiFinal, "(1,1)-(2,2) (1,2)-(2,1)"},
    {3, Round::QuarterFinal, "(3,1)-(1,2) (2,2)-(3,2)"},
    {3, Round::SemiFinal, "(1,1)-(Q,2) (Q,1)-(2,1)"},
    {9, Round::SixteenthFinal, "(8,2)-(9,2) (6,2)-(7,2)"},
    {9, Round::EighthFinal, "(1,1)-(S,2) (9,1)-(8,1) (5,1)-(2,2) (3,2)-(4,1) (3,1)-(5,2) (4,2)-(6,1) (7,1)-(1,2) (S,1)-(2,1)"},
    {9, Round::QuarterFinal, "(O,1)-(O,2) (O,3)-(O,4) (O,5)-(O,6) (O,7)-(O,8)"},
    {9, Round::SemiFinal, "(Q,1)-(Q,2) (Q,3)-(Q,4)"},
    {17, Round::ThirtySecondFinal, "(14,2)-(16,2) (15,2)-(17,2)"},
    {17, Round::SixteenthFinal, "(1,1)-(T,2) (17,1)-(16,1) (9,1)-(6,2) (7,2)-(8,1) (5,1)-(10,2) (3,2)-(12,1) (13,1)-(2,2) (11,2)-(4,1) (3,1)-(13,2) (4,2)-(14,1) (11,1)-(5,2) (12,2)-(6,1) (7,1)-(9,2) (8,2)-(10,1) (15,1)-(1,2) (T,1)-(2,1)"},
    {32, Round::ThirtySecondFinal, "(1,1)-(31,2) (2,2)-(32,1) (17,1)-(15,2) (18,2)-(16,1) (9,1)-(23,2) (10,2)-(24,1) (25,1)-(7,2) (26,2)-(8,1) (5,1)-(27,2) (6,2)-(28,1) (21,1)-(11,2) (22,2)-(12,1) (13,1)-(19,2) (14,2)-(20,1) (29,1)-(3,2) (30,2)-(4,1) (3,1)-(29,2) (4,2)-(30,1) (19,1)-(13,2) (20,2)-(14,1) (11,1)-(21,2) (12,2)-(22,1) (27,1)-(5,2) (28,2)-(6,1) (7,1)-(25,2) (8,2)-(26,1) (23,1)-(9,2) (24,2)-(10,1) (15,1)-(17,2) (16,2)-(18,1) (31,1)-(1,2) (32,2)-(2,1)"},
    {5, Round::EighthFinal, "(2,2)-(3,2) (4,2)-(5,2)"},
    {5, Round::QuarterFinal, "(1,1)-(O,1) (5,1)-(4,1) (3,1)-(1,2) (O,2)-(2,1)"},
    {5, Round::SemiFinal, "(Q,1)-(Q,2) (Q,3)-(Q,4)"},
    {7, Round::EighthFinal, "(3,1)-(5,2) (4,1)-(7,2) (5,1)-(6,2) (6,1)-(4,2) (7,1)-(1,2) (2,2)-(3,2)"},
    {7, Round::QuarterFinal, "(1,1)-(O,6) (O,3)-(O,2) (O,1)-(O,4) (O,5)-(2,1)"},
    {7, Round::SemiFinal, "(Q,1)-(Q,2) (Q,3)-(Q,4)"},
    {16, Round::SixteenthFinal, "(1,1)-(15,2) (2,2)-(16,1) (9,1)-(7,2) (10,2)-(8,1) (5,1)-(11,2) (6,2)-(12,1) (13,1)-(3,2) (14,2)-(4,1) (3,1)-(13,2) (4,2)-(14,1) (11,1)-(5,2) (12,2)-(6,1) (7,1)-(9,2) (8,2)-(10,1) (15,1)-(1,2) (16,2)-(2,1)"},
    // Rows that number their barrages otherwise.
    {11, Round::SixteenthFinal, "(11,1)-(7,2) (1,2)-(6,2) (2,2)-(8,2) (3,2)-(9,2) (4,2)-(10,2) (5,2)-(11,2)"},
    {12, Round::SixteenthFinal, "(9,1)-(5,2) (10,1)-(6,2) (11,1)-(7,2) (12,1)-(8,2) (1,2)-(9,2) (2,2)-(10,2) (3,2)-(11,2) (4,2)-(12,2)"},
    {19, Round::ThirtySecondFinal, "(8,2)-(14,2) (9,2)-(15,2) (10,2)-(16,2) (11,2)-(17,2) (12,2)-(18,2) (13,2)-(19,2)"},
};
// clang-format on

TEST(FistfTable, PinnedRounds) {
    // Each pinned round is compared as text through describe. Row 9's quarter finals pair
    // eighth-final winners, so O is the eighth-final letter, just as T, S and Q name the 32nd,
    // 16th and quarter finals.
    for (const PinnedRound& pinned : kPinnedRounds) {
        EXPECT_EQ(describe(fistfRow(pinned.groupCount)->matches(pinned.round)), pinned.matches)
            << "G " << pinned.groupCount << " round " << static_cast<int>(pinned.round);
    }
}

TEST(FistfTable, LaterRoundsPairTheWinnersInOrder) {
    const FistfRow& row = *fistfRow(16);
    // From the round after the group places onward, match k takes the winners of matches 2k-1 and
    // 2k of the round before.
    EXPECT_EQ(describe(row.matches(Round::EighthFinal)),
              "(S,1)-(S,2) (S,3)-(S,4) (S,5)-(S,6) (S,7)-(S,8) (S,9)-(S,10) (S,11)-(S,12) (S,13)-(S,14) "
              "(S,15)-(S,16)");
    EXPECT_EQ(describe(fistfRow(17)->matches(Round::SemiFinal)), "(Q,1)-(Q,2) (Q,3)-(Q,4)");
}

TEST(FistfTable, Row19KeepsLines23And27OnTheirOwnQualifiers) {
    const std::vector<PredefinedMatch>& first = fistfRow(19)->matches(Round::SixteenthFinal);
    // Index 11 is the twelfth match. Counting sides two per match, its side 1 is the 23rd side,
    // and the side 1 at index 13 is the 27th.
    EXPECT_EQ(first[11].side1, PairingSource::group(5, 2));                           // line 23: qualifier 23
    EXPECT_EQ(first[13].side1, PairingSource::winnerOf(Round::ThirtySecondFinal, 1)); // line 27: qualifier 27
}

TEST(FistfTable, FewGroupsSeatOnlyTheWinnersOfGroupsOneAndTwoDirectly) {
    // With 31 groups every qualifier but the winners of groups 1 and 2 plays a barrage.
    std::set<int> direct;
    for (const PredefinedMatch& m : fistfRow(31)->matches(Round::SixteenthFinal))
        for (const PairingSource* side : {&m.side1, &m.side2})
            if (!side->isRoundSource()) direct.insert(side->groupNumber * 10 + side->position);
    // 31 groups give 62 qualifiers. The 30 barrages in the 32nd finals take 60 of them, leaving
    // exactly two seated in the 16th finals directly.
    EXPECT_EQ(direct, (std::set<int>{11, 21}));
}

// ---- The groups-of-4 table ----

TEST(FistfTableOf4, SharesEveryRowWithTheGroupsOf3TableButFourBarrageRounds) {
    // Each round is compared as a whole list of matches.
    for (int g = kFistfFirstRow; g <= kFistfLastRow; ++g) {
        for (int r = 0; r < kRoundCount; ++r) {
            const Round round = static_cast<Round>(r);
            // These are the four rounds where the groups-of-4 table keeps pairings of its own: the
            // eighth finals of rows 6 and 7 and the 16th finals of rows 13 and 15.
            const bool own = (round == Round::EighthFinal && (g == 6 || g == 7)) ||
                             (round == Round::SixteenthFinal && (g == 13 || g == 15));
            EXPECT_EQ(fistfRowOf4(g)->matches(round) == fistfRow(g)->matches(round), !own)
                << "G " << g << " round " << r;
        }
    }
}

TEST(FistfTableOf4, PinnedRounds) {
    struct Case {
        int groups;
        Round round;
        const char* pairings;
    };
    const Case cases[] = {
        // 7 players: the semifinals alone.
        {2, Round::SemiFinal, "1/1-2/2 1/2-2/1"},
        // 10 players: two quarter-final barrages, then the winners of groups 1 and 2 wait.
        {3, Round::QuarterFinal, "3/1-1/2 2/2-3/2"},
        {3, Round::SemiFinal, "1/1-Q2 Q1-2/1"},
        // The Consolation rows for 21 to 28 players.
        {6, Round::EighthFinal, "5/1-6/2 6/1-5/2 1/2-4/2 2/2-3/2"},
        {7, Round::EighthFinal, "3/1-4/2 4/1-7/2 5/1-6/2 6/1-5/2 7/1-1/2 2/2-3/2"},
        {7, Round::QuarterFinal, "1/1-O6 O3-O2 O1-O4 O5-2/1"},
        // 36 players: two 16th-final barrages among runners-up.
        {9, Round::SixteenthFinal, "8/2-9/2 6/2-7/2"},
        {13, Round::SixteenthFinal,
         "7/1-4/2 8/1-5/2 9/1-7/2 10/1-6/2 11/1-8/2 12/1-9/2 13/1-10/2 1/2-12/2 3/2-11/2 2/2-13/2"},
        // 77 players: the runners-up of groups 1 to 4 enter the 16th finals as seeds 22, 21, 24, 23.
        {20, Round::ThirtySecondFinal,
         "5/2-13/2 6/2-14/2 7/2-15/2 8/2-16/2 9/2-17/2 10/2-18/2 11/2-19/2 12/2-20/2"},
        // 113 players: the winners of groups 1 to 6 wait in the 16th finals.
        {29, Round::SixteenthFinal,
         "1/1-T26 T11-T10 T3-T18 T19-T2 5/1-T22 T15-T6 T7-T14 T23-4/1 3/1-T24 T13-T8 T5-T16 T21-6/1 T1-T20 "
         "T17-T4 T9-T12 T25-2/1"},
        // 125 players: the second of group 2 against the first of group 32.
        {32, Round::ThirtySecondFinal,
         "1/1-31/2 2/2-32/1 17/1-15/2 18/2-16/1 9/1-23/2 10/2-24/1 25/1-7/2 26/2-8/1 5/1-27/2 6/2-28/1 "
         "21/1-11/2 22/2-12/1 13/1-19/2 14/2-20/1 29/1-3/2 30/2-4/1 3/1-29/2 4/2-30/1 19/1-13/2 20/2-14/1 "
         "11/1-21/2 12/2-22/1 27/1-5/2 28/2-6/1 7/1-25/2 8/2-26/1 23/1-9/2 24/2-10/1 15/1-17/2 16/2-18/1 "
         "31/1-1/2 32/2-2/1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(fistfRowOf4(c.groups)->matches(c.round)), describe(parsePairings(c.pairings)))
            << "G " << c.groups << " round " << static_cast<int>(c.round);
}

TEST(FistfTableOf4, PairingsReadTheirNotation) {
    // In this notation g/p is place p of group g, and a round letter with a number is the winner
    // of that match in that round.
    const auto matches = parsePairings("12/1-T3 S4-2/2");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].side1, PairingSource::group(12, 1));
    EXPECT_EQ(matches[0].side2, PairingSource::winnerOf(Round::ThirtySecondFinal, 3));
    EXPECT_EQ(matches[1].side1, PairingSource::winnerOf(Round::SixteenthFinal, 4));
    // A lone side with no partner after a dash throws invalid_argument.
    EXPECT_THROW(parsePairings("12/1"), std::invalid_argument);
}

// ---- The groups-of-5 table ----

TEST(FistfTableOf5, SharesEveryRowWithTheGroupsOf3Table) {
    for (int g = kFistfFirstRow; g <= kFistfLastRow; ++g)
        EXPECT_EQ(fistfRowOf5(g), fistfRow(g)) << "G " << g;
    EXPECT_EQ(fistfRowOf5(1), nullptr);
    EXPECT_EQ(fistfRowOf5(33), nullptr);
}

TEST(FistfTableOf5, PinnedRounds) {
    // Expected rounds are written in parsePairings notation and compared with the table through
    // describe.
    struct Case {
        int groups;
        Round round;
        const char* pairings;
    };
    // clang-format off
    const Case cases[] = {
        // 26 to 30 players and 61 to 75: where the groups-of-4 barrages differ, the groups of 5 keep theirs.
        {6, Round::EighthFinal, "5/1-3/2 6/1-4/2 1/2-5/2 2/2-6/2"},
        {6, Round::QuarterFinal, "1/1-O4 O1-4/1 3/1-O2 O3-2/1"},
        {13, Round::SixteenthFinal, "7/1-4/2 8/1-5/2 9/1-7/2 10/1-6/2 11/1-8/2 12/1-9/2 13/1-10/2 1/2-11/2 2/2-12/2 3/2-13/2"},
        {15, Round::SixteenthFinal, "3/1-1/2 4/1-3/2 5/1-4/2 6/1-5/2 7/1-8/2 8/1-7/2 9/1-6/2 10/1-9/2 11/1-10/2 12/1-11/2 13/1-12/2 14/1-13/2 15/1-14/2 2/2-15/2"},
        // 121 to 125 players.
        {25, Round::ThirtySecondFinal, "15/1-8/2 16/1-9/2 17/1-10/2 18/1-11/2 19/1-12/2 20/1-14/2 21/1-13/2 22/1-15/2 23/1-16/2 24/1-17/2 25/1-18/2 1/2-19/2 2/2-20/2 3/2-21/2 5/2-22/2 4/2-24/2 6/2-23/2 7/2-25/2"},
        {25, Round::SixteenthFinal, "1/1-T18 T3-T2 9/1-T10 T11-8/1 5/1-T14 T7-12/1 13/1-T6 T15-4/1 3/1-T16 T5-14/1 11/1-T8 T13-6/1 7/1-T12 T9-10/1 T1-T4 T17-2/1"},
        {25, Round::EighthFinal, "S1-S2 S3-S4 S5-S6 S7-S8 S9-S10 S11-S12 S13-S14 S15-S16"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(describe(fistfRowOf5(c.groups)->matches(c.round)), describe(parsePairings(c.pairings)))
            << "G " << c.groups << " round " << static_cast<int>(c.round);
}

} // namespace
} // namespace korvel::groups
