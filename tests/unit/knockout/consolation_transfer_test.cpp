/*
 * Tests the rules for moving players into the consolation tournament. These cover which page may
 * start the transfer, which round's losers are taken and whether its results are decided, and who
 * enters the consolation list after groups or after a direct elimination. They also cover which
 * first-stage formula and window the count of entrants selects.
 */
#include <gtest/gtest.h>

#include "../../rules/knockout/knockout_fixture.h"
#include "app/window_catalogue.h"
#include "knockout/consolation_transfer.h"

namespace korvel::knockout {
namespace {

using state::TournamentFormula;
using testing::bracketFor;
using testing::groupsOf;
using testing::score;
using testing::seat;
using Strings = std::vector<std::string>;
using R = TransferRefusal;
using P = TransferPage;

TEST(ConsolationTransfer, OnlyThePageOfTheFirstKnockOutRoundTransfers) {
    struct Case {
        P page;
        int x;
        bool directElimination;
        R refusal;
    };
    // With x of 20 the transfer must come from the sixteenth-final page unless the first stage was
    // a direct elimination, and with x of 40 from the thirty-second page unless the sixteenth page
    // is used with direct elimination.
    const Case cases[] = {
        {P::FinalStage, 16, false, R::None},
        {P::FinalStage, 20, false, R::FromSixteenthPage},
        {P::FinalStage, 40, false, R::FromThirtySecondPage},
        {P::FinalStage, 20, true, R::None},
        {P::FinalStage, 40, true, R::FromThirtySecondPage},
        {P::SixteenthFinal, 40, false, R::FromThirtySecondPage},
        {P::SixteenthFinal, 40, true, R::None},
        {P::ThirtySecondFinal, 64, false, R::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transferPageRefusal(c.page, c.x, c.directElimination), c.refusal) << c.x;
}

TEST(ConsolationTransfer, TheCheckedRoundNeedsADecisionInEveryMatch) {
    Bracket b = bracketFor(12);
    for (int m = 1; m <= 4; ++m)
        score(b, Level::EighthFinal, m, "2", "1");
    // Twelve qualified start at the eighth finals, so that round's losers are the ones
    // transferred.
    EXPECT_EQ(transferLosersRound(P::FinalStage, 12), Level::EighthFinal);
    EXPECT_EQ(transferResultsRefusal(b, Level::EighthFinal), R::None);
    struct Case {
        const char *s1, *s2, *t1, *t2;
        R refusal;
    };
    // Each case rewrites all four score fields of match 3 only, so the other three stay decided
    // and the case alone sets the outcome.
    for (const Case& c :
         {Case{"2", "", "", "", R::ResultMissing}, Case{"1", "1", "", "", R::LevelWithoutTiebreak},
          Case{"1", "1", "3", "", R::LevelWithoutTiebreak}, Case{"1", "01", "3", "03", R::LevelTiebreak},
          Case{"1", "1", "3", "2", R::None}}) {
        score(b, Level::EighthFinal, 3, c.s1, c.s2, c.t1, c.t2);
        EXPECT_EQ(transferResultsRefusal(b, Level::EighthFinal), c.refusal) << c.s1 << "-" << c.s2;
    }
    // With three or four players the semi-finals are the first knock-out round; with two there is
    // no round whose losers could transfer.
    EXPECT_EQ(transferLosersRound(P::FinalStage, 4), Level::SemiFinal);
    EXPECT_EQ(transferLosersRound(P::FinalStage, 3), Level::SemiFinal);
    EXPECT_EQ(transferLosersRound(P::FinalStage, 2), std::nullopt);
}

// Groups of 3 "A1".."F3" entered group by group, x = 12 with barrages C1-D2, D1-C2, E1-F2, F1-E2.
TransferInput afterGroups(bool yes) {
    // Competitors are listed group by group, A1 to F3, and that order is the order the consolation
    // list follows.
    TransferInput in;
    in.groups = groupsOf(6);
    for (char g = 'A'; g <= 'F'; ++g)
        for (int p = 1; p <= 3; ++p)
            in.competitors.push_back(std::string(1, g) + std::to_string(p));
    in.bracket = bracketFor(12);
    seat(in.bracket, Level::EighthFinal, 1, "C1", "D2");
    seat(in.bracket, Level::EighthFinal, 2, "D1", "C2");
    seat(in.bracket, Level::EighthFinal, 3, "E1", "F2");
    seat(in.bracket, Level::EighthFinal, 4, "F1", "E2");
    // Side 1 wins each barrage, so the losers are D2, C2, F2 and E2.
    for (int m = 1; m <= 4; ++m)
        score(in.bracket, Level::EighthFinal, m, "1", "0");
    in.barrageLosersJoin = yes;
    return in;
}

TEST(ConsolationTransfer, AfterGroupsTheThirdsJoinAndOnYesTheBarrageLosers) {
    EXPECT_EQ(consolationList(afterGroups(false)), (Strings{"A3", "B3", "C3", "D3", "E3", "F3"}));
    // The barrage losers are merged in competitor order, so C2 sits before C3 rather than at the
    // end.
    EXPECT_EQ(consolationList(afterGroups(true)),
              (Strings{"A3", "B3", "C2", "C3", "D2", "D3", "E2", "E3", "F2", "F3"}));
    // With one qualified per group the seconds are held back all the same.
    TransferInput one = afterGroups(false);
    // A six-place bracket means one qualified per group.
    one.bracket = bracketFor(6);
    EXPECT_EQ(consolationList(one).size(), 6u);
}

TEST(ConsolationTransfer, AfterADirectEliminationTheFirstStageLosersJoin) {
    TransferInput in;
    in.directElimination = true;
    in.competitors = {"P1", "P2", "P3", "P4", "P5", "P6"};
    // P2 loses 0-3, and P1 draws 1-1 and loses the tiebreak 2-4, so both first-stage losers join,
    // in competitor order.
    in.firstStage = {{"P5", "P2", "3", "0", "", "", "", ""}, {"P1", "P6", "1", "1", "2", "4", "", ""}};
    in.bracket = bracketFor(6);
    in.barrageLosersJoin = true;
    EXPECT_EQ(consolationList(in), (Strings{"P1", "P2"}));
    in.page = P::SixteenthFinal;
    in.bracket.round(Level::SixteenthFinal).matchCount = 1;
    seat(in.bracket, Level::SixteenthFinal, 1, "P3", "P6");
    score(in.bracket, Level::SixteenthFinal, 1, "0", "1");
    // On the sixteenth-final page, P3's loss there is added to the first-stage losers.
    EXPECT_EQ(consolationList(in), (Strings{"P1", "P2", "P3"}));
}

TEST(ConsolationTransfer, TheFormulaFollowsTheCountAndTheOption) {
    using F = TournamentFormula;
    struct Case {
        int n;
        bool directElimination;
        R refusal;
        F formula;
        const char* window;
        bool informed;
    };
    // Groups of 3 up to 24 and from 33 to 48, groups of 4 from 25 to 32 and from 49 to 64; 65 is
    // refused. Direct elimination takes at most 32. Only the counts from 25 to 64 come with
    // information for the director.
    const Case cases[] = {
        {1, false, R::None, F::GroupsOf3, "frmGironi3IV", false},
        {24, false, R::None, F::GroupsOf3, "frmGironi3IV", false},
        {25, false, R::None, F::GroupsOf4, "frmGironi4IV", true},
        {32, false, R::None, F::GroupsOf4, "frmGironi4IV", true},
        {33, false, R::None, F::GroupsOf3, "frmGironi3IV", true},
        {48, false, R::None, F::GroupsOf3, "frmGironi3IV", true},
        {49, false, R::None, F::GroupsOf4, "frmGironi4IV", true},
        {64, false, R::None, F::GroupsOf4, "frmGironi4IV", true},
        {65, false, R::TooManyPlayers, F::None, "", false},
        {32, true, R::None, F::DirectElimination, "frmEliminIV", false},
        {33, true, R::TooManyForElimination, F::None, "", false},
    };
    for (const Case& c : cases) {
        const ConsolationStart start = consolationStart(c.n, c.directElimination);
        EXPECT_EQ(start.refusal, c.refusal) << c.n;
        EXPECT_EQ(start.formula, c.formula) << c.n;
        // A refused start has no formula, and its window is the empty string.
        EXPECT_EQ(app::firstStageWindow(app::kConsolationWindows, start.formula), c.window) << c.n;
        EXPECT_EQ(!start.information.empty(), c.informed) << c.n;
    }
}

} // namespace
} // namespace korvel::knockout
