/*
 * Runs the Switzerland formula one turn at a time. On a normal load, turn 1 is paired from the
 * ranked names and referees are drawn for it. Pressing forward needs every score of the shown
 * turn. It either shows a turn that already exists or pairs a new one from the standings of the
 * turns so far. The number of the shown turn lives in the caption of etcnumerogirone, and
 * t.turnsGenerated counts the turns that exist. Changing a score in an earlier turn, once
 * confirmed, empties every later turn. screenBusy_ stops the window's own rewrites of the score
 * boxes from being stored as typed scores. Drag and drop swaps players between the side squares
 * and the resting box, and writes the swap into the state.
 */
#include "roundrobin/pages/swiss_window.h"

#include "app/window_catalogue.h"
#include "roundrobin/pages/standings_window.h"

#include <memory>

namespace korvel::roundrobin {

using namespace korvel::forms;
using state::TournamentId;

namespace {

// kFirstTurnCount is the default number of turns; the text "5" written to txtnturni matches it.
// kMaxSwissTurns bounds a typed count and the range cleared on load and unload.
constexpr int kFirstTurnCount = 5;
constexpr int kMaxSwissTurns = 6;

const TurnWindowProfile& swissProfile() {
    static const TurnWindowProfile profile = [] {
        TurnWindowProfile p;
        p.name = app::kOpenWindows.switzerland;
        p.caption = "Open Tournament with Switzerland Formula";
        p.activation = {TournamentId::Open, true, state::TournamentKind::Switzerland,
                        state::code(state::StageWindow::Switzerland), false};
        p.layout = kSwissLayout;
        p.rowsTop = 840;
        p.restHeading = "This player doesn't play this turn";
        p.restLabel = {360, 6960, 2895, 255};
        p.restBox = {3360, 6960, 3015, 255};
        p.playedColumn = false;
        // This lets Up in row 0's side-2 box move to row 0's side-1 box (see onScoreKeyDown).
        p.upFromFirstSide2 = true;
        p.generalDataWindow = app::kOpenWindows.generalData;
        return p;
    }();
    return profile;
}

} // namespace

SwissWindow::SwissWindow(app::Context& ctx) : TurnWindow(ctx, swissProfile()) {
    setRect({1770, 1245, 11880, 7305});
    buildControls();
}

void SwissWindow::buildControls() {
    buildTurnHeader(120, 600, "Arbitro");
    auto& turnsCaption = add<Label>("Label1");
    turnsCaption.move(4200, 120, 3015, 375);
    turnsCaption.setCaption("Total number of turns expected for this tournament");
    auto& turns = add<TextBox>("txtnturni");
    turns.move(7320, 120, 495, 285);
    turns.setText("5");
    turns.onChange = [this] { turnCountTyped(); };
    // Any key other than a digit or Backspace is swallowed by zeroing it.
    turns.onKeyPress = [](int& ascii) {
        if (!((ascii >= '0' && ascii <= '9') || ascii == keys::Backspace)) ascii = 0;
    };
    turns.onGotFocus = [this, &turns] {
        ctx().hint(
            "Insert the number of turns you want in this tournament. FISCT wants this number is 4 or 5.");
        turns.selectAll();
    };
    buildTurnControls();
    // Each side square can be dragged and can take a drop. A change to its caption recolours the
    // rows.
    for (int r = 0; r < rowCount(); ++r)
        for (int side = 1; side <= 2; ++side) {
            auto& square = label("etc1" + std::to_string(side), r);
            square.setDraggable(true);
            square.onChange = [this] { colourRows(); };
            square.onDragDrop = [this, &square](Control& source) { drop(source, square); };
        }
    // The resting box takes part in the same swaps as the squares.
    auto& rest = label("etcriposa");
    rest.setDraggable(true);
    rest.onChange = [this] { colourRest(); };
    rest.onDragDrop = [this, &rest](Control& source) { drop(source, rest); };

    addButtons(
        {{"Command3", " Watch the Final standings until the current turn", {10560, 840, 1215, 975}},
         {"Command4", "Print tournament until current turn", {10560, 1920, 1215, 855}},
         {"Command6", "Print only this turn with the final standings up-to-date", {10560, 2880, 1215, 1095}},
         {"Command5", "Print referee reports of the current turn", {10560, 4080, 1215, 855}}});
    button("Command3").onClick = [this] { ctx().forms.show(app::kOpenWindows.switzerlandStandings); };
    button("Command4").onClick = [this] { printTurns(false); };
    button("Command6").onClick = [this] { printTurns(true); };
    button("Command5").onClick = [this] { printRefereeReports(); };
}

// ---- Set-up ----

void SwissWindow::onLoad() {
    // While a file is being read, the state is already filled; rebuildFromState sets up the screen
    // instead, so the wipe below must not run.
    if (ctx().state.loadingFlag == 1) return;
    auto& t = tournament();
    t.tournamentFormula = state::TournamentFormula::Switzerland;
    clearTurns(t, 1, kMaxSwissTurns, kSwissLayout);
    clearStandings(t, kSwissLayout);
    // Derived from the player count; every loop over matches in this window runs up to this
    // number.
    t.matchesPerTurn = matchesPerTurnFor(t.playerCount);
    t.turnCount = kFirstTurnCount;
    showRowsFor(t.playerCount);
    // Turn 1 comes from the ranked list alone, with empty scores, referees and texts.
    const SwissPairing first = firstSwissTurn(ranked());
    Turn turn;
    turn.resting = first.resting;
    for (const auto& [one, two] : first.matches)
        turn.matches.push_back({one, two, "", "", ""});
    writeTurn(t, 1, turn, kSwissLayout);
    // This marks turn 1 as existing, so the first forward press pairs turn 2 instead of showing
    // it.
    t.turnsGenerated = 1;
    pairTurn(1);
}

void SwissWindow::rebuildFromState() {
    auto& t = tournament();
    showRowsFor(t.playerCount);
    showTurn(1);
    textBox("txtnturni").setText(std::to_string(t.turnCount));
}

void SwissWindow::onUnload() {
    auto& t = tournament();
    clearTurns(t, 1, kMaxSwissTurns, kSwissLayout);
    t.clearGroupData();
    // The general data window is shown again only if it is registered.
    if (ctx().forms.isRegistered(turnProfile().generalDataWindow))
        ctx().forms.show(turnProfile().generalDataWindow);
}

// Draws the referees of a turn just paired and shows it.
void SwissWindow::pairTurn(int turn) {
    // It reads back the turn just written and draws its referees from that turn's candidates.
    // Referee m is stored for match m, so the draw must return at least matchesPerTurn entries.
    // showTurn then fills the lists from the same candidates.
    auto& t = tournament();
    const Turn paired = readTurn(t, turn, t.matchesPerTurn, kSwissLayout);
    const auto referees =
        drawSwissReferees(refereeCandidates(paired.matches), t.matchesPerTurn, app().startDraw());
    for (int m = 1; m <= t.matchesPerTurn; ++m)
        t.groupReferees(m, turn) = referees[static_cast<std::size_t>(m - 1)];
    showTurn(turn);
}

void SwissWindow::turnCountTyped() {
    auto& t = tournament();
    // For example, typing 7 warns and resets the count to 5, while typing 3 or 6 is kept with only
    // a warning. A count of 0 blocks forward and back.
    t.turnCount = static_cast<int>(state::leadingNumber(textBox("txtnturni").text()));
    if (t.turnCount > kMaxSwissTurns) {
        ctx().attention("The maximum number of turns is 6");
        t.turnCount = kFirstTurnCount;
        textBox("txtnturni").setText("5");
    } else if (t.turnCount < 4 || t.turnCount > 5) {
        ctx().attention("Usually the turns in a tournament are 4 or 5.");
    }
}

// ---- Showing a turn ----

void SwissWindow::showTurn(int turn) {
    auto& t = tournament();
    // Writing the score boxes below fires scoreTyped, which ignores changes while this is set.
    screenBusy_ = true;
    if (turn != shownTurn()) setTurnCaption(turn);
    const Turn data = readTurn(t, turn, t.matchesPerTurn, kSwissLayout);
    for (std::size_t m = 0; m < data.matches.size(); ++m) {
        label("etc11", static_cast<int>(m)).setCaption(data.matches[m].side1);
        label("etc12", static_cast<int>(m)).setCaption(data.matches[m].side2);
    }
    // The rows are coloured after the side names are written, because the colour depends on those
    // names.
    colourRows();
    for (std::size_t m = 0; m < data.matches.size(); ++m) {
        textBox("txtr11", static_cast<int>(m)).setText(data.matches[m].score1);
        textBox("txtr12", static_cast<int>(m)).setText(data.matches[m].score2);
    }
    refillRefereeLists(turn);
    if (oddField()) label("etcriposa").setCaption(data.resting);
    colourRest();
    // Focus goes to the first score only when the turn has matches.
    if (t.matchesPerTurn > 0) setFocus(textBox("txtr11", 0));
    screenBusy_ = false;
}

void SwissWindow::refillRefereeLists(int turn) {
    auto& t = tournament();
    const Turn data = readTurn(t, turn, t.matchesPerTurn, kSwissLayout);
    const RefereeCandidates candidates = refereeCandidates(data.matches);
    for (int m = 1; m <= t.matchesPerTurn; ++m)
        comboBox("cmbarbitro", m - 1).setItems(candidates.offeredTo(m));
    for (int m = 1; m <= t.matchesPerTurn; ++m)
        comboBox("cmbarbitro", m - 1).setText(t.groupReferees(m, turn).text());
}

void SwissWindow::colourRows() {
    const int turn = shownTurn();
    const auto& t = tournament();
    // For turn 1 this asks for turns up to 0, so no pair can have met before and no row turns
    // orange.
    const std::vector<Turn> earlier = turnsUpTo(turn - 1);
    for (int r = 0; r < t.matchesPerTurn && r < rowCount(); ++r) {
        const bool again = met(earlier, label("etc11", r).caption(), label("etc12", r).caption());
        label("etc11", r).setBackColor(again ? kMetBeforeColor : kMatchSquareColor);
        label("etc12", r).setBackColor(again ? kMetBeforeColor : kMatchSquareColor);
    }
}

void SwissWindow::colourRest() {
    const int turn = shownTurn();
    const auto& t = tournament();
    bool restedBefore = false;
    // The resting player is orange if the same non-empty name rested in any earlier turn. The min
    // keeps the index within kMaxTurns.
    for (int u = 1; u < turn && u <= kMaxTurns; ++u)
        restedBefore |= t.restingPlayers[u] == t.restingPlayers[std::min(turn, kMaxTurns)] &&
                        !t.restingPlayers[u].text().empty();
    label("etcriposa").setBackColor(restedBefore ? kMetBeforeColor : colors::ButtonFace);
}

// ---- Navigation and pairing ----

void SwissWindow::forwardPressed() {
    auto& t = tournament();
    if (t.turnCount == 0) {
        ctx().attention("Insert the number of turns");
        return;
    }
    const int turn = shownTurn();
    // On the last expected turn, forward does nothing.
    if (turn >= t.turnCount || turn >= kMaxTurns) return;
    for (const TurnMatch& m : readTurn(t, turn, t.matchesPerTurn, kSwissLayout).matches)
        if (m.score1.empty() || m.score2.empty()) {
            ctx().attention("Insert all the results before proceeding for the next turn");
            return;
        }
    const int next = turn + 1;
    // Both paths below end in showTurn, which clears this flag again.
    screenBusy_ = true;
    setTurnCaption(next);
    // A turn that already exists is only shown, never paired again, so its scores and swaps stay.
    if (next <= t.turnsGenerated) {
        showTurn(next);
        return;
    }
    // The standings of turns 1 to turn are stored, then turned into (name, points) places in
    // standings order. These places and the earlier turns are what the next pairing is made from.
    t.turnsGenerated = next;
    const std::vector<Turn> earlier = turnsUpTo(turn);
    const groups::Standings standings = standingsOf(earlier);
    storeStandings(t, standings, kSwissLayout);
    const std::vector<std::string> names = ranked();
    std::vector<SwissPlace> places;
    for (int slot : standings.order)
        places.push_back({names[static_cast<std::size_t>(slot - 1)], standings.statisticsOf(slot).points});
    const SwissPairing pairing = pairSwissTurn(places, earlier);
    Turn paired;
    // A pairing's resting player is kept only when the number of players is odd.
    paired.resting = oddField() ? pairing.resting : "";
    for (const auto& [one, two] : pairing.matches)
        paired.matches.push_back({one, two, "", "", ""});
    // The slot is emptied before writing, so nothing from an earlier pairing of this turn number
    // remains.
    clearTurns(t, next, next, kSwissLayout);
    writeTurn(t, next, paired, kSwissLayout);
    pairTurn(next);
}

void SwissWindow::backPressed() {
    if (tournament().turnCount == 0) {
        ctx().attention("Insert number of turns");
        return;
    }
    const int turn = shownTurn();
    // On turn 1 back does nothing. Otherwise showTurn clears screenBusy_ after the rows are
    // rewritten.
    if (turn <= 1) return;
    screenBusy_ = true;
    setTurnCaption(turn - 1);
    showTurn(turn - 1);
}

void SwissWindow::scoreTyped(int row, int side) {
    // Changes made while a file is read, or while the window writes its own rows, are not scores
    // typed by the user.
    if (ctx().state.loadingFlag == 1 || screenBusy_) return;
    auto& t = tournament();
    const int turn = shownTurn();
    if (turn < 1 || turn > kMaxTurns) return;
    // Scores are stored by cell, and side 2 is shifted by the layout offset. For example, row 0
    // side 2 is cell 1 + side2ScoreOffset.
    const int cell = row + 1 + (side == 2 ? kSwissLayout.side2ScoreOffset : 0);
    auto& box = textBox("txtr1" + std::to_string(side), row);
    // Later turns exist only if the shown turn is below turnsGenerated. In that case they were
    // paired from the old score and must go.
    if (turn < t.turnsGenerated) {
        const Answer answer = ctx().forms.msgBox(
            "The change of a score in this turn can involve substantial differences in the next turn. So the "
            "following turns will be cancelled. Are you sure to continue?",
            Buttons::YesNo, "Confirm new matches list.");
        if (answer != Answer::Yes) {
            screenBusy_ = true;
            // Answering no puts the stored score back under screenBusy_, so this restore isn't
            // itself stored.
            box.setText(t.groupScores(cell, turn).text());
            screenBusy_ = false;
            return;
        }
        // The rests stay: a turn paired again overwrites them. The matches become empty texts.
        const state::StateValue empty{std::string()};
        for (int u = turn + 1; u <= t.turnsGenerated && u <= kMaxTurns; ++u)
            for (int m = 1; m <= t.matchesPerTurn; ++m) {
                t.turnSide1Names(m, u) = empty;
                t.turnSide2Names(m, u) = empty;
                t.groupScores(m, u) = empty;
                t.groupScores(m + kSwissLayout.side2ScoreOffset, u) = empty;
                t.groupReferees(m, u) = empty;
            }
        // Going forward from this turn now pairs the next turn again instead of showing the
        // emptied one.
        t.turnsGenerated = turn;
    }
    t.groupScores(cell, turn) = box.text();
}

groups::Standings SwissWindow::standingsOf(const std::vector<Turn>& turns) const {
    return swissStandings(ranked(), turns);
}

// ---- Drag and drop ----

void SwissWindow::writeSide(int row, int side, const std::string& name) {
    const int turn = shownTurn();
    (side == 1 ? tournament().turnSide1Names : tournament().turnSide2Names)(row + 1, turn) = name;
    label("etc1" + std::to_string(side), row).setCaption(name);
}

void SwissWindow::writeRest(const std::string& name) {
    tournament().restingPlayers[shownTurn()] = name;
    label("etcriposa").setCaption(name);
}

// A drop swaps the players of the two labels. The drag carries nothing past its own drop, so one
// released where no drop is taken leaves nothing behind.
void SwissWindow::drop(Control& source, Control& target) {
    const int turn = shownTurn();
    if (&source.form() != this || turn < 1 || turn > kMaxTurns) return;
    const bool fromRest = source.name() == "etcriposa";
    const bool fromSide = source.name() == "etc11" || source.name() == "etc12";
    if (!fromRest && !fromSide) return;
    const bool toRest = target.name() == "etcriposa";
    if (&source == &target || (fromRest && toRest)) return;
    const std::string dragged = label(source.name(), source.index()).caption();
    const std::string former = label(target.name(), target.index()).caption();
    if (toRest)
        writeRest(dragged);
    else
        writeSide(target.index(), target.name() == "etc11" ? 1 : 2, dragged);
    if (fromRest)
        writeRest(former);
    else
        writeSide(source.index(), source.name() == "etc11" ? 1 : 2, former);
}

void registerSwissWindows(app::Context& ctx) {
    // Both the turn window and its standings window are registered together.
    ctx.forms.registerForm(app::kOpenWindows.switzerland,
                           [&ctx](Application&) { return std::make_unique<SwissWindow>(ctx); });
    registerSwissStandingsWindow(ctx);
}

} // namespace korvel::roundrobin
