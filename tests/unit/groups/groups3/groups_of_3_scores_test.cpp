/*
 * Tests score entry and standings in the groups of three window and its Veteran and Consolation
 * twins. Each keystroke in a score box is stored at once, and the shown group's standings are
 * recomputed from the scores. The option Check1 recomputes them with the five goal cap and does
 * not change the stored scores. Command9 asks yes/no questions about tied places and stores the
 * answers as swap flags, which later recomputations apply again. Command1 and Command2 page
 * between groups, storing one group and loading the next. The fixture opens a three player heat;
 * its helpers type the six boxes, read a standings row, rebuild the window for n players and queue
 * answers, which must be queued before the click that asks.
 */
#include "groups3_window_fixture.h"

namespace korvel::groups3::testing {
namespace {

using forms::Answer;
namespace keys = forms::keys;

// One group of three: P01, P02, P03 in slots 1, 2, 3 (match 1 = P01-P03, 2 = P02-P03, 3 = P01-P02).
struct Groups3ScoresTest : Groups3WindowTest {
    void SetUp() override {
        enterOpen(3);
        show("frmGironida3");
    }
    // The window argument lets the same helpers drive the Veteran and Consolation twins, which
    // reuse the control names.
    forms::TextBox& box(const std::string& name, const std::string& window = "frmGironida3") {
        return dynamic_cast<forms::TextBox&>(control(name, window));
    }
    // Scores as typed, side 1 then side 2 of matches 1, 2, 3; "" leaves a box as it is.
    void type(const std::vector<std::string>& scores, const std::string& window = "frmGironida3") {
        // The box order is the order of the scores vector. A shorter vector types only the first
        // boxes and leaves the rest as they are.
        const char* boxes[] = {"txtr11", "txtr12", "txtr21", "txtr22", "txtr31", "txtr32"};
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (!scores[i].empty()) gestures.typeText(box(boxes[i], window), scores[i]);
    }
    // The row reads name, points, played, won, drawn, lost, goals for and goals against; these
    // indices are used by the checks below, where [6] is goals for.
    std::vector<std::string> row(int place) {
        std::vector<std::string> values{text("etcclass" + std::to_string(place))};
        for (const char* prefix :
             {"etcpunti", "etcgiocate", "etcvinte", "etcpari", "etcperse", "etcfatte", "etcsubite"})
            values.push_back(text(prefix + std::to_string(place)));
        return values;
    }
    std::vector<std::string> places() { return {text("etcclass1"), text("etcclass2"), text("etcclass3")}; }
    // The window set up anew for a heat of n players (closing it brings the general data back).
    void reopenWith(int players) {
        forms().unload("frmGironida3");
        enterOpen(players);
        show("frmGironida3");
        ASSERT_EQ(text("etc1"), "P01");
    }
    // The answers are used in order by the next questions the window asks, so they must be queued
    // before the click.
    void answer(std::initializer_list<Answer> answers) {
        for (Answer a : answers)
            messages().nextAnswer(a);
    }
};

// typeText replaces the box's text, while typeChar adds one character, so "3" and then '1' gives
// "31".
TEST_F(Groups3ScoresTest, EveryChangeOfABoxIsStoredAsTyped) {
    gestures.typeText(box("txtr11"), "3");
    EXPECT_EQ(open().groupScores(11, 1), "3");
    gestures.typeChar(box("txtr11"), '1');
    EXPECT_EQ(open().groupScores(11, 1), "31");
    // A match counts only when both of its boxes hold a score, so P01 has no match played yet.
    EXPECT_EQ(row(1)[2], "0") << "match 1 does not count while txtr12 is empty";
    gestures.key(box("txtr11"), keys::Backspace);
    gestures.key(box("txtr11"), keys::Backspace);
    EXPECT_EQ(open().groupScores(11, 1), "");
    gestures.typeText(box("txtr12"), "07");
    EXPECT_EQ(open().groupScores(12, 1), "07");
    // The letters and the dash are dropped, and because the old "07" was selected the box is left
    // holding "5".
    gestures.typeText(box("txtr12"), "a-5");
    EXPECT_EQ(box("txtr12").text(), "5") << "only digits reach a box; the old score was selected";
    // The box holds two characters at most, so after "51" the '2' is refused.
    gestures.typeChar(box("txtr12"), '1');
    gestures.typeChar(box("txtr12"), '2');
    EXPECT_EQ(open().groupScores(12, 1), "51") << "a box holds two characters";
}

// P01-P03 3-1, P02-P03 0-2 and P01-P02 1-4 give each player one win and three points. Goals
// decide: P02 4-3, P03 3-3, P01 4-5.
TEST_F(Groups3ScoresTest, StandingsOfTheShownGroupFollowEveryScore) {
    type({"3", "1", "0", "2", "1", "4"});
    EXPECT_EQ(row(1), (std::vector<std::string>{"P02", "3", "2", "1", "0", "1", "4", "3"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"P03", "3", "2", "1", "0", "1", "3", "3"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"P01", "3", "2", "1", "0", "1", "4", "5"}));
    // The first index of groupStandingsOrder is the place and the value is a slot: place 1 is slot
    // 2, place 3 is slot 1.
    EXPECT_EQ(open().groupStandingsOrder(1, 1), 2);
    EXPECT_EQ(open().groupStandingsOrder(3, 1), 1);
    // Here the first index is a slot: slot 1 (P01) conceded 1 + 4 = 5.
    EXPECT_EQ(open().groupGoalsAgainst(1, 1), 5);
}

// All three win once. Uncapped: P01 9-4, P02 4-1, P03 1-9. With the 9-0 counted as 5-0, P01 falls
// to 5-4 behind P02's 4-1.
TEST_F(Groups3ScoresTest, TheFiveGoalOptionRecomputesTheShownGroupWithoutStoring) {
    type({"9", "0", "0", "1", "0", "4"});
    EXPECT_EQ(places(), (std::vector<std::string>{"P01", "P02", "P03"}));
    gestures.click(control("Check1"));
    EXPECT_EQ(places(), (std::vector<std::string>{"P02", "P01", "P03"}));
    EXPECT_EQ(row(2)[6], "5") << "P01 scored 9, counted as 5";
    // Only the standings change: the stored score stays as typed, and unticking brings the
    // uncapped 9 back.
    EXPECT_EQ(open().groupScores(11, 1), "9");
    gestures.click(control("Check1"));
    EXPECT_EQ(row(1)[6], "9");
}

TEST_F(Groups3ScoresTest, ModifyFinalStandingsAsksAboutFullyTiedPlacesOnly) {
    // Five scores leave txtr32 empty, so Command9 refuses with a single ATTENTION message.
    type({"1", "1", "1", "1", "1"});
    gestures.click(control("Command9"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"The results are not all inserted. This option is possible "
                                        "only if in the final standings (with all the results) "
                                        "more players are in a draw ."}));
    EXPECT_EQ(messages().shown.back().request.title, "ATTENTION");
    // The sixth box makes every match 1-1. All three have 2 points and 2-2, so both questions are
    // asked.
    type({"", "", "", "", "", "1"});
    // Yes swaps first and second, No keeps second and third. The flags are indexed by group, so
    // [1] is group 1.
    answer({Answer::Yes, Answer::No});
    gestures.click(control("Command9"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"Do I modify the positions between first and second?",
                                        "Do I modify the positions between second and third?"}));
    EXPECT_EQ(messages().shown.back().request.title, "Modify of the final standings");
    EXPECT_EQ(places(), (std::vector<std::string>{"P02", "P01", "P03"}));
    EXPECT_EQ(open().groupSwap12Flags[1], 1);
    EXPECT_EQ(open().groupSwap23Flags[1], 0);

    // The exchange is remade by every recomputation while the tie lasts: the option, paging back.
    gestures.click(control("Check1"));
    EXPECT_EQ(places(), (std::vector<std::string>{"P02", "P01", "P03"}));

    // Asked again, Yes undoes it, in the state too.
    answer({Answer::Yes, Answer::No});
    // A second Yes on an existing exchange undoes it, and the flag goes back to 0.
    gestures.click(control("Command9"));
    takeMessages();
    EXPECT_EQ(places(), (std::vector<std::string>{"P01", "P02", "P03"}));
    EXPECT_EQ(open().groupSwap12Flags[1], 0);
    gestures.click(control("Check1"));
    EXPECT_EQ(places(), (std::vector<std::string>{"P01", "P02", "P03"}));
}

TEST_F(Groups3ScoresTest, OnlyARealChangeOfAScoreForgetsTheExchange) {
    // Every match is drawn 2-2 ("02" counts as 2). No and then Yes swaps second and third, giving
    // P01, P03, P02.
    type({"2", "2", "2", "02", "2", "2"});
    answer({Answer::No, Answer::Yes});
    gestures.click(control("Command9"));
    takeMessages();
    EXPECT_EQ(places(), (std::vector<std::string>{"P01", "P03", "P02"}));
    // Keys that leave the scores as they are keep the director's decision.
    gestures.key(box("txtr21"), keys::Enter);
    gestures.key(box("txtr22"), keys::Up);
    gestures.typeChar(box("txtr21"), 'x');
    // The 'x' is refused, and retyping 2 turns "02" into "2" without changing its value, so the
    // exchange is kept.
    gestures.typeText(box("txtr21"), "2");
    gestures.typeText(box("txtr22"), "2");
    EXPECT_EQ(open().groupScores(22, 1), "2");
    EXPECT_EQ(open().groupSwap23Flags[1], 1);
    EXPECT_EQ(places(), (std::vector<std::string>{"P01", "P03", "P02"}));
    // A new result reopens the question.
    gestures.typeText(box("txtr22"), "3");
    EXPECT_EQ(open().groupSwap23Flags[1], 0);
    gestures.typeText(box("txtr22"), "2");
    EXPECT_EQ(places(), (std::vector<std::string>{"P01", "P02", "P03"}));
}

TEST_F(Groups3ScoresTest, TheFiveGoalOptionMakesASettledExchangeAgain) {
    // Slots A, B, C: A-C 2-6, B-C 8-0, A-B 6-0. A and B level on the full scores, not under the cap.
    reopenWith(6);
    std::string a = text("etc1"), b = text("etc2"), c = text("etc3");
    // A: 3 points, 8-6. B: 3 points, 8-6. C: 3 points, 6-10. A and B are level on everything, so
    // Command9 asks about them.
    type({"2", "6", "8", "0", "6", "0"});
    answer({Answer::Yes});
    gestures.click(control("Command9"));
    takeMessages();
    EXPECT_EQ(places(), (std::vector<std::string>{b, a, c}));
    gestures.click(control("Check1"));
    // Capped, the 8-0 and 6-0 wins count as 5-0 while the 2-6 counts in full: B 5-5, A 7-6. A
    // would lead, yet the stored exchange keeps B first.
    EXPECT_EQ(row(1), (std::vector<std::string>{b, "3", "2", "1", "0", "1", "5", "5"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{a, "3", "2", "1", "0", "1", "7", "6"}));
    // Slot 2 (B) is stored at place 1, the order the standings keep.
    EXPECT_EQ(open().groupStandingsOrder(1, 1), 2) << "what the gate seats";
    gestures.click(control("Command1"));
    gestures.click(control("Command2"));
    EXPECT_EQ(places(), (std::vector<std::string>{b, a, c})) << "paging with the box ticked";
    gestures.click(control("Check1"));
    EXPECT_EQ(places(), (std::vector<std::string>{b, a, c}));
    // Match 3 becomes 7-0, a new result that clears the exchange, so A is first again.
    gestures.typeText(box("txtr31"), "7");
    EXPECT_EQ(places(), (std::vector<std::string>{a, b, c})) << "a new result ends the exchange";

    // Level only under the cap, settled with the box ticked: clearing the box keeps the exchange.
    reopenWith(6);
    a = text("etc1"), b = text("etc2"), c = text("etc3");
    gestures.click(control("Check1"));
    // Capped, A and B both have 4 points and 6-1, so they are level and Command9 asks about them.
    type({"9", "0", "5", "0", "1", "1"});
    answer({Answer::Yes});
    gestures.click(control("Command9"));
    takeMessages();
    EXPECT_EQ(places(), (std::vector<std::string>{b, a, c}));
    // Unticking shows A at 10-1, ahead of B's 5-1 on the full scores, yet the settled exchange
    // keeps B first.
    gestures.click(control("Check1"));
    EXPECT_EQ(row(2), (std::vector<std::string>{a, "4", "2", "1", "1", "0", "10", "1"}));
    EXPECT_EQ(places(), (std::vector<std::string>{b, a, c}));
}

TEST_F(Groups3ScoresTest, TheOptionReachesAnotherGroupOnlyWhenItIsShownAgain) {
    reopenWith(6);
    // Only match 1 of group 1 (slot 1 against slot 3) gets a score, 9-0.
    type({"9", "0"});
    gestures.click(control("Command1"));
    gestures.click(control("Check1"));
    // Ticking the box on group 2 does not recount group 1, which keeps the uncapped 9.
    EXPECT_EQ(open().groupGoalsFor(1, 1).number(), 9) << "group 1 keeps what it was counted with";
    EXPECT_EQ(open().groupGoalsAgainst(3, 1).number(), 9);
    gestures.click(control("Command2"));
    // Paging back recounts group 1 with the cap, and both stored totals fall to 5.
    EXPECT_EQ(open().groupGoalsFor(1, 1).number(), 5);
    EXPECT_EQ(open().groupGoalsAgainst(3, 1).number(), 5);
    EXPECT_EQ(row(1)[6], "5");
    EXPECT_TRUE(dynamic_cast<forms::CheckBox&>(control("Check1")).checked()) << "paging keeps the option";
}

TEST_F(Groups3ScoresTest, ShowingAGroupStoresItsScoresBackAndLeavesTheFormerGroup) {
    reopenWith(6);
    type({"2", "1"});
    // The flag is set directly in the state to show that paging leaves it alone.
    open().groupSwap12Flags[1] = 1;
    const std::vector<std::string> group2Cells{"", "", "0", "0", "", ""};
    const int cells[] = {11, 12, 21, 22, 31, 32};
    for (int i = 0; i < 6; ++i)
        open().groupScores(cells[i], 2) = group2Cells[static_cast<std::size_t>(i)];
    // Leaving group 1 stores its boxes, then group 2 is loaded from the preset cells, which must
    // come back unchanged.
    gestures.click(control("Command1"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(open().groupScores(cells[i], 2), group2Cells[static_cast<std::size_t>(i)]) << cells[i];
    // Match 2 (slots 2 and 3) drawn 0 to 0: both ahead of slot 1.
    EXPECT_EQ(places(), (std::vector<std::string>{text("etc2"), text("etc3"), text("etc1")}));
    // groupDraws is indexed slot then group: slot 2 of group 2 drew once.
    EXPECT_EQ(open().groupDraws(2, 2).number(), 1);
    EXPECT_EQ(open().groupScores(11, 1), "2");
    EXPECT_EQ(open().groupScores(12, 1), "1");
    // Slot 1 of group 1 won 2-1 in match 1, so 3 points were stored when the window left the
    // group.
    EXPECT_EQ(open().groupPoints(1, 1).number(), 3);
    EXPECT_EQ(open().groupSwap12Flags[1], 1);
}

TEST_F(Groups3ScoresTest, AGroupWithAnEmptySlotStoresAndCountsLikeAnyOther) {
    reopenWith(5); // group 2: slot 3 empty
    gestures.click(control("Command1"));
    ASSERT_EQ(text("etc3"), "");
    const std::string seed = text("etc1"), second = text("etc2");
    // Match 1 has only side 2 filled and does not count. Match 3 ends seed 0, second 2.
    type({"", "3", "", "", "0", "2"});
    EXPECT_EQ(open().groupScores(12, 2), "3") << "a score beside an empty match label is stored";
    // The empty slot (0 points, difference 0) is ahead of the beaten seed but never stands second.
    EXPECT_EQ(row(1), (std::vector<std::string>{second, "3", "1", "1", "0", "0", "2", "0"}));
    // The seed has 0 points and 0-2, behind the empty slot's 0 points and difference 0.
    EXPECT_EQ(row(2), (std::vector<std::string>{seed, "0", "1", "0", "0", "1", "0", "2"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"", "0", "0", "0", "0", "0", "0", "0"}));
    // Command9 refuses with one message because match 1 and match 2 lack results.
    gestures.click(control("Command9"));
    EXPECT_EQ(takeMessages().size(), 1u) << "the results of the empty slot's matches are missing";
}

// A Veteran heat of 48 players has at least 16 groups; Command1 clicked 15 times reaches group 16.
TEST_F(Groups3ScoresTest, TheLastGroupOfTheVeteranTablesWorksLikeTheFirst) {
    enter(TournamentId::Veteran, 48);
    show("frmGironida3VE");
    for (int g = 2; g <= 16; ++g)
        gestures.click(control("Command1", "frmGironida3VE"));
    ASSERT_EQ(text("etcnumerogirone", "frmGironida3VE"), "16");
    type({"1", "1", "1", "1", "1", "1"}, "frmGironida3VE");
    auto& ve = st().veteran;
    EXPECT_EQ(ve.groupScores(32, 16), "1");
    // Every match 1-1 gives each slot 2 points in group 16.
    EXPECT_EQ(ve.groupPoints(3, 16), 2);
    answer({Answer::Yes, Answer::No});
    gestures.click(control("Command9", "frmGironida3VE"));
    EXPECT_EQ(takeMessages().size(), 2u);
    EXPECT_EQ(ve.groupSwap12Flags[16], 1);
    EXPECT_EQ(ve.groupStandingsOrder(1, 16), 2);
    EXPECT_EQ(text("etcclass1", "frmGironida3VE"), ve.groupMemberNames(2, 16).text());
    // The Open state's flag for group 16 stays 0, so the Veteran window wrote only its own
    // tournament.
    EXPECT_EQ(open().groupSwap12Flags[16], 0);
}

TEST_F(Groups3ScoresTest, KeysMoveThroughTheBoxesToTheForwardArrow) {
    struct Move {
        const char* from;
        int key;
        const char* to;
        int shift = 0; // Shift 1, Ctrl 2: never read
    };
    // Down and Enter move to the next box, Up to the one before. txtr11 Up and txtr32 Down stay
    // put, and Enter on txtr32 leaves for Command1.
    const std::vector<Move> moves = {
        {"txtr11", keys::Down, "txtr12"},     {"txtr12", keys::Enter, "txtr21"},
        {"txtr21", keys::Up, "txtr12"},       {"txtr22", keys::Enter, "txtr31"},
        {"txtr31", keys::Down, "txtr32"},     {"txtr32", keys::Down, "txtr32"},
        {"txtr11", keys::Up, "txtr11"},       {"txtr32", keys::Up, "txtr31"},
        {"txtr21", keys::Enter, "txtr22", 1}, {"txtr22", keys::Up, "txtr21", 2},
        {"txtr32", keys::Enter, "Command1"},
    };
    for (const Move& move : moves) {
        gestures.key(control(move.from), move.key, move.shift);
        EXPECT_EQ(window().focused(), &control(move.to)) << move.from << " key " << move.key;
    }
    // Moving onto Command1 shows that button's hint.
    EXPECT_EQ(forms().frame()->label("etcStato").caption(), "Passa al girone successivo.");
    // Shift+Tab from txtr32 goes back to txtr31.
    gestures.key(control("txtr32"), keys::Tab, 1);
    EXPECT_EQ(window().focused(), &control("txtr31"));
}

TEST_F(Groups3ScoresTest, AFocusedBoxSelectsItsScoreAndShowsItsHint) {
    type({"12"});
    gestures.focus(control("txtr12"));
    EXPECT_EQ(forms().frame()->label("etcStato").caption(), "Insert the score of this match.");
    gestures.focus(control("txtr11"));
    // Focusing a box selects its whole score, here both characters of "12", so the next typed text
    // replaces it.
    EXPECT_EQ(box("txtr11").selLength(), 2);
    gestures.focus(control("lstElenco1"));
    // A control without a hint clears the status caption.
    EXPECT_EQ(forms().frame()->label("etcStato").caption(), "");
}

// The Veteran window focuses txtr11 when shown and shows its hint.
TEST_F(Groups3ScoresTest, EachTwinWritesOnlyItsOwnTournament) {
    enter(TournamentId::Veteran, 6);
    show("frmGironida3VE");
    EXPECT_EQ(window("frmGironida3VE").focused(), &control("txtr11", "frmGironida3VE"));
    EXPECT_EQ(forms().frame()->label("etcStato").caption(), "Insert the score of this match.");
    gestures.click(control("Command1", "frmGironida3VE"));
    gestures.typeText(control("txtr22", "frmGironida3VE"), "3");
    // Typed in Veteran group 2, the score reaches only the Veteran state; Open and Consolation
    // stay empty.
    EXPECT_EQ(st().veteran.groupScores(22, 2), "3");
    EXPECT_EQ(open().groupScores(22, 2), "");
    EXPECT_EQ(st().consolation.groupScores(22, 2), "");
    EXPECT_EQ(text("etcpunti1"), "0") << "the Open page is untouched";
    // The Consolation window keeps its own option and exchanges.
    enter(TournamentId::Consolation, 3);
    show("frmGironi3IV");
    EXPECT_EQ(window("frmGironi3IV").focused(), &control("txtr11", "frmGironi3IV"));
    type({"9", "0", "0", "1", "0", "4"}, "frmGironi3IV");
    // The Consolation window applies the cap to its own group: P02 leads and the stored goals for
    // of slot 1 become 5.
    gestures.click(control("Check1", "frmGironi3IV"));
    EXPECT_EQ(text("etcclass1", "frmGironi3IV"), "P02");
    EXPECT_EQ(st().consolation.groupGoalsFor(1, 1), 5);
    // control without a window argument reads the Open window, whose Check1 stays unticked.
    EXPECT_FALSE(dynamic_cast<forms::CheckBox&>(control("Check1")).checked());
    // Enter on the last box moves focus to Command1 in the Consolation window as it does in the
    // Open one.
    gestures.key(control("txtr32", "frmGironi3IV"), keys::Enter);
    EXPECT_EQ(window("frmGironi3IV").focused(), &control("Command1", "frmGironi3IV"));
}

} // namespace
} // namespace korvel::groups3::testing
