/*
 * Drives the groups-of-4 windows' next-stage button and their qualification options against a
 * tournament state that the fixture fills directly. Each test enters a field, shows a window,
 * seeds or clears group scores, clicks, and then checks several results. These are the queued
 * messages, the active window, where focus lands, and the counts written to the state such as
 * finalStagePlayerCount and qualifiedPerGroup. A refused step is checked by a finalist count left
 * at zero or by a page that never loads. Windows and pages loaded inside a loop are unloaded at
 * the end of each pass, so the next show builds them fresh.
 */
#include "groups4_window_fixture.h"

#include "groups/heat_state.h"

namespace korvel::groups4::testing {
namespace {

using state::FinalStageDefinition;

// Expected text of the refusal shown when any group score is blank. It is compared verbatim, so it
// must match the program's message character for character.
const std::string kMissing = "I am sorry, but you have to insert oll the results of the preliminary heat "
                             "before to go to the final stage.";

// Adds two helpers to the groups-of-4 fixture: one completes the heat in the state, the other
// presses the next-stage button of a given window.
struct Groups4StageTest : Groups4WindowTest {
    // Every match of every group of a tournament given a result, straight into the state.
    void fillEveryResult(TournamentId id = TournamentId::Open) {
        auto& t = tour(id);
        const groups::Composition c = groups::compositionOf(t);
        for (int g = 1; g <= t.groupCount; ++g) {
            // A group of 4 plays six matches, one for each pair of four players; any other size is
            // given three.
            const int matches = groups::groupSize(c, g) == 4 ? 6 : 3;
            for (int m = 1; m <= matches; ++m) {
                // Side scores are keyed 10*match+side. For match 3 this writes key 31 = "2" and
                // key 32 = "1", so every match ends 2-1 with side 1 winning.
                t.groupScores(10 * m + 1, g) = "2";
                t.groupScores(10 * m + 2, g) = "1";
            }
        }
    }
    // Command3 moves on to the final stage. The window name lets the Veteran and Consolation
    // windows reuse the helper.
    void nextStage(const std::string& window = "frmGironida4") {
        gestures.click(control("Command3", window));
    }
};

TEST_F(Groups4StageTest, AMissingResultInAGroupOf4IsShownWithTheFocusOnItsMatch) {
    // 28 Open players, not under the guidelines. Groups 5 and 6 each lose one side-2 score, and
    // the lower-numbered group 5 is the one reported.
    enter(TournamentId::Open, 28, false);
    show();
    fillEveryResult();
    tour().groupScores(22, 5) = "";
    tour().groupScores(12, 6) = "";
    nextStage();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{kMissing});
    EXPECT_EQ(text("etcnumerogirone"), "5");
    // Focus goes to the side-1 box of match 2 (txtr21), not to the blank side-2 box (key 22) that
    // caused the refusal.
    EXPECT_EQ(forms().form("frmGironida4").focused(), &control("txtr21"));
    EXPECT_EQ(tour().finalStagePlayerCount, 0);
}

TEST_F(Groups4StageTest, AMissingResultInAGroupOf3IsShownInTheGroupsOf3Window) {
    // 13 players under the guidelines, with group 2 a group of 3. The blank side-1 score of match
    // 3 (key 31) therefore sends the director to the groups-of-3 window.
    enter(TournamentId::Open, 13, true);
    show();
    fillEveryResult();
    tour().groupScores(31, 2) = "";
    nextStage();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{kMissing});
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida3");
    EXPECT_EQ(text("etcnumerogirone", "frmGironida3"), "2");
    EXPECT_EQ(forms().form("frmGironida3").focused(), &control("txtr31", "frmGironida3"));
    // The groups-of-4 window keeps its own page, group 4, while the other window shows group 2.
    EXPECT_EQ(text("etcnumerogirone"), "4");
}

TEST_F(Groups4StageTest, AnEmptyQualifierSlotNamesItsGroupAndShowsIt) {
    enter(TournamentId::Open, 13, true);
    // Manual creation leaves the groups unfilled, so the very first qualifier slot is empty before
    // any score matters.
    tour().manualGroupsFlag = 1;
    show();
    nextStage();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{groups::emptyQualifierSlotMessage(1, 1)});
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida3") << "group 1 is a group of 3";
    EXPECT_EQ(text("etcnumerogirone", "frmGironida3"), "1");
}

TEST_F(Groups4StageTest, FinalistsGoToThePageOfTheirNumber) {
    struct Case {
        TournamentId id;
        const char* window;
        int players;
        bool fistf;
        int finalists;
        const char* page;
    };
    // Each row gives the field, whether the guidelines apply, the finalists expected and the page
    // they open. For example, 8 Open players give 4 finalists on frmOttavi, and 129 give 33 on
    // frm32esimi.
    const Case cases[] = {
        {TournamentId::Open, "frmGironida4", 8, false, 4, "frmOttavi"},
        {TournamentId::Open, "frmGironida4", 36, true, 18, "frm16esimi"},
        {TournamentId::Open, "frmGironida4", 129, false, 33, "frm32esimi"},
        {TournamentId::Veteran, "frmGironida4VE", 33, true, 18, "frm16esimiVE"},
        {TournamentId::Consolation, "frmGironi4IV", 27, false, 14, "frmOttaviIV"},
    };
    for (const Case& c : cases) {
        // Labels failures with window and player count, since one test body runs every case.
        SCOPED_TRACE(c.window + std::string(" ") + std::to_string(c.players));
        enter(c.id, c.players, c.fistf);
        show(c.window);
        // Drops messages raised while the window opened so they don't carry into later checks.
        takeMessages();
        fillEveryResult(c.id);
        nextStage(c.window);
        EXPECT_EQ(tour(c.id).finalStagePlayerCount, c.finalists);
        EXPECT_TRUE(forms().isLoaded(c.page));
        // Unloads both forms so the next case's show builds them anew.
        forms().unload(c.page);
        forms().unload(c.window);
    }
}

TEST_F(Groups4StageTest, TheConsolationRefusesMoreThan16Finalists) {
    // With 64 Consolation players, two qualifiers per group would give more than 16 finalists.
    enter(TournamentId::Consolation, 64, false);
    show("frmGironi4IV");
    takeMessages();
    fillEveryResult(TournamentId::Consolation);
    // Option2 is two qualifiers per group, Option1 one per group.
    gestures.click(control("Option2", "frmGironi4IV"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Two players for group will qualify."});
    nextStage("frmGironi4IV");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Troppi qualificati. Indicare l'opzione di "
                                                       "qualificazione solo del primo classificato."});
    EXPECT_FALSE(forms().isLoaded("frmOttaviIV"));
    gestures.click(control("Option1", "frmGironi4IV"));
    nextStage("frmGironi4IV");
    // One per group gives exactly 16, which the Consolation accepts and seats on frmOttaviIV.
    EXPECT_EQ(tour(TournamentId::Consolation).finalStagePlayerCount, 16);
    EXPECT_EQ(forms().activeChild()->name(), "frmOttaviIV");
}

TEST_F(Groups4StageTest, QualificationOptions) {
    // The guidelines seat two of every group: the Consolation window refuses one as the Open one does.
    for (auto [id, window] : {std::pair{TournamentId::Open, "frmGironida4"},
                              std::pair{TournamentId::Consolation, "frmGironi4IV"}}) {
        // 16 players under the guidelines in each window.
        enter(id, 16, true);
        show(window);
        gestures.click(control("Option1", window));
        EXPECT_EQ(takeMessages(),
                  (std::vector<std::string>{"FISTF Guidelines establish two classified for group.",
                                            "Two players for group will qualify."}))
            << window;
        EXPECT_EQ(tour(id).qualifiedPerGroup, 2);
    }
    // Unloads the Open window before showing it again for a different field.
    forms().unload("frmGironida4");
    // 129 players is above the 128 limit the message quotes for two qualifiers with groups of 3.
    enter(TournamentId::Open, 129, false);
    show();
    takeMessages();
    gestures.click(control("Option2"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"With groups of 3 it's not possible two qualified per "
                                        "group if the number of competitors is more than 128.",
                                        "Only the first classified will qualify."}));
    EXPECT_EQ(tour().qualifiedPerGroup, 1);
}

TEST_F(Groups4StageTest, DroppingAUserDefinitionAlsoSetsTheNumberOfQualified) {
    enter(TournamentId::Open, 16, false);
    show();
    tour().finalStageDefinition = FinalStageDefinition::UserDefined; // saved in the predefinition window
    // With a user definition in place, choosing one qualifier both sets the count and resets the
    // definition to None. The warning follows the count message.
    gestures.click(control("Option1"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{
                  "Only the first classified will qualify.",
                  "You had defined the matches of Final Stage. If you modify number of qualified "
                  "you have also to change the final stage."}));
    EXPECT_EQ(tour().finalStageDefinition, FinalStageDefinition::None);
    EXPECT_EQ(tour().qualifiedPerGroup, 1);
}

TEST_F(Groups4StageTest, PredefinitionAndGameTurnsOfAGroupsOf3Tournament) {
    // 21 players exceeds the 20-player threshold quoted by the game-turns button Command8.
    enter(TournamentId::Open, 21, false);
    show();
    gestures.click(control("Command8"));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"Be patient for this option when the player are more than 20."});
    tour().tournamentFormula = state::TournamentFormula::GroupsOf3; // a mixed heat of the groups-of-3 window
    // Once the formula is groups of 3, both Command4 and Command8 point the director to the
    // groups-of-3 window instead.
    gestures.click(control("Command4"));
    gestures.click(control("Command8"));
    EXPECT_EQ(
        takeMessages(),
        (std::vector<std::string>{
            "This is a tournament with groups of 3. Press this button in the windowe of groups of 3.",
            "This is a tournament with groups of 3. Watch the window of game turn with the button in the "
            "page of groups of 3."}));
}

} // namespace
} // namespace korvel::groups4::testing
