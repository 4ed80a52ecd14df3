/*
 * Checks how a heat of groups of 3 and 4 is composed from its rules, its player count and whether
 * the FISTF guidelines are asked for, and how the ranking is cut into bands. composeHeat returns a
 * HeatPlan holding the composition and, where the guidelines cover the count, the FISTF row used
 * for the knockout. plainComposition, bandLayout, bandMembers and groupSize are each checked on
 * their own.
 */
#include "groups/composition.h"

#include <gtest/gtest.h>

namespace korvel::groups {
namespace {

// One expected plan; the composition literal lists the group count, the groups of 3, the groups of
// 4 and the players qualified per group.
struct CompositionCase {
    const char* heat;
    HeatRules rules;
    int players;
    bool fistfGuidelines;
    Composition expected;
    bool usesFistf;
};

// With 7 players under FISTF, 7/3 = 2 groups, and 7 mod 3 = 1 of them holds 4. With 95 players
// there are 31 groups, and the last two hold 4.
const CompositionCase kCases[] = {
    // Plain: G = N/3 rounded up; one qualified above the heat's limit.
    {"open", openHeat, 3, false, {1, 1, 0, 2}, false},
    {"open", openHeat, 4, false, {2, 2, 0, 2}, false},
    {"open", openHeat, 5, false, {2, 2, 0, 2}, false},
    {"open", openHeat, 96, false, {32, 32, 0, 2}, false},
    {"open", openHeat, 97, false, {33, 33, 0, 1}, false},
    {"open", openHeat, 192, false, {64, 64, 0, 1}, false},
    // FISTF: G = N/3 rounded down, the last N mod 3 groups of 4.
    {"open", openHeat, 6, true, {2, 2, 0, 2}, true},
    {"open", openHeat, 7, true, {2, 1, 1, 2}, true},
    {"open", openHeat, 11, true, {3, 1, 2, 2}, true},
    {"open", openHeat, 95, true, {31, 29, 2, 2}, true},
    {"open", openHeat, 96, true, {32, 32, 0, 2}, true},
    // No FISTF row: composed plainly.
    {"open", openHeat, 3, true, {1, 1, 0, 2}, false},
    {"open", openHeat, 8, true, {3, 3, 0, 2}, false},
    {"open", openHeat, 97, true, {33, 33, 0, 1}, false},
    {"veteran", veteranHeat, 3, true, {1, 1, 0, 2}, false},
    {"veteran", veteranHeat, 5, true, {2, 2, 0, 2}, false},
    {"veteran", veteranHeat, 8, true, {3, 3, 0, 2}, false},
    {"veteran", veteranHeat, 7, true, {2, 1, 1, 2}, true},
    {"veteran", veteranHeat, 27, true, {9, 9, 0, 2}, true},
    {"veteran", veteranHeat, 28, true, {9, 8, 1, 2}, true},
    {"veteran", veteranHeat, 29, true, {9, 7, 2, 2}, true},
    {"veteran", veteranHeat, 48, true, {16, 16, 0, 2}, true},
    {"consolation", consolationHeat, 4, true, {2, 2, 0, 2}, false},
    {"consolation", consolationHeat, 5, true, {2, 2, 0, 2}, false},
    {"consolation", consolationHeat, 8, true, {3, 3, 0, 2}, false},
    {"consolation", consolationHeat, 10, true, {3, 2, 1, 2}, true},
    {"consolation", consolationHeat, 17, true, {5, 3, 2, 2}, true},
    {"consolation", consolationHeat, 23, true, {7, 5, 2, 2}, true},
    // The Consolation heat leaves the guidelines from 24 players on; one qualified above 24.
    {"consolation", consolationHeat, 24, true, {8, 8, 0, 2}, false},
    {"consolation", consolationHeat, 33, true, {11, 11, 0, 1}, false},
    {"consolation", consolationHeat, 48, true, {16, 16, 0, 1}, false},
};

TEST(Composition, ByHeatAndPlayerCount) {
    for (const CompositionCase& c : kCases) {
        const HeatPlan plan = composeHeat(c.rules, c.players, c.fistfGuidelines);
        SCOPED_TRACE(std::string(c.heat) + " " + std::to_string(c.players) +
                     (c.fistfGuidelines ? " fistf" : ""));
        EXPECT_EQ(plan.composition, c.expected);
        EXPECT_EQ(plan.usesFistf(), c.usesFistf);
        if (plan.usesFistf()) {
            // The row's own group count must match the composed count.
            EXPECT_EQ(plan.fistfRow->groupCount, c.expected.groupCount);
        }
    }
}

TEST(Composition, EveryCoveredCountUsesTheRowOfItsGroupsAndNoRoundBeforeTheHeatsFirst) {
    struct Heat {
        HeatRules rules;
        int lastCovered;
    };
    for (const Heat& heat : {Heat{openHeat, 96}, Heat{veteranHeat, 50}, Heat{consolationHeat, 23}}) {
        // 8 players has no row in any of these heats, as asserted just below; every other count up
        // to the last covered one has a row.
        for (int n = 6; n <= heat.lastCovered; ++n) {
            const HeatPlan plan = composeHeat(heat.rules, n, true);
            ASSERT_EQ(plan.usesFistf(), n != 8) << n;
            if (n == 8) continue;
            // The row is chosen by N/3 rounded down, so 29 players use the row for 9 groups.
            EXPECT_EQ(plan.fistfRow, fistfRow(n / 3)) << n;
            EXPECT_EQ(plan.composition.groupsOf3Count + plan.composition.groupsOf4Count,
                      plan.composition.groupCount);
            EXPECT_EQ(3 * plan.composition.groupsOf3Count + 4 * plan.composition.groupsOf4Count, n);
            // Rounds whose index lies below the heat's first round stay empty in the row.
            for (int r = 0; r < static_cast<int>(heat.rules.firstRound); ++r)
                EXPECT_EQ(plan.fistfRow->matchCount(static_cast<Round>(r)), 0) << n;
        }
        // One player past the last covered count falls back to plain composition.
        EXPECT_FALSE(composeHeat(heat.rules, heat.lastCovered + 1, true).usesFistf());
    }
}

TEST(Composition, PlainCompositionFitsEveryPlayer) {
    for (int n = 3; n <= 192; ++n) {
        const Composition c = plainComposition(n, 96);
        // Together these bounds force G = N/3 rounded up: 97 players need 33 groups, since 3 × 33
        // - 2 = 97.
        EXPECT_LE(n, 3 * c.groupCount);
        EXPECT_GE(n, 3 * c.groupCount - 2) << n;
    }
}

struct BandCase {
    int players;
    int groups;
    std::array<Band, 3> expected;
};

TEST(Composition, BandLayout) {
    // Bands 1 and 2 hold G places each and band 3 takes the rest, so 11 players in 3 groups give
    // band 3 places 7 to 11.
    const BandCase cases[] = {
        {3, 1, {{{1, 1}, {2, 1}, {3, 1}}}},
        {4, 2, {{{1, 2}, {3, 2}, {5, 0}}}}, // band 3 empty: both slot 3 stay empty
        {5, 2, {{{1, 2}, {3, 2}, {5, 1}}}},
        {7, 2, {{{1, 2}, {3, 2}, {5, 3}}}}, // band 3 holds the slot-4 player too
        {11, 3, {{{1, 3}, {4, 3}, {7, 5}}}},
        {192, 64, {{{1, 64}, {65, 64}, {129, 64}}}},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(bandLayout(c.players, c.groups), c.expected) << c.players;
}

TEST(Composition, BandMembersAndGroupSizes) {
    const std::vector<std::string> ranked{"a", "b", "c", "d", "e", "f", "g"};
    // Band places are 1-based: band 3 of 7 players in 2 groups starts at place 5, which is the
    // fifth name.
    EXPECT_EQ(bandMembers(ranked, bandLayout(7, 2)[2]), (std::vector<std::string>{"e", "f", "g"}));
    // An empty band yields no names, even when it starts past the end of the list.
    EXPECT_TRUE(bandMembers(ranked, Band{8, 0}).empty());

    // Groups of 3 come first, so of these five groups the last two hold 4.
    const Composition mixed{5, 3, 2, 2};
    EXPECT_EQ(groupSize(mixed, 3), 3);
    EXPECT_EQ(groupSize(mixed, 4), 4);
    EXPECT_EQ(groupSize(mixed, 5), 4);
}

} // namespace
} // namespace korvel::groups
