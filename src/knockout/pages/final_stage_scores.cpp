/*
 * Handles the edits a match row reports: regulation and tie-break scores, the sudden-death and
 * row-shots marks, and the referee box. Each handler copies the bracket, changes the row's match
 * in the copy and writes the copy back. Once a match holds both scores of a kind, advance moves
 * the winner on. The loading guard keeps a file reader's filling from writing state, and
 * programChange_ keeps the page's own resets from re-entering the handlers.
 */
#include "forms/types.h"
#include "knockout/bracket_page.h"
#include "knockout/bracket_state.h"
#include "knockout/match_rules.h"
#include "knockout/pages/final_stage_window.h"
#include "knockout/pages/match_row.h"
#include "knockout/winner_advance.h"

namespace korvel::knockout {

namespace {

std::string& scoreOf(Match& m, bool tiebreak, int side) {
    // Side 1 selects the first side's field; any other value selects the second.
    if (tiebreak) return side == 1 ? m.side1TiebreakScore : m.side2TiebreakScore;
    return side == 1 ? m.side1Score : m.side2Score;
}

Match& matchOfRow(Bracket& b, int row) {
    // The reference points into the caller's copy, so an edit reaches the state only when that
    // copy is written.
    auto [level, m] = *rowMatch(row);
    return *b.match(level, m);
}

} // namespace

// ---- Scores ----

void FinalStageWindow::onRegulationChanged(int row, int side) {
    if (loading()) return;
    Bracket b = bracket();
    Match& match = matchOfRow(b, row);
    scoreOf(match, false, side) = textBox("txtr" + std::to_string(side), row).text();
    // Until both scores are in, a winner placed earlier stays where he is.
    if (row == 14 || !hasBothRegulationScores(match)) {
        writeMatches(tournament(), b);
        return;
    }
    advance(b, row);
}

void FinalStageWindow::onTiebreakChanged(int row, int side) {
    if (loading() || programChange_) return;
    Bracket b = bracket();
    Match& match = matchOfRow(b, row);
    auto& box = textBox("txts" + std::to_string(side), row);
    // The check uses the scores as the boxes show them, because the bracket copy does not yet hold
    // this edit.
    const TiebreakRefusal refusal = tiebreakEntryRefusal(shownMatch(b, row));
    if (refusal != TiebreakRefusal::None) {
        ctx().attention(std::string(tiebreakRefusalText(refusal)));
        {
            // Without the flag, emptying the box would run this handler again.
            FlagScope change(programChange_);
            box.setText("");
        }
        // The emptied box keeps no score behind it.
        scoreOf(match, true, side).clear();
        writeMatches(tournament(), b);
        setFocus(textBox("txtr1", row));
        return;
    }
    scoreOf(match, true, side) = box.text();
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
    Match shown = shownMatch(b, row);
    const TiebreakRefusal refusal = clickTiebreakMark(shown, mark, self.checked());
    if (refusal != TiebreakRefusal::None) {
        ctx().attention(std::string(tiebreakRefusalText(refusal)));
        // The box goes back to what the stored mark says.
        FlagScope change(programChange_);
        self.setValue(match.tiebreakKind == mark ? 1 : 0);
        return;
    }
    match.tiebreakKind = shown.tiebreakKind;
    writeMatches(tournament(), b);
    // The two marks exclude each other: ticking one unticks the other, under the flag so this
    // handler is not re-entered.
    if (self.checked()) {
        FlagScope change(programChange_);
        checkBox(box == 1 ? "Option2" : "Option1", row).setValue(0);
    }
}

void FinalStageWindow::advance(Bracket& b, int row) {
    auto [level, m] = *rowMatch(row);
    // What the advance changed is committed before any winners it could not seat are reported,
    // each name once.
    const AdvanceReport report = advanceWinner(b, groups(), level, m);
    commit(b);
    reportUnplaced(report.unplaced);
}

// ---- Keyboard ----

std::optional<int> FinalStageWindow::rowAfter(int row, int step) const {
    const Bracket b = bracket();
    return step > 0 ? nextRow(b, row) : previousRow(b, row);
}

// ---- Referees ----

void FinalStageWindow::onRefereeChosen(int row) {
    auto& combo = comboBox("cmbarbitro", row);
    // A negative index means the text matches no item, so nothing is chosen here; typed text
    // reaches the state through onRefereeTyped.
    if (combo.listIndex() < 0) return;
    const std::string chosen = combo.text();
    Bracket b = bracket();
    auto [level, m] = *rowMatch(row);
    chooseReferee(b, refereeLists_, level, m, chosen);
    writeMatches(tournament(), b);
    refreshRefereeLists(b);
}

void FinalStageWindow::onRefereeTyped(int row) {
    // Reads the whole bracket rather than the page's restriction, and stores the text as typed
    // without touching the referee lists.
    Bracket b = readBracket(tournament());
    matchOfRow(b, row).referee = comboBox("cmbarbitro", row).text();
    writeMatches(tournament(), b);
}

} // namespace korvel::knockout
