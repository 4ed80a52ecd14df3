/*
 * Tests of the final-stage page's commands, run through the FinalStageTest fixture. Each test
 * builds a group stage with groupStage, opens the page with show, acts through click, result, type
 * and gestures, then checks box texts, list items, the stored tournament state and the messages
 * shown. Answers to message boxes are queued with messages().nextAnswer before the click that
 * asks, and the shown texts are read back in order with takeMessages. Draws take their picks from
 * values pushed with random().push. The tests cover drawing, automatic pairing, list updating,
 * referees, placement by hand, leaving for the previous page, keyboard focus, status hints and the
 * consolation transfer.
 */
#include "final_stage_fixture.h"

namespace korvel::knockout::testing {
namespace {

using forms::Answer;
using Strings = std::vector<std::string>;

// Reads the names in column etcg<side> at the given rows, in the order given, so one side of
// several bracket rows can be compared in one check; e.g. sides(f, 1, {0, 8}) gives the texts of
// etcg1 rows 0 and 8.
Strings sides(FinalStageTest& f, int side, std::initializer_list<int> rows) {
    Strings names;
    for (int row : rows)
        names.push_back(f.text("etcg" + std::to_string(side), row));
    return names;
}

// ---- Pairing aids ----

TEST_F(FinalStageTest, DrawsSeatTheFirstRoundAndItsByesFromTheLists) {
    // Six groups with two qualified each give twelve names, six for each side's draw.
    groupStage(TournamentId::Open, 6);
    show();
    // Picks by place among the players not drawn yet: 0 always takes the first one left.
    for (int i = 0; i < 12; ++i)
        random().push(0.0);
    // Command5 draws side 1 and Command6 side 2. The expected rows 0–3 and 8–9 hold the six names
    // of a side, and row 10 must stay empty.
    click("Command5");
    EXPECT_EQ(sides(*this, 1, {0, 1, 2, 3, 8, 9}), (Strings{"A1", "B1", "C1", "D1", "E1", "F1"}));
    click("Command6");
    EXPECT_EQ(sides(*this, 2, {0, 1, 2, 3, 8, 9}), (Strings{"A2", "B2", "C2", "D2", "E2", "F2"}));
    EXPECT_EQ(text("etcg1", 10), "");

    // Again, now over names already seated: the director is asked first.
    messages().nextAnswer(Answer::No);
    click("Command5");
    EXPECT_EQ(takeMessages(),
              (Strings{"This operation will modify the matches already fixed. Are you sure to continue?"}));
    EXPECT_EQ(text("etcg1", 0), "A1");

    // A result on row 0 counts as partial results, so the draw is refused with one message and the
    // seats stay as they were.
    result(0, "1", "0");
    click("Command5");
    EXPECT_EQ(takeMessages().size(), 1u) << "partial results refuse the draw";
    EXPECT_EQ(text("etcg1", 0), "A1");
}

// With five groups, Command3 crosses neighbours: D1–E2 and E1–D2, then A1–B2 and B1–A2. The odd
// group's C1 gets row 10 and C2 row 11, each without an opponent.
TEST_F(FinalStageTest, AutomaticCalculationCrossesNeighbouringGroups) {
    groupStage(TournamentId::Open, 5);
    show();
    click("Command3");
    EXPECT_EQ(sides(*this, 1, {0, 1, 8, 9, 10, 11}), (Strings{"D1", "E1", "A1", "B1", "C1", ""}));
    EXPECT_EQ(sides(*this, 2, {0, 1, 8, 9, 10, 11}), (Strings{"E2", "D2", "B2", "A2", "", "C2"}));
    EXPECT_TRUE(takeMessages().empty());

    // The third argument leaves one qualified per group, so the crossing has no second places to
    // use and refuses with its message.
    groupStage(TournamentId::Open, 5, 1);
    click("Command3");
    EXPECT_EQ(takeMessages(),
              (Strings{"This operation is valid in case of there are two qualified for group because "
                       "it cross the first of a group with the second of another group."}));
}

// Command1 run before any barrage result is refused with one message. After the four results it
// keeps in lstElenco1 the seeded A and B players plus the winners C1, E1, F1 and C2. lstElenco2 is
// emptied.
TEST_F(FinalStageTest, BringingTheListsUpToDateKeepsTheSurvivors) {
    groupStage(TournamentId::Open, 6);
    show();
    click("Command3");
    click("Command1");
    EXPECT_EQ(takeMessages().size(), 1u) << "the barrages have no results yet";
    // result(row, side1, side2) types both scores of a row; the trailing comments name the winner
    // expected from the crossing of Command3.
    result(0, "2", "0"); // C1 beats D2
    result(1, "0", "2"); // C2 beats D1
    result(2, "1", "0"); // E1 beats F2
    result(3, "1", "0"); // F1 beats E2
    click("Command1");
    EXPECT_EQ(items("lstElenco1"), (Strings{"A1", "B1", "C1", "E1", "F1", "A2", "B2", "C2"}));
    EXPECT_TRUE(items("lstElenco2").empty());
}

// ---- Referees ----

TEST_F(FinalStageTest, AChosenRefereeLeavesHisRoundsListsAndTypedOnesAreStored) {
    groupStage(TournamentId::Open, 6);
    show();
    // Picking item 1 of row 2's list chooses B3. Row 2 is stored as eighth-final referee 3, and
    // each listed row of that round, row 2 included, must drop B3 from its list.
    gestures.clickItem(control("cmbarbitro", 2), 1);
    EXPECT_EQ(text("cmbarbitro", 2), "B3");
    EXPECT_EQ(t().eighthFinal.referees[3].text(), "B3");
    for (int row : {0, 2, 3, 8, 11})
        EXPECT_EQ(items("cmbarbitro", row), (Strings{"A3", "C3", "D3", "E3", "F3"})) << row;
    // Removal is by name: lists that no longer stand alike lose the right entry.
    gestures.clickItem(control("cmbarbitro", 9), 0);
    gestures.clickItem(control("cmbarbitro", 0), 1);
    EXPECT_EQ(text("cmbarbitro", 0), "C3");
    // Row 8 has lost A3, B3 and C3, but row 1 keeps A3 and has lost only B3 and C3.
    EXPECT_EQ(items("cmbarbitro", 8), (Strings{"D3", "E3", "F3"}));
    EXPECT_EQ(items("cmbarbitro", 1), (Strings{"A3", "D3", "E3", "F3"}));

    // A name typed into the combo, not picked from the list, is stored as it stands; row 12 is
    // semifinal referee 1.
    gestures.typeText(control("cmbarbitro", 12), "Mr X");
    EXPECT_EQ(t().semiFinal.referees[1].text(), "Mr X");
}

// ---- Placement by hand ----

TEST_F(FinalStageTest, AHeldPlayerIsPlacedOnceAndASlotEmptiedAfterTheQuestion) {
    // With a single group the finalists are A1 and A2. Row 14 is the final, stored in finalMatch.
    groupStage(TournamentId::Open, 1);
    show();
    // A click on a name box with nothing held does nothing.
    click("etcg1", 14);
    EXPECT_EQ(text("etcg1", 14), "") << "nothing held";
    // A double click on a list name holds it. The next click on a name box places it and spends
    // the hold.
    gestures.dblClickItem(control("lstElenco2"), 0);
    click("etcg1", 14);
    EXPECT_EQ(t().finalMatch.side1Name.text(), "A2");
    click("etcg2", 14);
    EXPECT_EQ(text("etcg2", 14), "") << "one hold serves one placement";
    // Queued for the deletion question asked by the double click below; Yes empties both the box
    // and the stored name.
    messages().nextAnswer(Answer::Yes);
    // The second click of a double click on a name box (the first came as a click).
    gestures.dblClick(control("etcg1", 14));
    EXPECT_EQ(takeMessages(), (Strings{"Sei sicuro di voler cancellare il giocatore?"}));
    EXPECT_EQ(text("etcg1", 14), "");
    EXPECT_EQ(t().finalMatch.side1Name.text(), "");
}

// ---- Back to the previous page ----

TEST_F(FinalStageTest, LeavingWithAnnulmentEmptiesTheResultsButKeepsThePairings) {
    // Eight groups give sixteen finalists and a full round of eight eighth-finals.
    groupStage(TournamentId::Open, 8);
    t().tournamentFormula = state::TournamentFormula::GroupsOf4;
    // The heat's window stands loaded behind the final stage, as it does after its next-stage command.
    st().loadingFlag = 1;
    forms().load("frmGironida4");
    st().loadingFlag = 0;
    show();
    // Each of the first eight list names is held, then placed in etcg1 rows 0–7. These rows are
    // side 1 of eighth-finals 1–8.
    for (int m = 1; m <= 8; ++m) {
        gestures.dblClickItem(control("lstElenco1"), m - 1);
        click("etcg1", m - 1);
    }
    // Side 1 winning row 0 moves A1 into quarter-final 1.
    result(0, "1", "0");
    EXPECT_EQ(t().quarterFinal.side1Names[1].text(), "A1");
    // Yes to the question on Command2 keeps the page open.
    messages().nextAnswer(Answer::Yes);
    click("Command2");
    ASSERT_TRUE(forms().isLoaded("frmOttavi"));
    // No leaves the page with annulment. It empties the eighth-final scores and the quarter-final
    // names it fed, but keeps the seats and the match count of 8.
    messages().nextAnswer(Answer::No);
    click("Command2");
    EXPECT_FALSE(forms().isLoaded("frmOttavi"));
    EXPECT_EQ(t().eighthFinal.side1Names[1].text(), "A1");
    EXPECT_EQ(t().eighthFinal.side1Scores[1].text(), "");
    EXPECT_EQ(t().quarterFinal.side1Names[1].text(), "");
    EXPECT_EQ(t().eighthFinalMatchCount, 8);
}

// Table-driven: for each final-stage page, formula and size x, the test places two players, leaves
// with annulment and reopens. It checks that only the seats set up from the page before come back.
TEST_F(FinalStageTest, AnAnnulledPageOpensAgainWithOnlyTheSeatsItsSetUpGives) {
    using F = state::TournamentFormula;
    struct Case {
        const char* page;
        TournamentId id;
        F formula;
        int x;
        const char* previous;
        // Only the case whose previous page is frm16esimi seats S1..S8 before the page opens.
        bool seatsKept; // the 8th finals come from the 16th-finals page
    };
    const Case cases[] = {
        {"frmOttavi", TournamentId::Open, F::GroupsOf3, 10, "frmGironida3", false},
        {"frmOttavi", TournamentId::Open, F::GroupsOf4, 16, "frmGironida4", false},
        {"frmOttavi", TournamentId::Open, F::GroupsOf5, 12, "frmGironida5", false},
        {"frmOttavi", TournamentId::Open, F::DirectElimination, 20, "frmElimin", false},
        {"frmOttaviVE", TournamentId::Veteran, F::DirectElimination, 20, "frmEliminVE", false},
        {"frmOttaviIV", TournamentId::Consolation, F::GroupsOf3, 10, "frmGironi3IV", false},
        {"frmOttaviIV", TournamentId::Consolation, F::DirectElimination, 20, "frmEliminIV", false},
        {"frmOttavi", TournamentId::Open, F::GroupsOf3, 24, "frm16esimi", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.x));
        auto& s = t(c.id);
        // Direct elimination has no groups, so the state is filled by hand: x finalists, x − 16
        // first-stage matches (20 gives 4), rounds of 8, 4 and 2, and sixteen qualified names
        // Q1..Q16.
        if (c.formula == F::DirectElimination) {
            s.tournamentFormula = c.formula;
            s.finalStagePlayerCount = c.x;
            s.firstStageMatchCount = c.x - 16;
            s.eighthFinalMatchCount = 8;
            s.quarterFinalMatchCount = 4;
            s.semiFinalMatchCount = 2;
            for (int i = 1; i <= 16; ++i)
                s.firstStageQualifiedNames[i] = "Q" + std::to_string(i);
        } else {
            // For group formulas x is the finalist count, so x/2 groups with two qualified each;
            // 10 gives 5 groups.
            groupStage(c.id, c.x / 2);
            s.tournamentFormula = c.formula;
        }
        // The page before stands loaded behind the final stage, as its next-stage command leaves it.
        st().loadingFlag = 1;
        forms().load(c.previous);
        st().loadingFlag = 0;
        // Both sides of all eight eighth-finals are seated before the page opens, so the reopened
        // page is expected to show them again.
        if (c.seatsKept)
            for (int m = 1; m <= 8; ++m)
                s.eighthFinal.side1Names[m] = s.eighthFinal.side2Names[m] = "S" + std::to_string(m);
        show(c.page);
        // The first list name is placed in row 0 and the second in row 8; the row 8 seat must
        // never survive the reopening.
        const std::string first = items("lstElenco1", -1, c.page).front();
        gestures.dblClickItem(control("lstElenco1", -1, c.page), 0);
        click("etcg1", 0, c.page);
        gestures.dblClickItem(control("lstElenco1", -1, c.page), 1);
        click("etcg1", 8, c.page);
        ASSERT_EQ(text("etcg1", 0, c.page), first);

        // No answers the leaving question with annulment, which closes the page.
        messages().nextAnswer(Answer::No);
        click("Command2", -1, c.page);
        ASSERT_FALSE(forms().isLoaded(c.page));
        EXPECT_EQ(s.eighthFinal.side1Names[1].text(), first) << "the annulment keeps the pairings";
        show(c.page);
        // Seats typed on the page come back only when the previous page had set them; otherwise
        // row 0 reopens empty, in the box and in the state.
        const std::string seat = c.seatsKept ? first : "";
        EXPECT_EQ(text("etcg1", 0, c.page), seat);
        EXPECT_EQ(s.eighthFinal.side1Names[1].text(), seat);
        EXPECT_EQ(text("etcg2", 1, c.page), c.seatsKept ? "S2" : "");
        EXPECT_EQ(text("etcg1", 8, c.page), "");
        forms().unload(c.page);
        forms().unload(c.previous);
    }
    // Each case leaves exactly one message, the leaving question.
    EXPECT_EQ(takeMessages().size(), std::size(cases));
}

// previousPage picks the page to go back to from the profile, the formula and the finalist count.
// Open with 24 finalists under GroupsOf4, or 40 under direct elimination, goes to frm16esimi
// instead of the first-stage page. The consolation cases with 40 still expect their own
// first-stage page.
TEST(FinalStagePreviousPage, FollowsTheFormulaAndTheFinalists) {
    using F = state::TournamentFormula;
    struct Case {
        const FinalStageProfile& profile;
        F formula;
        int x;
        const char* page;
    };
    const Case cases[] = {
        {openFinalStageProfile(), F::GroupsOf3, 16, "frmGironida3"},
        {openFinalStageProfile(), F::GroupsOf4, 12, "frmGironida4"},
        {openFinalStageProfile(), F::GroupsOf5, 9, "frmGironida5"},
        {openFinalStageProfile(), F::GroupsOf4, 24, "frm16esimi"},
        {openFinalStageProfile(), F::DirectElimination, 20, "frmElimin"},
        {openFinalStageProfile(), F::DirectElimination, 40, "frm16esimi"},
        {veteranFinalStageProfile(), F::GroupsOf3, 8, "frmGironida3VE"},
        {veteranFinalStageProfile(), F::GroupsOf3, 20, "frm16esimiVE"},
        {veteranFinalStageProfile(), F::DirectElimination, 12, "frmEliminVE"},
        {consolationFinalStageProfile(), F::GroupsOf3, 16, "frmGironi3IV"},
        {consolationFinalStageProfile(), F::GroupsOf4, 40, "frmGironi4IV"},
        {consolationFinalStageProfile(), F::DirectElimination, 40, "frmEliminIV"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(previousPage(c.profile, c.formula, c.x), c.page) << c.profile.name << " " << c.x;
}

// ---- Keyboard ----

TEST_F(FinalStageTest, TheFocusWalksTheVisibleRows) {
    // Six groups leave bracket rows 4–7 unused, so Down from row 3 lands on row 8 and Up from row
    // 8 goes back to 3.
    groupStage(TournamentId::Open, 6);
    show();
    auto key = [this](const char* box, int row, int code) { gestures.key(control(box, row), code); };
    key("txtr1", 3, forms::keys::Down);
    EXPECT_EQ(page().focused(), &control("txtr1", 8));
    key("txtr1", 8, forms::keys::Up);
    EXPECT_EQ(page().focused(), &control("txtr1", 3));
    // Up at row 0 stays put.
    key("txtr1", 0, forms::keys::Up);
    EXPECT_EQ(page().focused(), &control("txtr1", 0));
    key("txtr1", 13, forms::keys::Down);
    EXPECT_EQ(page().focused(), &control("txtr1", 14));

    // Enter after a decided score jumps to the next used row's first score box, here from row 3 to
    // row 8.
    result(3, "2", "1");
    key("txtr2", 3, forms::keys::Enter);
    EXPECT_EQ(page().focused(), &control("txtr1", 8));
    // "03" against "3" counts as a tie, so Enter goes to the sudden-death score box of the same
    // row instead of the next row.
    result(2, "03", "3");
    key("txtr2", 2, forms::keys::Enter);
    EXPECT_EQ(page().focused(), &control("txts1", 2));
    type("txts1", 2, "4");
    type("txts2", 2, "5");
    // After both tie-break scores, Enter reaches the S.D./R.S. options, Right moves between them,
    // and Enter on the option goes on to row 3.
    key("txts2", 2, forms::keys::Enter);
    EXPECT_EQ(page().focused(), &control("Option1", 2));
    key("Option1", 2, forms::keys::Right);
    EXPECT_EQ(page().focused(), &control("Option2", 2));
    key("Option2", 2, forms::keys::Enter);
    EXPECT_EQ(page().focused(), &control("txtr1", 3));

    // Letters, signs and spaces are dropped from typed scores: "a-1 " keeps only "1".
    gestures.typeText(control("txtr1", 9), "a-1 ");
    EXPECT_EQ(text("txtr1", 9), "1");
}

TEST_F(FinalStageTest, ScoreBoxesAndMarksExplainThemselves) {
    groupStage(TournamentId::Open, 8);
    show();
    // The status label etcStato on the frame carries the hint of the control under focus or hover.
    auto status = [this] { return forms().frame()->label("etcStato").caption(); };
    gestures.focus(control("txts1", 4));
    EXPECT_EQ(status(),
              "Insert the final score after the Sudden Death or after Row Shots. Indicate, after, in the "
              "right if S.D.(Sudden Death) or R.S.(Row Shots)");
    gestures.hover(control("Option2", 4));
    EXPECT_EQ(status(), "Press this option if the match is ended with Row Shots.");
    // Hovering the form itself empties the hint.
    gestures.hoverForm(page());
    EXPECT_EQ(status(), "");
    // After leaving and coming back to the box, one typed digit replaces "12" instead of adding to
    // it.
    type("txtr1", 4, "12");
    gestures.focus(control("txtr2", 4));
    gestures.focus(control("txtr1", 4));
    EXPECT_EQ(status(), "Insert the score of this match.");
    gestures.typeChar(control("txtr1", 4), '3');
    EXPECT_EQ(text("txtr1", 4), "3");
}

} // namespace
} // namespace korvel::knockout::testing

namespace korvel::knockout::testing {
namespace {

// ---- Consolation transfer ----

TEST_F(FinalStageTest, TheTransferAsksAboutTheBarrageLosersAndBuildsTheConsolationList) {
    // frmGen's Option13 is set before the transfer; this test then expects a GroupsOf3
    // consolation, where the next test, without it, expects direct elimination.
    forms().load("frmGen").option("Option13").setValue(true);
    groupStage(TournamentId::Open, 6);
    show();
    click("Command3");
    messages().nextAnswer(Answer::Yes);
    // Command10 first asks about the barrage losers. With the barrages still open it refuses,
    // leaving the choice at NotAsked and the consolation tournament empty.
    click("Command10");
    EXPECT_EQ(
        takeMessages(),
        (Strings{
            "The players that have lost the barrages take part to the consolation tournament?",
            "You have to insert all the results. It is not possible to go to the consolation tournament."}));
    EXPECT_EQ(st().barrageLosersChoice, state::BarrageLosersChoice::NotAsked);
    EXPECT_EQ(t(TournamentId::Consolation).playerCount, 0);

    for (int row = 0; row < 4; ++row)
        result(row, "1", "0");
    messages().nextAnswer(Answer::Yes);
    // With results in, the consolation gets ten players. This fits the six thirds plus the four
    // barrage losers, against the four thirds alone in the next test.
    click("Command10");
    // Drops the question from the queue so that only later messages are compared.
    takeMessages();
    auto& consolation = t(TournamentId::Consolation);
    ASSERT_EQ(consolation.playerCount, 10);
    EXPECT_EQ(consolation.rankedNames[3].text(), "C2");
    EXPECT_EQ(consolation.tournamentFormula, state::TournamentFormula::GroupsOf3);
    EXPECT_EQ(st().barrageLosersChoice, state::BarrageLosersChoice::NotAsked);
    EXPECT_TRUE(forms().isLoaded("frmGironi3IV"));
    EXPECT_GT(consolation.currentWindow, 0);

    // A second transfer while the consolation is open is refused.
    show();
    click("Command10");
    EXPECT_EQ(takeMessages(),
              (Strings{"A consolation tournament is already open. Close it before to open another."}));
}

// Four groups with No to the question give four players, the thirds A3..D3.
TEST_F(FinalStageTest, WithoutTheBarrageLosersTheThirdsAloneGoToADirectElimination) {
    groupStage(TournamentId::Open, 4);
    show();
    messages().nextAnswer(Answer::No);
    click("Command10");
    takeMessages();
    auto& consolation = t(TournamentId::Consolation);
    EXPECT_EQ(consolation.playerCount, 4);
    EXPECT_EQ(consolation.rankedNames[4].text(), "D3");
    // frmGen's consolation option starts on "with direct elimination".
    EXPECT_EQ(consolation.tournamentFormula, state::TournamentFormula::DirectElimination);
}

} // namespace
} // namespace korvel::knockout::testing
