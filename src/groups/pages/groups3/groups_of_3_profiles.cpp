/*
 * Defines the Open, Veteran and Consolation profiles for the shared groups-of-3 window and
 * registers that window once per tournament. Each getter builds its profile in a lambda on the
 * first call and returns the same function-local static afterwards, so the reference stays valid
 * for the program's life. A profile holds everything GroupsOf3Window reads to tell the tournaments
 * apart, from names and captions to layout shift, tab order and the stage windows it hands over
 * to.
 */
#include "groups/pages/groups3/groups_of_3_window.h"

#include "app/twin_windows.h"

namespace korvel::groups3 {

using state::StageWindow;
using state::TournamentId;
using state::TournamentKind;

const Groups3Profile& openGroups3Profile() {
    static const Groups3Profile profile = [] {
        Groups3Profile p;
        p.name = app::kOpenWindows.groupsOf3;
        p.caption = "Preliminary heat with groups of 3 players Open Tournament";
        p.activation = {TournamentId::Open, true, TournamentKind::GroupsOf3,
                        state::code(StageWindow::GroupsOf3), false};
        p.heat = groups::openHeat;
        p.bandHeadings = {"Player first band (Seeds)", "Player second band", "Player third band"};
        p.gameTurnsCaption = "Management game turns";
        p.reportTitles = printouts::openGroupsOf3TurnTitles();
        // Only Open sets the final-stage predefinition, the qualification checks and manual
        // creation here. With manualCreation set and the tournament's manualGroupsFlag at 1,
        // drawHeat skips the draw.
        p.hasFinalStagePredefinition = true;
        p.qualificationChecks = true;
        p.manualCreation = true;
        p.generalDataWindow = app::kOpenWindows.generalData;
        p.groupsOf4Window = app::kOpenWindows.groupsOf4;
        p.gameTurnsWindow = app::kOpenWindows.gameTurnsOf3;
        p.gameTurnsRefusal =
            "This is a tournament with groups of 4. Watch the window of game turn with the button "
            "in the page of groups of 4.";
        // Open names all three knockout pages. Veteran leaves out pageAbove32, and Consolation
        // sets only pageUpTo16.
        p.pageAbove32 = app::kOpenWindows.thirtySecondFinals;
        p.page17To32 = app::kOpenWindows.sixteenthFinals;
        p.pageUpTo16 = app::kOpenWindows.finalStage;
        return p;
    }();
    return profile;
}

const Groups3Profile& veteranGroups3Profile() {
    static const Groups3Profile profile = [] {
        Groups3Profile p;
        p.name = app::kVeteranWindows.groupsOf3;
        p.caption = "Preliminary heat with groups Veteran Tournament";
        p.activation = {TournamentId::Veteran, true, TournamentKind::GroupsOf3,
                        state::code(StageWindow::GroupsOf3), false};
        p.heat = groups::veteranHeat;
        p.bandHeadings = {"Players first band (seeds)", "Players second band", "Players of third band"};
        p.gameTurnsCaption = "Management of game turns";
        p.reportTitles = printouts::groupTurnTitles();
        // Disables Option1 and Option2 in the layout.
        p.qualificationEnabled = false;
        p.scoreBoxesFirstInTabOrder = true;
        p.arrowHintsAndKeys = false;
        // With -120, every x() position moves left, so the group page's 3960 becomes 3840.
        p.leftShift = -120;
        p.height = 7395;
        // drawHeat asks seedsDrawn about this tournament. The other profiles leave
        // generalDataTournament as the base sets it.
        p.generalDataTournament = TournamentId::Veteran;
        p.generalDataWindow = app::kVeteranWindows.generalData;
        p.groupsOf4Window = app::kVeteranWindows.groupsOf4;
        p.gameTurnsWindow = app::kVeteranWindows.gameTurnsOf3;
        p.gameTurnsRefusal =
            "For the tournament with groups of 4 there isn't the management of turns of game.";
        p.page17To32 = app::kVeteranWindows.sixteenthFinals;
        p.pageUpTo16 = app::kVeteranWindows.finalStage;
        return p;
    }();
    return profile;
}

const Groups3Profile& consolationGroups3Profile() {
    static const Groups3Profile profile = [] {
        Groups3Profile p;
        p.name = app::kConsolationWindows.groupsOf3;
        p.caption = "Preliminary heat with groups Consolation Tournament";
        // Unlike Open and Veteran, Consolation passes std::nullopt for the kind and uses a
        // ConsolationStageWindow code.
        p.activation = {TournamentId::Consolation, false, std::nullopt,
                        state::code(state::ConsolationStageWindow::GroupsOf3), true};
        p.heat = groups::consolationHeat;
        p.bandHeadings = {"Players first band (seeds)", "Players second band", "Player third band"};
        p.gameTurnsCaption = "Print of the game turns";
        p.reportTitles = printouts::groupTurnTitles();
        // Passed to setUpHeatPlan as its last argument.
        p.fistfByPlayerCount = true;
        p.scoreBoxesFirstInTabOrder = true;
        p.leftShift = -120;
        p.groupsOf4Window = app::kConsolationWindows.groupsOf4;
        p.pageUpTo16 = app::kConsolationWindows.finalStage;
        // Only Consolation sets tooManyFinalistsMessage.
        p.tooManyFinalistsMessage = "Troppi qualificati. Indicare l'opzione di qualificazione solo del primo "
                                    "classificato.";
        return p;
    }();
    return profile;
}

// Hands registerTwinWindows the TournamentWindows member that names each groups-of-3 window, with
// the three getters in Open, Veteran, Consolation order.
void registerGroupsOf3Windows(app::Context& ctx) {
    app::registerTwinWindows<GroupsOf3Window>(
        ctx, &app::TournamentWindows::groupsOf3,
        app::byTournament(openGroups3Profile, veteranGroups3Profile, consolationGroups3Profile));
}

} // namespace korvel::groups3
