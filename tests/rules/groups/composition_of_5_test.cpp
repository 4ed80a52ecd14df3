/*
 * Checks the groups-of-5 path of a heat. composeHeatOf5 picks the group count and the qualifiers
 * per group, and bandLayoutOf5 cuts the ranking into five bands of places. matchSides orders the
 * ten matches of a group, and drawGroupsOf5 fills each slot of each group from its band using a
 * random source. The draw is driven two ways: by a seeded generator for property checks and by a
 * scripted list of values for exact traces. Groups come back as five places each, with 0 marking
 * an empty slot, and memberNames turns those places into names.
 */
#include "groups/composition.h"
#include "groups/draw.h"
#include "groups/group_matches.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace korvel::groups {
namespace {

// Keeps the generator behind a shared pointer so every copy of the returned source advances the
// same sequence; the factor keeps each value strictly below 1.
RandomSource seededSource(unsigned seed) {
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator) * 0.999999; };
}

// Plays the values back in order, cycling; counts the values taken.
struct Script {
    std::vector<double> values;
    // Shared with every source made from this script, so the test can still read how many values
    // the draw consumed after those copies are gone.
    std::shared_ptr<std::size_t> taken = std::make_shared<std::size_t>(0);
    RandomSource source() const {
        // Cycles through the values with the modulo, so a draw that asks for more values than are
        // listed starts again from the first.
        return [values = values, taken = taken] { return values[(*taken)++ % values.size()]; };
    }
};

// Builds only the fields the groups-of-5 composition is compared on; every other field keeps its
// default.
Composition groupsOf5(int groups, int qualified) {
    Composition c;
    c.groupCount = groups;
    c.qualifiedPerGroup = qualified;
    c.groupsOf5 = true;
    return c;
}

TEST(CompositionOf5, ByPlayerCountAndGuidelines) {
    struct Case {
        int players;
        bool fistf;
        int groups;
        int qualified;
        bool predefined;
    };
    // Group count is N/5 rounded up (6 -> 2, 141 -> 29, 161 -> 33). Two players qualify per group
    // up to 32 groups and one above that. A FISTF row is used only when the guidelines are asked
    // for and a row exists for that count.
    const Case cases[] = {
        {5, false, 1, 2, false},    {5, true, 1, 2, false}, // one group has no row
        {6, true, 2, 2, true},      {10, true, 2, 2, true},     {11, true, 3, 2, true},
        {95, true, 19, 2, true},    {96, true, 20, 2, true},    {140, true, 28, 2, true},
        {141, true, 29, 2, true},   {155, true, 31, 2, true},   {156, true, 32, 2, true},
        {160, true, 32, 2, true},   {21, false, 5, 2, false},   {160, false, 32, 2, false},
        {161, false, 33, 1, false}, {320, false, 64, 1, false},
    };
    for (const Case& c : cases) {
        const HeatPlan plan = composeHeatOf5(openHeatOf5, c.players, c.fistf);
        EXPECT_EQ(plan.composition, groupsOf5(c.groups, c.qualified)) << c.players << " players";
        EXPECT_EQ(plan.usesFistf(), c.predefined) << c.players << " players";
        if (plan.usesFistf()) {
            // The predefined knockout comes from the groups-of-5 table at the composed group
            // count.
            EXPECT_EQ(plan.fistfRow, fistfRowOf5(c.groups));
        }
        // Size stays 5 even where fewer players fill the groups, as with 6 players in two groups.
        for (int g = 1; g <= c.groups; ++g)
            EXPECT_EQ(groupSize(plan.composition, g), 5);
    }
}

TEST(CompositionOf5, BandsOfGPlacesAndTheFifthToTheLastPlayer) {
    using B = std::array<Band, 5>;
    // Band b starts at place (b-1)G + 1 and holds G places or whatever is left of the ranking. For
    // example, 21 players in 5 groups leave 1 place for the fifth band. With 7 players in 2
    // groups, the fourth band gets 1 and the fifth gets none, though its start still advances to
    // 9.
    EXPECT_EQ(bandLayoutOf5(25, 5), (B{{{1, 5}, {6, 5}, {11, 5}, {16, 5}, {21, 5}}}));
    EXPECT_EQ(bandLayoutOf5(21, 5), (B{{{1, 5}, {6, 5}, {11, 5}, {16, 5}, {21, 1}}}));
    EXPECT_EQ(bandLayoutOf5(7, 2), (B{{{1, 2}, {3, 2}, {5, 2}, {7, 1}, {9, 0}}}));
    EXPECT_EQ(bandLayoutOf5(6, 2), (B{{{1, 2}, {3, 2}, {5, 2}, {7, 0}, {9, 0}}}));
    EXPECT_EQ(bandLayoutOf5(11, 3), (B{{{1, 3}, {4, 3}, {7, 3}, {10, 2}, {13, 0}}}));
}

TEST(GroupMatchesOf5, TenMatchesInFiveTurnsEachSlotPlayingFourAndRestingOnce) {
    const SlotNames slots{"A", "B", "C", "D", "E"};
    std::string sides;
    for (const MatchSides& m : matchSides(slots, 5))
        sides += m.side1Name + m.side2Name + " ";
    // Two matches per turn leave one slot out each turn: E, D, B, C and A rest in turns 1 to 5.
    EXPECT_EQ(sides, "AB CD AE BC DE AC BE AD CE BD ");
    std::map<int, int> played;
    std::set<std::pair<int, int>> pairs;
    for (int turn = 1; turn <= 5; ++turn) {
        std::set<int> inTurn;
        // Matches 2t-1 and 2t form turn t; matchSlots is indexed from 0.
        for (int m = 2 * turn - 1; m <= 2 * turn; ++m) {
            EXPECT_EQ(turnOfGroupOf5(m), turn);
            const SlotPair p = matchSlots(5)[m - 1];
            EXPECT_LT(p.side1Slot, p.side2Slot) << "the left slot stands on side 1";
            pairs.insert({p.side1Slot, p.side2Slot});
            for (int s : {p.side1Slot, p.side2Slot}) {
                ++played[s];
                // insert fails when the slot already plays in this turn.
                EXPECT_TRUE(inTurn.insert(s).second) << "slot " << s << " twice in turn " << turn;
            }
        }
        EXPECT_EQ(inTurn.size(), 4u) << "one slot rests in turn " << turn;
    }
    EXPECT_EQ(pairs.size(), 10u) << "every two slots meet once";
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(played[s], 4) << s;
}

// Every player once, in the slot of his band; group i has a player in slot b exactly when (b-1)G + i <= N.
TEST(DrawOf5, EveryPlayerOnceInTheSlotOfHisBand) {
    for (int n : {5, 6, 7, 11, 21, 24, 25, 59, 160, 161, 233, 320}) {
        // Without the guidelines the count is N/5 rounded up, the same count bandLayoutOf5
        // receives.
        const int g = composeHeatOf5(openHeatOf5, n, false).composition.groupCount;
        const std::array<Band, 5> bands = bandLayoutOf5(n, g);
        for (SeedOption seeds : {SeedOption::DrawSeeds, SeedOption::SeedNumberIsGroupNumber}) {
            SCOPED_TRACE(std::to_string(n) + " players");
            // Seeding the generator with N keeps each count's draw reproducible.
            const auto groups = drawGroupsOf5(n, g, seeds, seededSource(static_cast<unsigned>(n)));
            ASSERT_EQ(static_cast<int>(groups.size()), g);
            std::set<int> placed;
            for (int i = 1; i <= g; ++i) {
                for (int s = 1; s <= 5; ++s) {
                    const int p = groups[i - 1][s - 1];
                    // For 7 players in 2 groups, slot 4 of group 1 is place 7 and is filled, while
                    // group 2 would need place 8 and stays empty.
                    EXPECT_EQ(p != 0, (s - 1) * g + i <= n) << "group " << i << " slot " << s;
                    if (p == 0) continue;
                    EXPECT_TRUE(placed.insert(p).second) << p;
                    const Band band = bands[s - 1];
                    // The drawn place must fall inside the band belonging to its slot.
                    EXPECT_TRUE(p >= band.first && p < band.first + band.count) << i << "/" << s;
                }
                if (seeds == SeedOption::SeedNumberIsGroupNumber) {
                    // With seeds by group number, group i takes place i in slot 1, so band 1 needs
                    // no draw.
                    EXPECT_EQ(groups[i - 1][0], i);
                }
            }
            EXPECT_EQ(static_cast<int>(placed.size()), n);
        }
    }
}

TEST(DrawOf5, ShortGroupsByCount) {
    // N = 6: two groups of 3; N = 7: 4 + 3; N = 11: 4 + 4 + 3; N = 21: one group of 5, four of 4.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {6, {3, 3}}, {7, {4, 3}}, {11, {4, 4, 3}}, {21, {5, 4, 4, 4, 4}}};
    for (const auto& [n, sizes] : cases) {
        const auto groups =
            drawGroupsOf5(n, static_cast<int>(sizes.size()), SeedOption::DrawSeeds, seededSource(3));
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            int players = 0;
            for (int p : groups[i])
                players += p != 0;
            EXPECT_EQ(players, sizes[i]) << n << " players, group " << i + 1;
        }
    }
}

TEST(DrawOf5, FirstPlusFloorOfRTimesTheBandDrawnAgainWhileTaken) {
    // 11 players, 3 groups, seeds by number. Band 2 (4..6): 0.5 -> 5, 0.5 taken, 0.0 -> 4, 0.9 -> 6.
    // Band 3 (7..9): 0.99 -> 9, 0.4 -> 8, 0.1 -> 7. Band 4 (10..11): 0.6 -> 11, 0.6 taken, 0.2 -> 10.
    const Script script{{0.5, 0.5, 0.0, 0.9, 0.99, 0.4, 0.1, 0.6, 0.6, 0.2}};
    // Each place is first + floor(r × count) of its band, drawn for groups 1, 2 and 3 in turn.
    // Band 2 starts at 4 with 3 places, so 0.9 gives 4 + floor(2.7) = 6. Band 5 is empty for 11
    // players and draws nothing.
    const auto groups = drawGroupsOf5(11, 3, SeedOption::SeedNumberIsGroupNumber, script.source());
    EXPECT_EQ(groups, (std::vector<SlotPlaces>{{1, 5, 9, 11, 0}, {2, 4, 8, 10, 0}, {3, 6, 7, 0, 0}}));
    // Rejected values count too: 4 for band 2, 3 for band 3 and 3 for band 4 make the ten.
    EXPECT_EQ(*script.taken, script.values.size());
}

TEST(DrawOf5, RepeatedNamesEndTheDraw) {
    // Players are drawn by place: two "Rossi" in one band are two players.
    const std::vector<std::string> ranked(10, "Rossi");
    // Ten players in two groups fill all ten slots, so each group gets five names, each read from
    // the ranked list by its place.
    const auto groups = drawGroupsOf5(10, 2, SeedOption::DrawSeeds, seededSource(9));
    for (const SlotNames& names : memberNames(groups, ranked))
        EXPECT_EQ(names, (SlotNames{"Rossi", "Rossi", "Rossi", "Rossi", "Rossi"}));
}

} // namespace
} // namespace korvel::groups
