/*
 * Runs the Open tournament's one-group round robin as a TurnWindow, set up by a profile built once
 * on first use. Up to 20 ranked players appear as draggable labels, and one turn's matches are
 * shown at a time. A fresh load resets the group data and turns, derives matches per turn and the
 * turn count from playerCount and, unless groups are made by hand, draws a schedule and writes it
 * to the state turn by turn. Scores, drops and swaps write straight into the state cells of the
 * turn the caption names. Unloading clears those turns and brings back the general-data window.
 */
#include "roundrobin/pages/single_group_window.h"

#include "app/print_dialogs.h"
#include "app/window_catalogue.h"
#include "roundrobin/pages/standings_window.h"
#include "roundrobin/schedule_checks.h"
#include "roundrobin/turn_printout.h"

#include <memory>

namespace korvel::roundrobin {

using namespace korvel::forms;
using state::TournamentId;

namespace {

// Twenty player labels, in 4 columns of 5.
constexpr int kPlayerLabels = 20;

const TurnWindowProfile& singleGroupProfile() {
    static const TurnWindowProfile profile = [] {
        TurnWindowProfile p;
        p.name = app::kOpenWindows.singleGroup;
        p.caption = "Open Tournament with One Group";
        p.activation = {TournamentId::Open, true, state::TournamentKind::SingleGroup,
                        state::code(state::StageWindow::SingleGroup), false};
        p.layout = kSingleGroupLayout;
        p.rowsTop = 2040;
        p.restHeading = "Rest";
        p.restLabel = {600, 4560, 735, 255};
        p.restBox = {1440, 4560, 2895, 255};
        p.playedColumn = true;
        p.generalDataWindow = app::kOpenWindows.generalData;
        return p;
    }();
    return profile;
}

} // namespace

void writeSchedule(state::TournamentState& t, const Schedule& schedule,
                   const std::vector<std::string>& ranked) {
    // Player numbers are 1-based ranks into ranked: with 5 names, 3 gives ranked[2]. Any number
    // outside 1..size, 0 included, gives an empty name.
    auto name = [&](int p) {
        return p >= 1 && p <= static_cast<int>(ranked.size()) ? ranked[static_cast<std::size_t>(p - 1)]
                                                              : std::string();
    };
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        Turn turn;
        turn.resting = name(schedule[i].resting);
        for (const NumberedMatch& m : schedule[i].matches)
            turn.matches.push_back({name(m.side1), name(m.side2), "", "", ""});
        writeTurn(t, static_cast<int>(i) + 1, turn, kSingleGroupLayout);
    }
}

SingleGroupWindow::SingleGroupWindow(app::Context& ctx) : TurnWindow(ctx, singleGroupProfile()) {
    setRect({1485, 480, 11805, 7305});
    buildControls();
}

void SingleGroupWindow::buildControls() {
    // Label i goes to column i/5 and row i%5. For i=7 that is column 1 and row 2, so its player
    // label sits at left 3120, top 480.
    for (int i = 0; i < kPlayerLabels; ++i) {
        const int column = i / 5;
        const int row = i % 5;
        auto& number = add<Label>("Label1", i);
        number.move(column == 0 ? 0 : (column == 1 ? (i == 9 ? 2880 : 3000) : (column == 2 ? 5880 : 8880)),
                    row * 240, 255, 255);
        number.setCaption(std::to_string(i + 1));
        auto& player = add<Label>("etc1", i);
        player.move(120 + 3000 * column, row * 240, 2655, 255);
        player.setBorderStyle(1);
        player.setDraggable(true);
        player.onMouseMove = [this] {
            ctx().hint("Drag&drop the player on a yellow square for then manual definition of the matches.");
        };
    }
    buildTurnHeader(1320, 1800, "Referee");
    auto& forward = button("Command1");
    auto& back = button("Command2");
    // The same hint handler serves both focus and mouse movement.
    forward.onGotFocus = forward.onMouseMove = [this] { ctx().hint("Go to the next turn."); };
    back.onGotFocus = back.onMouseMove = [this] { ctx().hint("Go to the previous turn."); };

    buildTurnControls();
    // Each row has two squares, etc11 and etc12. A drop there puts the dragged player on that
    // side, and a double click swaps the two sides.
    for (int r = 0; r < rowCount(); ++r)
        for (int side = 1; side <= 2; ++side) {
            auto& square = label("etc1" + std::to_string(side), r);
            square.onDragDrop = [this, r, side](Control& source) { dropOnSide(source, r, side); };
            square.onDblClick = [this, r] { swapSides(r); };
            square.onMouseMove = [this] {
                ctx().hint("A double click on this square inverts the order of the players in this match.");
            };
        }
    label("etcriposa").onDragDrop = [this](Control& source) { dropOnRest(source); };

    // Check1 is what fiveGoalCap reads, and standingsOf passes it on to the standings.
    auto& cap = add<CheckBox>("Check1");
    cap.move(240, 4920, 4575, 255);
    cap.setCaption("For the difference goals you consider maximum 5 goals");
    auto& listButton = add<CommandButton>("Command9");
    listButton.move(240, 5280, 5655, 255);
    listButton.setCaption("Watch the matches of a single player");
    listButton.onClick = [this] { listPlayerMatches(); };
    auto& list = add<TextBox>("txtspi");
    list.move(240, 5520, 5655, 1335);
    list.setMultiLine(true);
    addButtons(
        {{"Command3", "Watch the Final Standings until the current turn", {6240, 4560, 1695, 1575}},
         {"Command4", "Print Tournament until the current turn", {8160, 4560, 1695, 855}},
         {"Command6", "Print only this turn with the final standings up-to-date", {10080, 4560, 1575, 855}},
         {"Command5", "Print referee reports of the current turn", {8160, 5520, 3495, 615}},
         {"Command7", "Control possible repeated matches", {6240, 6240, 1695, 615}},
         {"Command8", "Print all the matches of a single player", {8160, 6240, 3495, 615}}});
    button("Command3").onClick = [this] { ctx().forms.show(app::kOpenWindows.singleGroupStandings); };
    button("Command4").onClick = [this] { printTurns(false); };
    button("Command6").onClick = [this] { printTurns(true); };
    button("Command5").onClick = [this] { printRefereeReports(); };
    button("Command7").onClick = [this] { checkRepeats(); };
    button("Command8").onClick = [this] { printPlayerMatchList(); };
}

// ---- Set-up ----

void SingleGroupWindow::onLoad() {
    // While loadingFlag is 1, nothing is reset or drawn.
    if (ctx().state.loadingFlag == 1) return;
    auto& t = tournament();
    t.tournamentFormula = state::TournamentFormula::SingleGroup;
    // The turns' empty texts go in last: a schedule made by hand starts from them, as a drawn one does.
    t.clearGroupData();
    clearTurns(t, 1, kMaxTurns, kSingleGroupLayout);
    // Both counts are derived from playerCount before the rows are sized and any schedule is
    // drawn.
    t.matchesPerTurn = matchesPerTurnFor(t.playerCount);
    t.turnCount = singleGroupTurnCount(t.playerCount);
    showRowsFor(t.playerCount);
    fillPlayerLabels();
    fillRefereeLists();
    // With manual groups the turns stay empty for the director to fill by dragging, and no turn is
    // shown.
    if (t.manualGroupsFlag == 1) return;
    drawSchedule();
    showTurn(1);
}

void SingleGroupWindow::rebuildFromState() {
    showRowsFor(tournament().playerCount);
    fillPlayerLabels();
    fillRefereeLists();
    showTurn(1);
}

void SingleGroupWindow::fillPlayerLabels() {
    const std::vector<std::string> names = ranked();
    for (int i = 0; i < kPlayerLabels; ++i)
        label("etc1", i).setCaption(i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)]
                                                                       : "");
}

void SingleGroupWindow::fillRefereeLists() {
    // Every player is offered for every match, the match's own players included.
    const std::vector<std::string> names = ranked();
    // Each row's referee combo gets the whole ranked list.
    for (int r = 0; r < rowCount(); ++r)
        comboBox("cmbarbitro", r).setItems(names);
}

void SingleGroupWindow::drawSchedule() {
    auto& t = tournament();
    // The callback shows the redraw notice whenever drawSingleGroupSchedule calls it. The turns
    // are cleared again before writing, so no cells survive from an earlier schedule.
    const Schedule schedule = drawSingleGroupSchedule(t.playerCount, app().startDraw(),
                                                      [this] { ctx().attention("I draw lots again."); });
    clearTurns(t, 1, kMaxTurns, kSingleGroupLayout);
    writeSchedule(t, schedule, ranked());
}

void SingleGroupWindow::onUnload() {
    auto& t = tournament();
    // Turns and group data are emptied before the general-data window is shown again. It is shown
    // only if it is registered.
    clearTurns(t, 1, kMaxTurns, kSingleGroupLayout);
    t.clearGroupData();
    if (ctx().forms.isRegistered(turnProfile().generalDataWindow))
        ctx().forms.show(turnProfile().generalDataWindow);
}

bool SingleGroupWindow::fiveGoalCap() const {
    return checkBox("Check1").checked();
}

// ---- Turns and scores ----

void SingleGroupWindow::showTurn(int turn) {
    // The caption is rewritten only when the turn changes, but the rows are refilled every time.
    if (turn != shownTurn()) setTurnCaption(turn);
    fillRows(turn);
}

void SingleGroupWindow::forwardPressed() {
    const int t = shownTurn();
    // Forward stops at the tournament's turnCount and at kMaxTurns; back stops at turn 1.
    if (t < tournament().turnCount && t < kMaxTurns) moveToTurn(t + 1);
}

void SingleGroupWindow::backPressed() {
    const int t = shownTurn();
    if (t > 1) moveToTurn(t - 1);
}

void SingleGroupWindow::moveToTurn(int turn) {
    // The caption first: the rows' change handlers store into the cells of the turn it names.
    setTurnCaption(turn);
    fillRows(turn);
    // Focus moves to the first row's side-1 score box of the new turn.
    setFocus(textBox("txtr11", 0));
}

void SingleGroupWindow::scoreTyped(int row, int side) {
    const int t = shownTurn();
    if (t < 1 || t > kMaxTurns) return;
    // The cell is row + 1, plus side2ScoreOffset for side 2, so row 0, side 2 stores at 1 +
    // side2ScoreOffset. A shown turn outside 1..kMaxTurns stores nothing.
    const int cell = row + 1 + (side == 2 ? kSingleGroupLayout.side2ScoreOffset : 0);
    tournament().groupScores(cell, t) = textBox("txtr1" + std::to_string(side), row).text();
}

groups::Standings SingleGroupWindow::standingsOf(const std::vector<Turn>& turns) const {
    return singleGroupStandings(ranked(), turns, fiveGoalCap());
}

// ---- Drag and drop, swap ----

// The player a drag carries: the caption of the player label it began on. Nothing of a drag outlives
// it, so one released where no drop is taken leaves nothing for the next.
std::optional<std::string> SingleGroupWindow::draggedPlayer(const Control& source) const {
    // Only a player label of this window counts; a drag from any other control carries no player.
    if (source.name() != "etc1" || &source.form() != this) return std::nullopt;
    return label("etc1", source.index()).caption();
}

void SingleGroupWindow::dropOnSide(Control& source, int row, int side) {
    const auto name = draggedPlayer(source);
    const int t = shownTurn();
    if (!name || t < 1 || t > kMaxTurns) return;
    // The square and the state cell (row + 1, turn) are set together, so the display and the
    // schedule agree.
    label("etc1" + std::to_string(side), row).setCaption(*name);
    (side == 1 ? tournament().turnSide1Names : tournament().turnSide2Names)(row + 1, t) = *name;
}

void SingleGroupWindow::dropOnRest(Control& source) {
    const auto name = draggedPlayer(source);
    const int t = shownTurn();
    if (!name || t < 1 || t > kMaxTurns) return;
    label("etcriposa").setCaption(*name);
    tournament().restingPlayers[t] = *name;
}

void SingleGroupWindow::swapSides(int row) {
    const int t = shownTurn();
    if (t < 1 || t > kMaxTurns) return;
    auto& st = tournament();
    auto& one = label("etc11", row);
    auto& two = label("etc12", row);
    const std::string first = one.caption();
    one.setCaption(two.caption());
    two.setCaption(first);
    // The captions and the state cells are swapped together, keeping the row and the stored turn
    // in step.
    std::swap(st.turnSide1Names(row + 1, t), st.turnSide2Names(row + 1, t));
}

// ---- Checks and one player's matches ----

void SingleGroupWindow::checkRepeats() {
    auto& t = tournament();
    // The counts are recomputed from playerCount first, so the check covers every turn of the
    // schedule. Each repeated pair gets its own message before the summary.
    t.matchesPerTurn = matchesPerTurnFor(t.playerCount);
    t.turnCount = singleGroupTurnCount(t.playerCount);
    const auto repeats = repeatedPairs(ranked(), turnsUpTo(t.turnCount));
    for (const RepeatedPair& pair : repeats)
        ctx().forms.msgBox(repeatMessage(pair));
    ctx().attention(repeats.empty() ? "Controlled. OK." : "Controlled. Same matches repeat themselves.");
}

std::optional<int> SingleGroupWindow::askPlayer() {
    const auto answer =
        ctx().forms.input().ask(kPlayerNumberPrompt, kPlayerNumberTitle, "", app::kInputBoxPlace);
    // An empty result means the answer was refused. Callers use the number minus one as an index
    // into ranked().
    const auto number = answeredPlayerNumber(answer, tournament().playerCount);
    if (!number) ctx().attention(kPlayerNumberRefusal);
    return number;
}

std::vector<std::string> SingleGroupWindow::playerLines(int player) const {
    const auto& t = tournament();
    return playerMatchLines(ranked()[static_cast<std::size_t>(player - 1)], turnsUpTo(t.turnCount),
                            oddField());
}

void SingleGroupWindow::listPlayerMatches() {
    auto& box = textBox("txtspi");
    // The box is emptied before asking, so a refused answer leaves it blank. Lines are joined with
    // CRLF for the multi-line box.
    box.setText("");
    const auto player = askPlayer();
    if (!player) return;
    std::string text;
    for (const std::string& line : playerLines(*player))
        text += line + "\r\n";
    box.setText(text);
}

void SingleGroupWindow::printPlayerMatchList() {
    const auto player = askPlayer();
    if (!player) return;
    app::PrinterSurface printer(ctx().forms.printer());
    app::report(ctx(), printPlayerMatches(printer, ranked()[static_cast<std::size_t>(*player - 1)],
                                          playerLines(*player)));
}

void registerSingleGroupWindows(app::Context& ctx) {
    // The factory keeps a reference to ctx for each window it makes. The standings window is
    // registered alongside this one.
    ctx.forms.registerForm(app::kOpenWindows.singleGroup,
                           [&ctx](Application&) { return std::make_unique<SingleGroupWindow>(ctx); });
    registerSingleGroupStandingsWindow(ctx);
}

} // namespace korvel::roundrobin
