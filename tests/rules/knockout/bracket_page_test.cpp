/*
 * Exercises the bracket page, where pageSetUp turns a PageSetUpInput and a Bracket into visible
 * rows, name lists, per-round referee offers, optional round counts and the seats a fresh page
 * starts from. Several tests chain the calls in the order the code needs: pageSetUp first, then
 * its counts copied into the bracket, then seatFreshPage with its freshSeats. The helpers build
 * direct-elimination inputs and decided matches. The last tests walk rows with nextRow and
 * previousRow and check that restrictToPage clears the rounds before the page.
 */
#include <gtest/gtest.h>

#include "knockout/bracket_page.h"
#include "knockout/round_ladder.h"
#include "knockout_fixture.h"

namespace korvel::knockout {
namespace {

using testing::bracketFor;
using testing::groupsOf;
using Strings = std::vector<std::string>;

// Collects the indices of rows whose rowVisible flag is set, in ascending order, so a test can
// compare the exact set or take its first row.
std::vector<int> visibleRows(const PageSetUp& s) {
    std::vector<int> rows;
    for (int r = 0; r < kBracketRows; ++r)
        if (s.rowVisible[r]) rows.push_back(r);
    return rows;
}

// The winner and loser come first, then the texts "2" and "1", and every later field is left
// empty.
Match decided(std::string winner, std::string loser) {
    return {std::move(winner), std::move(loser), "2", "1", "", "", "", ""};
}

// A direct elimination of n competitors: its counts, m first-stage matches "Wi" beating "Li".
PageSetUpInput directElimination(int n, Bracket& bracket) {
    PageSetUpInput in;
    in.directElimination = true;
    in.finalists = n;
    bracket.finalists = n;
    // Each row of counts gives the match counts for the four levels from SixteenthFinal onward.
    // band picks the row, and full is the largest power of two below n, capped at 32 and at least
    // 2. For n = 20 this gives band 1, counts 0, 8, 4, 2 and full 16, so four first-stage matches
    // W1-L1 to W4-L4 are added.
    const int counts[][4] = {{16, 8, 4, 2}, {0, 8, 4, 2}, {0, 0, 4, 2}, {0, 0, 0, 2}, {0, 0, 0, 0}};
    const int band = n > 32 ? 0 : n > 16 ? 1 : n > 8 ? 2 : n > 4 ? 3 : 4;
    const int full = n > 32 ? 32 : n > 16 ? 16 : n > 8 ? 8 : n > 4 ? 4 : 2;
    for (int i = 0; i < 4; ++i)
        bracket.round(static_cast<Level>(levelIndex(Level::SixteenthFinal) + i)).matchCount = counts[band][i];
    for (int i = 1; i <= n - full; ++i)
        in.firstStage.push_back(decided("W" + std::to_string(i), "L" + std::to_string(i)));
    for (int i = 1; i <= 32; ++i)
        in.firstStageQualified.push_back("Q" + std::to_string(i));
    return in;
}

// For each size the page lists as many names as full, starts at that round's first row, offers
// referees for exactly the first-stage matches and leaves every count unset.
TEST(BracketPageSetUp, DirectEliminationStartsWhereTheFirstStageLeft) {
    struct Case {
        int n;
        std::size_t listed;
        int firstRow; // first visible row
        int refereeRow;
    };
    for (const Case& c : {Case{20, 16, 0, 0}, Case{12, 8, 8, 8}, Case{6, 4, 12, 12}, Case{4, 2, 14, 14}}) {
        Bracket bracket;
        const PageSetUpInput in = directElimination(c.n, bracket);
        const PageSetUp s = pageSetUp(in, bracket);
        EXPECT_EQ(s.lists.list1.size(), c.listed) << c.n;
        EXPECT_TRUE(s.lists.list2.empty());
        EXPECT_EQ(visibleRows(s).front(), c.firstRow) << c.n;
        // rowMatch maps a row to a pair whose first member is that row's level. Its referee offers
        // must number one per first-stage match, for example four for n = 12.
        Level first = rowMatch(c.refereeRow)->first;
        EXPECT_EQ(s.refereeOffers[levelIndex(first)].size(), in.firstStage.size()) << c.n;
        EXPECT_FALSE(s.backToPreliminaryHeat);
        for (const auto& count : s.counts)
            EXPECT_FALSE(count) << "a direct elimination's counts stay as its first stage wrote them";
    }
}

// "BARRAGES" heads a round that some of its players skip: after groups, the first round of a page whose
// finalists are no power of two; never after a direct elimination, whose first stage gave the byes, and
// never past 16 finalists, whose short round is played before this page.
TEST(BracketPageSetUp, BarragesHeadTheRoundThatSomePlayersSkip) {
    // The x & (x - 1) test clears the lowest set bit, so it is zero only for powers of two, and x
    // > 0 excludes zero. For x = 6 a barrage round exists and equals bracketPageFirstRound(6); for
    // 8 or 20 there is none.
    for (int x = 0; x <= 64; ++x) {
        const bool powerOfTwo = x > 0 && (x & (x - 1)) == 0;
        const auto afterGroups = barrageRound(false, x);
        EXPECT_EQ(afterGroups.has_value(), x >= 3 && x <= 16 && !powerOfTwo) << x;
        if (afterGroups) {
            EXPECT_EQ(afterGroups, bracketPageFirstRound(x)) << x;
        }
        EXPECT_FALSE(barrageRound(true, x)) << x;
    }
}

// Twenty-four finalists put the eighth finals on the page, seated "Sm" against "Tm". list1 then
// holds 16 names with "T1" at index 1, 15 rows show, and the eighth-final count is written as 8.
TEST(BracketPageSetUp, FromTheSixteenthFinalsTheEighthFinalistsAreListed) {
    Bracket bracket = bracketFor(24);
    for (int m = 1; m <= 8; ++m)
        testing::seat(bracket, Level::EighthFinal, m, "S" + std::to_string(m), "T" + std::to_string(m));
    PageSetUpInput in;
    in.finalists = 24;
    in.sixteenthPageReferees = {"R1", "R2"};
    PageSetUp s = pageSetUp(in, bracket);
    EXPECT_EQ(s.lists.list1.size(), 16u);
    EXPECT_EQ(s.lists.list1[1], "T1");
    EXPECT_EQ(visibleRows(s).size(), 15u);
    EXPECT_EQ(s.counts[levelIndex(Level::EighthFinal)], 8);
    EXPECT_EQ(s.refereeOffers[levelIndex(Level::EighthFinal)], (Strings{"R1", "R2"}));
    // The sixteenthPageReferees are offered for the eighth finals at 24 finalists but not at 32.
    in.finalists = 32;
    EXPECT_TRUE(pageSetUp(in, bracket).refereeOffers[levelIndex(Level::EighthFinal)].empty());
}

// With six finalists and one qualified per group, rows 8, 9 and 12 to 14 show and the barrage
// heading falls on the quarter finals. Both the quarter-final and semifinal offers begin with
// places 2 to 4 of groups A and B.
TEST(BracketPageSetUp, OneQualifiedPerGroupOffersPlacesTwoToFourToBothRounds) {
    PageSetUpInput in;
    in.finalists = 6;
    in.qualifiedPerGroup = 1;
    in.groups = groupsOf(6, 4);
    const PageSetUp s = pageSetUp(in, bracketFor(6));
    EXPECT_EQ(visibleRows(s), (std::vector<int>{8, 9, 12, 13, 14}));
    EXPECT_EQ(s.barrageHeading, Level::QuarterFinal);
    EXPECT_TRUE(s.lists.list2.empty());
    const Strings expected{"A2", "A3", "A4", "B2", "B3", "B4"};
    for (Level level : {Level::QuarterFinal, Level::SemiFinal}) {
        const auto& offers = s.refereeOffers[levelIndex(level)];
        EXPECT_EQ(Strings(offers.begin(), offers.begin() + 6), expected);
    }
}

// fromPairingTable is an optional level. It is unset under the default definition, the eighth
// finals for ten finalists under UserDefined, and unset again for two finalists even under
// UserDefined.
TEST(BracketPageSetUp, OnlyPredefinedModesSeatFromTheTable) {
    PageSetUpInput in;
    in.finalists = 10;
    in.groups = groupsOf(5);
    EXPECT_FALSE(pageSetUp(in, bracketFor(10)).freshSeats.fromPairingTable);
    EXPECT_EQ(pageSetUp(in, bracketFor(10, FinalStageDefinition::UserDefined)).freshSeats.fromPairingTable,
              Level::EighthFinal);
    in.finalists = 2;
    EXPECT_FALSE(pageSetUp(in, bracketFor(2, FinalStageDefinition::UserDefined)).freshSeats.fromPairingTable);
}

TEST(BracketPageSetUp, AFreshPageKeepsOnlyTheSeatsItsSetUpGives) {
    // Every seat of the page holds a name an annulled page left: "Kn" on both sides of match n.
    Strings left, none(16, "");
    for (int m = 1; m <= 8; ++m)
        left.insert(left.end(), 2, "K" + std::to_string(m));
    // fromTable seats only matches 1 and 2, from the two source rows added below: group 1 place 1
    // against group 2 place 2, then group 2 place 1 against group 1 place 2.
    Strings fromTable = none;
    fromTable[0] = "A1", fromTable[1] = "B2", fromTable[2] = "B1", fromTable[3] = "A2";
    struct Case {
        int x;
        bool directElimination;
        FinalStageDefinition definition;
        const Strings& eighthFinals;
    };
    const Case cases[] = {
        {10, false, FinalStageDefinition::None, none},
        {16, false, FinalStageDefinition::None, none},
        {6, false, FinalStageDefinition::None, none},
        {2, false, FinalStageDefinition::None, none},
        {10, false, FinalStageDefinition::FistfGuidelines, fromTable},
        {20, true, FinalStageDefinition::None, none},
        {12, true, FinalStageDefinition::None, none},
        {24, false, FinalStageDefinition::None, left},
        {40, true, FinalStageDefinition::None, left},
    };
    for (const Case& c : cases) {
        // bracketFor gets at most 32 finalists, and the true count is then written back so that
        // the 40-finalist case still reaches pageSetUp.
        Bracket bracket = bracketFor(std::min(c.x, 32), c.definition);
        bracket.finalists = c.x;
        for (Level level : {Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal, Level::Final})
            for (int m = 1; m <= fullMatchCount(level); ++m)
                testing::seat(bracket, level, m, "K" + std::to_string(m), "K" + std::to_string(m));
        testing::seat(bracket, Level::SixteenthFinal, 1, "S1", "T1");
        for (int m = 1; m <= 2; ++m)
            bracket.round(Level::EighthFinal)
                .sources.push_back({{std::to_string(m), "1"}, {std::to_string(3 - m), "2"}});
        PageSetUpInput in;
        // directElimination replaces the whole input, so finalists and groups are set after it to
        // apply to both kinds of case. The group count is x / 2, at least one.
        if (c.directElimination) in = directElimination(c.x, bracket);
        in.finalists = c.x;
        in.groups = groupsOf(std::max(c.x / 2, 1));
        const PageSetUp s = pageSetUp(in, bracket);
        // Only the counts pageSetUp set are copied, so seatFreshPage sees the page's round sizes.
        for (Level level : kAllLevels)
            if (auto count = s.counts[levelIndex(level)]) bracket.round(level).matchCount = *count;
        seatFreshPage(bracket, s.freshSeats, in.groups);
        EXPECT_EQ(testing::seats(bracket, Level::EighthFinal), c.eighthFinals) << c.x;
        for (Level level : {Level::QuarterFinal, Level::SemiFinal, Level::Final})
            for (const std::string& name : testing::seats(bracket, level))
                EXPECT_EQ(name, "") << c.x << " level " << levelIndex(level);
        EXPECT_EQ(testing::name(bracket, Level::SixteenthFinal, 1, 1), "S1") << "rounds before the page stay";
    }
}

// roundPageSeats gives the seats for a page of the sixteenth finals alone. Only that round is
// reseated, from the two source rows when isPredefined holds, and every other level must match the
// copy taken before.
TEST(BracketPageSetUp, AFreshPageOfOneRoundEmptiesThatRoundAlone) {
    // Every seat holds a name an annulled page left; the 16th finals have four matches and a table.
    for (FinalStageDefinition definition : {FinalStageDefinition::None, FinalStageDefinition::UserDefined}) {
        Bracket bracket = bracketFor(20, definition);
        for (Level level : kAllLevels)
            for (int m = 1; m <= fullMatchCount(level); ++m)
                testing::seat(bracket, level, m, "K" + std::to_string(m), "K" + std::to_string(m));
        for (int m = 1; m <= 2; ++m)
            bracket.round(Level::SixteenthFinal)
                .sources.push_back({{std::to_string(m), "1"}, {std::to_string(3 - m), "2"}});
        const Bracket before = bracket;
        seatFreshPage(bracket, roundPageSeats(Level::SixteenthFinal, definition), groupsOf(2));
        Strings sixteenth(32, "");
        if (isPredefined(definition))
            sixteenth[0] = "A1", sixteenth[1] = "B2", sixteenth[2] = "B1", sixteenth[3] = "A2";
        EXPECT_EQ(testing::seats(bracket, Level::SixteenthFinal), sixteenth) << isPredefined(definition);
        for (Level level : kAllLevels) {
            if (level == Level::SixteenthFinal) continue;
            EXPECT_EQ(testing::seats(bracket, level), testing::seats(before, level)) << levelIndex(level);
        }
    }
}

// Each step gives the finalists, a row, and the rows nextRow and previousRow must return, with
// nullopt at an end or on a row the page does not use. For 6 finalists, row 9 leads to 12,
// skipping 10 and 11. For 12 finalists, row 5 has neither neighbour.
TEST(BracketPageRows, TheFocusWalksTheRowsTheCountsUse) {
    struct Step {
        int x;
        int row;
        std::optional<int> next, previous;
    };
    const Step steps[] = {
        {12, 3, 8, 2},
        {12, 8, 9, 3},
        {12, 0, 1, std::nullopt},
        {6, 9, 12, 8},
        {6, 8, 9, std::nullopt},
        {6, 12, 13, 9},
        {3, 12, 14, std::nullopt},
        {3, 14, std::nullopt, 12},
        {2, 14, std::nullopt, std::nullopt},
        {16, 13, 14, 12},
        {12, 5, std::nullopt, std::nullopt},
    };
    for (const Step& s : steps) {
        Bracket b = bracketFor(s.x);
        EXPECT_EQ(nextRow(b, s.row), s.next) << s.x << " row " << s.row;
        EXPECT_EQ(previousRow(b, s.row), s.previous) << s.x << " row " << s.row;
    }
}

// restrictToPage, called here with false, zeroes the counts of rounds before the page and keeps
// the page's rounds. Six finalists keep 2 quarter finals; 24 keep 8 sixteenth finals and lose the
// thirty-second finals.
TEST(BracketPageRows, RoundsBeforeThePageTakeNoPart) {
    Bracket b = bracketFor(6);
    b.round(Level::EighthFinal).matchCount = 8; // left over from an earlier tournament
    b.round(Level::SixteenthFinal).matchCount = 16;
    restrictToPage(b, false);
    EXPECT_EQ(b.round(Level::EighthFinal).matchCount, 0);
    EXPECT_EQ(b.round(Level::SixteenthFinal).matchCount, 0);
    EXPECT_EQ(b.round(Level::QuarterFinal).matchCount, 2);

    Bracket after16th = bracketFor(24);
    restrictToPage(after16th, false);
    EXPECT_EQ(after16th.round(Level::SixteenthFinal).matchCount, 8);
    EXPECT_EQ(after16th.round(Level::ThirtySecondFinal).matchCount, 0);
}

} // namespace
} // namespace korvel::knockout
