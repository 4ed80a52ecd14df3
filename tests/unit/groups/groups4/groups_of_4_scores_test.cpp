/*
 * Exercises typing scores into the groups-of-4 window and what follows from them. This covers
 * stored scores, redrawn standings, the five-goal display option, the Command9 exchanges of tied
 * places, and the three tournaments keeping their scores apart. SetUp enters 8 Open players and
 * shows the Open window before every test, so each test starts on group 1. Answers queued with
 * answer are consumed by the questions Command9 asks, so they are queued before each click.
 */
#include "groups4_window_fixture.h"

namespace korvel::groups4::testing {
namespace {

using forms::Answer;
namespace keys = forms::keys;

// Two groups of four: group 1 is P01, P05, P08, P04 or the like; the test reads the squares it needs.
struct Groups4ScoresTest : Groups4WindowTest {
    void SetUp() override {
        enter(TournamentId::Open, 8, false);
        show();
    }
    std::vector<std::string> squares() { return {text("etc1"), text("etc2"), text("etc3"), text("etc4")}; }
    // Answers are queued in the order given, one per question expected.
    void answer(std::initializer_list<Answer> answers) {
        for (Answer a : answers)
            messages().nextAnswer(a);
    }
    // All six matches drawn 1-1: four players fully tied.
    void allDrawn() { type({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}); }
};

TEST_F(Groups4ScoresTest, EveryScoreIsStoredAndRedrawsTheStandings) {
    const auto s = squares();
    // Match 1 pits slot 1 against slot 4, so side 1 is slot 1.
    gestures.typeText(box(1, 1), "3");
    EXPECT_EQ(tour().groupScores(11, 1), "3");
    EXPECT_EQ(text("etcgiocate1"), "0") << "match 1 counts once both boxes hold a score";
    // The score is stored exactly as typed, leading zero included, while the standings read it as
    // 7 goals.
    gestures.typeText(box(1, 2), "07");
    EXPECT_EQ(tour().groupScores(12, 1), "07");
    EXPECT_EQ(places()[0], s[3]) << "slot 4 won 7 to 3";
    // A win is worth 3 points.
    EXPECT_EQ(text("etcpunti1"), "3");
    EXPECT_EQ(text("etcfatte1"), "7");
    // A non-digit is refused, so the box stays empty.
    gestures.typeText(box(6, 2), "x");
    EXPECT_EQ(box(6, 2).text(), "") << "only digits reach a box";
    // Enter on the last box moves focus to Command1. Up on the first box keeps focus there, and
    // Down moves to the next match's side 1.
    gestures.key(box(6, 2), keys::Enter);
    EXPECT_EQ(forms().form("frmGironida4").focused(), &control("Command1"));
    gestures.key(box(1, 1), keys::Up);
    EXPECT_EQ(forms().form("frmGironida4").focused(), &control("txtr11"));
    gestures.key(box(1, 2), keys::Down);
    EXPECT_EQ(forms().form("frmGironida4").focused(), &control("txtr21"));
}

TEST_F(Groups4ScoresTest, TheFiveGoalOptionReordersTheShownGroupWithoutStoring) {
    const auto s = squares();
    type({"9", "0", "6", "1"}); // slot 1 beats slot 4 9-0, slot 2 beats slot 3 6-1
    EXPECT_EQ(places()[0], s[0]);
    // Ticking Check1 puts slot 2 ahead of slot 1 in the shown standings only, since the stored
    // score stays "9". Unticking restores the first order.
    gestures.click(control("Check1"));
    EXPECT_EQ(places(), (std::vector<std::string>{s[1], s[0], s[2], s[3]}));
    EXPECT_EQ(tour().groupScores(11, 1), "9");
    gestures.click(control("Check1"));
    EXPECT_EQ(places()[0], s[0]);
}

TEST_F(Groups4ScoresTest, ExchangesSurvivePagingAndAreUndoneOrClearedLikeTheGroupsOf3Ones) {
    const auto s = squares();
    // With every match drawn the four are fully tied, so the standings follow slot order.
    allDrawn();
    EXPECT_EQ(places(), s);
    // Yes to the first question exchanges places 1 and 2 and sets groupSwap12Flags for group 1.
    answer({Answer::Yes, Answer::No, Answer::No});
    gestures.click(control("Command9"));
    EXPECT_EQ(places(), (std::vector<std::string>{s[1], s[0], s[2], s[3]}));
    EXPECT_EQ(tour().groupSwap12Flags[1].number(), 1);

    // Paging away and back redraws group 1 from the stored flags.
    gestures.click(control("Command1"));
    gestures.click(control("Command2"));
    EXPECT_EQ(places(), (std::vector<std::string>{s[1], s[0], s[2], s[3]})) << "paging keeps the decision";

    gestures.typeText(box(3, 1), "1"); // the same score typed again changes no result
    EXPECT_EQ(places()[0], s[1]);

    answer({Answer::Yes, Answer::No, Answer::No});
    gestures.click(control("Command9"));
    EXPECT_EQ(places(), s) << "a second Yes undoes the exchange";

    // Only the third question answered Yes exchanges places 3 and 4.
    answer({Answer::No, Answer::No, Answer::Yes});
    gestures.click(control("Command9"));
    EXPECT_EQ(places(), (std::vector<std::string>{s[0], s[1], s[3], s[2]}));
    // Typing 2 and then 1 again returns to the all-drawn scores. Because the change cleared the
    // flags, the standings go back to slot order.
    gestures.typeText(box(6, 1), "2");
    EXPECT_EQ(tour().groupSwap34Flags[1].number(), 0) << "a real score change clears the exchanges";
    gestures.typeText(box(6, 1), "1");
    EXPECT_EQ(places(), s);
}

TEST_F(Groups4ScoresTest, ModifyRefusesAGroupWithAResultMissing) {
    // Only match 1 has both scores, so Command9 refuses to act.
    type({"1", "1"});
    gestures.click(control("Command9"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{
                                  "The results are not all inserted. This option is possible only if in the "
                                  "final standings (with all the results) more players are in a draw ."});
}

TEST_F(Groups4ScoresTest, AMatchSideNamingNoSquareIsCreditedToNobody) {
    const auto s = squares();
    // Square 1 dropped on side 2 of match 2, then square 1 given another player: that side names nobody.
    gestures.drag(control("etc1"), control("etc22"));
    // Band 1's index 1 (P02) now fills square 1, so side 2 of match 2 still names s[0], who is in
    // no square.
    dynamic_cast<forms::ListBox&>(control("lstElenco1")).setListIndex(1);
    gestures.dblClick(control("lstElenco1"));
    ASSERT_EQ(text("etc22"), s[0]);
    ASSERT_NE(text("etc1"), s[0]);
    // Match 2 ends 3-0, yet no place shows a game played. A side naming no square credits neither
    // side.
    type({"", "", "3", "0"});
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(text("etcgiocate" + std::to_string(p)), "0") << "place " << p;
}

TEST_F(Groups4ScoresTest, TheThreeTournamentsKeepTheirOwnScores) {
    // All three windows are loaded at once, and each type call names its window.
    enter(TournamentId::Veteran, 8, true);
    show("frmGironida4VE");
    enter(TournamentId::Consolation, 8, false);
    show("frmGironi4IV");
    type({"4", "2"}, "frmGironida4VE");
    type({"1", "0"}, "frmGironi4IV");
    // With no window named, these scores go to the Open window's match 2.
    type({"", "", "5", "5"});
    EXPECT_EQ(tour(TournamentId::Veteran).groupScores(11, 1), "4");
    EXPECT_EQ(tour(TournamentId::Consolation).groupScores(11, 1), "1");
    EXPECT_EQ(tour().groupScores(11, 1), "");
    EXPECT_EQ(tour().groupScores(21, 1), "5");
    EXPECT_EQ(tour(TournamentId::Veteran).groupScores(21, 1), "");
    // A 4-2 win in Veteran and a 1-0 win in Consolation each give 3 points on their own page.
    EXPECT_EQ(text("etcpunti1", "frmGironida4VE"), "3");
    EXPECT_EQ(text("etcpunti1", "frmGironi4IV"), "3");
}

TEST_F(Groups4ScoresTest, TheTwinsReachAndKeepOrdersTheFlagsCannotRebuild) {
    for (auto [id, window] : {std::pair{TournamentId::Veteran, "frmGironida4VE"},
                              std::pair{TournamentId::Consolation, "frmGironi4IV"}}) {
        SCOPED_TRACE(window);
        enter(id, 8, id == TournamentId::Veteran);
        show(window);
        // Messages left from showing are discarded so that the count below covers only the two
        // presses.
        takeMessages();
        const std::vector<std::string> s{text("etc1", window), text("etc2", window), text("etc3", window),
                                         text("etc4", window)};
        type({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, window);
        // The first press exchanges the second tied pair and the second press exchanges the first
        // pair. The combined order cannot be rebuilt from the swap flags alone.
        answer({Answer::No, Answer::Yes, Answer::No});
        gestures.click(control("Command9", window));
        answer({Answer::Yes, Answer::No, Answer::No});
        gestures.click(control("Command9", window));
        EXPECT_EQ(takeMessages().size(), 6u) << "three tied pairs asked on each press";
        const std::vector<std::string> wanted{s[2], s[0], s[1], s[3]};
        EXPECT_EQ(places(window), wanted);
        gestures.click(control("Command1", window));
        gestures.click(control("Command2", window));
        EXPECT_EQ(places(window), wanted) << "paging";
        // The stored first place is 3, matching s[2], the slot-3 player shown first.
        EXPECT_EQ(tour(id).groupStandingsOrder(1, 1), 3);
    }
}

} // namespace
} // namespace korvel::groups4::testing
