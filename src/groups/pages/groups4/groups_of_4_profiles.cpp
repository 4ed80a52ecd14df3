// What differs between frmGironida4, frmGironida4VE and frmGironi4IV, and their registration.

#include "groups/pages/groups4/groups_of_4_window.h"

#include "app/twin_windows.h"

namespace korvel::groups4 {

using state::StageWindow;
using state::TournamentId;
using state::TournamentKind;

namespace {

// Band headings shared by all three profiles. lstElenco1..4 sit under them.
const std::array<std::string, 4> kBandHeadings{"Players of first band(seeds)", "Players of second band",
                                               "Players of third band", "Players of fourth band"};
// Common tail of bandThreeQuestion. Each profile puts its own opening in front. placeFromBand asks
// this question when a band-3 player may go to square 3 or 4.
const std::string kBandThreeQuestion = "Premere 3 per giocatore di terza fascia oppure  premere 4 per "
                                       "giocatore di quarta fascia.";

} // namespace

// Built once in a lambda on the first call and kept as a function-local static, so the returned
// reference stays valid. The other two getters follow the same pattern.
const Groups4Profile& openGroups4Profile() {
    static const Groups4Profile profile = [] {
        Groups4Profile p;
        p.name = app::kOpenWindows.groupsOf4;
        // Open and Consolation use groupTurnTitles, while Veteran has its own
        // veteranGroupsOf4TurnTitles.
        p.reportTitles = printouts::groupTurnTitles();
        p.caption = "Preliminary heat with groups Open Tournament";
        p.activation = {TournamentId::Open, true, TournamentKind::GroupsOf4,
                        state::code(StageWindow::GroupsOf4), false};
        p.heat = groups::openHeatOf4;
        p.groupCountCaption = "Number of group";
        p.bandHeadings = kBandHeadings;
        p.nextStageCaption = "Go to the next stage";
        p.gameTurnsCaption = "Management of the game turns";
        // Open alone sets the final-stage predefinition, the qualification checks and manual
        // creation. So only Open gets Command4, and only Open can skip the draw for manual groups.
        p.hasFinalStagePredefinition = true;
        p.qualificationChecks = true;
        p.manualCreation = true;
        p.bandThreeQuestion = "In quale casella va inserit questo giocatore? " + kBandThreeQuestion;
        p.generalDataWindow = app::kOpenWindows.generalData;
        p.groupsOf3Window = app::kOpenWindows.groupsOf3;
        p.gameTurnsWindow = app::kOpenWindows.gameTurnsOf4;
        // Open names all three knockout pages. Veteran drops pageAbove32, and Consolation keeps
        // only pageUpTo16.
        p.pageAbove32 = app::kOpenWindows.thirtySecondFinals;
        p.page17To32 = app::kOpenWindows.sixteenthFinals;
        p.pageUpTo16 = app::kOpenWindows.finalStage;
        return p;
    }();
    return profile;
}

// Unlike Open, Veteran sets no gameTurnsCaption, no gameTurnsWindow and no final-stage
// predefinition.
const Groups4Profile& veteranGroups4Profile() {
    static const Groups4Profile profile = [] {
        Groups4Profile p;
        p.name = app::kVeteranWindows.groupsOf4;
        p.reportTitles = printouts::veteranGroupsOf4TurnTitles();
        p.caption = "Preliminary heat with groups Veteran Tournament";
        p.activation = {TournamentId::Veteran, true, TournamentKind::GroupsOf4,
                        state::code(StageWindow::GroupsOf4), false};
        p.heat = groups::veteranHeatOf4;
        p.groupCountCaption = "Number of groups";
        p.bandHeadings = kBandHeadings;
        p.nextStageCaption = "Go to the next turn";
        // Disables Option1 and Option2 on this page.
        p.qualificationEnabled = false;
        p.bandThreeQuestion = "In quale casella va inserit questo giocatore? " + kBandThreeQuestion;
        // Makes drawHeat ask seedsDrawn about the Veteran tournament.
        p.generalDataTournament = TournamentId::Veteran;
        p.generalDataWindow = app::kVeteranWindows.generalData;
        p.groupsOf3Window = app::kVeteranWindows.groupsOf3;
        p.page17To32 = app::kVeteranWindows.sixteenthFinals;
        p.pageUpTo16 = app::kVeteranWindows.finalStage;
        return p;
    }();
    return profile;
}

const Groups4Profile& consolationGroups4Profile() {
    static const Groups4Profile profile = [] {
        Groups4Profile p;
        p.name = app::kConsolationWindows.groupsOf4;
        p.reportTitles = printouts::groupTurnTitles();
        p.caption = "Preliminary heat with groups Consolation Tournament";
        // Consolation activates with a ConsolationStageWindow code but, unlike its groups-of-3
        // profile, still names the GroupsOf4 kind.
        p.activation = {TournamentId::Consolation, false, TournamentKind::GroupsOf4,
                        state::code(state::ConsolationStageWindow::GroupsOf4), true};
        p.heat = groups::consolationHeatOf4;
        p.groupCountCaption = "Number of groups";
        p.bandHeadings = kBandHeadings;
        p.nextStageCaption = "Go to the next turn";
        p.gameTurnsCaption = "Print of the game turns";
        // Passed to setUpHeatPlan as its last argument.
        p.fistfByPlayerCount = true;
        p.bandThreeQuestion = "In quale casella va inserito questo giocatore? " + kBandThreeQuestion;
        p.groupsOf3Window = app::kConsolationWindows.groupsOf3;
        p.pageUpTo16 = app::kConsolationWindows.finalStage;
        // Only Consolation sets tooManyFinalistsMessage.
        p.tooManyFinalistsMessage = "Troppi qualificati. Indicare l'opzione di qualificazione solo del primo "
                                    "classificato.";
        return p;
    }();
    return profile;
}

// Registers the groups-of-4 class per tournament, with the getters in Open, Veteran, Consolation
// order.
void registerGroupsOf4Windows(app::Context& ctx) {
    app::registerTwinWindows<GroupsOf4Window>(
        ctx, &app::TournamentWindows::groupsOf4,
        app::byTournament(openGroups4Profile, veteranGroups4Profile, consolationGroups4Profile));
}

} // namespace korvel::groups4
