/*
 * Tests of the final-stage predefinition window frmDefinizione, opened for the open tournament
 * with showFinalStagePredefinition. DefinitionWindowTest extends FinalStageTest with helpers. open
 * shows the window in an event scope and returns it. box addresses a text box by round, match and
 * column 1–4, two columns per side. row joins a match's four boxes with "|". typeIn and fillRow
 * type through gestures, so each box's filter and checks run as they would for a user. Command1
 * saves, Command2 cancels and Command3 prints. The tests check sizing on load, the judging of
 * typed and stored values, keys and hints, and what each command leaves in the tournament state.
 */
#include "final_stage_fixture.h"

#include "knockout/pages/final_stage_definition_window.h"

namespace korvel::knockout::testing {
namespace {

using L = Level;

struct DefinitionWindowTest : FinalStageTest {
    // The show must succeed. The window is then looked up by name, so a second open returns the
    // same form.
    FinalStageDefinitionWindow& open() {
        forms::Application::EventScope scope(forms());
        EXPECT_TRUE(showFinalStagePredefinition(program.context(), TournamentId::Open));
        return window();
    }
    FinalStageDefinitionWindow& window() {
        return forms().formAs<FinalStageDefinitionWindow>("frmDefinizione");
    }
    forms::TextBox& box(Level level, int match, int column) { return window().box(level, match, column); }
    // Empty boxes show as nothing between the bars, e.g. " 15|1||".
    std::string row(Level level, int match) {
        std::string text;
        for (int c = 1; c <= 4; ++c)
            text += (c > 1 ? "|" : "") + box(level, match, c).text();
        return text;
    }
    void typeIn(Level level, int match, int column, const std::string& text) {
        gestures.typeText(box(level, match, column), text);
    }
    void fillRow(Level level, int match, const std::string& g1, const std::string& p1, const std::string& g2,
                 const std::string& p2) {
        typeIn(level, match, 1, g1);
        typeIn(level, match, 2, p1);
        typeIn(level, match, 3, g2);
        typeIn(level, match, 4, p2);
    }
    void press(const std::string& button) { gestures.click(window().button(button)); }
};

TEST_F(DefinitionWindowTest, LoadSizesTheRoundsAndProposesTheCrossedGroups) {
    // 17 groups × 2 give 34 finalists, so the counts preset below are overwritten: 34 − 32 = 2
    // thirty-second finals, then 16, 8, 4, 2.
    groupStage(TournamentId::Open, 17);
    t().finalStagePlayerCount = 5; // left from elsewhere: the window sizes from the groups
    t().eighthFinalMatchCount = 3;
    FinalStageDefinitionWindow& w = open();
    EXPECT_EQ(w.caption(), "Preventive definition of Final Stage Open Tournament");
    EXPECT_EQ(w.label("etc1").caption().substr(0, 52),
              "Every match is defined with four squares, two for ea");
    EXPECT_NE(w.label("etc1").caption().find("indicate S 1. If the match is in Quarter"), std::string::npos);
    EXPECT_EQ(t().finalStagePlayerCount, 34);
    EXPECT_EQ(t().thirtySecondFinalMatchCount, 2);
    EXPECT_EQ(t().sixteenthFinalMatchCount, 16);
    EXPECT_EQ(t().eighthFinalMatchCount, 8);
    EXPECT_EQ(t().quarterFinalMatchCount, 4);
    EXPECT_EQ(t().semiFinalMatchCount, 2);
    // Proposed group numbers carry a leading space. The two thirty-second finals cross groups 16
    // and 17, and only their boxes are enabled.
    EXPECT_EQ(row(L::ThirtySecondFinal, 1), " 16|1| 17|2");
    EXPECT_EQ(row(L::ThirtySecondFinal, 2), " 17|1| 16|2");
    EXPECT_TRUE(box(L::ThirtySecondFinal, 2, 4).enabled());
    EXPECT_FALSE(box(L::ThirtySecondFinal, 3, 1).enabled());
    EXPECT_FALSE(box(L::ThirtySecondFinal, 32, 4).enabled());
    EXPECT_EQ(row(L::SixteenthFinal, 14), " 14|1| 13|2");
    // Sixteenth-finals 15 and 16 each keep one side blank, left for the two thirty-second winners.
    EXPECT_EQ(row(L::SixteenthFinal, 15), " 15|1||");
    EXPECT_EQ(row(L::SixteenthFinal, 16), "|| 15|2");
    // "S" with a number points at a sixteenth-final and "Q" at a quarter-final.
    EXPECT_EQ(row(L::EighthFinal, 8), "S| 15|S| 16");
    EXPECT_EQ(row(L::SemiFinal, 2), "Q| 3|Q| 4");
    EXPECT_EQ(w.label("Label32").caption(), "32th Finals");
    EXPECT_EQ(w.label("etcnum16", 15).caption(), "16");
    EXPECT_TRUE(takeMessages().empty());
    // Nothing is stored until Save.
    EXPECT_EQ(t().thirtySecondFinal.side1SourceGroups[1].text(), "");
    EXPECT_EQ(t().finalStageDefinition, FinalStageDefinition::None);
}

TEST_F(DefinitionWindowTest, FewFinalistsDisableEveryRoundAndOneQualifiedLeavesTheBoxesEmpty) {
    // Two finalists leave only the final, so every defined round is disabled and the preset
    // semifinal count is reset to 0.
    groupStage(TournamentId::Open, 2, 1);
    t().semiFinalMatchCount = 2;
    open();
    for (Level level : kDefinedLevels)
        EXPECT_FALSE(box(level, 1, 1).enabled());
    EXPECT_EQ(t().semiFinalMatchCount, 0);
    forms().unload("frmDefinizione");

    // 20 finalists give 20 − 16 = 4 sixteenth-finals. With one qualified per group nothing is
    // proposed, so all boxes stay empty.
    groupStage(TournamentId::Open, 20, 1);
    open();
    EXPECT_EQ(t().sixteenthFinalMatchCount, 4);
    EXPECT_TRUE(box(L::SixteenthFinal, 4, 4).enabled());
    EXPECT_FALSE(box(L::SixteenthFinal, 5, 1).enabled());
    EXPECT_EQ(row(L::SixteenthFinal, 1), "|||");
    EXPECT_EQ(row(L::SemiFinal, 2), "|||");
}

TEST_F(DefinitionWindowTest, TheFistfTablesAreShownAndNeitherSaveNorCancelChangesThem) {
    // define(table, match, group1, place1, group2, place2) stores a table directly.
    // FistfGuidelines tables are shown, but a typed change is not stored.
    groupStage(TournamentId::Open, 3, 2, FinalStageDefinition::FistfGuidelines);
    define(t().quarterFinal, 1, 2, 1, 3, 2);
    define(t().quarterFinal, 2, 3, 1, 2, 2);
    define(t().semiFinal, 1, 1, 1, "Q", 1);
    define(t().semiFinal, 2, "Q", 2, 1, 2);
    open();
    EXPECT_EQ(row(L::QuarterFinal, 1), "2|1|3|2");
    EXPECT_EQ(row(L::SemiFinal, 2), "Q|2|1|2");
    typeIn(L::QuarterFinal, 1, 1, "1");
    // Save only reminds, under the title "ATTENTION", closes, and leaves the stored group 2.
    press("Command1");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{std::string(kFistfSaveReminder)});
    EXPECT_EQ(messages().shown.back().request.title, "ATTENTION");
    EXPECT_FALSE(forms().isLoaded("frmDefinizione"));
    EXPECT_EQ(t().quarterFinal.side1SourceGroups[1], 2);
    EXPECT_EQ(t().finalStageDefinition, FinalStageDefinition::FistfGuidelines);

    open();
    // Cancel is refused without a title and closes, and the stored "Q" stays.
    press("Command2");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{std::string(kFistfCancelRefusal)});
    EXPECT_EQ(messages().shown.back().request.title, "");
    EXPECT_FALSE(forms().isLoaded("frmDefinizione"));
    EXPECT_EQ(t().semiFinal.side1SourceGroups[2], std::string("Q"));
}

TEST_F(DefinitionWindowTest, AStoredValueThatFailsItsCheckIsRefusedOnLoad) {
    groupStage(TournamentId::Open, 3, 2, FinalStageDefinition::UserDefined);
    // With three groups, 9 is too high and the box is emptied. The place 2 beside the empty group
    // is then judged as an eighth-final number, and with six finalists there are none, so it is
    // emptied too. Place 0 in quarter-final 2 is too low.
    define(t().quarterFinal, 1, 2, 1, 9, 2);
    define(t().quarterFinal, 2, 3, 0, 2, 2);
    define(t().semiFinal, 1, 1, 1, "Q", 1);
    define(t().semiFinal, 2, "Q", 2, 1, 2);
    open();
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"The number of group is too high.",
                                        "The number is more high than the match's number of 8th.",
                                        "The position in the group is too low."}));
    EXPECT_EQ(row(L::QuarterFinal, 1), "2|1||");
    EXPECT_EQ(row(L::QuarterFinal, 2), "3||2|2");
}

TEST_F(DefinitionWindowTest, TypingIsFilteredAndJudged) {
    // 20 finalists: four sixteenth-finals and no thirty-second finals.
    groupStage(TournamentId::Open, 10); // Q = 20: no 32nd finals
    open();
    // "t" would point at a thirty-second final; it is refused and the box emptied.
    typeIn(L::SixteenthFinal, 1, 1, "t");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"In this tournament there aren't the 32th."});
    EXPECT_EQ(box(L::SixteenthFinal, 1, 1).text(), "");
    // The place beside an empty group is judged as a thirty-second-final number, of which there
    // are none.
    typeIn(L::SixteenthFinal, 1, 2, "2");
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"The number is more high than the match's number of 32th."});
    // Only accepted characters stay, uppercased: "x -s" keeps "S".
    typeIn(L::EighthFinal, 1, 1, "x -s");
    EXPECT_EQ(box(L::EighthFinal, 1, 1).text(), "S");
    // 11 exceeds the 10 groups.
    typeIn(L::EighthFinal, 1, 1, "11");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The number of group is too high."});
    typeIn(L::EighthFinal, 1, 1, "7");
    typeIn(L::EighthFinal, 1, 2, "3");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Only two player for group go to the final stage."});
    typeIn(L::EighthFinal, 1, 2, "0");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The position in the group is too low."});
    // Group 0 is refused and the box emptied.
    typeIn(L::QuarterFinal, 1, 1, "0");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The number of group is too low."});
    EXPECT_EQ(box(L::QuarterFinal, 1, 1).text(), "");
    // A letter of another round cannot be typed.
    typeIn(L::QuarterFinal, 1, 3, "SQo");
    // "o" is kept as "O" while "S" and "Q" are dropped, with no message.
    EXPECT_EQ(box(L::QuarterFinal, 1, 3).text(), "O");
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(DefinitionWindowTest, FocusHintsAndKeys) {
    groupStage(TournamentId::Open, 17);
    open();
    // Thirty-second final 2 is the last enabled box of its round.
    forms::TextBox& last32 = box(L::ThirtySecondFinal, 2, 4);
    gestures.focus(last32);
    EXPECT_EQ(forms().frame()->label("etcStato").caption(),
              "Insert the position of the player in the group of the preliminary heat.");
    // Focus selects the box's text; one character is selected here.
    EXPECT_EQ(last32.selLength(), 1);
    // Enter on a round's last enabled box goes to the first box of the next round, and shows that
    // box's hint.
    gestures.key(last32, forms::keys::Enter);
    EXPECT_EQ(window().focused(), &box(L::SixteenthFinal, 1, 1));
    EXPECT_EQ(
        forms().frame()->label("etcStato").caption(),
        "Insert the name of group from which the player comes, or insert T if the player come from 32th.");
    gestures.key(box(L::SixteenthFinal, 1, 1), forms::keys::Enter);
    EXPECT_EQ(window().focused(), &box(L::SixteenthFinal, 1, 2));
    // Up from match 1 and Down from match 16 stay put; Down elsewhere moves to the same column of
    // the next match.
    gestures.key(box(L::SixteenthFinal, 1, 2), forms::keys::Up);
    EXPECT_EQ(window().focused(), &box(L::SixteenthFinal, 1, 2));
    gestures.key(box(L::SixteenthFinal, 1, 2), forms::keys::Down);
    EXPECT_EQ(window().focused(), &box(L::SixteenthFinal, 2, 2));
    gestures.focus(box(L::SixteenthFinal, 16, 4));
    gestures.key(box(L::SixteenthFinal, 16, 4), forms::keys::Down);
    EXPECT_EQ(window().focused(), &box(L::SixteenthFinal, 16, 4));
    gestures.key(box(L::SixteenthFinal, 16, 4), forms::keys::Enter);
    EXPECT_EQ(window().focused(), &box(L::EighthFinal, 1, 1));
    // Semifinal 2, column 4, is the last box, so Enter stays there.
    gestures.focus(box(L::SemiFinal, 2, 4));
    gestures.key(box(L::SemiFinal, 2, 4), forms::keys::Enter);
    EXPECT_EQ(window().focused(), &box(L::SemiFinal, 2, 4));
    gestures.hover(window().button("Command3"));
    EXPECT_EQ(forms().frame()->label("etcStato").caption(), "Print the definition of the final stage.");
}

TEST_F(DefinitionWindowTest, SaveRefusesAGapAndStoresTheBoxesAsTheyStand) {
    // Three groups: quarter-finals are proposed, but the semifinal sides left for quarter-final
    // winners are blank. Save names the incomplete round, keeps the window open and stores
    // nothing.
    groupStage(TournamentId::Open, 3); // quarter-finals 2, semifinals 2
    open();
    press("Command1");
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"Non tutte le partite delle Semifinali sono state definite."});
    EXPECT_TRUE(forms().isLoaded("frmDefinizione"));
    EXPECT_EQ(t().finalStageDefinition, FinalStageDefinition::None);
    EXPECT_EQ(t().quarterFinal.side1SourceGroups[1].text(), "");

    // Lowercase "q" is stored as "Q".
    typeIn(L::SemiFinal, 1, 3, "q");
    typeIn(L::SemiFinal, 1, 4, "2");
    typeIn(L::SemiFinal, 2, 1, "Q");
    typeIn(L::SemiFinal, 2, 2, "1");
    press("Command1");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_FALSE(forms().isLoaded("frmDefinizione"));
    EXPECT_EQ(t().finalStageDefinition, FinalStageDefinition::UserDefined);
    // Boxes are stored as they stand, the proposed leading space included.
    EXPECT_EQ(t().quarterFinal.side1SourceGroups[1], std::string(" 2"));
    EXPECT_EQ(t().semiFinal.side2SourceGroups[1], std::string("Q"));
    EXPECT_EQ(t().semiFinal.side1SourcePositions[2], std::string("1"));

    // Reopened, the window shows what was saved.
    open();
    // Semifinal 1's side 1 keeps its proposed " 1|1".
    EXPECT_EQ(row(L::SemiFinal, 1), " 1|1|Q|2");
}

TEST_F(DefinitionWindowTest, SaveJudgesAgainANumberWhoseSourceChangedAfterIt) {
    // Four groups, eight finalists: four quarter-finals and two semifinals.
    groupStage(TournamentId::Open, 4); // every round proposed in full
    open();
    // Place 4 beside "Q" means quarter-final 4 and passes. Typing group 1 into column 1 afterwards
    // does not judge column 2 again.
    typeIn(L::SemiFinal, 1, 2, "4"); // the fourth quarter-final: fine beside "Q"
    typeIn(L::SemiFinal, 1, 1, "1"); // now a group, whose place 4 does not exist
    EXPECT_TRUE(takeMessages().empty());
    // Save judges every box again: place 4 of a group is refused, the box is emptied and focused,
    // and nothing is stored.
    press("Command1");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Only two player for group go to the final stage."});
    EXPECT_EQ(box(L::SemiFinal, 1, 2).text(), "");
    EXPECT_EQ(window().focused(), &box(L::SemiFinal, 1, 2));
    EXPECT_EQ(t().finalStageDefinition, FinalStageDefinition::None);
    EXPECT_EQ(t().quarterFinal.side1SourceGroups[1].text(), "");
    typeIn(L::SemiFinal, 1, 2, "2");
    press("Command1");
    EXPECT_EQ(t().finalStageDefinition, FinalStageDefinition::UserDefined);
    EXPECT_EQ(t().semiFinal.side1SourceGroups[1], std::string("1"));
}

TEST_F(DefinitionWindowTest, CancelAsksWhenADefinitionIsStoredAndEmptiesTheTables) {
    // Two groups give only the semifinals and the final, so two defined semifinals are a full
    // definition.
    groupStage(TournamentId::Open, 2, 2, FinalStageDefinition::UserDefined);
    define(t().semiFinal, 1, 1, 1, 2, 2);
    define(t().semiFinal, 2, 2, 1, 1, 2);
    open();
    // No keeps the window and the stored tables.
    messages().nextAnswer(forms::Answer::No);
    press("Command2");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{std::string(kCancelQuestion)});
    EXPECT_EQ(messages().shown.back().request.title, std::string(kCancelTitle));
    EXPECT_TRUE(forms().isLoaded("frmDefinizione"));
    EXPECT_EQ(t().semiFinal.side1SourceGroups[1], 1);
    // Yes closes, resets the definition to None and empties the stored tables.
    messages().nextAnswer(forms::Answer::Yes);
    press("Command2");
    takeMessages();
    EXPECT_FALSE(forms().isLoaded("frmDefinizione"));
    EXPECT_EQ(t().finalStageDefinition, FinalStageDefinition::None);
    EXPECT_EQ(t().semiFinal.side1SourceGroups[1].text(), "");

    // With nothing defined there is no question.
    open();
    press("Command2");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_FALSE(forms().isLoaded("frmDefinizione"));
}

TEST_F(DefinitionWindowTest, ReopeningWhileOpenKeepsTheBoxesAndOnlyTheOpenTournamentHasTheWindow) {
    groupStage(TournamentId::Open, 4);
    open();
    typeIn(L::SemiFinal, 1, 1, "4");
    // A second open while the window is up keeps what was typed. The veteran tournament gets no
    // window.
    open();
    EXPECT_EQ(box(L::SemiFinal, 1, 1).text(), "4");
    EXPECT_EQ(st().activeTournament, TournamentId::Open);
    EXPECT_FALSE(showFinalStagePredefinition(program.context(), TournamentId::Veteran));
}

TEST_F(DefinitionWindowTest, PrintingPrintsTheBoxesAsTheyStandAndStoresNothing) {
    // Printing uses the boxes as they stand, even over stored FistfGuidelines tables.
    groupStage(TournamentId::Open, 3, 2, FinalStageDefinition::FistfGuidelines);
    define(t().quarterFinal, 1, 2, 1, 3, 2);
    open();
    typeIn(L::QuarterFinal, 1, 1, "1");
    typeIn(L::QuarterFinal, 2, 3, "2");
    typeIn(L::QuarterFinal, 2, 4, "2");
    press("Command3");
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_EQ(printer().jobs.size(), 1u);
    std::vector<std::string> sources;
    // x 750 and 3550 are the two source columns. The typed group 1 prints "1 - 1" while the stored
    // group stays 2. Quarter-final 2's unchanged side 1 and the four semifinal sides print empty.
    for (const auto& item : printer().jobs[0].pages[0].items)
        if (item.x == 750 || item.x == 3550) sources.push_back(item.text);
    EXPECT_EQ(sources,
              (std::vector<std::string>{"1 - 1", "3 - 2", " - ", "2 - 2", " - ", " - ", " - ", " - "}));
    EXPECT_EQ(t().quarterFinal.side1SourceGroups[1], 2);
    EXPECT_TRUE(t().quarterFinal.side2SourcePositions[2].isEmpty());
    EXPECT_EQ(t().finalStageDefinition, FinalStageDefinition::FistfGuidelines);
    EXPECT_TRUE(forms().isLoaded("frmDefinizione"));

    // A failed job keeps the window open and reports under "ATTENTION".
    printer().failNextJob = true;
    press("Command3");
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"The printer did not print the definition of the final stage."});
    EXPECT_EQ(messages().shown.back().request.title, "ATTENTION");
}

TEST_F(DefinitionWindowTest, ASavedDefinitionSeatsTheFinalStage) {
    // Three groups: two quarter-finals and two semifinals, filled by hand and then seated on
    // frmOttavi.
    groupStage(TournamentId::Open, 3);
    open();
    fillRow(L::QuarterFinal, 1, "3", "1", "1", "2");
    fillRow(L::QuarterFinal, 2, "2", "1", "3", "2");
    fillRow(L::SemiFinal, 1, "1", "1", "Q", "2");
    fillRow(L::SemiFinal, 2, "Q", "1", "2", "2");
    press("Command1");
    EXPECT_TRUE(takeMessages().empty());
    show("frmOttavi");
    // bracketRow turns a round and match into the page's row. Groups 3, 1, 2 and 3 give C1, A2, B1
    // and C2.
    EXPECT_EQ(text("etcg1", bracketRow(L::QuarterFinal, 1)), "C1");
    EXPECT_EQ(text("etcg2", bracketRow(L::QuarterFinal, 1)), "A2");
    EXPECT_EQ(text("etcg1", bracketRow(L::QuarterFinal, 2)), "B1");
    EXPECT_EQ(text("etcg2", bracketRow(L::QuarterFinal, 2)), "C2");
    // The others enter once the quarter-finals are decided.
    result(bracketRow(L::QuarterFinal, 2), "3", "1");
    EXPECT_EQ(text("etcg2", bracketRow(L::SemiFinal, 1)), "");
    // Once A2 wins quarter-final 1, both "Q" slots fill: Q 2 → B1 and Q 1 → A2. The group seats A1
    // and B2 appear at the same time.
    result(bracketRow(L::QuarterFinal, 1), "0", "2");
    EXPECT_EQ(text("etcg2", bracketRow(L::SemiFinal, 1)), "B1");
    EXPECT_EQ(text("etcg1", bracketRow(L::SemiFinal, 2)), "A2");
    EXPECT_EQ(text("etcg1", bracketRow(L::SemiFinal, 1)), "A1");
    EXPECT_EQ(text("etcg2", bracketRow(L::SemiFinal, 2)), "B2");
}

TEST_F(DefinitionWindowTest, ASavedDefinitionSeatsThe32ndFinalsPage) {
    // 19 groups give 38 finalists: 38 − 32 = 6 thirty-second finals and 16 sixteenth-finals.
    groupStage(TournamentId::Open, 19); // 32nd finals 6, 16th finals 16
    open();
    // "T" with a number points at a thirty-second-final winner; the last four sixteenth-finals
    // take all six of them.
    typeIn(L::SixteenthFinal, 13, 3, "T");
    typeIn(L::SixteenthFinal, 13, 4, "1");
    typeIn(L::SixteenthFinal, 14, 1, "T");
    typeIn(L::SixteenthFinal, 14, 2, "2");
    fillRow(L::SixteenthFinal, 15, "T", "3", "T", "4");
    fillRow(L::SixteenthFinal, 16, "T", "5", "T", "6");
    press("Command1");
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_EQ(t().finalStageDefinition, FinalStageDefinition::UserDefined);
    {
        forms::Application::EventScope scope(forms());
        forms().show("frm32esimi");
    }
    const forms::Form& page = forms().form("frm32esimi");
    // player(group, place) gives the expected name. Match 1 crosses groups 14 and 15 and match 6
    // crosses groups 19 and 18, as the window proposed them.
    EXPECT_EQ(page.label("etcg1", 0).caption(), player(14, 1));
    EXPECT_EQ(page.label("etcg2", 0).caption(), player(15, 2));
    EXPECT_EQ(page.label("etcg1", 5).caption(), player(19, 1));
    EXPECT_EQ(page.label("etcg2", 5).caption(), player(18, 2));
}

} // namespace
} // namespace korvel::knockout::testing
