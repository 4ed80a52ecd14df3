/*
 * Checks how the groups-of-5 window turns typed scores into standings, settles ties on request and
 * moves focus between score boxes. Most tests start from SetUp's ten players in two groups of
 * five. The last test builds a nine-player field itself, so group 2 has an empty fifth slot.
 * Scores go through typing gestures on the txtr boxes, so the window's own handlers update the
 * state and the shown rows, and the checks read both. Each test reads the squares before typing
 * and states expectations by slot, because the draw decides which player sits in each slot.
 */
#include "groups5_window_fixture.h"

namespace korvel::groups5::testing {
namespace {

using forms::Answer;
namespace keys = forms::keys;

// Two full groups of five; the tests read the squares they need.
struct Groups5ScoresTest : Groups5WindowTest {
    void SetUp() override {
        enter(10, false);
        show();
    }
    // Matches 1 to 9 of the worked example, match 10 not in: slot 2, 1, 5, 3, 4.
    void nineResults() {
        // Pairs are side 1 then side 2 of matches 1 to 9. For example, match 1 ends 2-3 and match
        // 9 ends 0-2.
        type({"2", "3", "3", "2", "2", "1", "3", "1", "2", "0", "1", "3", "0", "1", "3", "1", "0", "2"});
    }
};

TEST_F(Groups5ScoresTest, TheWorkedExampleOfTenMatches) {
    const auto s = squares();
    nineResults();
    EXPECT_EQ(places(), (std::vector<std::string>{s[1], s[0], s[4], s[2], s[3]}));
    // Only side 1 of match 10 is typed. The standings wait for both sides, but the state keeps the
    // lone score.
    gestures.typeText(box(10, 1), "2");
    EXPECT_EQ(places(), (std::vector<std::string>{s[1], s[0], s[4], s[2], s[3]})) << "one score alone";
    EXPECT_EQ(tour().groupScores(101, 1), "2");
    gestures.typeText(box(10, 2), "3");
    EXPECT_EQ(places(), (std::vector<std::string>{s[1], s[0], s[3], s[4], s[2]}))
        << "slot 4 rises to third, below the equal slot 1";
    // Cells are name, points, played, won, drawn, lost, goals for and against. All five have 6
    // points from two wins and two losses. Place 1 is +1 on goals, place 5 is -1, and places 2 and
    // 3 are level at 8-8, the tie settled below.
    EXPECT_EQ(row(1), (std::vector<std::string>{s[1], "6", "4", "2", "0", "2", "8", "7"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{s[0], "6", "4", "2", "0", "2", "8", "8"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{s[3], "6", "4", "2", "0", "2", "8", "8"}));
    EXPECT_EQ(row(4), (std::vector<std::string>{s[4], "6", "4", "2", "0", "2", "4", "4"}));
    EXPECT_EQ(row(5), (std::vector<std::string>{s[2], "6", "4", "2", "0", "2", "7", "8"}));
    // Place 3 of group 1 is slot 4.
    EXPECT_EQ(tour().groupStandingsOrder(3, 1), 4);
    EXPECT_EQ(tour().groupPoints(5, 1), 6);

    // The tie of places 2 and 3 is the director's to settle, and his decision lasts through paging.
    answer({Answer::Yes});
    // Command9 asks about the tied pair. The queued Yes swaps places 2 and 3 and sets group 1's
    // swap flag.
    gestures.click(control("Command9"));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"Do I modify the positions between second and third?"});
    EXPECT_EQ(places(), (std::vector<std::string>{s[1], s[3], s[0], s[4], s[2]}));
    EXPECT_EQ(tour().groupSwap23Flags[1], 1);
    // Paging to group 2 and back must show the swapped order again.
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etcnumerogirone"), "2");
    gestures.click(control("Command2"));
    EXPECT_EQ(places(), (std::vector<std::string>{s[1], s[3], s[0], s[4], s[2]}));
    EXPECT_EQ(tour().groupStandingsOrder(2, 1), 4);

    // Retyping a score unchanged keeps it; a real change reopens the question.
    gestures.typeText(box(9, 2), "2");
    EXPECT_EQ(places()[1], s[3]);
    // Changing match 10 to 2-4 clears the flag, and slot 4 now wins outright.
    gestures.typeText(box(10, 2), "4");
    EXPECT_EQ(tour().groupSwap23Flags[1], 0);
    EXPECT_EQ(places()[0], s[3]) << "slot 4 now wins match 10 4-2";
}

TEST_F(Groups5ScoresTest, TheFiveGoalBoxRecomputesTheShownGroupAtOnce) {
    const auto s = squares();
    // Match 1 ends 9-2, slot 1 over slot 2.
    type({"9", "2"});
    EXPECT_EQ(row(1), (std::vector<std::string>{s[0], "3", "1", "1", "0", "0", "9", "2"}));
    // With Check1 on, the winner's goals are cut so the margin is at most five: 9-2 counts as 7-2
    // for both sides.
    gestures.click(control("Check1"));
    EXPECT_EQ(row(1), (std::vector<std::string>{s[0], "3", "1", "1", "0", "0", "7", "2"}));
    EXPECT_EQ(row(5), (std::vector<std::string>{s[1], "0", "1", "0", "0", "1", "2", "7"}));
    EXPECT_EQ(tour().groupGoalsFor(1, 1), 7) << "what the box shows is what the next stage reads";
    // Unchecking restores the typed 9 in the state.
    gestures.click(control("Check1"));
    EXPECT_EQ(tour().groupGoalsFor(1, 1), 9);
}

TEST_F(Groups5ScoresTest, KeysFocusAndTheDigitFilter) {
    // Letters, the minus sign and the space are dropped.
    gestures.typeText(box(3, 1), "a-1 2");
    EXPECT_EQ(box(3, 1).text(), "12") << "digits only, two at most";
    // Down from match 5 side 2 goes to match 6 side 1, and Up reverses it. Arrows stop at the
    // first and last boxes.
    gestures.key(box(5, 2), keys::Down);
    EXPECT_EQ(focused(), &control("txtr61"));
    gestures.key(box(6, 1), keys::Up);
    EXPECT_EQ(focused(), &control("txtr52"));
    gestures.key(box(1, 1), keys::Up);
    EXPECT_EQ(focused(), &control("txtr11"));
    gestures.key(box(10, 2), keys::Down);
    EXPECT_EQ(focused(), &control("txtr102"));
    // Enter on the last box passes focus to Command1.
    gestures.key(box(10, 2), keys::Enter);
    EXPECT_EQ(focused(), &control("Command1"));
}

TEST_F(Groups5ScoresTest, PagingShowsEachGroupWithItsOwnScoresAndFocus) {
    // Matches 1 and 2 complete, plus side 1 of match 3, all in group 1.
    type({"1", "0", "2", "2", "3"});
    gestures.click(control("Command1"));
    EXPECT_EQ(text("txtr11"), "");
    EXPECT_EQ(focused(), &control("txtr11"));
    EXPECT_EQ(text("etcgiocate1"), "0");
    EXPECT_EQ(places(), squares());
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etcnumerogirone"), "2") << "no page after the last group";
    gestures.click(control("Command2"));
    EXPECT_EQ(text("txtr31"), "3");
    EXPECT_EQ(focused(), &control("txtr41")) << "the first match without a side-1 score";
    EXPECT_EQ(tour().groupScores(31, 1), "3");
    gestures.click(control("Command2"));
    EXPECT_EQ(text("etcnumerogirone"), "1");
}

TEST_F(Groups5ScoresTest, ModifyIsRefusedWhileAPlayedMatchLacksItsResult) {
    // Nineteen scores leave side 2 of match 10 blank, so the heat is incomplete and Command9
    // refuses.
    type({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    gestures.click(control("Command9"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{
                                  "The results are not all inserted. This option is possible only if in the "
                                  "final standings (with all the results) more players are in a draw ."});
}

// Uses the base fixture because it needs nine players rather than SetUp's ten.
TEST_F(Groups5WindowTest, AGroupOfFourSettlesItsTiesOnceAllTwentyScoresAreIn) {
    enter(9, false); // group 2: four players, slot 5 empty
    show();
    gestures.click(control("Command1"));
    ASSERT_EQ(squares()[4], "");
    const auto s = squares();
    // Matches 1, 2, 4, 6, 8 and 10 are drawn 1-1, which ties the four players. The other four
    // matches are those with the empty slot 5.
    for (int m : {1, 2, 4, 6, 8, 10}) {
        gestures.typeText(box(m, 1), "1");
        gestures.typeText(box(m, 2), "1");
    }
    EXPECT_EQ(places(), (std::vector<std::string>{s[0], s[1], s[2], s[3], ""}));
    gestures.click(control("Command9"));
    EXPECT_EQ(
        takeMessages(),
        std::vector<std::string>{"The results are not all inserted. This option is possible only if in the "
                                 "final standings (with all the results) more players are in a draw ."})
        << "the matches against the empty slot count too";
    // The matches against the empty slot take 0-0 to complete the heat.
    for (int m : {3, 5, 7, 9}) {
        gestures.typeText(box(m, 1), "0");
        gestures.typeText(box(m, 2), "0");
    }
    // One answer per adjacent tied pair, so only places 2 and 3 swap.
    answer({Answer::No, Answer::Yes, Answer::No});
    gestures.click(control("Command9"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"Do I modify the positions between first and second?",
                                        "Do I modify the positions between second and third?",
                                        "Do I modify the positions between third and fourth?"}));
    EXPECT_EQ(places(), (std::vector<std::string>{s[0], s[2], s[1], s[3], ""}));
    // Place 2 of group 2 is now slot 3.
    EXPECT_EQ(tour().groupStandingsOrder(2, 2), 3);
}

} // namespace
} // namespace korvel::groups5::testing
