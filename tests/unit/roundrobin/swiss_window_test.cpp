/*
 * Drives the Swiss tournament window through a fixture. The fixture fills the open tournament with
 * players named S1 upward, shows the window, and acts on it with simulated typing, clicks, drags
 * and keys. Each test reads back label captions, colours, focus, message boxes, printer jobs and
 * the tournament state, so every effect is checked both on screen and in the stored turns, scores
 * and referees. The window pairs turns itself: the first when it is shown, and each later one from
 * the standings when forward is clicked with every result in. Going back and correcting a score
 * asks before cancelling later turns.
 */
#include "../support/program_fixture.h"
#include "files/round_robin_file.h"
#include "roundrobin/pages/swiss_window.h"

#include <gtest/gtest.h>

namespace korvel::roundrobin {
namespace {

// Back colour the tests expect on a pair label whose two players have not met before, as in row 0
// of a fresh turn 2.
constexpr forms::Color kYellow = 0x0080FFFF;
// Back colour that marks a repeat: two players who already met, or a resting player who already
// rested, as the drag test shows for S6 and S3 and for S1 on the rest label.
constexpr forms::Color kOrange = 0x000080FF;

struct SwissTest : korvel::testing::ProgramTest {
    state::TournamentState& open() { return st().open; }

    // Names players S1..Sn in both the player and ranked lists from index 1, then shows the
    // window, whose loading pairs turn 1 unless the loading guard is raised.
    SwissWindow& show(int n) {
        auto& t = open();
        t.playerCount = n;
        for (int p = 1; p <= n; ++p) {
            t.playerNames[p] = "S" + std::to_string(p);
            t.rankedNames[p] = "S" + std::to_string(p);
        }
        forms::Application::EventScope scope(forms());
        return static_cast<SwissWindow&>(forms().show("frmSvizzera"));
    }
    SwissWindow& w() { return forms().formAs<SwissWindow>("frmSvizzera"); }
    // The default -1 is passed for labels the tests read without a row, such as etcriposa and
    // etcnumerogirone.
    forms::Label& label(const std::string& n, int i = -1) { return w().label(n, i); }
    // Takes a zero-based row. Typing goes through the window's own handlers, so the score is
    // stored as a user entry would be.
    void score(int row, const std::string& one, const std::string& two) {
        gestures.typeText(w().textBox("txtr11", row), one);
        gestures.typeText(w().textBox("txtr12", row), two);
    }
    // Side 1 wins every match of the shown turn.
    void side1WinsAll() {
        // Loops over matchesPerTurn, so with an odd field the resting player has no row: 7 players
        // give 3 rows.
        for (int r = 0; r < open().matchesPerTurn; ++r)
            score(r, "2", "0");
    }
};

// With 7 players, S1 (first ranked) rests and turn 1 pairs S2-S7, S3-S6, S4-S5 in rows 0 to 2,
// hiding row 3. The turn count starts at 5.
TEST_F(SwissTest, LoadPairsTheFirstTurnDrawsRefereesAndFillsTheLists) {
    auto& win = show(7);
    auto& t = open();
    EXPECT_EQ(t.tournamentFormula, state::TournamentFormula::Switzerland);
    EXPECT_EQ(t.turnCount, 5);
    EXPECT_EQ(t.turnsGenerated, 1);
    // The first turn number has no leading space, unlike the " 2" shown after going forward.
    EXPECT_EQ(label("etcnumerogirone").caption(), "1");
    EXPECT_EQ(label("etcriposa").caption(), "S1");
    EXPECT_EQ(label("etc11", 0).caption(), "S2");
    EXPECT_EQ(label("etc12", 0).caption(), "S7");
    EXPECT_TRUE(label("etc11", 2).visible());
    EXPECT_FALSE(label("etc11", 3).visible());
    // Row 0's referee list holds the four players of the other matches, side ones first. Row 1's
    // list holds only the two players of match 1.
    EXPECT_EQ(win.comboBox("cmbarbitro", 0).texts(), (std::vector<std::string>{"S3", "S4", "S6", "S5"}));
    EXPECT_EQ(win.comboBox("cmbarbitro", 1).texts(), (std::vector<std::string>{"S2", "S7"}));
    // groupReferees(match, turn) is 1-based, so r2 and r3 are the referees of matches 2 and 3 in
    // turn 1. The test requires them to be different players of match 1.
    const std::string r2 = t.groupReferees(2, 1).text();
    const std::string r3 = t.groupReferees(3, 1).text();
    EXPECT_NE(r2, r3);
    EXPECT_TRUE((r2 == "S2" || r2 == "S7") && (r3 == "S2" || r3 == "S7"));
    EXPECT_EQ(win.comboBox("cmbarbitro", 1).text(), r2);
    EXPECT_EQ(open().tournamentKind, state::TournamentKind::Switzerland);
    EXPECT_EQ(open().currentWindow, 6);
}

TEST_F(SwissTest, ForwardNeedsEveryResultThenPairsFromTheStandings) {
    auto& win = show(8);
    // Forward is refused while any score of the turn is empty.
    gestures.click(win.button("Command1"));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"Insert all the results before proceeding for the next turn"});
    side1WinsAll();
    gestures.click(win.button("Command1"));
    // Turn 1 of 8 players paired S1-S8, S2-S7, S3-S6, S4-S5. With every side one winning, row 0
    // becomes S1-S4 and row 3 S6-S7.
    EXPECT_EQ(label("etcnumerogirone").caption(), " 2");
    EXPECT_EQ(open().turnsGenerated, 2);
    EXPECT_EQ(label("etc11", 0).caption(), "S1");
    EXPECT_EQ(label("etc12", 0).caption(), "S4");
    EXPECT_EQ(label("etc11", 3).caption(), "S6");
    EXPECT_EQ(label("etc12", 3).caption(), "S7");
    // A new turn shows pairs that never met in the plain colour, clears the boxes and focuses the
    // first side-one box.
    EXPECT_EQ(label("etc11", 0).backColor(), kYellow);
    EXPECT_EQ(win.textBox("txtr11", 0).text(), "");
    EXPECT_EQ(win.focused(), &win.textBox("txtr11", 0));
    // Going back shows turn 1 with its kept scores. Going forward again only shows the existing
    // turn 2: it pairs nothing and asks nothing.
    gestures.click(win.button("Command2"));
    EXPECT_EQ(label("etcnumerogirone").caption(), " 1");
    EXPECT_EQ(win.textBox("txtr11", 0).text(), "2");
    gestures.click(win.button("Command1"));
    EXPECT_EQ(label("etc12", 0).caption(), "S4") << "an existing turn is only shown";
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SwissTest, ChangingAnEarlierResultAsksAndCancelsTheLaterTurns) {
    auto& win = show(8);
    side1WinsAll();
    gestures.click(win.button("Command1"));
    side1WinsAll();
    gestures.click(win.button("Command1"));
    EXPECT_EQ(open().turnsGenerated, 3);
    // Two forwards made three turns; two backs return to turn 1.
    gestures.click(win.button("Command2"));
    gestures.click(win.button("Command2"));
    // The No answer puts the box back to 0 and keeps both the stored score and all three turns.
    messages().nextAnswer(forms::Answer::No);
    gestures.typeText(win.textBox("txtr12", 0), "5");
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"The change of a score in this turn can involve substantial "
                                       "differences in the next turn. So the following turns will "
                                       "be cancelled. Are you sure to continue?"});
    EXPECT_EQ(win.textBox("txtr12", 0).text(), "0");
    // groupScores(26, 1) is match 1's side-two score in turn 1. Side-two scores sit 25 places
    // after side-one scores, as the 1 + 25 in the empty-texts test also shows.
    EXPECT_TRUE(open().groupScores(26, 1) == "0");
    EXPECT_EQ(open().turnsGenerated, 3);
    messages().nextAnswer(forms::Answer::Yes);
    gestures.typeText(win.textBox("txtr12", 0), "5");
    EXPECT_EQ(takeMessages().size(), 1u) << "the question comes once";
    EXPECT_TRUE(open().groupScores(26, 1) == "5");
    // Yes keeps the new score and drops turns 2 and 3, leaving only turn 1 and emptying turn 2's
    // names.
    EXPECT_EQ(open().turnsGenerated, 1);
    EXPECT_TRUE(open().turnSide1Names(1, 2) == "");
    gestures.click(win.button("Command1"));
    EXPECT_EQ(open().turnsGenerated, 2);
    // S8 beat S1: S2, S3, S4, S8 lead.
    EXPECT_EQ(label("etc11", 0).caption(), "S2") << "paired again from the corrected standings";
    EXPECT_EQ(label("etc12", 0).caption(), "S8");
    EXPECT_EQ(label("etc11", 2).caption(), "S1");
    EXPECT_EQ(label("etc12", 2).caption(), "S7");
}

// The set-up empties the turns not yet paired and a correction empties the turns it cancels: empty texts,
// written as two quotes in a saved file, not values never set.
TEST_F(SwissTest, TurnsNotPairedOrCancelledHoldEmptyTexts) {
    auto& win = show(7);
    auto& t = open();
    // Expected tail of the saved file. It holds one empty field, then, for each of the 3 matches
    // of 7 players, two lines of two empty fields and one line of one, each line ending in CR LF.
    std::string unpaired = "\"\"\r\n";
    for (int m = 1; m <= 3; ++m)
        unpaired += "\"\",\"\"\r\n\"\",\"\"\r\n\"\"\r\n";
    const std::string saved = files::writeRoundRobinFile(t, true);
    ASSERT_EQ(t.turnCount, 5);
    EXPECT_EQ(saved.substr(saved.size() - unpaired.size()), unpaired) << "turn 5 in the file";
    // Match 1's side-two slot at turn index 6, past the 5 turns in use, also holds a text.
    EXPECT_TRUE(t.groupScores(1 + 25, 6).isText());

    side1WinsAll();
    gestures.click(win.button("Command1"));
    // Back on turn 1, the accepted correction cancels turn 2. Its names, scores and referees must
    // then all be empty texts.
    gestures.click(win.button("Command2"));
    messages().nextAnswer(forms::Answer::Yes);
    gestures.typeText(win.textBox("txtr12", 0), "5");
    takeMessages();
    EXPECT_EQ(t.turnsGenerated, 1);
    for (auto cell : {t.turnSide1Names(1, 2), t.turnSide2Names(3, 2), t.groupScores(2, 2),
                      t.groupScores(27, 2), t.groupReferees(3, 2)}) {
        EXPECT_TRUE(cell.isText());
        EXPECT_EQ(cell.text(), "");
    }
}

TEST_F(SwissTest, DragsSwapPlayersColourRepeatsAndADragReleasedNowhereIsCancelled) {
    auto& win = show(7);
    side1WinsAll();
    gestures.click(win.button("Command1"));
    // Turn 2: S7 rests; S1-S4, S2-S3, S5-S6.
    ASSERT_EQ(label("etcriposa").caption(), "S7");
    // A drag released over no label must leave the window accepting scores.
    gestures.dragNowhere(label("etc11", 1));
    gestures.typeText(win.textBox("txtr11", 0), "3");
    EXPECT_TRUE(open().groupScores(1, 2) == "3") << "score entry goes on after a drag released nowhere";
    // Dropping row 1's side one (S2) on row 2's side two (S6) swaps them, so row 1 becomes S6-S3
    // and row 2 S5-S2. The stored names follow, while the scores stay with their rows.
    gestures.drag(label("etc11", 1), label("etc12", 2));
    EXPECT_EQ(label("etc11", 1).caption(), "S6");
    EXPECT_EQ(label("etc12", 2).caption(), "S2");
    EXPECT_TRUE(open().turnSide1Names(2, 2) == "S6");
    EXPECT_EQ(label("etc11", 1).backColor(), kOrange) << "S6 and S3 met in turn 1";
    EXPECT_EQ(label("etc12", 1).backColor(), kOrange);
    // S5 and S2 did not meet in turn 1 (S2 played S7, S5 played S4), so row 2 keeps the plain
    // colour.
    EXPECT_EQ(label("etc11", 2).backColor(), kYellow);
    EXPECT_TRUE(open().groupScores(1, 2) == "3") << "scores stay where they were";
    // Dragging the rest label onto row 0's side one swaps S7 and S1.
    gestures.drag(label("etcriposa"), label("etc11", 0));
    EXPECT_EQ(label("etcriposa").caption(), "S1");
    EXPECT_TRUE(open().restingPlayers[2] == "S1");
    EXPECT_EQ(label("etcriposa").backColor(), kOrange) << "S1 rested in turn 1";
    EXPECT_EQ(label("etc11", 0).caption(), "S7");
}

TEST_F(SwissTest, NumberOfTurnsBox) {
    auto& win = show(8);
    auto& box = win.textBox("txtnturni");
    // 10 is refused with two messages and the box falls back to 5, with 6 given as the maximum.
    gestures.typeText(box, "10");
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Usually the turns in a tournament are 4 or 5.",
                                                        "The maximum number of turns is 6"}));
    EXPECT_EQ(box.text(), "5");
    EXPECT_EQ(open().turnCount, 5);
    // An empty box sets the turn count to 0, and forward then asks for a number of turns.
    gestures.typeText(box, "");
    gestures.key(box, forms::keys::Backspace);
    takeMessages();
    EXPECT_EQ(open().turnCount, 0);
    gestures.click(win.button("Command1"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Insert the number of turns"});
    gestures.typeText(box, "2");
    takeMessages();
    side1WinsAll();
    // With 2 turns, the first forward creates turn 2 and the second stays there, since no turn 3
    // may be paired.
    gestures.click(win.button("Command1"));
    gestures.click(win.button("Command1"));
    EXPECT_EQ(label("etcnumerogirone").caption(), " 2") << "the last turn stops the arrow";
}

TEST_F(SwissTest, StandingsWindowPrintoutsAndUnload) {
    auto& win = show(9);
    // With 9 players S1 rests, so row 0 is S2-S9 and S2 scores the 10 goals.
    score(0, "10", "0");
    gestures.click(win.button("Command3"));
    auto& table = forms().form("frmSvizzeraClass");
    EXPECT_EQ(table.label("Label4").caption(), "Final standings until the turn N.1");
    EXPECT_EQ(table.label("etcclass1", 0).caption(), "S1") << "the rest is a win with 5 goals";
    EXPECT_EQ(table.label("etcpunti1", 0).caption(), "2");
    EXPECT_EQ(table.label("etcfatte1", 1).caption(), "10");
    // The Swiss standings window has no played-games labels: find returns null for them.
    EXPECT_EQ(table.find("etcgiocate1", 0), nullptr);
    // Rows 0 to 8 show the 9 players, and row 9 stays hidden.
    EXPECT_TRUE(table.label("etcclass1", 8).visible());
    EXPECT_FALSE(table.label("etcclass1", 9).visible());
    gestures.click(table.button("Command1"));
    gestures.click(win.button("Command4"));
    EXPECT_EQ(printer().jobs.back().pages.size(), 1u);
    gestures.click(win.button("Command5"));
    EXPECT_EQ(printer().jobs.back().pages.size(), 2u);
    // Unloading clears the stored turns and makes frmGen the active child.
    forms().unload("frmSvizzera");
    EXPECT_TRUE(open().turnSide1Names(1, 1) == "");
    EXPECT_EQ(forms().activeChild()->name(), "frmGen");
}

TEST_F(SwissTest, AMatchWithOneSideEmptyCountsForTheNamedSide) {
    auto& win = show(9);
    auto& t = open();
    const std::string named = t.turnSide1Names(1, 1).text();
    // Emptying match 1's side two leaves the side-one player counted alone: 3-0 gives 2 points, 1
    // win and 3 goals.
    t.turnSide2Names(1, 1) = "";
    score(0, "3", "0");
    gestures.click(win.button("Command3"));
    auto& table = forms().form("frmSvizzeraClass");
    EXPECT_EQ(table.label("etcclass1", 0).caption(), "S1") << "the rest, and first in ranking order";
    EXPECT_EQ(table.label("etcclass1", 1).caption(), named);
    EXPECT_EQ(table.label("etcpunti1", 1).caption(), "2");
    EXPECT_EQ(table.label("etcvinte1", 1).caption(), "1");
    EXPECT_EQ(table.label("etcfatte1", 1).caption(), "3");
}

TEST_F(SwissTest, FiftyPlayersFitTheRowsAndPrintOnMorePages) {
    auto& win = show(50);
    // 50 players make 25 matches in rows 0 to 24. Row 24 pairs S25 with S26, continuing the
    // first-turn pattern of S1 with S50.
    EXPECT_TRUE(label("etc11", 24).visible());
    EXPECT_EQ(label("etc12", 24).caption(), "S26");
    EXPECT_EQ(win.comboBox("cmbarbitro", 0).count(), 26);
    gestures.click(win.button("Command6"));
    const auto& pages = printer().jobs.back().pages;
    // Command6's printout of 50 players runs onto a second page, and nothing is drawn past the
    // page height.
    EXPECT_EQ(pages.size(), 2u);
    for (const auto& page : pages)
        for (const auto& item : page.items)
            EXPECT_LE(item.y, printer().pageHeight);
}

} // namespace
} // namespace korvel::roundrobin

namespace korvel::roundrobin {
namespace {

TEST_F(SwissTest, UnderTheLoadingGuardTheReaderRebuildsTheWindow) {
    auto& t = open();
    t.matchesPerTurn = 3;
    t.turnCount = 6;
    t.turnsGenerated = 2;
    t.turnSide1Names(1, 1) = "S2";
    t.turnSide2Names(1, 1) = "S7";
    t.restingPlayers[1] = "S1";
    t.groupReferees(1, 1) = "S3";
    st().loadingFlag = 1;
    auto& win = show(7);
    // Under the loading guard, showing the window neither pairs nor fills it: rows stay hidden and
    // turnsGenerated keeps the stored 2.
    EXPECT_FALSE(label("etc11", 0).visible());
    EXPECT_EQ(t.turnsGenerated, 2);
    st().loadingFlag = 0;
    // With the guard lowered, rebuildFromState shows the stored turn: three rows, the stored
    // names, rest and referee, and 6 in the turns box.
    win.rebuildFromState();
    EXPECT_TRUE(label("etc11", 2).visible());
    EXPECT_EQ(label("etc11", 0).caption(), "S2");
    EXPECT_EQ(label("etcriposa").caption(), "S1");
    EXPECT_EQ(win.comboBox("cmbarbitro", 0).text(), "S3");
    EXPECT_EQ(win.textBox("txtnturni").text(), "6");
    // 6 is allowed, so only the advisory message appears and the count stays 6.
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Usually the turns in a tournament are 4 or 5."});
    EXPECT_EQ(t.turnCount, 6);
}

TEST_F(SwissTest, UpFromTheFirstSideTwoBoxGoesToItsSideOne) {
    auto& win = show(8);
    gestures.focus(win.textBox("txtr12", 0));
    // Up from the first row's side-two box moves to that row's side-one box.
    gestures.key(win.textBox("txtr12", 0), forms::keys::Up);
    EXPECT_EQ(win.focused(), &win.textBox("txtr11", 0));
}

} // namespace
} // namespace korvel::roundrobin
