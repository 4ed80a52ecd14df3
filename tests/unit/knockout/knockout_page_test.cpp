/*
 * Drives the earlier knock-out pages through KnockoutPageTest: the direct-elimination first stage
 * in each tournament, the Consolation filler, and the 32nd-finals and 16th-finals pages. Draws
 * take their picks from random(), so pushing 0 draws each list in list order. A hand placement is
 * a double-click on a list item followed by a click on a name box. The tests check how each page
 * fits the player count, the checks run before going on to the next stage, paging, referee lists,
 * tie-break rules and keys, and how winners are written into the next round's cells, also when a
 * result is corrected after the next page was built.
 */
#include "../../rules/knockout/knockout_fixture.h"
#include "knockout/bracket_state.h"
#include "knockout/pages/knockout_page_window.h"
#include "knockout_page_fixture.h"

namespace korvel::knockout::testing {
namespace {

// ---- The first stage ----

TEST_F(KnockoutPageTest, TheFirstStageFitsThePageToTheCount) {
    // n players, the expected number m of first-stage matches, and whether the paging button is
    // enabled.
    struct Case {
        int n, m;
        bool paging;
        const char* next;
    };
    for (const Case& c : {Case{34, 2, false, "frm16esimi"}, Case{56, 24, true, "frm16esimi"},
                          Case{16, 8, false, "frmOttavi"}, Case{2, 0, false, "frmOttavi"}}) {
        SCOPED_TRACE(c.n);
        if (forms().isLoaded("frmElimin")) forms().unload("frmElimin");
        directElimination(TournamentId::Open, c.n);
        open("frmElimin");
        EXPECT_EQ(t().firstStageMatchCount, c.m);
        EXPECT_EQ(t().finalStagePlayerCount, c.n);
        EXPECT_EQ(t().qualifiedPerGroup, 1);
        // The players are split into two lists of n / 2.
        EXPECT_EQ(items("lstElenco1", -1, "frmElimin").size(), static_cast<std::size_t>(c.n / 2));
        for (int row = 0; row < 16; ++row)
            EXPECT_EQ(control("txtr1", row, "frmElimin").visible(), row < c.m) << row;
        // Only 56 players need a second page, because their 24 matches do not fit on the 16 rows.
        EXPECT_EQ(control("Command1", -1, "frmElimin").enabled(), c.paging);
        EXPECT_EQ(t().tournamentKind, state::TournamentKind::DirectElimination);
        EXPECT_EQ(t().currentWindow, state::code(state::StageWindow::DirectElimination));
    }
}

TEST_F(KnockoutPageTest, SixPlayersPlacedByHandGoOnToTheSemifinals) {
    directElimination(TournamentId::Open, 6);
    open("frmElimin");
    const std::string page = "frmElimin";
    EXPECT_EQ(items("lstElenco1", -1, page), (Strings{"P1", "P2", "P3"}));
    EXPECT_EQ(items("lstElenco2", -1, page), (Strings{"P4", "P5", "P6"}));
    // A click on a name box without a held player does nothing, and each hold is used up by one
    // placement.
    place(page, 0, 1); // nobody held: nothing happens
    EXPECT_EQ(text("etcg1", 0, page), "");
    // Item 2 of list 1 is P3.
    hold(page, 1, 2);
    place(page, 0, 1);
    place(page, 1, 1); // one hold, one placement
    EXPECT_EQ(text("etcg1", 1, page), "");
    hold(page, 1, 0);
    place(page, 1, 1);
    hold(page, 2, 1);
    place(page, 0, 2);
    hold(page, 2, 2);
    place(page, 1, 2);
    EXPECT_EQ(cells(t().firstStageSide1Names, 2), (Strings{"P3", "P1"}));
    EXPECT_EQ(cells(t().firstStageSide2Names, 2), (Strings{"P5", "P6"}));
    // P3 wins 3-1 and P6 wins 0-2.
    result(0, "3", "1", page);
    result(1, "0", "2", page);
    takeMessages();
    click("Command2", -1, page);
    EXPECT_TRUE(takeMessages().empty());
    // The qualified list holds the match winners first and then the byes, one from each list, and
    // goes no further than four names.
    EXPECT_EQ(cells(t().firstStageQualifiedNames, 5), (Strings{"P3", "P6", "P2", "P4", ""}));
    EXPECT_EQ(cells(t().firstStageList1ByeNames, 1), Strings{"P2"});
    EXPECT_EQ(forms().activeChild()->name(), "frmOttavi");
    EXPECT_EQ(items("lstElenco1"), (Strings{"P3", "P6", "P2", "P4"}));
    // Four finalists leave out the eighth finals and quarter-finals.
    EXPECT_FALSE(control("txtr1", 8).visible()) << "the page starts at the semifinals";
    EXPECT_TRUE(control("txtr1", 12).visible());
}

TEST_F(KnockoutPageTest, NoPlayerVanishesAndNoEmptyNameGoesOn) {
    directElimination(TournamentId::Open, 6);
    open("frmElimin");
    const std::string page = "frmElimin";
    // Never drawn: the players of the lists have no place.
    result(0, "1", "0", page);
    result(1, "1", "0", page);
    click("Command2", -1, page);
    EXPECT_EQ(takeMessages(),
              Strings{"A player is missing in match 1. It is not possible to go to the following stage."});
    // Drawn in order, the matches are P1-P4 and P2-P5, with P3 and P6 as byes.
    picks(10, 0.0);
    click("Command5", -1, page);
    click("Command6", -1, page);
    // An emptied name box is a missing player, and its player a bye again.
    messages().nextAnswer(forms::Answer::Yes);
    gestures.dblClick(control("etcg2", 1, page));
    click("Command2", -1, page);
    EXPECT_EQ(takeMessages(),
              (Strings{"Sei sicuro di voler cancellare il giocatore?",
                       "A player is missing in match 2. It is not possible to go to the following "
                       "stage."}));
    // The same player placed twice: another one of his list would be lost.
    hold(page, 2, 0);
    place(page, 1, 2);
    click("Command2", -1, page);
    EXPECT_EQ(
        takeMessages(),
        Strings{"The players of list 2 are not all in a match or among the byes, or one stands twice. Draw "
                "the list or place its players by hand. It is not possible to go to the following stage."});
    EXPECT_FALSE(forms().isLoaded("frmOttavi"));
    // Putting P5 back fixes list 2, and P1 and P2 win their 1-0 matches ahead of the byes P3 and
    // P6.
    hold(page, 2, 1);
    place(page, 1, 2);
    click("Command2", -1, page);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(cells(t().firstStageQualifiedNames, 4), (Strings{"P1", "P2", "P3", "P6"}));
}

TEST_F(KnockoutPageTest, PagingThereAndBackKeepsEveryMatchOf56Players) {
    directElimination(TournamentId::Open, 56);
    open("frmElimin");
    const std::string page = "frmElimin";
    picks(60, 0.0); // the lists in order: P1-P24 against P29-P52
    click("Command5", -1, page);
    click("Command6", -1, page);
    // The players left over in each list, P25–P28 and P53–P56, are the referees on offer.
    EXPECT_EQ(items("cmbarbitro", 0, page),
              (Strings{"P25", "P26", "P27", "P28", "P53", "P54", "P55", "P56"}));
    result(2, "1", "1", page);
    type("txts1", 2, "2", page);
    type("txts2", 2, "1", page);
    click("Option1", 2, page);
    gestures.typeText(control("cmbarbitro", 2, page), "Ref A");

    // The second page shows matches 17 to 24 on rows 0–7 and starts without row 2's entries, which
    // belong to match 3.
    click("Command1", -1, page);
    EXPECT_EQ(text("Command1", -1, page), "<-------");
    EXPECT_EQ(text("etcnum", 0, page), "17");
    EXPECT_EQ(text("etcg1", 0, page), "P17");
    EXPECT_EQ(text("etcg2", 0, page), "P45");
    EXPECT_EQ(text("txtr1", 2, page), "");
    EXPECT_TRUE(control("txtr1", 7, page).visible());
    EXPECT_FALSE(control("txtr1", 8, page).visible());
    result(0, "4", "2", page);
    // Picks P25, the first entry, as the referee of match 17.
    gestures.clickItem(control("cmbarbitro", 0, page), 0);
    hold(page, 1, 3);
    place(page, 1, 1);
    EXPECT_EQ(t().firstStageSide1Names[18].text(), "P4") << "row 2 of the second page is match 18";
    // A snapshot of every first-stage cell before the page is paged back and forth three times.
    const std::vector<Match> before = readFirstStageArrays(t());

    click("Command1", -1, page);
    click("Command1", -1, page);
    click("Command1", -1, page);
    // After an odd number of clicks the page is back on its first half.
    EXPECT_EQ(text("Command1", -1, page), "------->");
    EXPECT_EQ(readFirstStageArrays(t()).size(), before.size());
    const std::vector<Match> after = readFirstStageArrays(t());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].side1Name, before[i].side1Name) << i;
        EXPECT_EQ(after[i].side1Score, before[i].side1Score) << i;
        EXPECT_EQ(after[i].side1TiebreakScore, before[i].side1TiebreakScore) << i;
        EXPECT_EQ(after[i].tiebreakKind, before[i].tiebreakKind) << i;
        EXPECT_EQ(after[i].referee, before[i].referee) << i;
    }
    EXPECT_EQ(after[2].referee, "Ref A");
    EXPECT_EQ(after[16].referee, "P25");
    EXPECT_EQ(text("txts1", 2, page), "2");
    EXPECT_TRUE(checkBox("Option1", 2, page));
    EXPECT_EQ(text("cmbarbitro", 2, page), "Ref A");
    // P25, chosen for match 17, no longer appears in the other rows' lists.
    EXPECT_EQ(items("cmbarbitro", 5, page), (Strings{"P26", "P27", "P28", "P53", "P54", "P55", "P56"}));
}

TEST_F(KnockoutPageTest, TheByesRefereeAndAChosenOneStaysChosenThroughARedraw) {
    // Two matches per list, so each list of five leaves three byes.
    directElimination(TournamentId::Open, 10); // m = 2, three byes a list
    open("frmElimin");
    const std::string page = "frmElimin";
    picks(20, 0.0);
    click("Command5", -1, page);
    EXPECT_EQ(items("cmbarbitro", 1, page), (Strings{"P3", "P4", "P5"}));
    // Choosing item 1, P4, for match 1 stores him and removes him from the other rows' lists.
    gestures.clickItem(control("cmbarbitro", 0, page), 1);
    EXPECT_EQ(t().thirtySecondFinal.referees[1].text(), "P4");
    EXPECT_EQ(items("cmbarbitro", 1, page), (Strings{"P3", "P5"}));
    click("Command6", -1, page);
    messages().nextAnswer(forms::Answer::Yes);
    // Redrawing list 1 needs a Yes. P4 keeps his choice and stays out of row 1's list, which now
    // also offers list 2's byes.
    click("Command5", -1, page);
    EXPECT_EQ(items("cmbarbitro", 1, page), (Strings{"P3", "P5", "P8", "P9", "P10"}));
    EXPECT_EQ(text("cmbarbitro", 0, page), "P4");
}

TEST_F(KnockoutPageTest, ScoresThatStopBeingLevelDropTheirTiebreak) {
    directElimination(TournamentId::Open, 4);
    open("frmElimin");
    const std::string page = "frmElimin";
    type("txts1", 0, "1", page);
    EXPECT_EQ(takeMessages(), Strings{"The match is not in a draw at end of regulation time."});
    EXPECT_EQ(text("txts1", 0, page), "");
    // "02" counts as level with "2", so the tie-break that follows is accepted.
    result(0, "2", "02", page);
    type("txts1", 0, "5", page);
    type("txts2", 0, "4", page);
    click("Option2", 0, page);
    EXPECT_EQ(t().thirtySecondFinal.tiebreakKinds[1].text(), "2");
    // At 2-1 the match is no longer level, so both tie-break scores, the kind, the box and the
    // mark are all cleared.
    type("txtr2", 0, "1", page);
    EXPECT_EQ(t().thirtySecondFinal.side1TiebreakScores[1].text(), "");
    EXPECT_EQ(t().thirtySecondFinal.side2TiebreakScores[1].text(), "");
    EXPECT_EQ(t().thirtySecondFinal.tiebreakKinds[1].text(), "");
    EXPECT_EQ(text("txts2", 0, page), "");
    EXPECT_FALSE(checkBox("Option2", 0, page));
    click("Option1", 0, page);
    EXPECT_EQ(takeMessages(), Strings{"The score inserted for this match it's impossible with this option."});
    EXPECT_FALSE(checkBox("Option1", 0, page));
}

// ---- The Consolation filler ----

TEST_F(KnockoutPageTest, TheConsolationFillerLosesItsMatchAndNeverReferees) {
    // Nine Consolation players get a filler named "empty" as the tenth player, so the lists come
    // out even, while the finalist count stays at 9.
    directElimination(TournamentId::Consolation, 9, "C");
    open("frmEliminIV");
    const std::string page = "frmEliminIV";
    auto& c = t(TournamentId::Consolation);
    EXPECT_EQ(c.playerCount, 10);
    EXPECT_EQ(c.rankedNames[10].text(), "empty");
    EXPECT_EQ(c.finalStagePlayerCount, 9);
    EXPECT_EQ(c.firstStageMatchCount, 2);
    EXPECT_EQ(items("lstElenco2", -1, page), (Strings{"C6", "C7", "C8", "C9", "empty"}));
    EXPECT_TRUE(forms().frame()->menu("mnu6").visible());

    // The filler's match is scored 3-0 for his opponent at once, and the filler is left out of the
    // byes' referee list.
    picks(4, 0.0); // C6, C7 play; C8, C9 and the filler drawn as byes
    click("Command6", -1, page);
    EXPECT_EQ(cells(c.firstStageSide2Names, 2), (Strings{"C6", "empty"}));
    EXPECT_EQ(cells(c.firstStageList2ByeNames, 3), (Strings{"C8", "C9", "C7"}));
    EXPECT_EQ(text("txtr1", 1, page), "3");
    EXPECT_EQ(text("txtr2", 1, page), "0");
    EXPECT_EQ(c.thirtySecondFinal.side1Scores[2].text(), "3");
    EXPECT_EQ(items("cmbarbitro", 0, page), (Strings{"C8", "C9", "C7"}));

    // Drawn again: the filler meets another player, and the two real players of match 2 start level.
    picks(4, 0.999);
    messages().nextAnswer(forms::Answer::Yes);
    click("Command6", -1, page);
    EXPECT_EQ(takeMessages(),
              Strings{"This operation will modify the matches already fixed. Are you sure to continue?"});
    EXPECT_EQ(cells(c.firstStageSide2Names, 2), (Strings{"empty", "C9"}));
    EXPECT_EQ(c.thirtySecondFinal.side1Scores[1].text(), "3");
    EXPECT_EQ(c.thirtySecondFinal.side2Scores[1].text(), "0");
    EXPECT_EQ(c.thirtySecondFinal.side1Scores[2].text(), "");
    EXPECT_EQ(c.thirtySecondFinal.side2Scores[2].text(), "");
    EXPECT_EQ(text("txtr1", 1, page), "");
    // Unloading the page hides the menu entry and resets the Consolation tournament's current
    // window to 0.
    forms().unload(page);
    EXPECT_FALSE(forms().frame()->menu("mnu6").visible());
    EXPECT_EQ(c.currentWindow, 0);
}

// ---- The 32nd finals ----

TEST_F(KnockoutPageTest, FortyFinalistsDrawnFromTwoListsPlayEightBarragesBeforeTheSixteenthFinals) {
    // Twenty groups with two qualified each give 40 finalists: 8 barrages before 16
    // sixteenth-final matches.
    groupStage(TournamentId::Open, 20); // x = 40
    open("frm32esimi");
    const std::string page = "frm32esimi";
    EXPECT_EQ(form(page).caption(), "Barrages");
    EXPECT_EQ(t().thirtySecondFinalMatchCount, 8);
    EXPECT_EQ(t().sixteenthFinalMatchCount, 16);
    EXPECT_FALSE(control("Command1", -1, page).enabled());
    EXPECT_EQ(t().currentWindow, state::code(state::StageWindow::ThirtySecondFinal));
    picks(40, 0.0);
    // In list order, the firsts A1–H1 play the barrages and I1–T1 take side 1 of 16th finals 1 to
    // 12 by bye.
    click("Command5", -1, page);
    EXPECT_EQ(text("etcg1", 7, page), "H1");
    EXPECT_EQ(t().sixteenthFinal.side1Names[12].text(), "T1") << "the other twelve firsts pass by bye";
    for (int row = 0; row < 8; ++row)
        result(row, "1", "0", page);
    // Side 2 of the barrages is not drawn yet.
    click("Command2", -1, page);
    EXPECT_EQ(takeMessages(),
              Strings{"A player is missing in match 1. It is not possible to go to the following stage."});
    click("Command6", -1, page);
    EXPECT_EQ(t().sixteenthFinal.side2Names[12].text(), "T2");
    gestures.clickItem(control("cmbarbitro", 0, page), 0);
    click("Command2", -1, page);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(forms().activeChild()->name(), "frm16esimi");
    // The barrage winners take the first free seats.
    EXPECT_EQ(t().sixteenthFinal.side1Names[13].text(), "A1");
    EXPECT_EQ(t().sixteenthFinal.side2Names[13].text(), "B1");
    EXPECT_EQ(t().sixteenthFinal.side2Names[16].text(), "H1");
    EXPECT_EQ(text("etcg2", 15, "frm16esimi"), "H1");
    EXPECT_EQ(text("Command2", -1, "frm16esimi"), "To the page of 32th");
    Strings referees = items("cmbarbitro", 0, "frm16esimi");
    // A3 was chosen as referee, so the list starts at B3 and ends with the last barrage loser, H2.
    ASSERT_EQ(referees.size(), 19u + 8u) << "the thirds but the one chosen, then the eight losers";
    EXPECT_EQ(referees.front(), "B3");
    EXPECT_EQ(referees.back(), "H2");

    // Answering No annuls the 16th-finals page, goes back to the barrage page and clears the
    // sixteenth-final seats.
    messages().nextAnswer(forms::Answer::No);
    click("Command2", -1, "frm16esimi");
    EXPECT_FALSE(forms().isLoaded("frm16esimi"));
    EXPECT_EQ(forms().activeChild()->name(), page);
    EXPECT_EQ(t().sixteenthFinal.side1Names[1].text(), "");
}

// ---- The 16th finals ----

TEST_F(KnockoutPageTest, TheAutomaticCalculationCrossesTheLastGroupsAndTheBarrageWinnersFillTheGaps) {
    groupStage(TournamentId::Open, 13); // x = 26: ten barrages, groups 1-3 straight in the 8th finals
    open("frm16esimi");
    const std::string page = "frm16esimi";
    EXPECT_EQ(t().sixteenthFinalMatchCount, 10);
    hover(page, "Command3");
    EXPECT_EQ(
        form("frmMDI").label("etcStato").caption(),
        "Press this button and the program will establish the matches automatically. The first classified "
        "of a group against secont classified of the following group, and so on.");
    // The automatic pairing crosses neighbouring groups from D on. Each first meets the second of
    // the next group and the other way round, D1-E2 and E1-D2 up to M1-L2 on row 9.
    click("Command3", -1, page);
    EXPECT_EQ(text("etcg1", 0, page), "D1");
    EXPECT_EQ(text("etcg2", 0, page), "E2");
    EXPECT_EQ(text("etcg1", 1, page), "E1");
    EXPECT_EQ(text("etcg2", 1, page), "D2");
    EXPECT_EQ(text("etcg2", 9, page), "L2");
    const auto& eighth = t().eighthFinal;
    // The firsts and seconds of groups A–C are written straight into the eighth finals, and the
    // seats they leave are free for the barrage winners.
    EXPECT_EQ(cells(eighth.side1Names, 4), (Strings{"A1", "B1", "C1", ""}));
    EXPECT_EQ(cells(eighth.side2Names, 4), (Strings{"B2", "A2", "", "C2"}));
    for (int row = 0; row < 10; ++row)
        result(row, "0", "1", page);
    click("Command1", -1, page);
    // Side 2 wins every barrage. The winners take the free seats in match order, side 1 before
    // side 2: E2 takes match 3's side 2, D2 takes match 4's side 1, and L2 takes the last one.
    EXPECT_EQ(cells(eighth.side2Names, 3).back(), "E2")
        << "the first barrage winner takes the first free seat";
    EXPECT_EQ(eighth.side1Names[4].text(), "D2");
    EXPECT_EQ(eighth.side2Names[8].text(), "L2");
}

TEST_F(KnockoutPageTest, AFreeRoundOpensWithNoSeatThatAnAnnulledPageLeft) {
    groupStage(TournamentId::Open, 20); // x = 40: eight barrages, groups 1-12 straight in the 16th finals
    // The group page is loaded under the loading flag, as a file reader would load it.
    st().loadingFlag = 1;
    forms().load("frmGironida3");
    st().loadingFlag = 0;
    open("frm32esimi");
    // Seats the byes: the first twelve group winners go straight into the 16th finals.
    click("Command4", -1, "frm32esimi");
    EXPECT_EQ(t().sixteenthFinal.side1Names[1].text(), "A1");
    messages().nextAnswer(forms::Answer::No);
    // Answering No annuls the 32nd-finals page.
    click("Command3", -1, "frm32esimi");
    ASSERT_FALSE(forms().isLoaded("frm32esimi"));
    EXPECT_EQ(t().sixteenthFinal.side1Names[1].text(), "A1") << "the annulment keeps the byes";

    // Only the first of each group goes on now: twenty finalists, four barrages on the 16th-finals page.
    t().qualifiedPerGroup = 1;
    t().finalStagePlayerCount = 20;
    open("frm16esimi");
    const std::string page = "frm16esimi";
    // A new count finds the 16th-finals page with empty rows and every sixteenth-final seat
    // cleared.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(text("etcg1", row, page), "") << row;
        EXPECT_EQ(text("etcg2", row, page), "") << row;
    }
    EXPECT_EQ(cells(t().sixteenthFinal.side1Names, 16), Strings(16, ""));
    EXPECT_EQ(cells(t().sixteenthFinal.side2Names, 16), Strings(16, ""));
    // A side left empty is missing, whatever the round held before.
    hold(page, 1, 0);
    place(page, 0, 1);
    for (int row = 0; row < 4; ++row)
        result(row, "1", "0", page);
    click("Command1", -1, page);
    EXPECT_EQ(takeMessages().back(),
              "A player is missing in match 1. It is not possible to go to the following stage.");
}

TEST_F(KnockoutPageTest, TheKeysWalkTheShownRowsOnly) {
    directElimination(TournamentId::Open, 34); // two matches
    open("frmElimin");
    const std::string page = "frmElimin";
    auto& f = form(page);
    // Down moves only within the two shown rows.
    gestures.key(control("txtr1", 0, page), forms::keys::Down);
    EXPECT_EQ(f.focused(), &control("txtr1", 1, page));
    gestures.key(control("txtr1", 1, page), forms::keys::Down);
    EXPECT_EQ(f.focused(), &control("txtr1", 1, page)) << "no third row";
    type("txtr1", 0, "2", page);
    // Enter after side 1's score goes to side 2's score, and after side 2's it goes either to the
    // tie-break, when the match is level, or to the next row.
    gestures.key(control("txtr1", 0, page), forms::keys::Enter);
    EXPECT_EQ(f.focused(), &control("txtr2", 0, page));
    type("txtr2", 0, "2", page);
    gestures.key(control("txtr2", 0, page), forms::keys::Enter);
    EXPECT_EQ(f.focused(), &control("txts1", 0, page)) << "a draw goes on to the tie-break";
    type("txtr2", 0, "1", page);
    gestures.key(control("txtr2", 0, page), forms::keys::Enter);
    EXPECT_EQ(f.focused(), &control("txtr1", 1, page)) << "a win goes on to the next row";
    gestures.key(control("Option1", 1, page), forms::keys::Enter);
    EXPECT_EQ(f.focused(), &control("Option1", 1, page)) << "no row after the last";
    gestures.key(control("Option1", 1, page), forms::keys::Right);
    EXPECT_EQ(f.focused(), &control("Option2", 1, page));
    // The result box keeps only digits.
    gestures.typeText(control("txtr1", 1, page), "1a");
    EXPECT_EQ(text("txtr1", 1, page), "1");
}

TEST_F(KnockoutPageTest, PredefinedSixteenthFinalsSeatFromTheCellsAndMoveTheWinnersByThem) {
    groupStage(TournamentId::Open, 12, 2, FinalStageDefinition::FistfGuidelines); // x = 24: 8 barrages
    for (int i = 1; i <= 8; ++i)
        define(t().sixteenthFinal, i, i, 1, i % 8 + 1, 2);
    for (int k = 1; k <= 8; ++k)
        define(t().eighthFinal, k, 8 + (k + 1) / 2, 2 - k % 2, "S", k);
    define(t().eighthFinal, 8, 12, 2, "S", 0); // names no player
    open("frm16esimi");
    const std::string page = "frm16esimi";
    EXPECT_EQ(form(page).caption(), "Barrages");
    EXPECT_EQ(text("Command2", -1, page), "To the preliminary heat");
    EXPECT_EQ(text("etcg1", 0, page), "A1");
    EXPECT_EQ(text("etcg2", 0, page), "B2");
    EXPECT_EQ(text("etcg2", 7, page), "A2");
    EXPECT_FALSE(control("etcg1", 8, page).visible());
    EXPECT_EQ(items("cmbarbitro", 0, page).size(), 12u) << "the thirds of the twelve groups";
    click("Command5", -1, page);
    EXPECT_EQ(takeMessages(),
              Strings{std::string(
                  "The final stage is already defined. It's not possible to proceed for the draw. For "
                  "changing formula you have to annul pre-definition of the matches.")});
    // Side 1 wins the even rows and side 2 the odd ones, so A1 wins match 1 and C2 wins match 2.
    for (int row = 0; row < 8; ++row)
        result(row, row % 2 ? "0" : "1", row % 2 ? "1" : "0", page);
    click("Command1", -1, page);
    EXPECT_EQ(forms().activeChild()->name(), "frmOttavi");
    const Bracket b = readBracket(t());
    EXPECT_EQ(name(b, Level::EighthFinal, 1, 1), "I1");
    EXPECT_EQ(name(b, Level::EighthFinal, 1, 2), "A1");
    EXPECT_EQ(name(b, Level::EighthFinal, 2, 1), "I2");
    EXPECT_EQ(name(b, Level::EighthFinal, 2, 2), "C2") << "side 2 won match 2";
    EXPECT_EQ(name(b, Level::EighthFinal, 8, 2), "");
    EXPECT_EQ(text("etcg1", 0), "I1");
}

TEST_F(KnockoutPageTest, TheVeteranSixteenthFinalsAfterGroupsFollowTheirTable) {
    // Nine groups with two qualified each give 18 finalists: two barrages, H1 against I2 and I1
    // against H2.
    groupStage(TournamentId::Veteran, 9, 2, FinalStageDefinition::FistfGuidelines); // x = 18: two barrages
    auto& v = t(TournamentId::Veteran);
    define(v.sixteenthFinal, 1, 8, 1, 9, 2);
    define(v.sixteenthFinal, 2, 9, 1, 8, 2);
    open("frm16esimiVE");
    const std::string page = "frm16esimiVE";
    EXPECT_EQ(v.sixteenthFinalMatchCount, 2);
    EXPECT_EQ(text("Command2", -1, page), "To the preliminary heat");
    for (const char* name : {"Command5", "Command6", "Command3"})
        EXPECT_FALSE(control(name, -1, page).enabled()) << name;
    EXPECT_EQ(text("etcg1", 0, page), "H1");
    EXPECT_EQ(text("etcg2", 1, page), "H2");
    EXPECT_FALSE(control("etcg1", 2, page).visible());
    gestures.typeText(control("txts1", 0, page), "x"); // no filter on this box: refused as not level
    EXPECT_EQ(takeMessages(), Strings{"The match is not in a draw at end of regulation time."});
    EXPECT_EQ(v.currentWindow, state::code(state::StageWindow::SixteenthFinal));
}

TEST_F(KnockoutPageTest, AVeteranEliminationOf40MovesItsWinnersAndACorrectionReplacesThem) {
    // Forty Veteran players give eight first-stage matches and thirty-two qualified players on the
    // 16th-finals page.
    directElimination(TournamentId::Veteran, 40, "V");
    auto& v = t(TournamentId::Veteran);
    open("frmEliminVE");
    const std::string first = "frmEliminVE", sixteenth = "frm16esimiVE";
    EXPECT_EQ(v.firstStageMatchCount, 8);
    drawAndScoreFirstStage(first, 8, 60);
    click("Command2", -1, first);
    EXPECT_EQ(forms().activeChild()->name(), sixteenth);
    EXPECT_TRUE(control("Command5", -1, sixteenth).enabled());
    EXPECT_FALSE(control("Command3", -1, sixteenth).enabled());
    EXPECT_EQ(items("lstElenco1", -1, sixteenth).size(), 32u);
    picks(40, 0.0);
    click("Command5", -1, sixteenth);
    EXPECT_EQ(text("etcg1", 0, sixteenth), "V1");
    // With picks at 0, row 0 pairs the first listed player with the seventeenth qualified player.
    EXPECT_EQ(text("etcg2", 0, sixteenth), v.firstStageQualifiedNames[17].text());
    for (int row = 0; row < 16; ++row)
        result(row, "1", "0", sixteenth);
    click("Command1", -1, sixteenth);
    EXPECT_EQ(forms().activeChild()->name(), "frmOttaviVE");
    EXPECT_EQ(v.eighthFinal.side1Names[1].text(), "V1");
    const std::string runnerUp = v.sixteenthFinal.side2Names[1].text();

    // A corrected 16th final: its new winner takes the old one's seat, on the page and in its lists.
    result(0, "0", "1", sixteenth);
    click("Command1", -1, sixteenth);
    EXPECT_EQ(v.eighthFinal.side1Names[1].text(), runnerUp);
    EXPECT_EQ(text("etcg1", 0, "frmOttaviVE"), runnerUp);
    EXPECT_EQ(items("lstElenco1", -1, "frmOttaviVE").front(), runnerUp);
    EXPECT_EQ(v.currentWindow, state::code(state::StageWindow::FinalStage));
}

} // namespace
} // namespace korvel::knockout::testing
