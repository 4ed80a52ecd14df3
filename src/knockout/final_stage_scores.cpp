/*
 * Wires each bracket row's score boxes, tiebreak marks, name labels and referee box, and turns
 * their edits into changes of the stored bracket. Each score or mark handler copies the bracket
 * and changes the row's match. It then either writes the matches back or, once a result is
 * complete, advances the winner and commits. loading() silences the handlers while the page fills
 * its boxes, and programChange_, set through ProgramChange, silences them when the page itself
 * empties a box or changes a tick. The keyboard handlers only move the focus between rows and
 * boxes.
 */
#include "forms/types.h"
#include "knockout/bracket_page.h"
#include "knockout/bracket_state.h"
#include "knockout/final_stage_window.h"
#include "knockout/match_rules.h"
#include "knockout/winner_advance.h"

namespace korvel::knockout {

namespace keys = forms::keys;

namespace {

// Marks the page's own emptying or unticking of a box, whose Change or Click is no new input.
class ProgramChange {
  public:
    // Saves the flag's earlier value and restores it on destruction. Nested uses therefore leave
    // the flag set until the outermost one ends.
    explicit ProgramChange(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~ProgramChange() { flag_ = old_; }

  private:
    bool& flag_;
    bool old_;
};

// Returns a reference into the match, so the caller writes the score in place. tiebreak picks the
// tiebreak pair of scores; side 1 or 2 picks within the pair.
std::string& scoreOf(Match& m, bool tiebreak, int side) {
    if (tiebreak) return side == 1 ? m.side1TiebreakScore : m.side2TiebreakScore;
    return side == 1 ? m.side1Score : m.side2Score;
}

// Maps the row to its round and match through rowMatch, then returns that match inside the given
// bracket copy.
Match& matchOfRow(Bracket& b, int row) {
    auto [level, m] = *rowMatch(row);
    return *b.match(level, m);
}

const char* const kScoreHint = "Insert the score of this match.";
const char* const kTiebreakHint =
    "Insert the final score after the Sudden Death or after Row Shots. Indicate, "
    "after, in the right if S.D.(Sudden Death) or R.S.(Row Shots)";

} // namespace

void FinalStageWindow::wireRow(int row) {
    for (int side : {1, 2}) {
        const std::string regulation = "txtr" + std::to_string(side);
        const std::string tiebreak = "txts" + std::to_string(side);
        textBox(regulation, row).onChange = [this, row, side] { onRegulationChanged(row, side); };
        textBox(tiebreak, row).onChange = [this, row, side] { onTiebreakChanged(row, side); };
        for (const std::string& name : {regulation, tiebreak}) {
            auto& box = textBox(name, row);
            const char* hint = name == regulation ? kScoreHint : kTiebreakHint;
            // Selecting all on focus lets the next digit replace the score instead of being added
            // to it.
            box.onGotFocus = [this, &box, hint] {
                ctx().hint(hint);
                box.selectAll();
            };
            box.onKeyDown = [this, name, row](int& keyCode, int) { onScoreKeyDown(name, row, keyCode); };
            // Any key other than a digit or Backspace is set to 0, which swallows it. With the
            // two-character limit, a regulation score stays within 0–99.
            box.onKeyPress = [](int& ascii) {
                if (!(ascii >= '0' && ascii <= '9') && ascii != keys::Backspace) ascii = 0;
            };
        }
        // A click puts the held player on this side; a double click empties the side.
        auto& name = label("etcg" + std::to_string(side), row);
        name.onClick = [this, row, side] { placeHeldPlayer(row, side); };
        name.onDblClick = [this, row, side] { emptySlot(row, side); };
    }
    for (int box : {1, 2}) {
        auto& mark = checkBox("Option" + std::to_string(box), row);
        mark.onClick = [this, row, box] { onMarkClicked(row, box); };
        mark.onKeyDown = [this, row, box](int& keyCode, int) { onMarkKeyDown(box, row, keyCode); };
        mark.onMouseMove = [this, box] {
            ctx().hint(box == 1 ? "Press this option if the match is ended with Sudden Death."
                                : "Press this option if the match is ended with Row Shots.");
        };
    }
    auto& referee = comboBox("cmbarbitro", row);
    // Click fires when a referee is picked from the list, Change when one is typed.
    referee.onClick = [this, row] { onRefereeChosen(row); };
    referee.onChange = [this, row] { onRefereeTyped(row); };
}

// ---- Scores ----

void FinalStageWindow::onRegulationChanged(int row, int side) {
    // While the page loads its boxes, their Change events carry no new input.
    if (loading()) return;
    Bracket b = bracket();
    Match& match = matchOfRow(b, row);
    scoreOf(match, false, side) = textBox("txtr" + std::to_string(side), row).text();
    // Until both scores are in, a winner placed earlier stays where he is.
    if (row == 14 || !hasBothRegulationScores(match)) {
        // Row 14 is the final. It has no next round, so even complete scores are only written.
        writeMatches(tournament(), b);
        return;
    }
    // Both scores are in, so the winner moves on. advance commits the copy, so no separate write
    // is needed.
    advance(b, row);
}

void FinalStageWindow::onTiebreakChanged(int row, int side) {
    // programChange_ also skips the Change event that the box's own emptying below raises.
    if (loading() || programChange_) return;
    Bracket b = bracket();
    Match& match = matchOfRow(b, row);
    auto& box = textBox("txts" + std::to_string(side), row);
    // The check looks at the match as the window shows it, not at the stored copy.
    const TiebreakRefusal refusal = tiebreakEntryRefusal(shownMatch(b, row));
    if (refusal != TiebreakRefusal::None) {
        ctx().attention(std::string(tiebreakRefusalText(refusal)));
        {
            ProgramChange change(programChange_);
            box.setText("");
        }
        // The emptied box keeps no score behind it.
        scoreOf(match, true, side).clear();
        writeMatches(tournament(), b);
        // Focus goes back to the row's first regulation score.
        setFocus(textBox("txtr1", row));
        return;
    }
    scoreOf(match, true, side) = box.text();
    // The winner advances only when both tiebreak scores are present, and never from the final.
    if (row == 14 || match.side1TiebreakScore.empty() || match.side2TiebreakScore.empty()) {
        writeMatches(tournament(), b);
        return;
    }
    advance(b, row);
}

void FinalStageWindow::onMarkClicked(int row, int box) {
    if (loading() || programChange_) return;
    Bracket b = bracket();
    Match& match = matchOfRow(b, row);
    auto& self = checkBox("Option" + std::to_string(box), row);
    const std::string_view mark = box == 1 ? kSuddenDeath : kRowShots;
    // clickTiebreakMark works on a shown copy and sets that copy's tiebreakKind from the mark and
    // the new tick. Only the kind is copied back into the match.
    Match shown = shownMatch(b, row);
    const TiebreakRefusal refusal = clickTiebreakMark(shown, mark, self.checked());
    if (refusal != TiebreakRefusal::None) {
        ctx().attention(std::string(tiebreakRefusalText(refusal)));
        // The box goes back to what the stored mark says.
        ProgramChange change(programChange_);
        // The box is ticked only when the stored kind already is this box's mark. The
        // ProgramChange lasts until return, so the Click that setValue raises is ignored.
        self.setValue(match.tiebreakKind == mark ? 1 : 0);
        return;
    }
    match.tiebreakKind = shown.tiebreakKind;
    writeMatches(tournament(), b);
    // Ticking one mark unticks the other, so at most one of S.D. and R.S. shows ticked after a
    // click.
    if (self.checked()) {
        ProgramChange change(programChange_);
        checkBox(box == 1 ? "Option2" : "Option1", row).setValue(0);
    }
}

void FinalStageWindow::advance(Bracket& b, int row) {
    auto [level, m] = *rowMatch(row);
    // advanceWinner places this match's winner in the next round, using the group table. Players
    // it could not place are reported after the commit.
    const AdvanceReport report = advanceWinner(b, groups(), level, m);
    commit(b);
    reportUnplaced(report.unplaced);
}

// ---- Keyboard ----

void FinalStageWindow::focusBox(const std::string& box, std::optional<int> row) {
    // An empty row means there is no next or previous row, and the focus stays where it is.
    if (row) setFocus(control(box, *row));
}

void FinalStageWindow::onScoreKeyDown(const std::string& box, int row, int keyCode) {
    const Bracket b = bracket();
    switch (keyCode) {
    case keys::Down:
        // Up and Down keep the column and move to the row that nextRow or previousRow finds in the
        // bracket.
        return focusBox(box, nextRow(b, row));
    case keys::Up:
        return focusBox(box, previousRow(b, row));
    case keys::Enter:
        break;
    default:
        return;
    }
    // Enter walks a row left to right: from the first box of a pair to the second.
    if (box == "txtr1") return focusBox("txtr2", row);
    if (box == "txts1") return focusBox("txts2", row);
    const bool regulation = box == "txtr2";
    const std::string& a = textBox(regulation ? "txtr1" : "txts1", row).text();
    const std::string& c = textBox(regulation ? "txtr2" : "txts2", row).text();
    // Enter on the second box does nothing until both boxes of its pair hold text.
    if (a.empty() || c.empty()) return;
    // compareScores gives 0 for a level score. A level regulation score such as 2–2 sends the
    // focus to txts1 for the tiebreak, while 3–1 moves it to the next row's txtr1. After the
    // tiebreak boxes, an unequal score moves the focus to the S.D. box and a level one leaves it
    // where it is.
    const bool level = compareScores(a, c) == 0;
    if (regulation) return level ? focusBox("txts1", row) : focusBox("txtr1", nextRow(b, row));
    if (!level) focusBox("Option1", row);
}

void FinalStageWindow::onMarkKeyDown(int box, int row, int keyCode) {
    // Enter on either mark jumps to the next row's first score. Right and Left move between the
    // two marks.
    if (keyCode == keys::Enter) focusBox("txtr1", nextRow(bracket(), row));
    if (keyCode == keys::Right && box == 1) focusBox("Option2", row);
    if (keyCode == keys::Left && box == 2) focusBox("Option1", row);
}

// ---- Referees ----

void FinalStageWindow::onRefereeChosen(int row) {
    auto& combo = comboBox("cmbarbitro", row);
    // A negative list index means the text matches no list entry. Typed names are handled by
    // onRefereeTyped instead.
    if (combo.listIndex() < 0) return;
    const std::string chosen = combo.text();
    Bracket b = bracket();
    auto [level, m] = *rowMatch(row);
    // chooseReferee records the choice for this match together with refereeLists_. The lists are
    // then refreshed from the changed bracket.
    chooseReferee(b, refereeLists_, level, m, chosen);
    writeMatches(tournament(), b);
    refreshRefereeLists(b);
}

void FinalStageWindow::onRefereeTyped(int row) {
    Bracket b = readBracket(tournament());
    // The typed text becomes the match's referee as it is, and the referee lists are left
    // unchanged.
    matchOfRow(b, row).referee = comboBox("cmbarbitro", row).text();
    writeMatches(tournament(), b);
}

} // namespace korvel::knockout
