// A result corrected on an earlier knock-out page after the next page was built: the next page's
// referee lists follow the new result.

#include "knockout_page_fixture.h"

namespace korvel::knockout::testing {
namespace {

// Asked when the final-stage page goes back to the previous page. Answering Yes keeps the page and
// its scores.
const std::string kKeepQuestion =
    "Have the formulation and the matches with the scores inserted in this page to rimain? If you press "
    "'NO' the page will be annulled and the inserted scores lost.";

TEST_F(KnockoutPageTest, ACorrectedFirstStageResultOffersTheNewLoserAsReferee) {
    struct Case {
        TournamentId id;
        const char* firstStage;
        const char* finalStage;
    };
    // Each tournament's first-stage page and the final-stage page it leads to.
    for (const Case& c : {Case{TournamentId::Open, "frmElimin", "frmOttavi"},
                          Case{TournamentId::Veteran, "frmEliminVE", "frmOttaviVE"},
                          Case{TournamentId::Consolation, "frmEliminIV", "frmOttaviIV"}}) {
        SCOPED_TRACE(c.firstStage);
        directElimination(c.id, 6); // two matches, a bye a list, semifinals next
        open(c.firstStage);
        // With every pick 0 each list is drawn in order, so match 1 is P1 against P4, and side 1
        // wins both matches 2-1.
        drawAndScoreFirstStage(c.firstStage, 2, 10);
        EXPECT_EQ(text("etcg1", 0, c.firstStage) + "-" + text("etcg2", 0, c.firstStage), "P1-P4");
        click("Command2", -1, c.firstStage);
        ASSERT_EQ(forms().activeChild()->name(), c.finalStage);
        // The semifinal rows offer the first-stage losers P4 and P5 as referees.
        for (int row : {12, 13})
            EXPECT_EQ(items("cmbarbitro", row, c.finalStage), (Strings{"P4", "P5"})) << row;

        // Back with the page kept, match 1 won by the other side, and on again.
        messages().nextAnswer(forms::Answer::Yes);
        click("Command2", -1, c.finalStage);
        EXPECT_EQ(takeMessages(), Strings{kKeepQuestion});
        ASSERT_EQ(forms().activeChild()->name(), c.firstStage);
        // P4 now wins match 1, so the qualified list starts with P4 instead of P1, and P1 replaces
        // P4 in both semifinal referee lists.
        result(0, "1", "2", c.firstStage);
        click("Command2", -1, c.firstStage);
        ASSERT_EQ(forms().activeChild()->name(), c.finalStage);
        EXPECT_EQ(items("lstElenco1", -1, c.finalStage), (Strings{"P4", "P2", "P3", "P6"}));
        for (int row : {12, 13})
            EXPECT_EQ(items("cmbarbitro", row, c.finalStage), (Strings{"P1", "P5"})) << row;
        EXPECT_TRUE(takeMessages().empty());
    }
}

TEST_F(KnockoutPageTest, ACorrectedSixteenthFinalOffersTheNewLoserAsReferee) {
    // Forty Veteran players give eight first-stage matches and then the 16th-finals page, which is
    // drawn in list order and won by side 1 in all sixteen rows.
    directElimination(TournamentId::Veteran, 40, "V");
    const std::string first = "frmEliminVE", sixteenth = "frm16esimiVE", finalStage = "frmOttaviVE";
    open(first);
    drawAndScoreFirstStage(first, 8, 60);
    click("Command2", -1, first);
    picks(40, 0.0);
    click("Command5", -1, sixteenth);
    for (int row = 0; row < 16; ++row)
        result(row, "1", "0", sixteenth);
    click("Command1", -1, sixteenth);
    ASSERT_EQ(forms().activeChild()->name(), finalStage);
    const auto& v = t(TournamentId::Veteran);
    const std::string winner = v.sixteenthFinal.side1Names[1].text();
    const std::string runnerUp = v.sixteenthFinal.side2Names[1].text();
    const Strings before = items("cmbarbitro", 0, finalStage);
    ASSERT_EQ(before.size(), 16u);
    // The eighth-final referee list starts with the loser of 16th final 1.
    EXPECT_EQ(before.front(), runnerUp);

    messages().nextAnswer(forms::Answer::Yes);
    click("Command2", -1, finalStage);
    EXPECT_EQ(takeMessages(), Strings{kKeepQuestion});
    ASSERT_EQ(forms().activeChild()->name(), sixteenth);
    result(0, "0", "1", sixteenth);
    click("Command1", -1, sixteenth);
    ASSERT_EQ(forms().activeChild()->name(), finalStage);
    // After the correction, the new loser, the earlier winner, takes the runner-up's place at the
    // front of the list in every eighth-final row, and all other entries keep their order.
    Strings after = before;
    after.front() = winner;
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(items("cmbarbitro", row, finalStage), after) << row;
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
} // namespace korvel::knockout::testing
