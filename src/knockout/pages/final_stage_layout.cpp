/*
 * Builds the controls of a final-stage page and wires them: a top band of player lists, draws and
 * pairing commands, four round headings, one row of match controls per bracket row, and a bottom
 * band of print commands. The FinalStageProfile given to the constructor decides captions,
 * positions and which commands exist or act, so one class serves all three tournaments. Each row
 * is tied back to this window as its MatchRowHandler. The print handlers read the state and the
 * row ticks when clicked, not when built.
 */
#include "knockout/bracket_page.h"
#include "knockout/pages/final_stage_window.h"
#include "knockout/pages/match_row.h"
#include "printouts/pages/knockout_print_commands.h"

namespace korvel::knockout {

using forms::Alignment;
using forms::CheckBox;
using forms::ComboBox;
using forms::CommandButton;
using forms::Font;
using forms::Label;
using forms::ListBox;
using forms::TextBox;

namespace {

constexpr forms::Color kHeadingColour = 0x00FF8080; // RGB(128, 128, 255)
constexpr int kRowHeight = 240;

// Rows fall into four bands, each just under its heading. Rows 0..7 start at 1680, so row 7 sits
// at 3360. Rows 8..11 start at 3960. Rows 12..13 start at 5280, so row 13 sits at 5520. Every
// later row sits at 6120, under the FINAL heading at 5880.
int rowTop(int row) {
    if (row <= 7) return 1680 + 240 * row;
    if (row <= 11) return 3960 + 240 * (row - 8);
    if (row <= 13) return 5280 + 240 * (row - 12);
    return 6120;
}

// The number of the row's match within its round, as its label shows it.
std::string matchNumberCaption(int row) {
    return std::to_string(rowMatch(row)->second);
}

} // namespace

FinalStageWindow::FinalStageWindow(app::Context& ctx, const FinalStageProfile& profile)
    : app::TournamentWindow(ctx, profile.name, profile.activation), profile_(profile) {
    setCaption(profile.caption);
    // Only the height comes from the profile: 7305 by default, and 7395 for the Veteran and
    // Consolation pages.
    setRect({0, 0, 11880, profile.height});
    buildControls();
}

void FinalStageWindow::buildControls() {
    buildTopBand();
    buildHeadings();
    // buildRow adds the row's controls, and wireMatchRow then ties them to this window's
    // MatchRowHandler overrides.
    for (int row = 0; row < kBracketRows; ++row) {
        buildRow(row);
        wireMatchRow(ctx(), *this, row, *this);
    }
    buildBottomBand();
}

void FinalStageWindow::buildTopBand() {
    PairingBand band;
    band.list1Heading = profile_.list1Heading;
    band.list2Heading = profile_.list2Heading;
    band.holdPlayer = [this](const std::string& list) { holdPlayer(list); };
    band.draw = [this](int list) { drawList(list); };
    addListsAndDraws(ctx(), *this, band);
    // Only profiles with hasAutomaticCalculation get Command3. Where automaticCalculationWorks is
    // false, as on the Veteran page, the button is added with no action.
    if (profile_.hasAutomaticCalculation)
        addAutomaticCalculation(ctx(), *this, "Command3", {7320, 0, 1335, 1215},
                                profile_.automaticCalculationWorks
                                    ? std::function<void()>([this] { automaticCalculation(); })
                                    : nullptr,
                                profile_.pairingHints);
    auto& update = add<CommandButton>("Command1");
    update.move(profile_.updateListsLeft, 0, 975, 1215);
    update.setCaption("Bring the lists on the left up to date");
    update.onClick = [this] { updateLists(); };
    if (profile_.pairingHints)
        update.onMouseMove = [this] {
            ctx().hint(
                "Premendo questo pulsante sarà aggiornate le tabelle cancellando i giocatori eliminati, ad "
                "esempio, agli ottavi per sorteggiare gli incontri dei quarti, e così via.");
        };
    // Command5 and Command6 are not added in this method, so this loop has to follow
    // addListsAndDraws as well as the Command1 above. Set-up can enable all three later, after a
    // direct elimination.
    for (const char* name : {"Command5", "Command6", "Command1"})
        button(name).setEnabled(profile_.listCommandsEnabled);

    auto& back = add<CommandButton>("Command2");
    back.move(10200, profile_.backTop, 1335, 495);
    back.setCaption(profile_.backCaption);
    back.onClick = [this] { backToPreviousPage(); };
}

void FinalStageWindow::buildHeadings() {
    const Font headingFont{"MS Sans Serif", 9.75, true, false, false};
    const char* captions[] = {"8TH FINALS", "QUARTER FINALS", "SEMIFINALS", "FINAL"};
    const int tops[] = {1200, 3720, 5040, 5880};
    for (int i = 0; i < 4; ++i) {
        // Label3..Label6 are named in round order, and headingOf finds a round's heading by this
        // numbering.
        auto& heading = add<Label>("Label" + std::to_string(i + 3));
        // The first heading is inset by 120 and narrowed to match, so 120 + 11535 and 0 + 11655
        // both end at 11655.
        heading.move(i == 0 ? 120 : 0, tops[i], i == 0 ? 11535 : 11655, 255);
        heading.setCaption(captions[i]);
        heading.setBackColor(kHeadingColour);
        heading.setFont(headingFont);
        heading.setAlignment(Alignment::Center);
    }
    auto& referee = add<Label>("Label10");
    referee.move(9960, 1440, profile_.refereeHeadingWidth, 255);
    referee.setCaption("Referee");
    referee.setFont({"MS Sans Serif", 8.25, true, false, false});
}

void FinalStageWindow::buildRow(int row) {
    MatchRowLayout layout;
    layout.top = rowTop(row);
    layout.rowShotsCaption = profile_.rowShotsCaption;
    auto& number = add<Label>("etcnum", row);
    number.move(120, layout.top, 135, kRowHeight);
    number.setCaption(matchNumberCaption(row));
    addMatchRow(*this, row, layout);
}

void FinalStageWindow::buildBottomBand() {
    // Command10, the transfer to the consolation, exists only where hasConsolationTransfer is set,
    // which is the Open page.
    addBottomCommands(ctx(), *this, profile_.printTurnsCaption, 6480, 735,
                      profile_.hasConsolationTransfer ? std::optional(TransferPage::FinalStage)
                                                      : std::nullopt);
    const state::TournamentId id = profile_.activation.tournament;
    // The tournament id is captured once, at build time. The ticks are read by marks() at click
    // time, so the printout follows the boxes as they stand then.
    button("Command7").onClick = [this, id] { printouts::printFinalStageListOf(ctx(), id, marks()); };
    button("Command8").onClick = [this] { printouts::printFinalStageBlankReportsOf(ctx()); };
    button("Command9").onClick = [this, id] {
        printouts::printFinalStageReportsOf(ctx(), id, profile_.quarterFinalReportSuffix,
                                            profile_.finalReportTitle);
    };
}

printouts::BracketMarks FinalStageWindow::marks() const {
    // Both check boxes of every row are read, visible or not, into arrays indexed by row number.
    printouts::BracketMarks marks;
    for (int row = 0; row < kBracketRows; ++row) {
        marks.suddenDeath[static_cast<std::size_t>(row)] = checkBox("Option1", row).checked();
        marks.rowShots[static_cast<std::size_t>(row)] = checkBox("Option2", row).checked();
    }
    return marks;
}

} // namespace korvel::knockout
