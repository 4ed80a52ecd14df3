/*
 * Tests for drawing players into groups. drawGroups takes a player count, a Composition and a seed
 * option, and pulls picks from a RandomSource. It returns one SlotPlaces per group, whose entries
 * are ranking places, with 0 for an empty slot. Scripted sources pin exact outcomes and seeded
 * sources sweep many sizes, while expectSoundDraw checks the rules they share. memberNames turns
 * the places into names, and the program's own draw source is checked to stay in the unit
 * interval.
 */
#include "forms/application.h"
#include "groups/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace korvel::groups {
namespace {

// Plays back the given values in order, then keeps cycling through them; counts the values taken.
struct ScriptedRandom {
    // Values are played back by index modulo their count, so a short script repeats from its start
    // once it runs out.
    std::vector<double> values;
    // Held through a shared pointer so that every source made from this script advances one
    // counter, which the test can read after the draw.
    std::shared_ptr<std::size_t> taken = std::make_shared<std::size_t>(0);

    RandomSource source() const {
        // The lambda copies the values but shares the counter, so two calls to source() continue
        // one sequence rather than each starting at the first value.
        return [values = values, taken = taken] { return values[(*taken)++ % values.size()]; };
    }
};

// Repeatable per seed: the same seed always yields the same stream, so a failing size can be rerun
// exactly.
RandomSource seededSource(unsigned seed) {
    // Shared so that copies of the returned source all advance one generator instead of replaying
    // the same numbers.
    auto generator = std::make_shared<std::mt19937>(seed);
    // Scaling by 0.999999 keeps every value at or below 0.999999, even if the distribution
    // returned its upper end.
    return [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator) * 0.999999; };
}

// Every player stands in exactly one slot, slot s (and slot 4) holding a player of band s (band 3).
void expectSoundDraw(const std::vector<SlotPlaces>& groups, int n, const Composition& c) {
    // One SlotPlaces per group; stops the check here if the count is wrong, because the loops
    // below index by groupCount.
    ASSERT_EQ(static_cast<int>(groups.size()), c.groupCount);
    // Three bands, one for each of slots 1, 2 and 3; slot 4 reuses band 3 (see the min below).
    const std::array<Band, 3> bands = bandLayout(n, c.groupCount);
    std::multiset<int> placed;
    for (int g = 1; g <= c.groupCount; ++g) {
        for (int s = 1; s <= 4; ++s) {
            // Groups and slots are numbered from 1 here, so both are shifted down by one to index
            // the vectors.
            const int p = groups[g - 1][s - 1];
            // A zero is an empty slot and is neither placed nor band-checked.
            if (p == 0) continue;
            placed.insert(p);
            // min(s, 3) sends slot 4 to the third band, so a slot-4 player must be a band-3
            // player.
            const Band band = bands[std::min(s, 3) - 1];
            // A band covers places first to first + count - 1; for example first 4 and count 3
            // accept 4, 5 and 6.
            EXPECT_TRUE(p >= band.first && p < band.first + band.count) << "group " << g << " slot " << s;
        }
        // Slot 4 must be filled exactly when the composition gives the group four players: not
        // empty in a group of 4, not filled in a group of 3.
        EXPECT_EQ(groups[g - 1][3] != 0, groupSize(c, g) == 4) << "slot 4 of group " << g;
    }
    std::multiset<int> everyone;
    for (int p = 1; p <= n; ++p)
        everyone.insert(p);
    // Multisets keep repeats, so a player placed twice or left out makes the two sides differ.
    EXPECT_EQ(placed, everyone);
}

TEST(Draw, EveryPlayerPlacedOnceInHisBand) {
    struct Heat {
        HeatRules rules;
        bool fistf;
    };
    // Plain and FISTF open heats and a FISTF consolation heat, each composed by composeHeat for
    // every size.
    for (const Heat heat : {Heat{openHeat, false}, Heat{openHeat, true}, Heat{consolationHeat, true}}) {
        // FISTF compositions are swept up to 96 players, plain ones up to 192.
        for (int n = 3; n <= (heat.fistf ? 96 : 192); ++n) {
            const Composition c = composeHeat(heat.rules, n, heat.fistf).composition;
            for (SeedOption seeds : {SeedOption::DrawSeeds, SeedOption::SeedNumberIsGroupNumber}) {
                SCOPED_TRACE(std::to_string(n) + (heat.fistf ? " fistf" : " plain"));
                // Seeding the source with n gives each size its own repeatable stream.
                expectSoundDraw(drawGroups(n, c, seeds, seededSource(n)), n, c);
            }
        }
    }
}

TEST(Draw, SeedOptions) {
    const int n = 30;
    // 30 players in plain groups of three make the 10 groups that the expected seed lists below
    // spell out.
    const Composition c = plainComposition(n, 96);
    const auto byNumber = drawGroups(n, c, SeedOption::SeedNumberIsGroupNumber, seededSource(1));
    // Under SeedNumberIsGroupNumber, slot 1 of group g holds place g.
    for (int g = 1; g <= c.groupCount; ++g)
        EXPECT_EQ(byNumber[g - 1][0], g);

    const auto drawn = drawGroups(n, c, SeedOption::DrawSeeds, seededSource(2));
    std::vector<int> seeds;
    for (const SlotPlaces& group : drawn)
        seeds.push_back(group[0]);
    // Drawn seeds must not come out as 1 to 10 in order; with seed 2 they do not.
    EXPECT_NE(seeds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "seed 2 happens to keep the order";
    std::sort(seeds.begin(), seeds.end());
    // After sorting, the drawn seeds must be exactly places 1 to 10, each once.
    EXPECT_EQ(seeds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(Draw, TakenPicksAreDrawnAgainFromTheScript) {
    // 9 players, 3 groups. Seeds: 0 -> place 1, 0 again taken, 0.99 -> 3, 0.5 -> 2. Band 2 (4..6):
    // 0.4 -> 5, 0.4 taken, 0.1 -> 4, 0.9 -> 6. Band 3 (7..9): 0.7 -> 9, 0.0 -> 7, 0.5 -> 8.
    ScriptedRandom script{{0.0, 0.0, 0.99, 0.5, 0.4, 0.4, 0.1, 0.9, 0.7, 0.0, 0.5}};
    // With 9 plain players, each band of three is dealt to groups 1, 2 and 3 in the order its
    // picks come out, as the expected rows show.
    const auto groups = drawGroups(9, plainComposition(9, 96), SeedOption::DrawSeeds, script.source());
    // Group 1 takes the first pick of each band (1, 5, 9), group 2 the second (3, 4, 7) and group
    // 3 the third (2, 6, 8).
    EXPECT_EQ(groups, (std::vector<SlotPlaces>{{1, 5, 9, 0}, {3, 4, 7, 0}, {2, 6, 8, 0}}));
    // All 11 values were used, so each pick that hit a taken place cost one more value from the
    // script.
    EXPECT_EQ(*script.taken, script.values.size());
}

TEST(Draw, PlainHeatLeavesSlot3OfTheLastGroupsEmpty) {
    const ScriptedRandom script{{0.0, 0.9}};
    // 4 players: two groups of two. 5 players: group 2 keeps slot 3 empty.
    EXPECT_EQ(drawGroups(4, plainComposition(4, 96), SeedOption::SeedNumberIsGroupNumber, script.source()),
              (std::vector<SlotPlaces>{{1, 3, 0, 0}, {2, 4, 0, 0}}));
    // A fresh script restarts at 0.0; reusing script would continue from where the 4-player draw
    // left its shared counter.
    EXPECT_EQ(drawGroups(5, plainComposition(5, 96), SeedOption::SeedNumberIsGroupNumber,
                         ScriptedRandom{{0.0, 0.9}}.source()),
              (std::vector<SlotPlaces>{{1, 3, 5, 0}, {2, 4, 0, 0}}));
    // One group: places 1, 2, 3 under either option.
    for (SeedOption seeds : {SeedOption::DrawSeeds, SeedOption::SeedNumberIsGroupNumber})
        EXPECT_EQ(drawGroups(3, plainComposition(3, 96), seeds, script.source()),
                  (std::vector<SlotPlaces>{{1, 2, 3, 0}}));
}

TEST(Draw, LeftOverThirdBandPlayersTakeSlot4BestRankedFirst) {
    // 11 players, groups 2 and 3 of 4. Band 2 is 4..6; band 3 is 7..11, and slot 3 takes 7 (0.0),
    // 11 (0.99) and 9 (0.5), leaving 8 and 10.
    const ScriptedRandom script{{0.0, 0.5, 0.9, 0.0, 0.99, 0.5}};
    // A FISTF composition of 11 players: group 1 of three, groups 2 and 3 of four.
    const Composition c = composeHeat(openHeat, 11, true).composition;
    // Band 2 takes 0.0, 0.5 and 0.9, giving 4, 5 and 6 to groups 1, 2 and 3. Band 3 then fills
    // slot 3 with 7, 11 and 9.
    const auto groups = drawGroups(11, c, SeedOption::SeedNumberIsGroupNumber, script.source());
    // The leftovers 8 and 10 fill slot 4 of groups 2 and 3 in ranking order: 8, the better ranked,
    // goes to the first group of four.
    EXPECT_EQ(groups, (std::vector<SlotPlaces>{{1, 4, 7, 0}, {2, 5, 11, 8}, {3, 6, 9, 10}}));

    // 7 players: one group of 4; band 3 is 5..7 and the player left over goes to group 2.
    const auto seven =
        drawGroups(7, composeHeat(openHeat, 7, true).composition, SeedOption::SeedNumberIsGroupNumber,
                   ScriptedRandom{{0.0, 0.9, 0.9, 0.5}}.source());
    // Band 2 gives 3 to group 1 and 4 to group 2. Slot 3 takes 7 and then 6, and the remaining 5
    // fills slot 4 of group 2.
    EXPECT_EQ(seven, (std::vector<SlotPlaces>{{1, 3, 7, 0}, {2, 4, 6, 5}}));
}

TEST(Draw, RepeatedNamesStillEnd) {
    // Twelve identical names: the draw works on places, and this checks that it still ends and
    // stays sound.
    const std::vector<std::string> ranked(12, "Rossi");
    const Composition c = plainComposition(12, 96);
    const auto groups = drawGroups(12, c, SeedOption::DrawSeeds, seededSource(7));
    expectSoundDraw(groups, 12, c);
    // Names follow places, so each group of three reads three equal names and an empty fourth
    // slot.
    for (const SlotNames& names : memberNames(groups, ranked))
        EXPECT_EQ(names, (SlotNames{"Rossi", "Rossi", "Rossi", ""}));
}

TEST(Draw, AStuckOrOutOfRangeSourceStillEndsInsideTheBands) {
    // A stuck source returns one value forever, including values at or past 1 and below 0; the
    // draw must still end with every player inside his band.
    for (double stuck : {0.0, 0.999, 1.0, 7.5, -2.0}) {
        const int n = 29;
        const Composition c = composeHeat(openHeat, n, true).composition;
        expectSoundDraw(drawGroups(n, c, SeedOption::DrawSeeds, ScriptedRandom{{stuck}}.source()), n, c);
    }
}

TEST(Draw, TheProgramsDrawSourceGivesValuesInUnitInterval) {
    // Real random and clock services in a headless program, so startDraw hands out the source the
    // program itself uses.
    forms::Services services = forms::Services::headless();
    services.random = std::make_unique<forms::MersenneRandom>();
    services.clock = std::make_unique<forms::SystemClock>();
    forms::Application app(std::move(services));
    const RandomSource random = app.startDraw();
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        const double r = random();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        seen.insert(r);
    }
    // More than 990 distinct values out of 1000 shows the source is not stuck or coarse.
    EXPECT_GT(seen.size(), 990u);
}

TEST(Draw, MemberNamesFollowThePlaces) {
    const std::vector<std::string> ranked{"Ada", "Bo", "Cy", "Di", "Ed"};
    // Place p reads ranked[p - 1], and a zero slot reads as an empty name.
    EXPECT_EQ(memberNames({{1, 3, 5, 0}, {2, 4, 0, 0}}, ranked),
              (std::vector<SlotNames>{{"Ada", "Cy", "Ed", ""}, {"Bo", "Di", "", ""}}));
}

} // namespace
} // namespace korvel::groups
