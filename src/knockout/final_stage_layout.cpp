/*
 * Builds the controls of the final stage window: a top band with the two player lists and the
 * draw, automatic-calculation, update and back buttons, four round headings, one row of controls
 * for each bracket row from the eighth finals to the final, and a bottom band of print and
 * transfer buttons. The constructor sets the caption and size, then buildControls builds the bands
 * in page order. Each row is built and then wired, because wiring looks its controls up by name
 * and row index. The profile supplies the captions, widths, positions and switches that differ
 * between tournament kinds.
 */
#include "knockout/bracket_page.h"
#include "knockout/consolation_command.h"
#include "knockout/final_stage_window.h"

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
constexpr forms::Color kNameBoxColour = 0x0080FFFF; // RGB(255, 255, 128)
// Height of every row control, and the same as the step between rows in rowTop, so the rows of a
// block touch.
constexpr int kRowHeight = 240;

// Top of a bracket row. Rows fall into four blocks, each just below its heading: rows 0–7 (eighth
// finals) from 1680, rows 8–11 from 3960, rows 12–13 from 5280, and row 14 at 6120. Each block
// steps 240 a row, so row 9 is 3960 + 240 = 4200. Any row above 14 also gets 6120.
int rowTop(int row) {
    if (row <= 7) return 1680 + 240 * row;
    if (row <= 11) return 3960 + 240 * (row - 8);
    if (row <= 13) return 5280 + 240 * (row - 12);
    return 6120;
}

// The number of the row's match within its round, as its label shows it.
std::string matchNumberCaption(int row) {
    // rowMatch maps the row to its round and match number, so row 9, quarter final 2, shows "2".
    return std::to_string(rowMatch(row)->second);
}

} // namespace

FinalStageWindow::FinalStageWindow(app::Context& ctx, const FinalStageProfile& profile)
    : app::TournamentWindow(ctx, profile.name, profile.activation), profile_(profile) {
    setCaption(profile.caption);
    setRect({0, 0, 11880, profile.height});
    // Called last, because the build steps read profile_.
    buildControls();
}

void FinalStageWindow::buildControls() {
    buildTopBand();
    buildHeadings();
    // Each row is wired right after it is built, since wireRow finds the row's controls by name
    // and row index.
    for (int row = 0; row < kBracketRows; ++row) {
        buildRow(row);
        wireRow(row);
    }
    buildBottomBand();
}

void FinalStageWindow::buildTopBand() {
    const std::string listHint =
        "With double click on a player of this list you can insert it in a match with simple click on a "
        "yellow square.";
    // Two columns, list 1 at left 120 and list 2 at 3240, each with a heading label above its list
    // box.
    for (int n : {1, 2}) {
        const int left = n == 1 ? 120 : 3240;
        auto& heading = add<Label>("Label" + std::to_string(n));
        heading.move(left, 0, 3015, 240);
        heading.setCaption(n == 1 ? profile_.list1Heading : profile_.list2Heading);
        const std::string name = "lstElenco" + std::to_string(n);
        auto& list = add<ListBox>(name);
        list.move(left, 240, 3015, 840);
        // The list box's name is captured, so holdPlayer knows which list the double-clicked
        // player comes from. A click on a row's name label then places him (see wireRow).
        list.onDblClick = [this, name] { holdPlayer(name); };
        list.onMouseMove = [this, listHint] { ctx().hint(listHint); };
    }

    auto& draw1 = add<CommandButton>("Command5");
    draw1.move(6360, 0, 855, 615);
    draw1.setCaption("Draw of list 1");
    draw1.onClick = [this] { drawList(1); };
    draw1.onMouseMove = [this] {
        ctx().hint(
            "Press this button to draw lots between the players of the first list for establishing the "
            "matches.");
    };
    auto& draw2 = add<CommandButton>("Command6");
    draw2.move(6360, 600, 855, 615);
    draw2.setCaption("Draw of list 2");
    draw2.onClick = [this] { drawList(2); };
    draw2.onMouseMove = [this] {
        ctx().hint(
            "Press this button to draw lots between the players of the second list for establishing the "
            "matches.");
    };

    // The automatic button exists only in profiles that have it. Where the calculation does not
    // work for the profile, the button is shown disabled and gets no click handler.
    if (profile_.hasAutomaticCalculation) {
        auto& automatic = add<CommandButton>("Command3");
        automatic.move(7320, 0, 1335, 1215);
        automatic.setCaption("Automatic calculation of the matches");
        automatic.setEnabled(profile_.automaticCalculationWorks);
        if (profile_.automaticCalculationWorks) automatic.onClick = [this] { automaticCalculation(); };
        // The same pairingHints switch also decides whether the update button below shows a hint.
        if (profile_.pairingHints)
            automatic.onMouseMove = [this] {
                ctx().hint(
                    "Press this button and the program will establish the matches automatically. The "
                    "first classified of a group against secont classified of the following group, and "
                    "so on.");
            };
    }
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
    // Runs after the handlers are set and sets the enabled state of the two draw buttons and the
    // update button from the profile, whatever it was before.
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
    // Each heading stands 240 above the first row of its block in rowTop. The eighth finals
    // heading is the exception: it leaves room for the Referee label at 1440, between the heading
    // and row 0 at 1680.
    const int tops[] = {1200, 3720, 5040, 5880};
    for (int i = 0; i < 4; ++i) {
        auto& heading = add<Label>("Label" + std::to_string(i + 3));
        // The first heading starts at 120 and is 11535 wide; the other three start at 0 and are
        // 11655 wide.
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
    const int top = rowTop(row);
    // All controls of a row share a base name with the other rows and are told apart by the row
    // index.
    auto& number = add<Label>("etcnum", row);
    number.move(120, top, 135, kRowHeight);
    number.setCaption(matchNumberCaption(row));
    // The side 1 name box is at 240 and the side 2 box at 3000. Both are yellow with a border:
    // they are the squares the list hint tells the user to click.
    for (int side : {1, 2}) {
        auto& name = add<Label>("etcg" + std::to_string(side), row);
        name.move(side == 1 ? 240 : 3000, top, side == 1 ? 2775 : 2895, kRowHeight);
        name.setBackColor(kNameBoxColour);
        name.setBorderStyle(1);
    }
    // Regulation boxes txtr1 and txtr2 come first, then tiebreak boxes txts1 and txts2. Only the
    // regulation boxes are right-aligned and limited to two characters.
    const char* boxes[] = {"txtr1", "txtr2", "txts1", "txts2"};
    const int lefts[] = {6000, 6360, 6840, 7200};
    for (int i = 0; i < 4; ++i) {
        auto& box = add<TextBox>(boxes[i], row);
        box.move(lefts[i], top, 375, kRowHeight);
        if (i < 2) {
            box.setAlignment(Alignment::Right);
            box.setMaxLength(2);
        }
    }
    auto& suddenDeath = add<CheckBox>("Option1", row);
    suddenDeath.move(7800, top, 615, kRowHeight);
    suddenDeath.setCaption("S.D.");
    auto& rowShots = add<CheckBox>("Option2", row);
    rowShots.move(8400, top, 615, kRowHeight);
    rowShots.setCaption(profile_.rowShotsCaption);
    auto& referee = add<ComboBox>("cmbarbitro", row);
    referee.move(9120, top, 2535, kRowHeight);
    // A row's boxes follow each other in the tab order, rows in page order.
    int tab = 10 + row * 10;
    for (const char* name : {"txtr1", "txtr2", "txts1", "txts2", "Option1", "Option2", "cmbarbitro"})
        control(name, row).setTabIndex(tab++);
}

void FinalStageWindow::buildBottomBand() {
    struct Command {
        const char* name;
        std::string caption;
        int left, width;
    };
    // The three print buttons are always there. The consolation button is added only when the
    // profile has the transfer, and it sits after a gap, at 6000.
    std::vector<Command> commands = {{"Command7", profile_.printTurnsCaption, 240, 1455},
                                     {"Command8", "Print arbitral report empty", 1800, 1455},
                                     {"Command9", "Print arbitral report with matches", 3360, 1335}};
    if (profile_.hasConsolationTransfer)
        commands.push_back({"Command10", "To the consolation tournament", 6000, 1575});
    for (const Command& c : commands) {
        auto& b = add<CommandButton>(c.name);
        b.move(c.left, 6480, c.width, 735);
        b.setCaption(c.caption);
    }
    // The transfer receives the window's context and names the final stage as the page it is
    // called from.
    if (profile_.hasConsolationTransfer)
        button("Command10").onClick = [this] { transferToConsolation(ctx(), TransferPage::FinalStage); };
}

} // namespace korvel::knockout
