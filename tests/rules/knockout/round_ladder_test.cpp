/*
 * Checks how the knockout ladder is sized and how its seats are ordered. roundLadder gives, for 2
 * to 64 finalists, the first round, the match count of each level and the number of byes.
 * directEliminationLadder puts a first stage before a full round in place of a barrage round.
 * barrageScanOrder and byeSlots give the next-round seats that barrage winners scan and byes take.
 * bracketRow and rowMatch convert between a match and a row of the bracket page. Each result is
 * compared with a formula or a hand-written table.
 */
#include <gtest/gtest.h>

#include "knockout/round_ladder.h"

namespace korvel::knockout {
namespace {

using L = Level;

// Counts by the formulas of the state: 32nd x-32 above 32; 16th 16 above 32, x-16 from 17; and so on.
std::array<int, kLevelCount> expectedCounts(int x) {
    // full is a level's full match count; for example, x = 20 gives 0 at 32, 4 at 16 (20 - 16) and
    // 8 at 8, since 20 > 16.
    auto count = [x](int full) { return x > 2 * full ? full : (x > full ? x - full : 0); };
    // Entries run from the thirty-second finals to the final, whose one match is always there.
    return {count(32), count(16), count(8), count(4), count(2), 1};
}

TEST(RoundLadder, EveryFinalistCountFrom2To64) {
    for (int x = kMinFinalists; x <= kMaxFinalists; ++x) {
        auto ladder = roundLadder(x);
        ASSERT_TRUE(ladder) << x;
        EXPECT_EQ(ladder->matchCounts, expectedCounts(x)) << x;
        // Players of the first round plus byes fill the next level exactly; every later level is full.
        int first = ladder->matchCount(ladder->firstRound);
        // Each first-round match takes two players and each bye one; for example, 12 finalists are
        // 2·4 + 4.
        EXPECT_EQ(2 * first + ladder->byeCount, x) << x;
        // For 12, the 4 barrage winners and 4 byes are 8 players, which is the full count of the
        // eighth-final level.
        EXPECT_EQ(first + ladder->byeCount, fullMatchCount(ladder->firstRound)) << x;
        for (Level level : kAllLevels) {
            // levelIndex grows toward the final, so lower indices are rounds that come before the
            // first round.
            if (levelIndex(level) < levelIndex(ladder->firstRound)) {
                EXPECT_EQ(ladder->matchCount(level), 0) << x;
            } else if (levelIndex(level) > levelIndex(ladder->firstRound)) {
                EXPECT_EQ(ladder->matchCount(level), fullMatchCount(level)) << x;
            }
        }
        // A first round with byes is a barrage round; when x is a power of two there are no byes
        // and no barrage.
        EXPECT_EQ(ladder->isBarrage(ladder->firstRound), ladder->byeCount > 0) << x;
        EXPECT_EQ(ladder->firstStageMatchCount, 0);
    }
    // Counts outside 2..64, including 0, give no ladder.
    EXPECT_FALSE(roundLadder(1));
    EXPECT_FALSE(roundLadder(65));
    EXPECT_FALSE(roundLadder(0));
}

TEST(RoundLadder, BracketPageTable) {
    struct Row {
        int x;
        Level first;
        int matches;
        int byes;
    };
    // Row for 9 finalists: eighth finals with 1 match and 7 byes, since 2 + 7 = 9 and 1 + 7 = 8.
    // Only counts up to 16 have a bracket-page first round.
    const Row rows[] = {
        {16, L::EighthFinal, 8, 0},        {15, L::EighthFinal, 7, 1},     {12, L::EighthFinal, 4, 4},
        {10, L::EighthFinal, 2, 6},        {9, L::EighthFinal, 1, 7},      {8, L::QuarterFinal, 4, 0},
        {7, L::QuarterFinal, 3, 1},        {6, L::QuarterFinal, 2, 2},     {5, L::QuarterFinal, 1, 3},
        {4, L::SemiFinal, 2, 0},           {3, L::SemiFinal, 1, 1},        {2, L::Final, 1, 0},
        {13, L::EighthFinal, 5, 3},        {14, L::EighthFinal, 6, 2},     {11, L::EighthFinal, 3, 5},
        {17, L::SixteenthFinal, 1, 15},    {32, L::SixteenthFinal, 16, 0}, {33, L::ThirtySecondFinal, 1, 31},
        {64, L::ThirtySecondFinal, 32, 0},
    };
    for (const Row& row : rows) {
        auto ladder = roundLadder(row.x);
        EXPECT_EQ(ladder->firstRound, row.first) << row.x;
        EXPECT_EQ(ladder->matchCount(row.first), row.matches) << row.x;
        EXPECT_EQ(ladder->byeCount, row.byes) << row.x;
        if (row.x <= 16) {
            EXPECT_EQ(bracketPageFirstRound(row.x), row.first);
        } else {
            EXPECT_FALSE(bracketPageFirstRound(row.x));
        }
    }
}

TEST(DirectEliminationLadder, FirstStageTakesThePlaceOfTheBarrageRound) {
    struct Row {
        int n;
        int firstStage;
        std::array<int, kLevelCount> counts;
        Level first;
    };
    // For 40 players: 8 first-stage matches take 16 players and leave 24, and with the 16 winners
    // that makes 32, the full sixteenth finals. So the thirty-second level stays 0.
    const Row rows[] = {
        {40, 8, {0, 16, 8, 4, 2, 1}, L::SixteenthFinal},
        {64, 32, {0, 16, 8, 4, 2, 1}, L::SixteenthFinal},
        {33, 1, {0, 16, 8, 4, 2, 1}, L::SixteenthFinal},
        {32, 16, {0, 0, 8, 4, 2, 1}, L::EighthFinal},
        {20, 4, {0, 0, 8, 4, 2, 1}, L::EighthFinal},
        {17, 1, {0, 0, 8, 4, 2, 1}, L::EighthFinal},
        {12, 4, {0, 0, 0, 4, 2, 1}, L::QuarterFinal},
        {9, 1, {0, 0, 0, 4, 2, 1}, L::QuarterFinal},
        {8, 4, {0, 0, 0, 0, 2, 1}, L::SemiFinal},
        {5, 1, {0, 0, 0, 0, 2, 1}, L::SemiFinal},
        {4, 2, {0, 0, 0, 0, 0, 1}, L::Final},
        {3, 1, {0, 0, 0, 0, 0, 1}, L::Final},
    };
    for (const Row& row : rows) {
        auto ladder = directEliminationLadder(row.n);
        ASSERT_TRUE(ladder) << row.n;
        EXPECT_EQ(ladder->firstStageMatchCount, row.firstStage) << row.n;
        EXPECT_EQ(ladder->matchCounts, row.counts) << row.n;
        EXPECT_EQ(ladder->firstRound, row.first) << row.n;
    }
    // The 12 players outside the 4 first-stage matches count as byes.
    EXPECT_EQ(directEliminationLadder(20)->byeCount, 12);
    // Unlike roundLadder, 2 players give no direct-elimination ladder.
    EXPECT_FALSE(directEliminationLadder(2));
    EXPECT_FALSE(directEliminationLadder(65));
}

TEST(BarrageScanOrder, AlternatesAfterTheEighthAndQuarterFinals) {
    auto matchesOf = [](const std::vector<Slot>& slots) {
        std::vector<std::pair<int, int>> out;
        for (const Slot& s : slots)
            out.push_back({s.match, s.side});
        return out;
    };
    using P = std::vector<std::pair<int, int>>;
    // Eighth-final barrages feed the 4 quarter-finals: 8 slots, side 1 before side 2. Entry 1
    // scans forward, while entries 2 and 4 scan the matches backward.
    EXPECT_EQ(matchesOf(barrageScanOrder(L::EighthFinal, 1)),
              (P{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}}));
    EXPECT_EQ(matchesOf(barrageScanOrder(L::EighthFinal, 2)),
              (P{{4, 1}, {4, 2}, {3, 1}, {3, 2}, {2, 1}, {2, 2}, {1, 1}, {1, 2}}));
    EXPECT_EQ(matchesOf(barrageScanOrder(L::QuarterFinal, 4)), (P{{2, 1}, {2, 2}, {1, 1}, {1, 2}}));
    EXPECT_EQ(matchesOf(barrageScanOrder(L::SemiFinal, 1)), (P{{1, 1}, {1, 2}}));
    // Earlier rounds fill the next one in match order whatever the entry.
    auto sixteenth = barrageScanOrder(L::SixteenthFinal, 2);
    ASSERT_EQ(sixteenth.size(), 16u);
    EXPECT_EQ(sixteenth.front(), (Slot{L::EighthFinal, 1, 1}));
    EXPECT_EQ(sixteenth.back(), (Slot{L::EighthFinal, 8, 2}));
    EXPECT_TRUE(barrageScanOrder(L::Final, 1).empty());
}

TEST(ByeSlots, OneListFillsSide1ThenSide2) {
    // With no entry, the list holds every side-1 seat of the next round and then every side-2
    // seat. Index 3 is the last side 1 and index 4 the first side 2.
    auto one = byeSlots(L::EighthFinal, std::nullopt);
    ASSERT_EQ(one.size(), 8u);
    EXPECT_EQ(one[3], (Slot{L::QuarterFinal, 4, 1}));
    EXPECT_EQ(one[4], (Slot{L::QuarterFinal, 1, 2}));
    // For entry 2 on the quarter-finals, the list holds only the side-2 seats of the two
    // semi-finals.
    auto two = byeSlots(L::QuarterFinal, 2);
    EXPECT_EQ(two, (std::vector<Slot>{{L::SemiFinal, 1, 2}, {L::SemiFinal, 2, 2}}));
    EXPECT_EQ(byeSlots(L::SemiFinal, std::nullopt), (std::vector<Slot>{{L::Final, 1, 1}, {L::Final, 1, 2}}));
}

TEST(BracketRows, RoundTrip) {
    // Rows 0..14 hold 8 eighth finals, 4 quarter-finals, 2 semi-finals and the final.
    for (int row = 0; row <= 14; ++row) {
        auto rm = rowMatch(row);
        ASSERT_TRUE(rm);
        EXPECT_EQ(bracketRow(rm->first, rm->second), row);
    }
    // Quarter-finals take rows 8..11, so match 3 is row 10; semi-final 2 is row 13.
    EXPECT_EQ(bracketRow(L::QuarterFinal, 3), 10);
    EXPECT_EQ(bracketRow(L::SemiFinal, 2), 13);
    // A match outside the page, or a round not on it, gives -1.
    EXPECT_EQ(bracketRow(L::QuarterFinal, 5), -1);
    EXPECT_EQ(bracketRow(L::SixteenthFinal, 1), -1);
    EXPECT_FALSE(rowMatch(15));
    EXPECT_FALSE(rowMatch(-1));
}

} // namespace
} // namespace korvel::knockout
