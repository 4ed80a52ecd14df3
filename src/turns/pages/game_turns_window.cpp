/*
 * Shows one game turn of the plan at a time as kMaxFields rows, one per playing-field, each with a
 * group number, a match number, the encounter and a referee. The count boxes set the plan's field
 * and turn counts and enable the rows in use; the arrow buttons page through turns, and the shown
 * turn lives only in the caption of etcnt. Typing into a row writes straight into that field's
 * cell of the shown turn, checks it against the tournament's groups and fills encounter and
 * referee; a chosen referee also goes into the tournament's referee table. While the window writes
 * rows itself, writing_ keeps the change handlers still.
 */
#include "turns/pages/game_turns_window.h"

#include "registration/pages/registration.h"
#include "state/state_value.h"
#include "turns/plan_sources.h"

#include <algorithm>
#include <climits>

namespace korvel::turns {

using namespace korvel::forms;

namespace {

constexpr int kRows = kMaxFields;
// Rows 0 to 24 go in the left column and the rest 6000 to the right: row 30 sits at left 6000, top
// 1320 + 240 * 5 = 2520.
constexpr int kRowsPerColumn = 25;

const std::string kTooManyFields = "The maximum number of playing-fields is 50";
const std::string kTooManyTurns = "The maximum number of game turns is 50";
const std::string kGroupTooHigh = "The number inserted is more high then the number of groups";
const std::string kMatchTooHigh = "The number inserted is more high than the number of matches of the group.";

// The number typed in a box, bounded so that a long digit string stays a large number.
int boxNumber(const std::string& text) {
    return static_cast<int>(std::clamp<long>(state::leadingNumber(text), 0, INT_MAX));
}

// Used by the onKeyPress handlers, which set any other key's code to 0; digits and Backspace are
// the only keys let through.
bool isDigitOrBackspace(int ascii) {
    return (ascii >= '0' && ascii <= '9') || ascii == keys::Backspace;
}

} // namespace

GameTurnsWindow::GameTurnsWindow(app::Context& ctx, const GameTurnsProfile& profile)
    : app::TournamentWindow(
          ctx, profile.name,
          app::ActivationProfile{profile.tournament, false, std::nullopt, std::nullopt, false}),
      profile_(profile), plan_(std::make_unique<TurnPlan>()) {
    setCaption(profile.caption);
    setRect({0, 0, 11880, 7875});
    buildControls();
}

void GameTurnsWindow::buildControls() {
    buildTopBand();
    buildRows();
    wireRows();
}

void GameTurnsWindow::buildTopBand() {
    auto addLabel = [this](const char* name, const std::string& caption, Rect r) -> Label& {
        auto& l = add<Label>(name);
        l.setRect(r);
        l.setCaption(caption);
        return l;
    };
    addLabel("Label1", "Number of available fields", {120, 120, 2040, 255});
    auto& fields = add<TextBox>("txtnumcamp");
    fields.move(2160, 120, 495, 285);
    addLabel("Label2", "Number of turns", {2760, 120, 1320, 255});
    auto& turnsBox = add<TextBox>("txtnumturni");
    turnsBox.move(4080, 120, 495, 285);
    addLabel("Label3", "Turn N.", {4680, 120, 900, 255});
    auto& shown = addLabel("etcnt", "", {5640, 120, 375, 255});
    shown.setBorderStyle(1);

    struct ButtonSpec {
        const char* name;
        std::string caption;
        Rect rect;
    };
    const std::vector<ButtonSpec> buttons{
        {"Command1", "----->", {6120, 120, 495, 255}},
        {"Command2", "<-----", {6720, 120, 495, 255}},
        {"Command6", "Make the turns in automatic way", {7680, 120, 1215, 735}},
        {"Command5", "Print game turns", {9000, 120, 1215, 735}},
        {"Command7", profile_.returnCaption, {10320, 120, 1215, 735}},
        {"Command3", profile_.openCaption, {120, 480, 1575, 375}},
        {"Command4", "Save current turn", {1800, 480, 1575, 375}}};
    for (const auto& spec : buttons) {
        auto& b = add<CommandButton>(spec.name);
        b.setRect(spec.rect);
        b.setCaption(spec.caption);
    }
    button("Command1").onClick = [this] { forward(); };
    button("Command2").onClick = [this] { back(); };
    button("Command6").onClick = [this] { makeAutomaticTurns(); };
    button("Command5").onClick = [this] { printTurns(); };
    button("Command7").onClick = [this] { ctx().showStage(profile_.returnWindow); };
    button("Command3").onClick = [this] { openTurns(); };
    button("Command4").onClick = [this] { saveTurns(); };

    for (auto* box : {&fields, &turnsBox})
        box->onKeyPress = [](int& ascii) {
            if (!isDigitOrBackspace(ascii)) ascii = 0;
        };
    fields.onChange = [this] { fieldsChanged(); };
    turnsBox.onChange = [this] { turnsChanged(); };
    fields.onGotFocus = [this, &fields] {
        ctx().hint("Insert the number of playing-fields available.");
        fields.selectAll();
    };
    turnsBox.onGotFocus = [this, &turnsBox] {
        ctx().hint("In case of manual creation of the game turns insert the number of turns expected for the "
                   "preliminary heat.");
        turnsBox.selectAll();
    };
    fields.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == keys::Enter) setFocus(textBox("txtnumturni"));
    };
    turnsBox.onKeyDown = [this](int& keyCode, int) {
        // Enter jumps to the first row only when it is enabled, which needs at least one field.
        if (keyCode == keys::Enter && textBox("txtngirone", 0).enabled()) setFocus(textBox("txtngirone", 0));
    };
}

void GameTurnsWindow::buildRows() {
    // Two-line headings over the number boxes of each column.
    for (int column = 0; column < 2; ++column) {
        const int left = column * 6000;
        const int top = 900;
        auto heading = [&](const char* name, const std::string& caption, int x, int width) {
            // Each heading label gets the column as its index, so both columns share the same
            // names.
            auto& l = add<Label>(name, column);
            l.move(left + x, top, width, 405);
            l.setCaption(caption);
        };
        heading("lblgruppo", "Number group", 180, 600);
        heading("lblpartita", "Number match", 780, 600);
        heading("lblarbitro", "Referee", 4080, 1575);
    }
    auto& middle = add<Label>("Label4");
    middle.move(5400, 900, 600, 405);
    middle.setCaption("Number field");
    for (int i = 0; i < kRows; ++i) {
        const int left = i < kRowsPerColumn ? 0 : 6000;
        const int top = 1320 + 240 * (i % kRowsPerColumn);
        auto& number = add<Label>("Label7", i);
        number.move(left, top, 240, 255);
        number.setCaption(std::to_string(i + 1));
        add<TextBox>("txtngirone", i).move(left + 240, top, 375, 285);
        add<TextBox>("txtnpartita", i).move(left + 840, top, 375, 285);
        add<Label>("etcincontro", i).move(left + 1320, top, 2655, 255);
        add<ComboBox>("combo1", i).move(left + 4080, top, 1575, 285);
    }
}

void GameTurnsWindow::wireRows() {
    for (int i = 0; i < kRows; ++i) {
        auto& group = textBox("txtngirone", i);
        auto& match = textBox("txtnpartita", i);
        auto& referee = comboBox("combo1", i);
        for (auto* box : {&group, &match})
            box->onKeyPress = [](int& ascii) {
                if (!isDigitOrBackspace(ascii)) ascii = 0;
            };
        group.onChange = [this, i] { groupTyped(i); };
        match.onChange = [this, i] { matchTyped(i); };
        referee.onChange = [this, i] { refereeTyped(i); };
        referee.onClick = [this, i] { refereeTyped(i); };
        const std::string field = " " + std::to_string(i + 1);
        group.onGotFocus = [this, &group, field] {
            ctx().hint("Insert the number of group of the match played in the field n. " + field);
            group.selectAll();
        };
        match.onGotFocus = [this, &match, field] {
            ctx().hint("Insert the number of match (of the group pointed in the first row) played in the "
                       "playing-field n. " +
                       field + " in the current game turn.");
            match.selectAll();
        };
        group.onKeyDown = [this, i](int& keyCode, int) {
            // Row moves stop at the last field in use, read from the plan at key time, so a later
            // change of the field count takes effect at once.
            const int f = plan_->fieldCount;
            if (keyCode == keys::Enter) setFocus(textBox("txtnpartita", i));
            if (keyCode == keys::Down && i + 1 < f) setFocus(textBox("txtngirone", i + 1));
            if (keyCode == keys::Up && i > 0) setFocus(textBox("txtngirone", i - 1));
        };
        match.onKeyDown = [this, i](int& keyCode, int) {
            const int f = plan_->fieldCount;
            // Enter from a match box goes on to the next row's group box, so rows are typed group
            // then match, row after row.
            if (keyCode == keys::Enter && i + 1 < f) setFocus(textBox("txtngirone", i + 1));
            if (keyCode == keys::Down && i + 1 < f) setFocus(textBox("txtnpartita", i + 1));
            if (keyCode == keys::Up && i > 0) setFocus(textBox("txtnpartita", i - 1));
        };
    }
}

void GameTurnsWindow::onLoad() {
    // Each load starts from an empty plan, so turns from an earlier visit are gone unless opened
    // again from a file.
    plan_ = std::make_unique<TurnPlan>();
    // The referee lists are filled again on every load, so they follow the registrations as they
    // stand.
    const std::vector<std::string> names = registration::rankedNameList(tournament());
    for (int i = 0; i < kRows; ++i)
        comboBox("combo1", i).setItems(names);
}

int GameTurnsWindow::shownTurn() const {
    // Any value is held to 0..kMaxGameTurns, so a caption out of range cannot index past the
    // plan's turns.
    return std::clamp(boxNumber(label("etcnt").caption()), 0, kMaxGameTurns);
}

// ---- Counts and paging ----

void GameTurnsWindow::fieldsChanged() {
    auto& box = textBox("txtnumcamp");
    const int fields = boxNumber(box.text());
    if (fields > kMaxFields) {
        ctx().attention(kTooManyFields);
        box.setText(""); // runs this handling again with no fields
        return;
    }
    plan_->fieldCount = fields;
    const int turn = shownTurn();
    // All rows are walked, not only those that changed, so each row's enabled state always matches
    // the new count: from 10 fields to 8, rows 8 and up, fields 9 and 10 included, are emptied and
    // disabled.
    for (int i = 0; i < kRows; ++i) {
        const bool used = i < fields;
        if (!used) {
            // The shown turn loses what stood on the fields taken away; other turns keep theirs.
            plan_->cell(i + 1, turn) = {};
            emptyRow(i);
        }
        for (const char* name : {"txtngirone", "txtnpartita", "etcincontro", "combo1"})
            control(name, i).setEnabled(used);
    }
}

void GameTurnsWindow::turnsChanged() {
    auto& box = textBox("txtnumturni");
    const int turns = boxNumber(box.text());
    if (turns > kMaxGameTurns) {
        ctx().attention(kTooManyTurns);
        box.setText("");
        return;
    }
    plan_->turnCount = turns;
    if (turns == 0) {
        // The plan stays; a later number of turns shows it again.
        label("etcnt").setCaption("0");
        for (int i = 0; i < plan_->fieldCount; ++i)
            emptyRow(i);
        return;
    }
    // A new count always restarts paging at turn 1.
    label("etcnt").setCaption("1");
    showTurn(1);
}

void GameTurnsWindow::showTurn(int turn) {
    for (int f = 1; f <= plan_->fieldCount; ++f) {
        TurnCell& cell = plan_->cell(f, turn);
        // The numbers go in under writing_ so groupTyped and matchTyped do not write them back; an
        // empty cell shows 0 here until updateRow empties the row.
        writing_ = true;
        textBox("txtngirone", f - 1).setText(std::to_string(cell.group));
        textBox("txtnpartita", f - 1).setText(std::to_string(cell.match));
        writing_ = false;
        // Stored numbers are checked against the tournament as it stands now, since the plan may
        // come from a file or an earlier group table; a number out of range is reported and set to
        // 0.
        checkGroup(f, turn);
        checkMatch(f, turn);
        updateRow(f, turn);
        // updateRow writes nothing when only one number is set, so this shows the cell's stored
        // encounter and referee in that case too.
        writeRow(f, plan_->cell(f, turn));
    }
}

void GameTurnsWindow::forward() {
    const int turn = shownTurn();
    // With 5 turns the arrow stops on turn 5; with the turns box at 0 the caption is 0 and nothing
    // moves.
    if (turn == 0 || boxNumber(textBox("txtnumturni").text()) == 0 || turn >= plan_->turnCount) return;
    label("etcnt").setCaption(std::to_string(turn + 1));
    showTurn(turn + 1);
}

void GameTurnsWindow::back() {
    const int turn = shownTurn();
    if (turn <= 1) return;
    label("etcnt").setCaption(std::to_string(turn - 1));
    showTurn(turn - 1);
}

// ---- Rows ----

void GameTurnsWindow::groupTyped(int row) {
    if (writing_) return;
    const int turn = shownTurn();
    // Field numbers are rows plus one: row 0 is field 1.
    plan_->cell(row + 1, turn).group = boxNumber(textBox("txtngirone", row).text());
    checkGroup(row + 1, turn);
    updateRow(row + 1, turn);
}

void GameTurnsWindow::matchTyped(int row) {
    if (writing_) return;
    const int turn = shownTurn();
    plan_->cell(row + 1, turn).match = boxNumber(textBox("txtnpartita", row).text());
    checkMatch(row + 1, turn);
    updateRow(row + 1, turn);
}

void GameTurnsWindow::checkGroup(int field, int turn) {
    TurnCell& cell = plan_->cell(field, turn);
    // Groups count from 1, so any number up to groupCount passes; 0 passes too and means no group.
    if (cell.group <= tournament().groupCount) return;
    ctx().attention(kGroupTooHigh);
    cell.group = 0;
    writing_ = true;
    // The box is emptied under writing_, so groupTyped does not run again on the cleared text.
    textBox("txtngirone", field - 1).setText("");
    writing_ = false;
}

void GameTurnsWindow::checkMatch(int field, int turn) {
    TurnCell& cell = plan_->cell(field, turn);
    // The bound comes from the cell's group, so it is checked after checkGroup has settled that
    // group.
    if (cell.match <= heatBoundsOf(tournament()).matchesOf(cell.group)) return;
    ctx().attention(kMatchTooHigh);
    cell.match = 0;
    writing_ = true;
    textBox("txtnpartita", field - 1).setText("");
    writing_ = false;
}

void GameTurnsWindow::updateRow(int field, int turn) {
    TurnCell& cell = plan_->cell(field, turn);
    if (cell.group == 0 && cell.match == 0) {
        // Resetting the whole cell also drops its encounter and referee text.
        cell = {};
        emptyRow(field - 1);
        return;
    }
    // With only one of the two numbers the row keeps what it showed.
    if (cell.group == 0 || cell.match == 0) return;
    // Both lookups read the tournament now, so a referee changed elsewhere shows up here.
    cell.encounter = encounterOf(tournament(), cell.group, cell.match);
    cell.referee = refereeOf(tournament(), cell.group, cell.match);
    writeRow(field, cell);
}

void GameTurnsWindow::refereeTyped(int row) {
    if (writing_) return;
    // The referee list fires on both change and click, so picking with the mouse or typing a name
    // both land here.
    TurnCell& cell = plan_->cell(row + 1, shownTurn());
    // A referee only belongs to a whole match, so half-filled rows ignore the list.
    if (cell.group == 0 || cell.match == 0) return;
    const std::string& name = comboBox("combo1", row).text();
    // The name goes into the tournament's referee table as well as the cell, so later lookups
    // through refereeOf see it.
    setReferee(tournament(), cell.group, cell.match, name);
    cell.referee = name;
}

void GameTurnsWindow::emptyRow(int row) {
    // Clearing the boxes would otherwise run the row's change handlers on the cleared text.
    writing_ = true;
    textBox("txtngirone", row).setText("");
    textBox("txtnpartita", row).setText("");
    label("etcincontro", row).setCaption("");
    comboBox("combo1", row).setText("");
    writing_ = false;
}

void GameTurnsWindow::writeRow(int field, const TurnCell& cell) {
    writing_ = true;
    label("etcincontro", field - 1).setCaption(cell.encounter);
    comboBox("combo1", field - 1).setText(cell.referee);
    writing_ = false;
}

} // namespace korvel::turns
