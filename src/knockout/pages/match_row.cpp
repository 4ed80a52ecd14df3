/*
 * Builds the controls that every knock-out page repeats, one match row per index `row`, and
 * connects them to a MatchRowHandler. addMatchRow must run before wireMatchRow, because wiring
 * looks up each control by its name and row. The event lambdas hold `ctx`, `form` and the handler
 * by reference, so all three must outlive the row's controls. The Up, Down and Enter walk asks the
 * handler's rowAfter for the next shown row, and does nothing when there is none. The remaining
 * functions add page-level controls: the list and draw band, the print buttons and the
 * automatic-calculation button. runListDraw also retries a draw once the user confirms it.
 */
#include "knockout/pages/match_row.h"

#include "forms/types.h"
#include "knockout/match_rules.h"
#include "knockout/pages/consolation_command.h"

namespace korvel::knockout {

using forms::Alignment;
namespace keys = forms::keys;

namespace {

// The yellow fill is what marks the name boxes as the "yellow squares" the list hint tells the
// user to click when placing a held player.
constexpr forms::Color kNameBoxColour = 0x0080FFFF; // RGB(255, 255, 128)

const char* const kScoreHint = "Insert the score of this match.";
const char* const kTiebreakHint =
    "Insert the final score after the Sudden Death or after Row Shots. Indicate, "
    "after, in the right if S.D.(Sudden Death) or R.S.(Row Shots)";

// Puts ", " only between names, so {"A", "B"} gives "A, B" and an empty vector gives "".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names)
        text += (text.empty() ? "" : ", ") + n;
    return text;
}

} // namespace

void addMatchRow(forms::Form& form, int row, const MatchRowLayout& l) {
    for (int side : {1, 2}) {
        auto& name = form.add<forms::Label>("etcg" + std::to_string(side), row);
        name.move(side == 1 ? l.name1Left : l.name2Left, l.top, side == 1 ? l.name1Width : l.name2Width,
                  l.height);
        name.setBackColor(kNameBoxColour);
        name.setBorderStyle(1);
    }
    // txtr1/txtr2 hold the regulation score and txts1/txts2 the tie-break score. Only the two
    // regulation boxes are right-aligned and limited to two characters.
    const char* boxes[] = {"txtr1", "txtr2", "txts1", "txts2"};
    for (int i = 0; i < 4; ++i) {
        auto& box = form.add<forms::TextBox>(boxes[i], row);
        box.move(l.boxLefts[i], l.top, 375, l.height);
        if (i < 2) {
            box.setAlignment(Alignment::Right);
            box.setMaxLength(2);
        }
    }
    auto& suddenDeath = form.add<forms::CheckBox>("Option1", row);
    suddenDeath.move(l.suddenDeathLeft, l.top, 615, l.height);
    suddenDeath.setCaption("S.D.");
    auto& rowShots = form.add<forms::CheckBox>("Option2", row);
    rowShots.move(l.rowShotsLeft, l.top, 615, l.height);
    rowShots.setCaption(l.rowShotsCaption);
    auto& referee = form.add<forms::ComboBox>("cmbarbitro", row);
    referee.move(l.refereeLeft, l.top, l.refereeWidth, l.height);
    // A row's boxes follow each other in the tab order, rows in page order.
    int tab = 10 + row * 10;
    for (const char* name : {"txtr1", "txtr2", "txts1", "txts2", "Option1", "Option2", "cmbarbitro"})
        form.control(name, row).setTabIndex(tab++);
}

namespace {

// With no row (past the first or last shown row) the focus stays where it is.
void focusIn(forms::Form& form, const std::string& box, std::optional<int> row) {
    if (row) form.setFocus(form.control(box, *row));
}

// Down and Up keep the same box and change the row. Enter on a side-1 box moves to its side-2
// partner. Any other key is ignored. Enter on a side-2 box moves on only when both sides hold
// text.
void scoreKeyDown(forms::Form& form, const MatchRowHandler& h, const std::string& box, int row, int keyCode) {
    switch (keyCode) {
    case keys::Down:
        return focusIn(form, box, h.rowAfter(row, 1));
    case keys::Up:
        return focusIn(form, box, h.rowAfter(row, -1));
    case keys::Enter:
        break;
    default:
        return;
    }
    if (box == "txtr1") return focusIn(form, "txtr2", row);
    if (box == "txts1") return focusIn(form, "txts2", row);
    const bool regulation = box == "txtr2";
    const std::string& a = form.textBox(regulation ? "txtr1" : "txts1", row).text();
    const std::string& c = form.textBox(regulation ? "txtr2" : "txts2", row).text();
    if (a.empty() || c.empty()) return;
    const bool level = compareScores(a, c) == 0;
    // A level regulation score goes to the tie-break boxes, e.g. 2-2 leads to txts1, while 3-1
    // leads to the next row's txtr1.
    if (regulation) return level ? focusIn(form, "txts1", row) : focusIn(form, "txtr1", h.rowAfter(row, 1));
    // A decided tie-break leads to the S.D. mark. A level tie-break keeps the focus in place.
    if (!level) focusIn(form, "Option1", row);
}

void markKeyDown(forms::Form& form, const MatchRowHandler& h, int box, int row, int keyCode) {
    // Right works only from S.D. (box 1) and Left only from R.S. (box 2), so the walk never leaves
    // the two marks sideways.
    if (keyCode == keys::Enter) focusIn(form, "txtr1", h.rowAfter(row, 1));
    if (keyCode == keys::Right && box == 1) focusIn(form, "Option2", row);
    if (keyCode == keys::Left && box == 2) focusIn(form, "Option1", row);
}

} // namespace

void wireMatchRow(app::Context& ctx, forms::Form& form, int row, MatchRowHandler& h,
                  const MatchRowOptions& options) {
    for (int side : {1, 2}) {
        const std::string regulation = "txtr" + std::to_string(side);
        const std::string tiebreak = "txts" + std::to_string(side);
        // The lambdas copy `row` and `side`, so each box reports its own row even though they are
        // created in a loop.
        form.textBox(regulation, row).onChange = [&h, row, side] { h.onRegulationChanged(row, side); };
        form.textBox(tiebreak, row).onChange = [&h, row, side] { h.onTiebreakChanged(row, side); };
        for (const std::string& name : {regulation, tiebreak}) {
            auto& box = form.textBox(name, row);
            const char* hint = name == regulation ? kScoreHint : kTiebreakHint;
            // Selecting all text on entry makes a new score replace the old one instead of being
            // appended to it.
            box.onGotFocus = [&ctx, &box, hint] {
                ctx.hint(hint);
                box.selectAll();
            };
            // Without this option the hint stays shown after the box loses focus.
            if (options.hintClearedOnLeave) box.onLostFocus = [&ctx] { ctx.hint(""); };
            // The key code is passed on by value, so the walk reads the key but never changes it.
            box.onKeyDown = [&form, &h, name, row](int& keyCode, int) {
                scoreKeyDown(form, h, name, row, keyCode);
            };
            // Every score box except txts1 is always filtered. txts1 is filtered only when
            // filterSide1Tiebreak is set. The filter sets any key other than a digit or Backspace
            // to 0.
            if (name != "txts1" || options.filterSide1Tiebreak)
                box.onKeyPress = [](int& ascii) {
                    if (!(ascii >= '0' && ascii <= '9') && ascii != keys::Backspace) ascii = 0;
                };
        }
        auto& name = form.label("etcg" + std::to_string(side), row);
        // One click seats the held player in this name box. A double click empties the seat.
        name.onClick = [&h, row, side] { h.placeHeldPlayer(row, side); };
        name.onDblClick = [&h, row, side] { h.emptySlot(row, side); };
    }
    for (int box : {1, 2}) {
        auto& mark = form.checkBox("Option" + std::to_string(box), row);
        mark.onClick = [&h, row, box] { h.onMarkClicked(row, box); };
        mark.onKeyDown = [&form, &h, row, box](int& keyCode, int) {
            markKeyDown(form, h, box, row, keyCode);
        };
        mark.onMouseMove = [&ctx, box] {
            ctx.hint(box == 1 ? "Press this option if the match is ended with Sudden Death."
                              : "Press this option if the match is ended with Row Shots.");
        };
    }
    auto& referee = form.comboBox("cmbarbitro", row);
    // Click reports a name picked from the list, Change reports typed text. The handler tells the
    // two apart through these separate calls.
    referee.onClick = [&h, row] { h.onRefereeChosen(row); };
    referee.onChange = [&h, row] { h.onRefereeTyped(row); };
}

// This only places and captions the print buttons; their clicks are connected elsewhere. Command10
// gets a handler here, and it copies the transfer page, so the optional need not outlive this
// call.
void addBottomCommands(app::Context& ctx, forms::Form& form, const std::string& printTurnsCaption, int top,
                       int height, std::optional<TransferPage> consolationTransfer) {
    struct Command {
        const char* name;
        std::string caption;
        int left, width;
    };
    std::vector<Command> commands = {{"Command7", printTurnsCaption, 240, 1455},
                                     {"Command8", "Print arbitral report empty", 1800, 1455},
                                     {"Command9", "Print arbitral report with matches", 3360, 1335}};
    // Command10 is added only when the page has a consolation transfer, and it sits to the right
    // of the print buttons at left 6000.
    if (consolationTransfer) commands.push_back({"Command10", "To the consolation tournament", 6000, 1575});
    for (const Command& c : commands) {
        auto& b = form.add<forms::CommandButton>(c.name);
        b.move(c.left, top, c.width, height);
        b.setCaption(c.caption);
    }
    if (consolationTransfer)
        form.button("Command10").onClick = [&ctx, page = *consolationTransfer] {
            transferToConsolation(ctx, page);
        };
}

// List 1 stands at left 120 and list 2 at 3240. A double click passes the list's own name,
// "lstElenco1" or "lstElenco2", to holdPlayer. The band's callbacks are copied into the lambdas,
// so `band` itself need not outlive the call.
void addListsAndDraws(app::Context& ctx, forms::Form& form, const PairingBand& band) {
    for (int n : {1, 2}) {
        const int left = n == 1 ? 120 : 3240;
        auto& heading = form.add<forms::Label>("Label" + std::to_string(n));
        heading.move(left, 0, 3015, 240);
        heading.setCaption(n == 1 ? band.list1Heading : band.list2Heading);
        const std::string name = "lstElenco" + std::to_string(n);
        auto& list = form.add<forms::ListBox>(name);
        list.move(left, 240, 3015, band.listHeight);
        list.onDblClick = [hold = band.holdPlayer, name] { hold(name); };
        list.onMouseMove = [&ctx] {
            ctx.hint(
                "With double click on a player of this list you can insert it in a match with simple click "
                "on a yellow square.");
        };
    }
    for (int n : {1, 2}) {
        auto& draw = form.add<forms::CommandButton>(n == 1 ? "Command5" : "Command6");
        // Command5 stands at the top and Command6 at draw2Top. They call band.draw with 1 and 2.
        draw.move(6360, n == 1 ? 0 : band.draw2Top, band.drawWidth, 615);
        draw.setCaption(n == 1 ? "Draw of list 1" : "Draw of list 2");
        draw.onClick = [run = band.draw, n] { run(n); };
        draw.onMouseMove = [&ctx, n] {
            ctx.hint(std::string("Press this button to draw lots between the players of the ") +
                     (n == 1 ? "first" : "second") + " list for establishing the matches.");
        };
    }
}

void addAutomaticCalculation(app::Context& ctx, forms::Form& form, const std::string& name, forms::Rect rect,
                             std::function<void()> onClick, bool hint) {
    auto& automatic = form.add<forms::CommandButton>(name);
    automatic.setRect(rect);
    automatic.setCaption("Automatic calculation of the matches");
    // The button is enabled exactly when a click handler was given. Whether it shows a hint
    // depends only on `hint`.
    automatic.setEnabled(static_cast<bool>(onClick));
    automatic.onClick = std::move(onClick);
    if (hint)
        automatic.onMouseMove = [&ctx] {
            ctx.hint("Press this button and the program will establish the matches automatically. The first "
                     "classified of a group against secont classified of the following group, and so on.");
        };
}

bool confirmNewMatchList(app::Context& ctx) {
    // Only a Yes answer counts as confirmation; any other answer gives false.
    return ctx.forms.msgBox(std::string(kConfirmNewMatchListText), forms::Buttons::YesNo,
                            std::string(kConfirmNewMatchListTitle)) == forms::Answer::Yes;
}

std::optional<std::vector<std::string>> runListDraw(app::Context& ctx, Bracket& b, const PlayerLists& players,
                                                    int list, int qualifiedPerGroup, bool veteranTexts) {
    // Both attempts use the same random source, so the confirmed retry draws from the same start.
    const RandomSource source = ctx.forms.startDraw();
    auto draw = [&](bool confirmed) {
        return list == 1 ? drawList1(b, players, source, confirmed)
                         : drawList2(b, players, qualifiedPerGroup, source, confirmed);
    };
    // The first attempt runs unconfirmed. If the draw asks for confirmation and the user refuses,
    // nothing is returned and no message is shown.
    DrawResult result = draw(false);
    if (result.status == DrawStatus::NeedsConfirmation) {
        if (!confirmNewMatchList(ctx)) return std::nullopt;
        result = draw(true);
    }
    // Any status other than Done returns nothing. A refusal text is shown only when drawMessage
    // gives a non-empty one.
    if (result.status != DrawStatus::Done) {
        const std::string_view message = drawMessage(result, veteranTexts);
        if (!message.empty()) ctx.attention(std::string(message));
        return std::nullopt;
    }
    // On success the caller gets the names the draw could not seat, possibly none, to pass to
    // tellUnplaced once the page shows the new seats.
    return result.unplaced;
}

void tellUnplaced(app::Context& ctx, const std::vector<std::string>& names) {
    if (!names.empty())
        ctx.attention("There is no free place for: " + joined(names) + ". Place the player by hand.");
}

} // namespace korvel::knockout
