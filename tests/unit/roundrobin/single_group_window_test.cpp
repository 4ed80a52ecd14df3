/*
 * Drives the single-group window frmGironeU over the open tournament's state and checks the
 * schedule it draws, its turn navigation, score boxes and keys, drag and drop, the repeat check,
 * the standings window and its printouts. The fixture writes players into the state before the
 * window is shown, because the window reads the state when it loads. It also rebuilds the drawn
 * schedule from the stored names so the draw can be checked as a complete round robin. Each test
 * reads the window's labels and the state together, since each gesture is expected to change both.
 */
#include "../printouts/recorded_job.h"
#include "../support/program_fixture.h"
#include "printing/print_outcome.h"
#include "roundrobin/pages/single_group_window.h"
#include "roundrobin/schedule_draw.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel::roundrobin {
namespace {

struct SingleGroupTest : korvel::testing::ProgramTest {
    state::TournamentState& open() { return st().open; }

    // Players are numbered from 1 and get the same name, P1 to Pn, in both name arrays. A manual
    // creation sets the flag to 1, which tells the window not to draw.
    void enter(int n, bool manual = false) {
        auto& t = open();
        t.playerCount = n;
        for (int p = 1; p <= n; ++p) {
            t.playerNames[p] = "P" + std::to_string(p);
            t.rankedNames[p] = "P" + std::to_string(p);
        }
        t.manualGroupsFlag = manual ? 1 : 0;
    }
    // The state must be filled before the form is shown; the show runs inside an event scope so
    // the window's load handling runs as it would for a user.
    SingleGroupWindow& show(int n, bool manual = false) {
        enter(n, manual);
        forms::Application::EventScope scope(forms());
        return static_cast<SingleGroupWindow&>(forms().show("frmGironeU"));
    }
    SingleGroupWindow& w() { return forms().formAs<SingleGroupWindow>("frmGironeU"); }
    forms::Label& label(const std::string& n, int i = -1) { return w().label(n, i); }

    // Rebuilds the turns by turning each stored name back into its 1-based player number. The
    // number is found by searching rankedNames, and any empty or unknown name becomes 0, so an
    // even count's empty resting slot reads as 0.
    Schedule scheduleInState() {
        auto& t = open();
        Schedule s;
        for (int turn = 1; turn <= t.turnCount; ++turn) {
            NumberedTurn nt;
            auto number = [&](const state::StateValue& v) {
                for (int p = 1; p <= t.playerCount; ++p)
                    if (t.rankedNames[p] == v.text()) return p;
                return 0;
            };
            nt.resting = number(t.restingPlayers[turn]);
            for (int m = 1; m <= t.matchesPerTurn; ++m)
                nt.matches.push_back({number(t.turnSide1Names(m, turn)), number(t.turnSide2Names(m, turn))});
            s.push_back(nt);
        }
        return s;
    }
};

TEST_F(SingleGroupTest, LoadDrawsACompleteScheduleAndShowsTurnOne) {
    for (int n : {3, 7, 12, 20}) {
        auto& win = show(n);
        auto& t = open();
        EXPECT_EQ(t.tournamentFormula, state::TournamentFormula::SingleGroup);
        // For n = 7 the draw gives 3 matches per turn over 7 turns with one player resting; for n
        // = 12 it gives 6 matches over 11 turns.
        EXPECT_EQ(t.matchesPerTurn, n / 2);
        EXPECT_EQ(t.turnCount, n % 2 ? n : n - 1);
        EXPECT_TRUE(isCompleteRoundRobin(scheduleInState(), n)) << n;
        EXPECT_EQ(label("etcnumerogirone").caption(), "1");
        EXPECT_EQ(label("etc11", 0).caption(), t.turnSide1Names(1, 1).text());
        EXPECT_EQ(label("etc11", n / 2 - 1).visible(), true);
        // The guard skips n = 20, whose ten matches fill indices 0 to 9.
        if (n / 2 < 10) {
            EXPECT_FALSE(label("etc11", n / 2).visible());
        }
        EXPECT_EQ(label("etcriposa").visible(), n % 2 == 1);
        EXPECT_EQ(label("etc1", n - 1).caption(), "P" + std::to_string(n));
        if (n < 20) {
            EXPECT_EQ(label("etc1", n).caption(), "");
        }
        // Combo 9 is filled with all n players even when fewer matches show.
        EXPECT_EQ(win.comboBox("cmbarbitro", 9).count(), n) << "every combo, hidden ones too";
        forms().unload("frmGironeU");
    }
}

TEST_F(SingleGroupTest, ManualCreationDrawsNothing) {
    show(7, true);
    EXPECT_EQ(label("etc11", 0).caption(), "");
    EXPECT_TRUE(open().turnSide1Names(1, 1) == "");
    EXPECT_TRUE(label("etcriposa").visible());
}

TEST_F(SingleGroupTest, ActivationAndUnloadFollowTheProtocol) {
    show(6);
    // Showing the window marks the tournament as a single group, records window 5 as its current
    // window and makes the open tournament the active one.
    EXPECT_EQ(open().tournamentKind, state::TournamentKind::SingleGroup);
    EXPECT_EQ(open().currentWindow, 5);
    EXPECT_EQ(st().activeTournament, state::TournamentId::Open);
    gestures.typeText(w().textBox("txtr11", 0), "3");
    // Unloading clears the drawn turns and the score just typed, then returns to the general-data
    // window.
    forms().unload("frmGironeU");
    EXPECT_TRUE(open().turnSide1Names(1, 1) == "");
    EXPECT_TRUE(open().groupScores(1, 1) == "");
    EXPECT_EQ(forms().activeChild()->name(), "frmGen");
}

TEST_F(SingleGroupTest, TurnsScoresKeysAndTheSwap) {
    auto& win = show(6);
    auto& t = open();
    // Going back from turn 1 stays on turn 1. Its caption has no leading space, while the later
    // captions below do.
    gestures.click(win.button("Command2"));
    EXPECT_EQ(label("etcnumerogirone").caption(), "1");
    gestures.typeText(win.textBox("txtr11", 0), "12");
    EXPECT_TRUE(t.groupScores(1, 1) == "12");
    gestures.key(win.textBox("txtr11", 0), forms::keys::Enter);
    EXPECT_EQ(win.focused(), &win.textBox("txtr12", 0));
    gestures.typeText(win.textBox("txtr12", 0), "4");
    // The second side of match 1 is stored at index 11, ten after the first side's index 1.
    EXPECT_TRUE(t.groupScores(11, 1) == "4");
    // Enter on the last row's second box (the third match for 6 players) moves focus on to the
    // next-turn button.
    gestures.key(win.textBox("txtr12", 2), forms::keys::Enter);
    EXPECT_EQ(win.focused(), &win.button("Command1"));

    gestures.click(win.button("Command1"));
    EXPECT_EQ(label("etcnumerogirone").caption(), " 2");
    EXPECT_EQ(win.textBox("txtr11", 0).text(), "");
    EXPECT_EQ(label("etc12", 1).caption(), t.turnSide2Names(2, 2).text());
    const std::string one = t.turnSide1Names(2, 2).text();
    const std::string two = t.turnSide2Names(2, 2).text();
    gestures.typeText(win.textBox("txtr11", 1), "5");
    gestures.dblClick(label("etc12", 1));
    EXPECT_EQ(label("etc11", 1).caption(), two);
    EXPECT_TRUE(t.turnSide1Names(2, 2) == two);
    EXPECT_TRUE(t.turnSide2Names(2, 2) == one);
    // Double-clicking the second side swaps the two names in both the labels and the state, but
    // the typed score box keeps its value.
    EXPECT_EQ(win.textBox("txtr11", 1).text(), "5") << "the goals stay with their side";

    // Six players give five turns, so six steps forward from turn 2 stop at turn 5.
    for (int i = 0; i < 6; ++i)
        gestures.click(win.button("Command1"));
    EXPECT_EQ(label("etcnumerogirone").caption(), " 5");
    gestures.click(win.button("Command2"));
    gestures.click(win.button("Command2"));
    gestures.click(win.button("Command2"));
    gestures.click(win.button("Command2"));
    EXPECT_EQ(label("etcnumerogirone").caption(), " 1");
    // The turn-1 score comes back from the state after moving away and back.
    EXPECT_EQ(win.textBox("txtr11", 0).text(), "12");
    gestures.hover(win.button("Command1"));
    EXPECT_EQ(st().open.playerCount, 6);
}

TEST_F(SingleGroupTest, DragAndDropPlacesPlayersAndADragReleasedNowhereIsCancelled) {
    auto& win = show(5, true);
    auto& t = open();
    // Player label index 2 holds P3, because the player labels start at index 0.
    gestures.drag(label("etc1", 2), label("etc11", 0));
    EXPECT_EQ(label("etc11", 0).caption(), "P3");
    EXPECT_TRUE(t.turnSide1Names(1, 1) == "P3");
    gestures.drag(label("etc1", 4), label("etcriposa"));
    EXPECT_TRUE(t.restingPlayers[1] == "P5");
    gestures.dragNowhere(label("etc1", 0));
    gestures.drag(label("etc1", 1), label("etc12", 0));
    EXPECT_TRUE(t.turnSide2Names(1, 1) == "P2") << "the drag released nowhere carries nothing on";
    // Index 10 is past the five players, so its caption is empty.
    gestures.drag(label("etc1", 10), label("etc12", 0));
    EXPECT_TRUE(t.turnSide2Names(1, 1) == "") << "an empty player label empties the square";
    gestures.drag(label("etc11", 1), label("etc12", 0));
    EXPECT_TRUE(t.turnSide2Names(1, 1) == "") << "only the player labels carry a player";
    (void)win;
}

// Match 1 is scored 9 to 1 with Check1 ticked; the table then credits the first side with 6
// scored, 1 played and 3 points. With four players the rows 0 to 3 show and row 4 is hidden.
TEST_F(SingleGroupTest, StandingsWindowCountsUpToTheShownTurnOnce) {
    auto& win = show(4);
    auto& t = open();
    gestures.typeText(win.textBox("txtr11", 0), "9");
    gestures.typeText(win.textBox("txtr12", 0), "1");
    gestures.click(win.checkBox("Check1"));
    gestures.click(win.button("Command3"));
    auto& table = forms().form("frmClassificaU");
    EXPECT_EQ(table.label("Label4").caption(), "Final standings until the turn N.1");
    EXPECT_EQ(table.label("etcclass1", 0).caption(), t.turnSide1Names(1, 1).text());
    EXPECT_EQ(table.label("etcfatte1", 0).caption(), "6");
    EXPECT_EQ(table.label("etcgiocate1", 0).caption(), "1");
    EXPECT_TRUE(table.label("etcclass1", 3).visible());
    EXPECT_FALSE(table.label("etcclass1", 4).visible());
    EXPECT_TRUE(t.groupPoints(t.groupStandingsOrder(1, 1).number(), 1) == 3);
    gestures.click(table.button("Command1"));
    EXPECT_FALSE(forms().isLoaded("frmClassificaU"));
    // After one step forward the title reads turn " 2", with the same leading space as the turn
    // caption.
    gestures.click(win.button("Command1"));
    gestures.click(win.button("Command3"));
    EXPECT_EQ(forms().form("frmClassificaU").label("Label4").caption(),
              "Final standings until the turn N. 2");
}

// With the second side emptied, the score 4 to 1 still counts for the named side: 3 points, 1
// played, 4 scored and 1 conceded.
TEST_F(SingleGroupTest, AMatchWithItsSecondSideEmptiedCountsForTheNamedSide) {
    auto& win = show(4);
    auto& t = open();
    const std::string named = t.turnSide1Names(1, 1).text();
    gestures.drag(label("etc1", 10), label("etc12", 0));
    ASSERT_TRUE(t.turnSide2Names(1, 1) == "");
    gestures.typeText(win.textBox("txtr11", 0), "4");
    gestures.typeText(win.textBox("txtr12", 0), "1");
    gestures.click(win.button("Command3"));
    auto& table = forms().form("frmClassificaU");
    EXPECT_EQ(table.label("etcclass1", 0).caption(), named);
    EXPECT_EQ(table.label("etcpunti1", 0).caption(), "3");
    EXPECT_EQ(table.label("etcgiocate1", 0).caption(), "1");
    EXPECT_EQ(table.label("etcfatte1", 0).caption(), "4");
    EXPECT_EQ(table.label("etcsubite1", 0).caption(), "1");
    gestures.click(table.button("Command1"));
    // "Print only this turn": two match rows from 800, the heading, then place 1.
    gestures.click(win.button("Command6"));
    const auto& page = printer().jobs.back().pages.at(0);
    // 800 + 2·400 + 400 + 50 = 2050: two 400-high match rows starting at 800, a 400-high heading,
    // then a 50 offset to the first place.
    const double firstPlace = 800 + 2 * 400 + 400 + 50;
    ASSERT_NE(printouts::testing::itemAt(page, 1250, firstPlace), nullptr);
    EXPECT_EQ(printouts::testing::itemAt(page, 1250, firstPlace)->text, named);
    const auto points = printouts::testing::itemsReading(page, "3");
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const auto& i) {
        return i.y == firstPlace && i.x == printouts::testing::centredX(6250, "3", 12, false);
    }));
}

TEST_F(SingleGroupTest, RepeatsCheckAndOnePlayersMatches) {
    auto& win = show(5);
    gestures.click(win.button("Command7"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Controlled. OK."});
    auto& t = open();
    const std::string a = t.turnSide1Names(1, 1).text();
    const std::string b = t.turnSide2Names(1, 1).text();
    // Putting turn 1's match 1, sides reversed, into turn 2's match 1 makes one pairing appear
    // twice.
    t.turnSide1Names(1, 2) = b;
    t.turnSide2Names(1, 2) = a;
    gestures.click(win.button("Command7"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 2u);
    // The repeat message names the pair in string order, whichever side each name was on.
    const bool inOrder = a < b;
    EXPECT_EQ(shown[0],
              "The match " + (inOrder ? a : b) + "-" + (inOrder ? b : a) + " repeat itself  2 times.");
    EXPECT_EQ(shown.back(), "Controlled. Same matches repeat themselves.");

    // Asking for player 9 of 5 is refused, leaves txtspi empty and places the input box at the
    // program's usual input position.
    static_cast<forms::ScriptedInput&>(forms().input()).nextAnswer(std::string("9"));
    gestures.click(win.button("Command9"));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"Insert a number smaller than the total number of competitors."});
    EXPECT_EQ(win.textBox("txtspi").text(), "");
    EXPECT_EQ(static_cast<forms::ScriptedInput&>(forms().input()).places.back(), app::kInputBoxPlace);
    static_cast<forms::ScriptedInput&>(forms().input()).nextAnswer(std::string("1"));
    gestures.click(win.button("Command9"));
    const std::string list = win.textBox("txtspi").text();
    EXPECT_EQ(list.rfind("Turn n.  1: ", 0), 0u) << list;
    EXPECT_NE(list.find(": rest\r\n"), std::string::npos);
    // The same lines on paper.
    static_cast<forms::ScriptedInput&>(forms().input()).nextAnswer(std::string("1"));
    gestures.click(win.button("Command8"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    const auto& items = printer().jobs.back().pages.at(0).items;
    // Five players give five turns, so the printout of player 1's matches has five turn lines,
    // like the list in txtspi.
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const auto& i) { return i.text.rfind("Turn n.  ", 0) == 0; }),
              5);
}

TEST_F(SingleGroupTest, PrintButtonsPrintTheTurnsAndTheReports) {
    // Twenty players give 19 turns; printing all turns takes three pages, and the turn rows are
    // ruled as far as 11000.
    auto& win = show(20);
    for (int i = 0; i < 2; ++i)
        gestures.click(win.button("Command1"));
    gestures.click(win.button("Command4"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    EXPECT_EQ(printer().jobs.back().pages.size(), 3u);
    // The window's turn rows are ruled up to 11000.
    const auto& first = printer().jobs.back().pages[0];
    EXPECT_TRUE(printouts::testing::hasLine(first, 11000, 800, 11000, 1200));
    EXPECT_FALSE(printouts::testing::hasLine(first, 8000, 800, 8000, 1200));
    gestures.click(win.button("Command6"));
    EXPECT_EQ(printer().jobs.back().pages.size(), 1u);
    gestures.click(win.button("Command5"));
    EXPECT_EQ(printer().jobs.back().pages.size(), 4u);
    // A failing print job is reported with the printer-failed message.
    printer().failNextJob = true;
    gestures.click(win.button("Command6"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{std::string(printing::kPrinterFailed)});
}

TEST_F(SingleGroupTest, TheGeneralDataWindowShowsTheSingleGroup) {
    gestures.chooseMenu("mnucoord");
    enter(9);
    for (int p = 1; p <= 9; ++p)
        open().playerRankings[p] = std::to_string(p);
    auto& gen = forms().form("frmGen");
    // Option9 with Command3 creates the single group. The only message allowed is the notice that
    // the draw is being run again, and the window must open with a complete round robin for 9
    // players.
    gestures.click(gen.option("Option9"));
    gestures.click(gen.button("Command3"));
    for (const std::string& message : takeMessages())
        EXPECT_EQ(message, "I draw lots again.") << "a draw begun again is announced, nothing else";
    EXPECT_EQ(forms().activeChild()->name(), "frmGironeU");
    EXPECT_TRUE(isCompleteRoundRobin(scheduleInState(), 9));
}

} // namespace
} // namespace korvel::roundrobin

namespace korvel::roundrobin {
namespace {

TEST_F(SingleGroupTest, UnderTheLoadingGuardTheWindowIsLeftToItsReader) {
    auto& t = open();
    t.turnSide1Names(1, 1) = "kept";
    t.matchesPerTurn = 3;
    t.turnCount = 7;
    // While the loading flag is set, showing the window leaves the stored turns alone, keeps its
    // match labels hidden and does not set the tournament kind.
    st().loadingFlag = 1;
    auto& win = show(7);
    EXPECT_TRUE(t.turnSide1Names(1, 1) == "kept");
    EXPECT_FALSE(label("etc11", 0).visible());
    EXPECT_NE(t.tournamentKind, state::TournamentKind::SingleGroup);
    st().loadingFlag = 0;
    // With the flag cleared, rebuilding reads 3 matches and 7 turns from the state: row 2 shows,
    // the rest label shows for the odd count, and each combo lists 7 players.
    win.rebuildFromState();
    EXPECT_TRUE(label("etc11", 2).visible());
    EXPECT_TRUE(label("etcriposa").visible());
    EXPECT_EQ(label("etc11", 0).caption(), "kept");
    EXPECT_EQ(win.comboBox("cmbarbitro", 0).count(), 7);
    EXPECT_EQ(label("etc1", 6).caption(), "P7");
}

TEST_F(SingleGroupTest, UpAndDownBetweenTheScoreBoxes) {
    auto& win = show(6);
    gestures.focus(win.textBox("txtr12", 0));
    // Up and Down step one box through the boxes ordered row by row (first side, second side); Up
    // from the very first second-side box moves nothing.
    gestures.key(win.textBox("txtr12", 0), forms::keys::Up);
    EXPECT_EQ(win.focused(), &win.textBox("txtr12", 0)) << "Up in the first row moves nothing";
    gestures.key(win.textBox("txtr12", 1), forms::keys::Up);
    EXPECT_EQ(win.focused(), &win.textBox("txtr11", 1));
    gestures.key(win.textBox("txtr11", 1), forms::keys::Up);
    EXPECT_EQ(win.focused(), &win.textBox("txtr12", 0));
    gestures.key(win.textBox("txtr12", 0), forms::keys::Down);
    EXPECT_EQ(win.focused(), &win.textBox("txtr11", 1));
    // A letter typed into a score box is refused, so the box stays empty.
    gestures.typeChar(win.textBox("txtr11", 1), 'x');
    EXPECT_EQ(win.textBox("txtr11", 1).text(), "");
}

} // namespace
} // namespace korvel::roundrobin
