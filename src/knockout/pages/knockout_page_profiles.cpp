/*
 * Defines the fixed profiles that configure KnockoutPageWindow: the first stage for the Open,
 * Veteran and Consolation tournaments, the Open 32nd finals, and the 16th finals for Open and
 * Veteran. Each profile is built on the first call by a lambda initialising a function-local
 * static, then returned by reference, so a window can keep the reference for the rest of the
 * program. Profiles differ in window names, captions, activation data, button names, print texts,
 * optional features and the names of neighbouring pages used for navigation. registerKnockoutPages
 * hands the lookup functions to registerTwinWindows, keyed by the TournamentWindows member each
 * page fills.
 */
#include "app/twin_windows.h"

#include "knockout/pages/knockout_page_window.h"

namespace korvel::knockout {

using state::StageWindow;
using state::TournamentId;
using state::TournamentKind;

namespace {

// Holds the fields shared by all three first-stage profiles. Each of them copies this base and
// then overrides per tournament.
KnockoutPageProfile firstStageBase() {
    KnockoutPageProfile p;
    p.round = PageRound::FirstStage;
    p.paged = true;
    p.list1Heading = "List first classified";
    p.list2Heading = "List second classified";
    p.matchesHeading = "Matches of the first stage";
    p.nextButton = "Command2";
    p.nextCaption = "To the next stage";
    p.printTurnsCaption = "Print the first stage of the tournament";
    // The four strings fill printTexts in its member order. The consolation and veteran profiles
    // later override single members by name (reportSuffix, listTitle).
    p.printTexts = {"MATCHES OF THE FIRST STAGE (TURN)", " - ", " OF THE 32TH FINALS",
                    "MATCH N.       OF THE 32TH FINALS"};
    return p;
}

} // namespace

const KnockoutPageProfile& firstStageProfile(TournamentId tournament) {
    // Each static is built once, on the first call of this function, and is shared by every later
    // call.
    static const KnockoutPageProfile open = [] {
        KnockoutPageProfile p = firstStageBase();
        p.name = app::kOpenWindows.directElimination;
        p.caption = "Direct elimination Open Tournament";
        p.activation = {TournamentId::Open, false, TournamentKind::DirectElimination,
                        state::code(StageWindow::DirectElimination), false};
        // Only the Open first stage sets untickFistfBox. setUpFirstStage then clears that box on
        // the Open general-data window.
        p.untickFistfBox = true;
        p.generalDataWindow = app::kOpenWindows.generalData;
        p.sixteenthPage = app::kOpenWindows.sixteenthFinals;
        p.finalStagePage = app::kOpenWindows.finalStage;
        return p;
    }();
    static const KnockoutPageProfile veteran = [] {
        KnockoutPageProfile p = firstStageBase();
        p.name = app::kVeteranWindows.directElimination;
        p.caption = "Direct elimination Veteran Tournament";
        p.activation = {TournamentId::Veteran, false, TournamentKind::DirectElimination,
                        state::code(StageWindow::DirectElimination), false};
        p.veteranTexts = true;
        p.generalDataWindow = app::kVeteranWindows.generalData;
        p.sixteenthPage = app::kVeteranWindows.sixteenthFinals;
        p.finalStagePage = app::kVeteranWindows.finalStage;
        return p;
    }();
    // Consolation differs in several ways. capacity 16 caps matchCount() and the matches stored by
    // store(). paged false means no paging button. hasFiller lets setUpFirstStage pad an odd
    // player count and drawFirstStage seat the filler. With no generalDataWindow, onUnload ends
    // the tournament instead. With no sixteenthPage, firstStageNext goes to the final stage
    // whatever the competitor count.
    static const KnockoutPageProfile consolation = [] {
        KnockoutPageProfile p = firstStageBase();
        p.name = app::kConsolationWindows.directElimination;
        p.caption = "Direct elimination - Consolation Tournament";
        p.activation = {TournamentId::Consolation, false, TournamentKind::DirectElimination,
                        state::code(state::ConsolationStageWindow::DirectElimination), true};
        p.capacity = 16;
        p.paged = false;
        p.hasFiller = true;
        p.printTexts.reportSuffix = " OF THE FIRST STAGE OF CONSOLATION TOURNAMENT";
        p.finalStagePage = app::kConsolationWindows.finalStage;
        return p;
    }();
    // The three profiles are handed over in Open, Veteran, Consolation order, and the tournament
    // id picks among them.
    return state::ofTournament(tournament, open, veteran, consolation);
}

// There is one 32nd-finals profile, for the Open tournament only.
const KnockoutPageProfile& thirtySecondFinalProfile() {
    static const KnockoutPageProfile profile = [] {
        KnockoutPageProfile p;
        p.name = app::kOpenWindows.thirtySecondFinals;
        p.caption = "16th of the Open Tournament";
        p.round = PageRound::ThirtySecondFinal;
        p.activation = {TournamentId::Open, false, std::nullopt, state::code(StageWindow::ThirtySecondFinal),
                        false};
        p.paged = true;
        p.list1Heading = "List of the first classified";
        p.list2Heading = "List of the second classified";
        p.matchesHeading = "Matches";
        p.nextButton = "Command2";
        p.nextCaption = "To the page of 16th";
        // Command1 is the paging button and Command2 goes forward, so the back and automatic
        // buttons use Command3 and Command4.
        p.backButton = "Command3";
        p.backCaption = "To the preliminary heat";
        p.automaticButton = "Command4";
        p.printTurnsCaption = "Print the turn of 32th finals";
        p.printTexts = {"32TH FINALS", " - ", " OF THE 32TH FINALS", "MATCH N.       OF THE 32TH FINALS"};
        // buildBottomBand turns this flag into TransferPage::ThirtySecondFinal for this round.
        p.hasConsolationTransfer = true;
        p.hintClearedOnLeave = true;
        // Only the side-1 name labels of this page show the name-box hint.
        p.nameBoxHint2 = false;
        p.sixteenthPage = app::kOpenWindows.sixteenthFinals;
        return p;
    }();
    return profile;
}

const KnockoutPageProfile& sixteenthFinalProfile(TournamentId tournament) {
    static const KnockoutPageProfile open = [] {
        KnockoutPageProfile p;
        p.name = app::kOpenWindows.sixteenthFinals;
        p.caption = "16th finals Open tournament";
        p.round = PageRound::SixteenthFinal;
        p.activation = {TournamentId::Open, false, std::nullopt, state::code(StageWindow::SixteenthFinal),
                        false};
        // capacity 16 caps matchCount() for this page even if the stored 16th-final count is
        // larger.
        p.capacity = 16;
        p.numberParenthesis = true;
        p.list1Heading = "List first classified";
        p.list2Heading = "List second classified";
        p.matchesHeading = "Matches";
        p.emptyQuestion = "Are you sure you want to cancel the player?";
        p.emptyTitle = "Confirm of cancellation";
        // On this page the forward button is Command1, back is Command2 and automatic is Command3.
        p.nextButton = "Command1";
        p.nextCaption = "To the page of 8th";
        p.backButton = "Command2";
        p.backCaption = "To the page of 32th";
        p.automaticButton = "Command3";
        p.printTurnsCaption = "Print the turn of 16th finals";
        p.printTexts = {"16th FINALS", "-", " OF THE 16TH FINALS", "MATCH N.       OF THE 16TH FINALS"};
        p.hasConsolationTransfer = true;
        p.nameBoxHint1 = p.nameBoxHint2 = false;
        p.finalStagePage = app::kOpenWindows.finalStage;
        p.thirtySecondPage = app::kOpenWindows.thirtySecondFinals;
        p.firstStagePage = app::kOpenWindows.directElimination;
        return p;
    }();
    static const KnockoutPageProfile veteran = [] {
        // The Veteran profile starts as a copy of the Open one. open is already built here because
        // its static declaration runs first in this function.
        KnockoutPageProfile p = open;
        p.name = app::kVeteranWindows.sixteenthFinals;
        p.caption = "16th finals Veteran tournament";
        p.activation = {TournamentId::Veteran, false, std::nullopt, state::code(StageWindow::SixteenthFinal),
                        false};
        p.emptyQuestion = "Sei sicuro di voler cancellare il giocatore?";
        p.emptyTitle = "Conferma di cancellazione";
        p.backCaption = "To the preliminary heat";
        // With these two flags off, the automatic button gets no handler and the draw buttons
        // start disabled.
        p.automaticCalculationWorks = false;
        p.drawsEnabled = false;
        p.hasConsolationTransfer = false;
        p.veteranTexts = true;
        // This flag is handed to wireMatchRow for every row of the Veteran page.
        p.filterSide1Tiebreak = false;
        p.printTexts.listTitle = "16TH FINALS";
        p.finalStagePage = app::kVeteranWindows.finalStage;
        p.thirtySecondPage = app::kVeteranWindows.thirtySecondFinals;
        p.firstStagePage = app::kVeteranWindows.directElimination;
        return p;
    }();
    // Any id other than Veteran, Consolation included, gets the Open profile.
    return tournament == TournamentId::Veteran ? veteran : open;
}

void registerKnockoutPages(app::Context& ctx) {
    app::registerTwinWindows<KnockoutPageWindow>(ctx, &app::TournamentWindows::directElimination,
                                                 firstStageProfile);
    // Only one 32nd-finals profile exists, so this adapter ignores the tournament id it is given.
    app::registerTwinWindows<KnockoutPageWindow>(
        ctx, &app::TournamentWindows::thirtySecondFinals,
        [](TournamentId) -> const KnockoutPageProfile& { return thirtySecondFinalProfile(); });
    app::registerTwinWindows<KnockoutPageWindow>(ctx, &app::TournamentWindows::sixteenthFinals,
                                                 sixteenthFinalProfile);
}

} // namespace korvel::knockout
