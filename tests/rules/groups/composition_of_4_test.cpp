/*
 * Checks how groups of up to four are composed and drawn. composeHeatOf4 picks a Composition for a
 * heat's rules, player count and FISTF flag, and says whether it took a predefined row.
 * bandLayoutOf4 splits the places into four consecutive bands, one per slot. drawGroupsOf4 fills
 * each group's slots from those bands under a seeded random source. The draw tests feed in
 * compositions shaped like the ones composeHeatOf4 returns.
 */
#include "groups/composition.h"
#include "groups/draw.h"
#include "groups/fistf_table_4.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace korvel::groups {
namespace {

// In every row the third number equals the group count minus the groups of 3. For 113 players, 3
// groups of 3 plus 26 of 4 gives 9 + 104 = 113.
TEST(CompositionOf4, ByWindowModeAndPlayerCount) {
    struct Case {
        const HeatRules* rules;
        int players;
        bool fistf;
        Composition expected;
        bool predefined;
    };
    // Without the flag, groups of 3 are not used: 129 players get 33 groups of 4, 132 seats, with
    // three left empty.
    const Case cases[] = {
        {&openHeatOf4, 128, false, {32, 0, 32, 2}, false},
        {&openHeatOf4, 129, false, {33, 0, 33, 1}, false},
        {&openHeatOf4, 10, false, {3, 0, 3, 2}, false},
        {&openHeatOf4, 5, false, {2, 0, 2, 2}, false},
        {&openHeatOf4, 7, true, {2, 1, 1, 2}, true},
        {&openHeatOf4, 13, true, {4, 3, 1, 2}, true},
        {&openHeatOf4, 16, true, {4, 0, 4, 2}, true},
        {&openHeatOf4, 113, true, {29, 3, 26, 2}, true},
        {&openHeatOf4, 128, true, {32, 0, 32, 2}, true},
        // No composition row: composed plainly, never with the counts of an earlier heat.
        {&openHeatOf4, 4, true, {1, 0, 1, 2}, false},
        {&openHeatOf4, 6, true, {2, 0, 2, 2}, false},
        {&veteranHeatOf4, 33, true, {9, 3, 6, 2}, true},
        {&veteranHeatOf4, 64, true, {16, 0, 16, 2}, true},
        {&veteranHeatOf4, 5, true, {2, 0, 2, 2}, false},
        {&consolationHeatOf4, 25, true, {7, 3, 4, 2}, true},
        {&consolationHeatOf4, 31, true, {8, 1, 7, 2}, true},
        {&consolationHeatOf4, 32, true, {8, 0, 8, 2}, false},
        {&consolationHeatOf4, 49, true, {13, 0, 13, 1}, false},
        {&consolationHeatOf4, 64, true, {16, 0, 16, 1}, false},
    };
    for (const Case& c : cases) {
        const HeatPlan plan = composeHeatOf4(*c.rules, c.players, c.fistf);
        EXPECT_EQ(plan.composition, c.expected) << c.players << " players";
        EXPECT_EQ(plan.usesFistf(), c.predefined) << c.players << " players";
        // The predefined row is looked up by group count alone, so it is checked only when the
        // plan reports using one.
        if (plan.usesFistf()) {
            EXPECT_EQ(plan.fistfRow, fistfRowOf4(c.expected.groupCount));
        }
    }
}

// Each band starts where the previous one ended, and the fourth gets what remains: 10 players in 3
// groups gives 3 + 3 + 3 + 1. With 5 players the fourth band starts at 7 with count 0.
TEST(CompositionOf4, BandsRunToTheLastPlayer) {
    using B = std::array<Band, 4>;
    EXPECT_EQ(bandLayoutOf4(10, 3), (B{{{1, 3}, {4, 3}, {7, 3}, {10, 1}}}));
    EXPECT_EQ(bandLayoutOf4(5, 2), (B{{{1, 2}, {3, 2}, {5, 1}, {7, 0}}}));
    EXPECT_EQ(bandLayoutOf4(13, 4), (B{{{1, 4}, {5, 4}, {9, 4}, {13, 1}}}));
}

// The generator sits behind a shared_ptr, so every copy of the returned callable advances one
// sequence. A given seed always replays the same draw, and the scaling keeps each value below 1.
RandomSource seededSource(unsigned seed) {
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator) * 0.999999; };
}

TEST(DrawOf4, EveryPlayerOnceInTheSlotOfHisBandAndTheGroupsOf3First) {
    struct Case {
        int players;
        Composition composition;
    };
    const Case cases[] = {{5, {2, 0, 2, 2}},    {10, {3, 0, 3, 2}},   {13, {4, 3, 1, 2}},
                          {7, {2, 1, 1, 2}},    {64, {16, 0, 16, 2}}, {113, {29, 3, 26, 2}},
                          {129, {33, 0, 33, 1}}};
    for (const Case& c : cases) {
        // Both seed options and five seeds are run per case, so the checks hold for more than one
        // draw.
        for (SeedOption seeds : {SeedOption::DrawSeeds, SeedOption::SeedNumberIsGroupNumber}) {
            for (unsigned seed = 1; seed <= 5; ++seed) {
                SCOPED_TRACE(std::to_string(c.players) + " players, seed " + std::to_string(seed));
                const auto groups = drawGroupsOf4(c.players, c.composition, seeds, seededSource(seed));
                const std::array<Band, 4> bands = bandLayoutOf4(c.players, c.composition.groupCount);
                std::set<int> placed;
                for (int g = 1; g <= c.composition.groupCount; ++g) {
                    for (int s = 1; s <= 4; ++s) {
                        const int p = groups[g - 1][s - 1];
                        // A zero marks an empty slot. It is skipped here and the count of placed
                        // players is checked at the end instead.
                        if (p == 0) continue;
                        EXPECT_TRUE(placed.insert(p).second) << p;
                        const Band band = bands[s - 1];
                        // The player must lie in the band of his slot. For 10 players, slot 4's
                        // band {10, 1} admits only player 10.
                        EXPECT_TRUE(p >= band.first && p < band.first + band.count) << g << "/" << s;
                    }
                    // With seed number as group number, slot 1 of group g holds player g.
                    if (seeds == SeedOption::SeedNumberIsGroupNumber) {
                        EXPECT_EQ(groups[g - 1][0], g);
                    }
                    // Only compositions with groups of 3 are checked for an empty fourth slot,
                    // since plain ones, like the 10-player case, also leave later groups short.
                    if (c.composition.groupsOf3Count > 0) {
                        EXPECT_EQ(groups[g - 1][3] == 0, g <= c.composition.groupsOf3Count) << g;
                    }
                }
                // Uniqueness plus this count shows that every player from 1 to the count was
                // placed once.
                EXPECT_EQ(static_cast<int>(placed.size()), c.players);
            }
        }
    }
}

TEST(DrawOf4, TheFourthBandFillsTheFirstGroupsAndMovesToTheLastGroupsOf4) {
    // 10 players, plain: place 10 goes to group 1, groups 2 and 3 keep slot 4 empty.
    auto groups = drawGroupsOf4(10, {3, 0, 3, 2}, SeedOption::SeedNumberIsGroupNumber, seededSource(3));
    EXPECT_EQ(groups[0][3], 10);
    EXPECT_EQ(groups[1][3], 0);
    EXPECT_EQ(groups[2][3], 0);
    // 13 players under the guidelines: band 4 is place 13, drawn into group 1, then moved to group 4.
    groups = drawGroupsOf4(13, {4, 3, 1, 2}, SeedOption::SeedNumberIsGroupNumber, seededSource(3));
    // Index 3 is group 4, the single group of 4 after three groups of 3.
    EXPECT_EQ(groups[3][3], 13);
    // 5 players: place 5 goes to group 1; group 2 keeps slots 1 and 2 only.
    groups = drawGroupsOf4(5, {2, 0, 2, 2}, SeedOption::SeedNumberIsGroupNumber, seededSource(3));
    EXPECT_EQ(groups[0][2], 5);
    // With seed 3, the second band's player 4 lands in group 2.
    EXPECT_EQ(groups[1], (SlotPlaces{2, 4, 0, 0}));
}

} // namespace
} // namespace korvel::groups
