/*
 * Holds what the single-group and Switzerland turn windows share. It builds the header with the
 * turn number and the forward and back arrows. It builds a grid of rows, each with a number, two
 * side squares, two score boxes and a referee box, plus a resting box; all stay hidden until
 * showRowsFor. The shown turn is whatever number the etcnumerogirone caption holds, so
 * setTurnCaption is the only way to move between turns. Score changes, the arrows and counting are
 * passed to the subclass's scoreTyped, forwardPressed, backPressed and standingsOf. The referee
 * boxes write straight into the state. Printing reads the stored turns and counts standings
 * through the same standingsOf.
 */
#include "roundrobin/pages/turn_window.h"

#include "app/print_dialogs.h"
#include "registration/pages/registration.h"
#include "roundrobin/turn_printout.h"
#include "state/state_value.h"

namespace korvel::roundrobin {

using namespace korvel::forms;

namespace {

const char* const kScoreHint = "Insert the score of this match.";
const Font kBold{"MS Sans Serif", 8.25, true, false, false};
const Font kLargeBold{"MS Sans Serif", 12, true, false, false};
constexpr Color kHeadingColor = 0x00FF8080;

// Digits and Backspace pass. Any other key is swallowed by its caller zeroing it.
bool isDigitOrBackspace(int ascii) {
    return (ascii >= '0' && ascii <= '9') || ascii == keys::Backspace;
}

} // namespace

TurnWindow::TurnWindow(app::Context& ctx, const TurnWindowProfile& profile)
    : app::TournamentWindow(ctx, profile.name, profile.activation), profile_(profile) {
    setCaption(profile.caption);
}

int TurnWindow::shownTurn() const {
    // The caption is the window's only record of the shown turn; for example, a caption of 3 gives
    // turn 3.
    return static_cast<int>(state::leadingNumber(label("etcnumerogirone").caption()));
}

void TurnWindow::setTurnCaption(int turn) {
    label("etcnumerogirone").setCaption(signedNumber(turn));
}

std::vector<std::string> TurnWindow::ranked() const {
    return registration::rankedNameList(tournament());
}

std::vector<Turn> TurnWindow::turnsUpTo(int last) const {
    // Turns 1 to last come from the state; a last of 0 asks for none.
    return readTurns(tournament(), last, profile_.layout);
}

void TurnWindow::buildTurnHeader(int arrowsTop, int headingsTop, const std::string& refereeHeading) {
    auto& turnHeading = add<Label>("Label49");
    turnHeading.move(240, arrowsTop, 1095, 375);
    turnHeading.setCaption("Turn N.");
    turnHeading.setFont(kLargeBold);
    auto& turn = add<Label>("etcnumerogirone");
    turn.move(1440, arrowsTop, 495, 375);
    turn.setBorderStyle(1);
    turn.setAlignment(Alignment::Center);
    turn.setFont(kLargeBold);
    turn.setCaption("1");
    auto& forward = add<CommandButton>("Command1");
    forward.move(2520, arrowsTop, 615, 375);
    forward.setCaption("----->");
    forward.setFont(kBold);
    forward.onClick = [this] { forwardPressed(); };
    auto& back = add<CommandButton>("Command2");
    back.move(3360, arrowsTop, 615, 375);
    back.setCaption("<-----");
    back.setFont(kBold);
    back.onClick = [this] { backPressed(); };
    auto& matches = add<Label>("Label3");
    matches.move(120, headingsTop, 7215, 255);
    matches.setCaption("Matches");
    matches.setBackColor(kHeadingColor);
    matches.setAlignment(Alignment::Center);
    matches.setFont(kLargeBold);
    auto& referee = add<Label>("Label10");
    referee.move(8640, headingsTop, 735, 255);
    referee.setCaption(refereeHeading);
    referee.setFont(kBold);
}

void TurnWindow::addButtons(std::initializer_list<ButtonSpec> buttons) {
    for (const ButtonSpec& spec : buttons) {
        auto& button = add<CommandButton>(spec.name);
        button.setRect(spec.rect);
        button.setCaption(spec.caption);
    }
}

void TurnWindow::buildTurnControls() {
    for (int r = 0; r < rowCount(); ++r) {
        // For example, with rowsTop 840, row 3 sits at 840 + 720 = 1560.
        const int top = profile_.rowsTop + 240 * r;
        auto& number = add<Label>("Label21", r);
        number.move(120, top, 255, 255);
        number.setCaption(std::to_string(r + 1));
        for (int side = 1; side <= 2; ++side) {
            auto& square = add<Label>("etc1" + std::to_string(side), r);
            square.move(side == 1 ? 360 : 3360, top, side == 1 ? 2895 : 3015, 255);
            square.setBackColor(kMatchSquareColor);
            square.setBorderStyle(1);
        }
        for (int side = 1; side <= 2; ++side) {
            auto& box = add<TextBox>("txtr1" + std::to_string(side), r);
            box.move(side == 1 ? 6480 : 6960, top, 375, 285);
            box.setAlignment(Alignment::Right);
            // Two characters, digits only, cap a score at 99.
            box.setMaxLength(2);
            box.onChange = [this, r, side] { scoreTyped(r, side); };
            box.onKeyPress = [](int& ascii) {
                if (!isDigitOrBackspace(ascii)) ascii = 0;
            };
            // Arrow and Enter keys move focus between score boxes (see onScoreKeyDown).
            box.onKeyDown = [this, r, side](int& keyCode, int) { onScoreKeyDown(r, side, keyCode); };
            box.onGotFocus = [this, &box] {
                ctx().hint(kScoreHint);
                box.selectAll();
            };
            box.onLostFocus = [this] { ctx().hint(""); };
        }
        auto& referee = add<ComboBox>("cmbarbitro", r);
        referee.move(7440, top, 3015, 315);
        referee.onChange = [this, r] { refereeTyped(r); };
        referee.onClick = [this, r] { refereeTyped(r); };
        // Every row is built for rowCount matches but hidden; showRowsFor reveals only those the
        // player count needs.
        for (const char* name : {"Label21", "etc11", "etc12", "txtr11", "txtr12", "cmbarbitro"})
            control(name, r).setVisible(false);
    }
    auto& restHeading = add<Label>("Label50");
    restHeading.setRect(profile_.restLabel);
    restHeading.setCaption(profile_.restHeading);
    restHeading.setFont(kBold);
    restHeading.setVisible(false);
    auto& rest = add<Label>("etcriposa");
    rest.setRect(profile_.restBox);
    rest.setBorderStyle(1);
    rest.setVisible(false);
}

void TurnWindow::showRowsFor(int players) {
    // Rows are only ever shown, never hidden again. The resting box appears only for an odd number
    // of players.
    const int matches = std::min(matchesPerTurnFor(players), rowCount());
    for (int r = 0; r < matches; ++r)
        for (const char* name : {"Label21", "etc11", "etc12", "txtr11", "txtr12", "cmbarbitro"})
            control(name, r).setVisible(true);
    if (players % 2 == 1) {
        label("Label50").setVisible(true);
        label("etcriposa").setVisible(true);
    }
}

void TurnWindow::fillRows(int turn) {
    const auto& t = tournament();
    const Turn data = readTurn(t, turn, t.matchesPerTurn, profile_.layout);
    for (std::size_t m = 0; m < data.matches.size(); ++m) {
        const int r = static_cast<int>(m);
        label("etc11", r).setCaption(data.matches[m].side1);
        label("etc12", r).setCaption(data.matches[m].side2);
    }
    for (std::size_t m = 0; m < data.matches.size(); ++m) {
        const int r = static_cast<int>(m);
        textBox("txtr11", r).setText(data.matches[m].score1);
        textBox("txtr12", r).setText(data.matches[m].score2);
    }
    // Each combo's text is set to the stored referee, without refilling its list.
    for (std::size_t m = 0; m < data.matches.size(); ++m)
        comboBox("cmbarbitro", static_cast<int>(m)).setText(data.matches[m].referee);
    if (oddField()) label("etcriposa").setCaption(data.resting);
}

void TurnWindow::refereeTyped(int row) {
    const int t = shownTurn();
    // A caption outside 1 to kMaxTurns stores nothing.
    if (t < 1 || t > kMaxTurns) return;
    tournament().groupReferees(row + 1, t) = comboBox("cmbarbitro", row).text();
}

void TurnWindow::onScoreKeyDown(int row, int side, int& keyCode) {
    // From side 1, Down or Enter goes to side 2 of the same row and Up goes to side 2 of the row
    // above. From side 2, Down or Enter goes to side 1 of the next row, and Enter on the last row
    // goes to the forward arrow. Up from side 2 goes to side 1 of the same row, and on row 0 only
    // when the profile allows it.
    const int last = tournament().matchesPerTurn - 1;
    if (side == 1) {
        if (keyCode == keys::Down || keyCode == keys::Enter)
            setFocus(textBox("txtr12", row));
        else if (keyCode == keys::Up && row > 0)
            setFocus(textBox("txtr12", row - 1));
        return;
    }
    if ((keyCode == keys::Down || keyCode == keys::Enter) && row < last)
        setFocus(textBox("txtr11", row + 1));
    else if (keyCode == keys::Enter && row == last)
        setFocus(button("Command1"));
    else if (keyCode == keys::Up && (row > 0 || profile_.upFromFirstSide2))
        setFocus(textBox("txtr11", row));
}

void TurnWindow::printTurns(bool onlyShown) {
    // The shown turn is clamped to 1 to kMaxTurns. All turns up to it are read, so the standings
    // printed stay up to date even when only the shown turn is printed.
    const int shown = std::clamp(shownTurn(), 1, kMaxTurns);
    TurnPagesRequest request;
    request.ranked = ranked();
    request.turns = turnsUpTo(shown);
    request.first = onlyShown ? shown : 1;
    request.oddField = oddField();
    request.playedColumn = profile_.playedColumn;
    request.standings = [this](const std::vector<Turn>& turns) { return standingsOf(turns); };
    app::PrinterSurface printer(ctx().forms.printer());
    const printing::PrintOutcome outcome = printTurnPages(printer, request);
    // The standings after the last turn printed stay in the state, as a count leaves them.
    storeStandings(tournament(), standingsOf(request.turns), profile_.layout);
    app::report(ctx(), outcome);
}

void TurnWindow::printRefereeReports() {
    const auto& t = tournament();
    // With no matches per turn there is nothing to report, so the print is refused.
    if (t.matchesPerTurn < 1) {
        ctx().attention("It is not possible to print.");
        return;
    }
    const int shown = shownTurn();
    const Turn turn = readTurn(t, shown, t.matchesPerTurn, profile_.layout);
    app::PrinterSurface printer(ctx().forms.printer());
    // The caption text is passed as the turn's label for the reports.
    app::report(ctx(), roundrobin::printRefereeReports(printer, turn, label("etcnumerogirone").caption()));
}

void TurnWindow::clearHintOnMove(Control& c) {
    c.onMouseMove = [this] { ctx().hint(""); };
}

} // namespace korvel::roundrobin
