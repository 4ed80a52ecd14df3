/*
 * Defines the three page profiles and the rule for which page the back command returns to. Each
 * profile is built once, on first call, in a function-local static, so the reference a
 * FinalStageWindow keeps in profile_ stays valid for the rest of the program. The Open profile
 * relies most on the struct defaults. Veteran and Consolation override the height, texts, and
 * which commands exist or act.
 */
#include "app/twin_windows.h"

#include "knockout/pages/final_stage_window.h"

namespace korvel::knockout {

using state::StageWindow;
using state::TournamentFormula;
using state::TournamentId;

const FinalStageProfile& openFinalStageProfile() {
    static const FinalStageProfile profile = [] {
        FinalStageProfile p;
        p.name = app::kOpenWindows.finalStage;
        p.caption = "Final Stage Open Tournament";
        p.activation = {TournamentId::Open, false, std::nullopt, state::code(StageWindow::FinalStage), false};
        p.list1Heading = "List first classified";
        p.list2Heading = "List second classified";
        p.rowShotsCaption = "R.S.";
        p.printTurnsCaption = "Print the turns of the Final Stage";
        p.finalReportTitle = "MATCH OF FINAL";
        p.hasConsolationTransfer = true;
        p.sixteenthFinalPage = app::kOpenWindows.sixteenthFinals;
        p.directEliminationPage = app::kOpenWindows.directElimination;
        return p;
    }();
    return profile;
}

const FinalStageProfile& veteranFinalStageProfile() {
    static const FinalStageProfile profile = [] {
        FinalStageProfile p;
        p.name = app::kVeteranWindows.finalStage;
        p.caption = "Final Stage Veteran Tournament";
        p.activation = {TournamentId::Veteran, false, std::nullopt, state::code(StageWindow::FinalStage),
                        false};
        p.height = 7395;
        p.list1Heading = "List of first classified";
        p.list2Heading = "List of second classified";
        p.rowShotsCaption = "T.P.";
        p.quarterFinalReportSuffix = " OR THE QUARTER FINALS";
        p.printTurnsCaption = "Print the turns of the final stage";
        p.veteranTexts = true;
        // Veteran keeps Command3 but gives it no action. Its list commands start disabled, and
        // set-up enables them only after a direct elimination.
        p.automaticCalculationWorks = false;
        p.listCommandsEnabled = false;
        p.listCommandsAfterDirectElimination = true;
        p.noDefinitionAfterDirectElimination = true;
        p.pairingHints = false;
        p.sixteenthFinalPage = app::kVeteranWindows.sixteenthFinals;
        p.directEliminationPage = app::kVeteranWindows.directElimination;
        return p;
    }();
    return profile;
}

const FinalStageProfile& consolationFinalStageProfile() {
    static const FinalStageProfile profile = [] {
        FinalStageProfile p;
        p.name = app::kConsolationWindows.finalStage;
        p.caption = "Final Stage Consolation Tournament";
        p.activation = {TournamentId::Consolation, false, std::nullopt,
                        state::code(state::ConsolationStageWindow::FinalStage), false};
        p.height = 7395;
        p.list1Heading = "List first classified";
        p.list2Heading = "List second classified";
        p.rowShotsCaption = "R.S.";
        p.printTurnsCaption = "Print the turns of the final stage";
        // Consolation has no Command3, so Command1 moves left to 7320, where Command3 would stand.
        // The back command sits lower, at 360.
        p.hasAutomaticCalculation = false;
        p.automaticCalculationWorks = false;
        p.pairingHints = false;
        p.updateListsLeft = 7320;
        p.backCaption = "To the preliminary heat";
        p.backTop = 360;
        p.refereeHeadingWidth = 855;
        // With no sixteenthFinalPage, sixteenthPageReferees returns nothing for this page.
        p.directEliminationPage = app::kConsolationWindows.directElimination;
        p.backByFormulaOnly = true;
        return p;
    }();
    return profile;
}

// Examples for the Open profile: direct elimination with 48 finalists goes to the 16th-finals
// page, and with 32 to the direct-elimination page. A group formula with 24 finalists goes to the
// 16th-finals page, and with 16 to that formula's group window. Consolation always takes its
// formula's page, whatever the count.
std::string previousPage(const FinalStageProfile& p, TournamentFormula formula, int finalists) {
    if (formula == TournamentFormula::DirectElimination)
        return !p.backByFormulaOnly && finalists > 32 ? p.sixteenthFinalPage : p.directEliminationPage;
    if (!p.backByFormulaOnly && finalists > 16) return p.sixteenthFinalPage;
    return app::groupWindow(app::windowsOf(p.activation.tournament), formula);
}

void registerFinalStageWindows(app::Context& ctx) {
    // Each tournament's window is built with the profile that byTournament pairs with it.
    app::registerTwinWindows<FinalStageWindow>(
        ctx, &app::TournamentWindows::finalStage,
        app::byTournament(openFinalStageProfile, veteranFinalStageProfile, consolationFinalStageProfile));
}

} // namespace korvel::knockout
