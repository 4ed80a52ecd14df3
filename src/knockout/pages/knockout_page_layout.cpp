/*
 * Builds every control of a knockout page window from its profile. The constructor sizes the
 * window and calls buildControls once, which adds a top band (two player lists, draw buttons,
 * navigation and the matches heading), then kPageRows match rows stacked by rowTop, then a bottom
 * band of print commands. Button handlers pick member functions by profile_.round, so one window
 * class serves the first stage, the 32nd finals and the 16th finals. Flags in the profile decide
 * which optional buttons and hints exist.
 */
#include "knockout/pages/knockout_page_window.h"
#include "knockout/pages/match_row.h"

namespace korvel::knockout {

using forms::Alignment;
using forms::CheckBox;
using forms::ComboBox;
using forms::CommandButton;
using forms::Label;
using forms::ListBox;
using forms::TextBox;

namespace {

constexpr forms::Color kHeadingColour = 0x00FFFF80; // light blue
constexpr int kRowHeight = 255;
constexpr int kFirstRowTop = 1800;

// Rows are stacked at fixed steps: row 0 starts at 1800 and row 3 at 1800 + 3 * 255 = 2565.
// rowTop(kPageRows) is the first free line below the last row, and the bottom band is placed from
// it.
int rowTop(int row) {
    return kFirstRowTop + row * kRowHeight;
}

const char* const kNameBoxHint = "Facendo un singolo click si inserisce nella casella un giocatore messo in "
                                 "memoria con doppio click su una "
                                 "lista. Facendo doppio click si può cancellare il giocatore.";

} // namespace

KnockoutPageWindow::KnockoutPageWindow(app::Context& ctx, const KnockoutPageProfile& profile)
    : app::TournamentWindow(ctx, profile.name, profile.activation), profile_(profile) {
    setCaption(profile.caption);
    setRect({0, 0, 11880, 7800});
    buildControls();
}

void KnockoutPageWindow::buildControls() {
    buildTopBand();
    // Each row's controls are added by buildRow before wireMatchRow is given the same row number.
    for (int row = 0; row < kPageRows; ++row) {
        buildRow(row);
        // The two profile flags are handed on to the row wiring unchanged.
        wireMatchRow(ctx(), *this, row, *this, {profile_.filterSide1Tiebreak, profile_.hintClearedOnLeave});
    }
    buildBottomBand();
}

void KnockoutPageWindow::buildTopBand() {
    PairingBand band;
    band.list1Heading = profile_.list1Heading;
    band.list2Heading = profile_.list2Heading;
    band.listHeight = 1065;
    band.drawWidth = 1095;
    band.draw2Top = 660;
    band.holdPlayer = [this](const std::string& list) { holdPlayer(list); };
    // First-stage pages run their own draw. Every other round uses drawRound. The list number 1 or
    // 2 is passed through as given.
    band.draw = [this](int list) {
        profile_.round == PageRound::FirstStage ? drawFirstStage(list) : drawRound(list);
    };
    addListsAndDraws(ctx(), *this, band);
    // These draw buttons start enabled or disabled per profile. showFromState enables them again
    // on a 16th-finals page when the tournament is direct elimination.
    for (const char* name : {"Command5", "Command6"})
        button(name).setEnabled(profile_.drawsEnabled);
    // The automatic-calculation button is only added when the profile names it. If the profile
    // marks the calculation as not working, the button still appears but gets a null handler.
    if (!profile_.automaticButton.empty())
        addAutomaticCalculation(ctx(), *this, profile_.automaticButton, {7560, 0, 1335, 1275},
                                profile_.automaticCalculationWorks
                                    ? std::function<void()>([this] { automaticCalculation(); })
                                    : nullptr,
                                true);
    // Only paged profiles get the paging button. turnPage switches the rows between the first
    // kPageRows matches and the rest.
    if (profile_.paged) {
        auto& paging = add<CommandButton>("Command1");
        paging.move(9000, 1320, 975, 375);
        paging.setCaption("------->");
        paging.onClick = [this] { turnPage(); };
    }
    auto& next = add<CommandButton>(profile_.nextButton);
    next.move(10080, 0, 1575, 615);
    next.setCaption(profile_.nextCaption);
    next.onClick = [this] { profile_.round == PageRound::FirstStage ? firstStageNext() : roundNext(); };
    // this->back() is written out because the local reference named back hides the member function
    // inside the lambda.
    if (!profile_.backButton.empty()) {
        auto& back = add<CommandButton>(profile_.backButton);
        back.move(10080, 660, 1575, 615);
        back.setCaption(profile_.backCaption);
        back.onClick = [this] { this->back(); };
    }

    auto& heading = add<Label>("Label3");
    heading.move(120, 1320, 8775, 255);
    heading.setCaption(profile_.matchesHeading);
    heading.setBackColor(kHeadingColour);
    heading.setAlignment(Alignment::Center);
    heading.setFont({"MS Sans Serif", 9.75, true, false, false});
    auto& referee = add<Label>("Label10");
    // Right of the paging button, clear of it and of the first row's combo.
    referee.move(10080, 1440, 855, 240);
    referee.setCaption("Referee");
    referee.setFont({"MS Sans Serif", 8.25, true, false, false});
}

void KnockoutPageWindow::buildRow(int row) {
    const int top = rowTop(row);
    auto& number = add<Label>("etcnum", row);
    number.move(120, top, 345, kRowHeight);
    // The caption is the 1-based match number, plus ")" when numberParenthesis is set. fillRow
    // writes the same format, and matchOfRow reads the number back from this label.
    number.setCaption(std::to_string(row + 1) + (profile_.numberParenthesis ? ")" : ""));
    MatchRowLayout layout;
    layout.top = top;
    layout.height = kRowHeight;
    layout.name1Left = 480;
    layout.name1Width = layout.name2Width = 2655;
    layout.name2Left = 3240;
    layout.suddenDeathLeft = 7680;
    layout.rowShotsLeft = 8340;
    addMatchRow(*this, row, layout);
    for (int side : {1, 2}) {
        auto& name = label("etcg" + std::to_string(side), row);
        // Side 1 follows nameBoxHint1 and side 2 follows nameBoxHint2. A side whose flag is off
        // gets no mouse-move hint.
        if (side == 1 ? profile_.nameBoxHint1 : profile_.nameBoxHint2)
            name.onMouseMove = [this] { ctx().hint(kNameBoxHint); };
    }
}

void KnockoutPageWindow::buildBottomBand() {
    std::optional<TransferPage> transfer;
    // The 32nd-finals page transfers as ThirtySecondFinal. Any other profile with the flag set
    // transfers as SixteenthFinal.
    if (profile_.hasConsolationTransfer)
        transfer = profile_.round == PageRound::ThirtySecondFinal ? TransferPage::ThirtySecondFinal
                                                                  : TransferPage::SixteenthFinal;
    // The bottom commands start 120 units below the last match row.
    addBottomCommands(ctx(), *this, profile_.printTurnsCaption, rowTop(kPageRows) + 120, 615, transfer);
    const state::TournamentId id = profile_.activation.tournament;
    // The first stage prints as FirstStage, the 32nd finals as ThirtySecondFinals, and anything
    // else as SixteenthFinals.
    const printouts::EarlyRound round =
        profile_.round == PageRound::FirstStage          ? printouts::EarlyRound::FirstStage
        : profile_.round == PageRound::ThirtySecondFinal ? printouts::EarlyRound::ThirtySecondFinals
                                                         : printouts::EarlyRound::SixteenthFinals;
    // The tournament id and the print round are captured by value at build time. The print texts
    // are read from profile_ at click time.
    button("Command7").onClick = [this, id, round] {
        printouts::printEarlyRoundListOf(ctx(), id, round, profile_.printTexts);
    };
    button("Command8").onClick = [this] {
        printouts::printEarlyRoundBlankReportsOf(ctx(), profile_.printTexts);
    };
    button("Command9").onClick = [this, id, round] {
        printouts::printEarlyRoundReportsOf(ctx(), id, round, profile_.printTexts);
    };
}

} // namespace korvel::knockout
