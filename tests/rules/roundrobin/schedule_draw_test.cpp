/*
 * Tests drawing a single-group round-robin schedule from a source of doubles in [0, 1), with an
 * optional restart callback and ScheduleDrawLimits. They also test the deterministic
 * rotationSchedule and the isCompleteRoundRobin checker. The tests trace how many values a draw
 * consumes and in which roles, bound the restarts, and check every pair meets once and every
 * player rests at most once.
 */
#include "roundrobin/schedule_draw.h"

#include <gtest/gtest.h>

#include <random>

namespace korvel::roundrobin {
namespace {

// The engine sits behind a shared_ptr so that every copy of the returned std::function advances
// the same sequence and does not replay it from the seed.
std::function<double()> seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

TEST(ScheduleDraw, EveryCountFrom3To20MeetsEveryPairOnceAndRestsEveryPlayerOnce) {
    for (int n = 3; n <= 20; ++n)
        for (unsigned seed = 1; seed <= 5; ++seed) {
            int restarts = 0;
            // The seed mixes in n so each count gets its own sequences. The lambda counts every
            // restart reported by the draw.
            const Schedule s =
                drawSingleGroupSchedule(n, seeded(seed * 97 + static_cast<unsigned>(n)), [&] { ++restarts; });
            EXPECT_TRUE(isCompleteRoundRobin(s, n)) << "n = " << n << ", seed " << seed;
            // The count must stay within the default limit, 5 seeds for each of the 18 counts.
            EXPECT_LE(restarts, ScheduleDrawLimits{}.restarts);
        }
}

TEST(ScheduleDraw, ShapesOfTheSmallestAndLargestFields) {
    // Three players give three turns of one match each, with someone resting. Twenty give 19 turns
    // of ten matches, where resting 0 means nobody rests.
    const Schedule three = drawSingleGroupSchedule(3, seeded(3));
    ASSERT_EQ(three.size(), 3u);
    for (const NumberedTurn& turn : three) {
        EXPECT_EQ(turn.matches.size(), 1u);
        EXPECT_NE(turn.resting, 0);
    }
    const Schedule twenty = drawSingleGroupSchedule(20, seeded(20));
    ASSERT_EQ(twenty.size(), 19u);
    for (const NumberedTurn& turn : twenty) {
        EXPECT_EQ(turn.matches.size(), 10u);
        EXPECT_EQ(turn.resting, 0);
    }
}

TEST(ScheduleDraw, TakesTheRestThenSidesOneThenSidesTwoFromTheSourceRedrawingRefusedCandidates) {
    // n = 3: position = 1 + floor(r x 3). Turn 1: rest 3; side 1 draws 3 (the resting player, refused),
    // then 1; side 2 draws 1 (side 1, refused), then 2.
    std::vector<double> values{0.9, 0.9, 0.1, 0.1, 0.5,
                               // turn 2: rest 3 refused (rested), then 2; side 1 1; side 2 3
                               0.9, 0.5, 0.1, 0.9,
                               // turn 3: rest 1; side 1 2; side 2 3
                               0.1, 0.5, 0.9};
    // next counts consumed values, and values.at throws if the draw asks for more than the twelve
    // listed. Checking next equal to the size shows none are left unused.
    std::size_t next = 0;
    const Schedule s = drawSingleGroupSchedule(3, [&] { return values.at(next++); });
    EXPECT_EQ(next, values.size());
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].resting, 3);
    EXPECT_EQ(s[0].matches[0], (NumberedMatch{1, 2}));
    EXPECT_EQ(s[1].resting, 2);
    EXPECT_EQ(s[1].matches[0], (NumberedMatch{1, 3}));
    EXPECT_EQ(s[2].resting, 1);
    EXPECT_EQ(s[2].matches[0], (NumberedMatch{2, 3}));
}

TEST(ScheduleDraw, AStuckSourceEndsThroughTheBoundedFallbacks) {
    // A source that always gives the same position can complete no turn: the draw must still end, with
    // a complete schedule, after its bounded restarts.
    for (int n : {4, 5, 6, 7}) {
        int restarts = 0;
        // Lower per-place and per-turn limits make the constant source reach the fallbacks
        // quickly. A source that always returns 0.0 always yields position 1.
        ScheduleDrawLimits limits;
        limits.drawsPerPlace = 50;
        limits.attemptsPerTurn = 3;
        const Schedule s = drawSingleGroupSchedule(
            n, [] { return 0.0; }, [&] { ++restarts; }, limits);
        EXPECT_TRUE(isCompleteRoundRobin(s, n)) << n;
        EXPECT_LE(restarts, limits.restarts);
    }
}

TEST(ScheduleDraw, FiveAndSixPlayersAlwaysEndOverManyDraws) {
    // 200 seeded draws, each of which must give a complete schedule.
    for (int n : {5, 6})
        for (unsigned seed = 0; seed < 100; ++seed)
            ASSERT_TRUE(isCompleteRoundRobin(drawSingleGroupSchedule(n, seeded(seed)), n))
                << n << " " << seed;
}

TEST(ScheduleDraw, RotationIsCompleteForEveryCount) {
    for (int n = 3; n <= 20; ++n) {
        std::vector<int> order;
        // Descending order shows the rotation accepts any listing of the player numbers, not only
        // 1 to n.
        for (int p = n; p >= 1; --p)
            order.push_back(p);
        EXPECT_TRUE(isCompleteRoundRobin(rotationSchedule(order), n)) << n;
    }
}

TEST(ScheduleDraw, TheCheckFindsARepeatedPairAndADoubleRest) {
    Schedule s = rotationSchedule({1, 2, 3, 4});
    ASSERT_TRUE(isCompleteRoundRobin(s, 4));
    // Copying turn 1's first two matches into turn 2 repeats both pairs, so the checker must fail.
    s[1].matches[0] = s[0].matches[0];
    s[1].matches[1] = s[0].matches[1];
    EXPECT_FALSE(isCompleteRoundRobin(s, 4));
    Schedule odd = rotationSchedule({1, 2, 3});
    // With three players, giving turn 2 the same resting player as turn 1 makes someone rest
    // twice.
    odd[1].resting = odd[0].resting;
    EXPECT_FALSE(isCompleteRoundRobin(odd, 3));
}

} // namespace
} // namespace korvel::roundrobin
