/*
 * Drives the final-stage page, rows 0–7 for the eighth finals, 8–11 for the quarter-finals, 12–13
 * for the semifinals and 14 for the final, through the fixture, with the rounds written straight
 * into the state before or after the page is shown. The set-up tests check that visible rows,
 * stored round match counts and the barrage heading follow the round ladder, and that each of the
 * three page names keeps to its own tournament. The score tests type results and follow winners
 * into the next round's seats and losers into the referee lists, with corrections, tie-breaks and
 * marks. The last two show the page with the loading flag set, as a file reader does, and check
 * what a result typed afterwards moves on.
 */
#include "final_stage_fixture.h"
#include "knockout/round_ladder.h"

namespace korvel::knockout::testing {
namespace {

using Strings = std::vector<std::string>;

// ---- Set-up ----

TEST_F(FinalStageTest, SetUpFitsThePageToEveryFinalistCount) {
    // With one qualified per group, x groups give x finalists. The page is unloaded on each pass
    // so that show() runs its set-up again for the new count.
    for (int x = 2; x <= 16; ++x) {
        SCOPED_TRACE(x);
        if (forms().isLoaded("frmOttavi")) forms().unload("frmOttavi");
        groupStage(TournamentId::Open, x, 1);
        // Zeroed first, so the checks below only pass if set-up writes each count from the ladder.
        t().eighthFinalMatchCount = t().quarterFinalMatchCount = t().semiFinalMatchCount = 0;
        show();
        const RoundLadder ladder = *roundLadder(x);
        for (int row = 0; row < 15; ++row) {
            // A row is shown only when its match number lies within the ladder's match count for
            // that row's level.
            auto [level, m] = *rowMatch(row);
            EXPECT_EQ(control("txtr1", row).visible(), m <= ladder.matchCount(level)) << "row " << row;
        }
        EXPECT_EQ(t().eighthFinalMatchCount, ladder.matchCount(Level::EighthFinal));
        EXPECT_EQ(t().quarterFinalMatchCount, ladder.matchCount(Level::QuarterFinal));
        EXPECT_EQ(t().semiFinalMatchCount, ladder.matchCount(Level::SemiFinal));
        // Label3 to Label5 head the eighth-final, quarter-final and semifinal columns, so the
        // offset from the eighth-final index selects the heading for each level.
        const std::string headings[] = {text("Label3"), text("Label4"), text("Label5")};
        for (Level level : {Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal}) {
            // Only the ladder's first round is headed "BARRAGES", and only when that round is a
            // barrage.
            const bool barrage = ladder.firstRound == level && ladder.isBarrage(level);
            EXPECT_EQ(headings[levelIndex(level) - levelIndex(Level::EighthFinal)] == "BARRAGES", barrage);
        }
        // After a group stage, the back button leads to the preliminary heat.
        EXPECT_EQ(text("Command2"), "To the preliminary heat");
    }
}

// Six groups with two qualified each give twelve finalists. The firsts fill list 1 and the seconds
// list 2, in group order, and the thirds, who did not qualify, are the referees on offer in the
// rounds shown.
TEST_F(FinalStageTest, TwelveFinalistsListTheQualifiedAndOfferTheThirds) {
    groupStage(TournamentId::Open, 6);
    show();
    EXPECT_EQ(items("lstElenco1"), (Strings{"A1", "B1", "C1", "D1", "E1", "F1"}));
    EXPECT_EQ(items("lstElenco2"), (Strings{"A2", "B2", "C2", "D2", "E2", "F2"}));
    const Strings thirds{"A3", "B3", "C3", "D3", "E3", "F3"};
    for (int row : {0, 3, 8, 11})
        EXPECT_EQ(items("cmbarbitro", row), thirds) << row;
    // The semifinal list stays empty because no eighth-final or quarter-final loser exists yet.
    EXPECT_TRUE(items("cmbarbitro", 12).empty());
    // Row 4 lies past the last eighth-final match that twelve finalists need.
    EXPECT_FALSE(control("etcg1", 4).visible());
    // Showing the page makes its tournament active and records the final-stage window code in that
    // tournament.
    EXPECT_EQ(st().activeTournament, TournamentId::Open);
    EXPECT_EQ(t().currentWindow, state::code(state::StageWindow::FinalStage));
}

TEST_F(FinalStageTest, PredefinedPairingsSeatTheFirstRoundAndTheNextOnceItIsPlayed) {
    groupStage(TournamentId::Open, 8, 2, FinalStageDefinition::FistfGuidelines);
    // Match m pairs the first of group m with the second of group m % 8 + 1. For example, m = 1
    // gives A1 against B2 and m = 8 gives H1 against A2.
    for (int m = 1; m <= 8; ++m)
        define(t().eighthFinal, m, m, 1, m % 8 + 1, 2);
    // Quarter-final k takes the winners of eighth finals 2k-1 and 2k, and each semifinal takes two
    // quarter-final winners.
    for (int k = 1; k <= 4; ++k)
        define(t().quarterFinal, k, "O", 2 * k - 1, "O", 2 * k);
    define(t().semiFinal, 1, "Q", 1, "Q", 2);
    define(t().semiFinal, 2, "Q", 3, "Q", 4);
    show();
    EXPECT_EQ(text("etcg1", 0), "A1");
    EXPECT_EQ(text("etcg2", 0), "B2");
    EXPECT_EQ(text("etcg2", 7), "A2");
    for (int row = 0; row < 7; ++row)
        result(row, "3", "1");
    // The quarter-finals are seated only when all eight eighth finals are decided.
    EXPECT_EQ(text("etcg1", 8), "") << "nothing moves before the last 8th final";
    // Side 2 wins match 8, so A2 beats H1 and takes side 2 of quarter-final 4. Quarter-final 1
    // gets A1 from match 1 and B1, who beat C2 in match 2.
    result(7, "0", "2");
    EXPECT_EQ(text("etcg1", 8), "A1");
    EXPECT_EQ(text("etcg2", 8), "B1");
    EXPECT_EQ(text("etcg2", 11), "A2");
    EXPECT_EQ(t().quarterFinal.side2Names[4].text(), "A2");
    // Semifinal rows advance at once.
    result(8, "1", "0");
    result(9, "1", "0");
    // Quarter-finals 3 and 4 are still unplayed, so no semifinal seat is filled.
    EXPECT_EQ(text("etcg1", 12), "") << "the semifinal waits for every quarter-final";
}

TEST_F(FinalStageTest, VeteranAndConsolationPagesKeepTheirDifferences) {
    // Five groups with two qualified each give ten finalists, which means two eighth-final
    // barrages, defined as D1 against E2 and E1 against D2.
    groupStage(TournamentId::Veteran, 5, 2, FinalStageDefinition::FistfGuidelines);
    define(t(TournamentId::Veteran).eighthFinal, 1, 4, 1, 5, 2);
    define(t(TournamentId::Veteran).eighthFinal, 2, 5, 1, 4, 2);
    show("frmOttaviVE");
    EXPECT_EQ(text("Option2", 0, "frmOttaviVE"), "T.P.");
    EXPECT_EQ(text("Label3", -1, "frmOttaviVE"), "BARRAGES");
    EXPECT_EQ(text("etcg1", 1, "frmOttaviVE"), "E1");
    EXPECT_FALSE(control("etcg1", 2, "frmOttaviVE").visible());
    // With predefined pairings, the draw, placement and list commands of this page stay disabled.
    for (const char* name : {"Command5", "Command6", "Command1", "Command3"})
        EXPECT_FALSE(control(name, -1, "frmOttaviVE").enabled()) << name;
    EXPECT_EQ(page("frmOttaviVE").find("Command10"), nullptr);
    EXPECT_EQ(st().activeTournament, TournamentId::Veteran);

    // Six Consolation finalists start at the quarter-finals. Row 9 is quarter-final 2, C1 against
    // B2, and row 10 lies past the two matches defined.
    groupStage(TournamentId::Consolation, 3, 2, FinalStageDefinition::FistfGuidelines);
    define(t(TournamentId::Consolation).quarterFinal, 1, 2, 1, 3, 2);
    define(t(TournamentId::Consolation).quarterFinal, 2, 3, 1, 2, 2);
    show("frmOttaviIV");
    EXPECT_EQ(text("etcg2", 9, "frmOttaviIV"), "B2");
    EXPECT_FALSE(control("etcg1", 10, "frmOttaviIV").visible());
    EXPECT_EQ(page("frmOttaviIV").find("Command3"), nullptr);
    EXPECT_EQ(control("Command1", -1, "frmOttaviIV").rect().left, 7320);
    EXPECT_EQ(t(TournamentId::Consolation).currentWindow,
              state::code(state::ConsolationStageWindow::FinalStage));
    // Each page keeps to its own tournament.
    EXPECT_EQ(t().eighthFinal.side1Names[1].text(), "");
}

// A Veteran final stage reached from a direct elimination has four first-stage matches, each won
// 2-1 by the W side according to the scores stored in the thirty-second-final cells, and eight
// qualified names.
TEST_F(FinalStageTest, AfterDirectEliminationTheVeteranPageOpensItsListCommands) {
    auto& s = t(TournamentId::Veteran);
    s.tournamentFormula = state::TournamentFormula::DirectElimination;
    s.finalStagePlayerCount = 12;
    s.finalStageDefinition = FinalStageDefinition::FistfGuidelines;
    s.firstStageMatchCount = 4;
    s.quarterFinalMatchCount = 4;
    s.semiFinalMatchCount = 2;
    for (int i = 1; i <= 4; ++i) {
        s.firstStageSide1Names[i] = "W" + std::to_string(i);
        s.firstStageSide2Names[i] = "L" + std::to_string(i);
        s.thirtySecondFinal.side1Scores[i] = "2";
        s.thirtySecondFinal.side2Scores[i] = "1";
    }
    for (int i = 1; i <= 8; ++i)
        s.firstStageQualifiedNames[i] = "Q" + std::to_string(i);
    show("frmOttaviVE");
    // Showing the page after a direct elimination drops the predefined pairings.
    EXPECT_EQ(s.finalStageDefinition, FinalStageDefinition::None);
    EXPECT_FALSE(control("etcg1", 7, "frmOttaviVE").visible());
    EXPECT_EQ(items("lstElenco1", -1, "frmOttaviVE").size(), 8u);
    // The quarter-final referee list offers the four first-stage losers.
    EXPECT_EQ(items("cmbarbitro", 8, "frmOttaviVE"), (Strings{"L1", "L2", "L3", "L4"}));
    for (const char* name : {"Command5", "Command6", "Command1"})
        EXPECT_TRUE(control(name, -1, "frmOttaviVE").enabled()) << name;
    EXPECT_EQ(text("Command2", -1, "frmOttaviVE"), "To the page of 16th");
}

// ---- Scores and the advance ----

TEST_F(FinalStageTest, AFullRoundMovesTheWinnerAndCorrectionsReplaceHim) {
    groupStage(TournamentId::Open, 8);
    show();
    for (int m = 1; m <= 8; ++m) {
        t().eighthFinal.side1Names[m] = "S" + std::to_string(m);
        t().eighthFinal.side2Names[m] = "T" + std::to_string(m);
    }
    showSeats();
    // Side 2's 5 is typed before side 1's 1, so T1 leads and moves on, and S1, the loser, is
    // offered as a referee in row 8.
    type("txtr2", 0, "5");
    type("txtr1", 0, "1");
    EXPECT_EQ(text("etcg1", 8), "T1");
    EXPECT_EQ(items("cmbarbitro", 8), (Strings{"S1"}));
    // A new side-1 score above 5 turns the match around, and S1 replaces T1 both on the page and
    // in the quarter-final cell.
    type("txtr1", 0, "10");
    EXPECT_EQ(text("etcg1", 8), "S1");
    EXPECT_EQ(t().quarterFinal.side1Names[1].text(), "S1");
    // The lists follow the decisions instead of growing at every keystroke.
    EXPECT_EQ(items("cmbarbitro", 11), (Strings{"T1"}));
    // Match 6 feeds side 2 of quarter-final 3, which is row 10.
    result(5, "0", "3");
    EXPECT_EQ(text("etcg2", 10), "T6");
    erase("txtr1", 5);
    EXPECT_EQ(text("etcg2", 10), "T6") << "an emptied score leaves the winner where he is";
    result(5, "2", "2");
    EXPECT_EQ(text("etcg2", 10), "") << "an undecided match has no one in the next round";
    // The final only stores its scores.
    result(14, "3", "2");
    EXPECT_EQ(t().finalMatch.side1Score.text(), "3");
    EXPECT_EQ(t().finalMatch.side2Score.text(), "2");
}

// Six groups give twelve finalists, which means four barrages on rows 0–3. Quarter-finals 1 and 2
// are seated beforehand, so the barrage winners can only take quarter-finals 3 and 4.
TEST_F(FinalStageTest, BarrageWinnersWaitForTheRoundAndCorrectionsReplaceThem) {
    groupStage(TournamentId::Open, 6);
    show();
    for (int m = 1; m <= 4; ++m) {
        t().eighthFinal.side1Names[m] = "S" + std::to_string(m);
        t().eighthFinal.side2Names[m] = "T" + std::to_string(m);
    }
    t().quarterFinal.side1Names[1] = "Bye1";
    t().quarterFinal.side2Names[1] = "Bye2";
    t().quarterFinal.side1Names[2] = "Bye3";
    t().quarterFinal.side2Names[2] = "Bye4";
    showSeats();
    for (int row = 0; row < 3; ++row)
        result(row, "2", "0");
    EXPECT_EQ(text("etcg1", 10), "");
    // The winners move on only when all four barrages are decided. They fill side 1 of the free
    // matches first and then side 2: S1 and S2 take side 1 of quarter-finals 3 and 4, and S3 and
    // S4 take their side 2.
    result(3, "2", "0");
    EXPECT_EQ(text("etcg1", 10), "S1");
    EXPECT_EQ(text("etcg1", 11), "S2");
    EXPECT_EQ(text("etcg2", 10), "S3");
    EXPECT_EQ(text("etcg2", 11), "S4");
    result(0, "0", "1");
    EXPECT_EQ(text("etcg1", 10), "T1") << "the corrected winner takes the old winner's seat";
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(FinalStageTest, AWinnerWithoutASeatIsReported) {
    // Ten finalists give two barrages, and seven of the eight quarter-final seats are filled
    // beforehand, leaving only side 2 of quarter-final 4 free.
    groupStage(TournamentId::Open, 5);
    show();
    t().eighthFinal.side1Names[1] = "S1";
    t().eighthFinal.side2Names[1] = "T1";
    t().eighthFinal.side1Names[2] = "S2";
    t().eighthFinal.side2Names[2] = "T2";
    for (int k = 1; k <= 4; ++k) {
        t().quarterFinal.side1Names[k] = "Q" + std::to_string(k);
        t().quarterFinal.side2Names[k] = k == 4 ? "" : "R" + std::to_string(k);
    }
    showSeats();
    result(0, "1", "0");
    result(1, "1", "0");
    EXPECT_EQ(text("etcg2", 11), "S1");
    EXPECT_EQ(takeMessages(), (Strings{"There is no free place for: S2. Place the player by hand."}));
    // The same unseated winner is reported only once, even when his score is typed again.
    type("txtr1", 1, "3");
    EXPECT_TRUE(takeMessages().empty()) << "told once";
}

TEST_F(FinalStageTest, TieBreaksDecideLevelMatchesAndRefusalsLeaveNothingBehind) {
    groupStage(TournamentId::Open, 8);
    show();
    t().eighthFinal.side1Names[1] = "S1";
    t().eighthFinal.side2Names[1] = "T1";
    showSeats();
    result(0, "2", "2");
    // One tie-break score alone decides nothing. Both are needed, and the higher one then wins the
    // level match.
    type("txts1", 0, "3");
    EXPECT_EQ(text("etcg1", 8), "");
    type("txts2", 0, "1");
    EXPECT_EQ(text("etcg1", 8), "S1");
    // The tie-break loser is offered as a referee in row 9.
    EXPECT_EQ(items("cmbarbitro", 9), (Strings{"T1"}));
    type("txts2", 0, "7");
    EXPECT_EQ(text("etcg1", 8), "T1");

    // Not level any more: the entry is refused, the box and its stored score emptied.
    type("txtr1", 0, "3");
    EXPECT_EQ(text("etcg1", 8), "S1");
    type("txts2", 0, "9");
    EXPECT_EQ(takeMessages(), (Strings{"The match is not in a draw at end of regulation time."}));
    EXPECT_EQ(text("txts2", 0), "");
    EXPECT_EQ(t().eighthFinal.side2TiebreakScores[1].text(), "");
    EXPECT_EQ(t().eighthFinal.side1TiebreakScores[1].text(), "3");
    EXPECT_EQ(page().focused(), &control("txtr1", 0));
}

TEST_F(FinalStageTest, MarksNeedALevelMatchWithDifferingTieBreaksAndStayInStep) {
    // Option1 and Option2 store tiebreak kind "1" or "2" in the round's cell. Ticking one unticks
    // the other, and a mark is accepted only on a level match whose tie-break scores differ.
    groupStage(TournamentId::Open, 8);
    show();
    result(0, "2", "2");
    type("txts1", 0, "5");
    type("txts2", 0, "4");
    click("Option1", 0);
    EXPECT_EQ(t().eighthFinal.tiebreakKinds[1].text(), "1");
    click("Option2", 0);
    EXPECT_EQ(t().eighthFinal.tiebreakKinds[1].text(), "2");
    EXPECT_EQ(dynamic_cast<forms::CheckBox&>(control("Option1", 0)).value(), 0);

    // Unticking a mark whose tie-break scores became level is refused: the box stays ticked with it.
    type("txts2", 0, "5");
    click("Option2", 0);
    EXPECT_EQ(takeMessages(),
              (Strings{"The score inserted for this match it's impossible with this option."}));
    EXPECT_EQ(t().eighthFinal.tiebreakKinds[1].text(), "2");
    EXPECT_EQ(dynamic_cast<forms::CheckBox&>(control("Option2", 0)).value(), 1);

    // Once the regulation score is 3-2 the match is no longer level, so ticking Option1 is refused
    // and the box is left unticked.
    type("txtr1", 0, "3");
    click("Option1", 0);
    EXPECT_EQ(takeMessages(),
              (Strings{"La partita in esame non è terminata in parità al termine dei tempi regolamentari."}));
    EXPECT_EQ(dynamic_cast<forms::CheckBox&>(control("Option1", 0)).value(), 0);
}

} // namespace
} // namespace korvel::knockout::testing

namespace korvel::knockout::testing {
namespace {

TEST_F(FinalStageTest, APageFilledByAFileReaderKeepsItsRefereeListsAsTheyWere) {
    groupStage(TournamentId::Open, 8);
    t().eighthFinalMatchCount = 8;
    t().quarterFinalMatchCount = 4;
    t().semiFinalMatchCount = 2;
    t().eighthFinal.side1Names[1] = "S1";
    t().eighthFinal.side2Names[1] = "T1";
    t().eighthFinal.side1Scores[1] = "2";
    t().eighthFinal.side2Scores[1] = "0";
    t().quarterFinal.referees[1] = "T1"; // chosen from the quarter-final lists before the file was saved
    // With the loading flag set, the page is built as a file reader builds it. The referee combos
    // of rows 0–7 then get A3 and B3 by hand, and takeRefereeListsFromPage makes the page take
    // those lists as its own.
    st().loadingFlag = 1;
    show();
    for (int row = 0; row < 8; ++row)
        for (const char* name : {"A3", "B3"})
            dynamic_cast<forms::ComboBox&>(control("cmbarbitro", row)).addItem(name);
    st().loadingFlag = 0;
    page().takeRefereeListsFromPage();

    // Typing 3 makes row 0 a 3-0 win for S1. Row 3's list keeps its loaded items, and T1, already
    // stored as a quarter-final referee, is not added to row 9's list.
    type("txtr1", 0, "3");
    EXPECT_EQ(items("cmbarbitro", 3), (std::vector<std::string>{"A3", "B3"}));
    EXPECT_TRUE(items("cmbarbitro", 9).empty()) << "the loser chosen before stays out of the lists";
    EXPECT_EQ(text("etcg1", 8), "S1");
}

TEST_F(FinalStageTest, APageRebuiltByAFileReaderSeatsTheBarrageWinnersAsTheyStand) {
    groupStage(TournamentId::Open, 6);
    t().eighthFinalMatchCount = 4;
    t().quarterFinalMatchCount = 4;
    t().semiFinalMatchCount = 2;
    for (int m = 1; m <= 4; ++m) {
        t().eighthFinal.side1Names[m] = "S" + std::to_string(m);
        t().eighthFinal.side2Names[m] = "T" + std::to_string(m);
        t().eighthFinal.side1Scores[m] = "2";
        t().eighthFinal.side2Scores[m] = "0";
    }
    t().quarterFinal.side1Names[1] = "Bye1";
    t().quarterFinal.side2Names[1] = "Bye2";
    t().quarterFinal.side1Names[2] = "Bye3";
    t().quarterFinal.side2Names[2] = "Bye4";
    // The barrages are stored as 2-0 wins, but quarter-finals 3 and 4 are still empty, so the
    // rebuilt page has seated no winner yet.
    st().loadingFlag = 1;
    show();
    st().loadingFlag = 0;

    // One result typed again on the rebuilt page moves every barrage winner on.
    type("txtr1", 2, "3");
    EXPECT_EQ(t().quarterFinal.side1Names[3].text(), "S1");
    EXPECT_EQ(t().quarterFinal.side1Names[4].text(), "S2");
    EXPECT_EQ(t().quarterFinal.side2Names[3].text(), "S3");
    EXPECT_EQ(t().quarterFinal.side2Names[4].text(), "S4");
    EXPECT_EQ(text("etcg2", 11), "S4");
    // A correction there replaces the winner who had moved on.
    type("txtr2", 3, "5");
    EXPECT_EQ(t().quarterFinal.side2Names[4].text(), "T4");
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
} // namespace korvel::knockout::testing
