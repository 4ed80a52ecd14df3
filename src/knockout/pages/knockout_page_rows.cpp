/*
 * Ties the match rows of a knockout page to the tournament state. Every edit reads a fresh Bracket
 * with bracket(), changes one match and writes it back with store(), so the state, not the
 * controls, holds the results. On the first stage, both functions map the stage onto the
 * 32nd-final slots of the Bracket and onto its own arrays. A row shows match firstShownMatch() +
 * row, and handlers recover that number from the row's number label through matchOfRow. While code
 * writes controls itself it holds filling_ through FlagScope, and while a file is being read
 * loading() is true; in both cases the change handlers return without storing.
 */
#include <algorithm>

#include "forms/types.h"
#include "knockout/bracket_state.h"
#include "knockout/match_rules.h"
#include "knockout/pages/knockout_page_window.h"
#include "knockout/pages/match_row.h"

namespace korvel::knockout {

using forms::Answer;
using state::TournamentFormula;

namespace {

// Returns a reference into the match, so the caller can assign one of the four score strings by
// tiebreak flag and side.
std::string& scoreOf(Match& m, bool tiebreak, int side) {
    if (tiebreak) return side == 1 ? m.side1TiebreakScore : m.side2TiebreakScore;
    return side == 1 ? m.side1Score : m.side2Score;
}

// Level means both regulation scores are present and compareScores finds them equal. Tie-break
// entries are only accepted and shown in that case.
bool levelAfterRegulation(const Match& m) {
    return hasBothRegulationScores(m) && compareScores(m.side1Score, m.side2Score) == 0;
}

} // namespace

// ---- The page and the state ----

bool KnockoutPageWindow::loading() const {
    return ctx().state.loadingFlag == 1;
}

bool KnockoutPageWindow::directElimination() const {
    return tournament().tournamentFormula == TournamentFormula::DirectElimination;
}

// Both the first stage and the 32nd finals use the ThirtySecondFinal level.
Level KnockoutPageWindow::level() const {
    return profile_.round == PageRound::SixteenthFinal ? Level::SixteenthFinal : Level::ThirtySecondFinal;
}

Bracket KnockoutPageWindow::bracket() const {
    const auto& t = tournament();
    Bracket b = readBracket(t);
    Round& first = b.round(Level::ThirtySecondFinal);
    if (profile_.round == PageRound::FirstStage) {
        // The first stage stands where the 32nd finals would; its sides have arrays of their own.
        const std::vector<Match> stage = readFirstStageArrays(t);
        // Copies only as many matches as both the stage arrays and the 32nd-final round can hold.
        for (std::size_t i = 0; i < stage.size() && i < first.matches.size(); ++i)
            first.matches[i] = stage[i];
        // The stage count is kept within the arrays read: a stored count of 40 with 16 stage
        // matches gives 16, and a negative count gives 0.
        first.matchCount = std::clamp(t.firstStageMatchCount, 0, static_cast<int>(stage.size()));
    } else if (profile_.round == PageRound::SixteenthFinal &&
               (directElimination() || t.finalStagePlayerCount <= 32)) {
        first.matchCount = 0; // no 32nd finals were played: an old count is no loser list
    }
    return b;
}

void KnockoutPageWindow::store(const Bracket& b) {
    auto& t = tournament();
    // Later rounds write the whole bracket. The first stage writes only its own arrays, taken from
    // the 32nd-final slots.
    if (profile_.round != PageRound::FirstStage) {
        writeMatches(t, b);
        return;
    }
    const auto& matches = b.round(Level::ThirtySecondFinal).matches;
    writeFirstStage(
        t, {matches.begin(), matches.begin() + std::min<std::size_t>(matches.size(), profile_.capacity)});
}

GroupTable KnockoutPageWindow::groups() const {
    return readGroupTable(tournament());
}

PlayerLists KnockoutPageWindow::lists() const {
    return {listBox("lstElenco1").texts(), listBox("lstElenco2").texts()};
}

void KnockoutPageWindow::showLists(const PlayerLists& lists) {
    listBox("lstElenco1").setItems(lists.list1);
    listBox("lstElenco2").setItems(lists.list2);
}

int KnockoutPageWindow::matchCount() const {
    const auto& t = tournament();
    const int count = profile_.round == PageRound::FirstStage          ? t.firstStageMatchCount
                      : profile_.round == PageRound::ThirtySecondFinal ? t.thirtySecondFinalMatchCount
                                                                       : t.sixteenthFinalMatchCount;
    // The count is capped by the profile: a stored 16th-final count of 20 on a page with capacity
    // 16 gives 16.
    return std::clamp(count, 0, profile_.capacity);
}

int KnockoutPageWindow::firstShownMatch() const {
    return secondPage_ ? kPageRows + 1 : 1;
}

int KnockoutPageWindow::rowsShown() const {
    // If matchCount() is kPageRows + 3, the first page shows kPageRows rows and the second page
    // shows 3. Fewer matches than the first shown one gives 0.
    return std::clamp(matchCount() - firstShownMatch() + 1, 0, kPageRows);
}

int KnockoutPageWindow::matchOfRow(int row) const {
    const int m = cellNumber(label("etcnum", row).caption());
    // Returns 0 for a label that is not a match number in 1..capacity. Every handler treats 0 as
    // "no match here".
    return m >= 1 && m <= profile_.capacity ? m : 0;
}

void KnockoutPageWindow::emptyRow(int row) {
    // Clears the row under filling_, so the cleared boxes do not trigger storing blank scores. The
    // number label is left as it is.
    FlagScope filling(filling_);
    label("etcg1", row).setCaption("");
    label("etcg2", row).setCaption("");
    for (const char* box : {"txtr1", "txtr2", "txts1", "txts2"})
        textBox(box, row).setText("");
    checkBox("Option1", row).setValue(0);
    checkBox("Option2", row).setValue(0);
    comboBox("cmbarbitro", row).setText("");
}

void KnockoutPageWindow::fillRow(int row, int m) {
    FlagScope filling(filling_);
    const Bracket b = bracket();
    const Match* match = b.match(level(), m);
    // The number label is set before the match is looked up. A row with no match still carries its
    // number.
    label("etcnum", row).setCaption(std::to_string(m) + (profile_.numberParenthesis ? ")" : ""));
    if (!match) return emptyRow(row);
    label("etcg1", row).setCaption(match->side1Name);
    label("etcg2", row).setCaption(match->side2Name);
    textBox("txtr1", row).setText(match->side1Score);
    textBox("txtr2", row).setText(match->side2Score);
    const bool level = levelAfterRegulation(*match);
    // Tie-break scores and marks are shown only while regulation is level. A stored tie-break
    // behind unequal scores stays hidden.
    textBox("txts1", row).setText(level ? match->side1TiebreakScore : "");
    textBox("txts2", row).setText(level ? match->side2TiebreakScore : "");
    checkBox("Option1", row).setValue(level && match->tiebreakKind == kSuddenDeath ? 1 : 0);
    checkBox("Option2", row).setValue(level && match->tiebreakKind == kRowShots ? 1 : 0);
    comboBox("cmbarbitro", row).setText(match->referee);
}

void KnockoutPageWindow::showMatchRows(int count) {
    for (int row = 0; row < kPageRows; ++row)
        for (const char* name : {"etcnum", "etcg1", "etcg2", "txtr1", "txtr2", "txts1", "txts2", "Option1",
                                 "Option2", "cmbarbitro"})
            control(name, row).setVisible(row < count);
}

void KnockoutPageWindow::fillRows() {
    // Every row is filled, hidden ones included, so the number labels follow the current page.
    // showMatchRows then hides rows past rowsShown().
    for (int row = 0; row < kPageRows; ++row)
        fillRow(row, firstShownMatch() + row);
    showMatchRows(rowsShown());
}

void KnockoutPageWindow::refreshRefereeLists(const Bracket& b) {
    const std::vector<std::string> choices = refereeChoices(b, refereeLists_, level());
    for (int row = 0; row < rowsShown(); ++row) {
        auto& combo = comboBox("cmbarbitro", row);
        // Only combos whose items differ are rewritten. The typed text is saved and put back so a
        // new item list keeps the row's referee, and filling_ keeps the referee handlers quiet
        // meanwhile.
        if (combo.texts() != choices) {
            FlagScope filling(filling_);
            const std::string text = combo.text();
            combo.setItems(choices);
            combo.setText(text);
        }
    }
}

std::vector<std::string> KnockoutPageWindow::refereeOffers() const {
    // The first row's combo stands for the whole page. A 16th-finals page reads it from the
    // 32nd-finals page through this function.
    return comboBox("cmbarbitro", 0).texts();
}

void KnockoutPageWindow::offerEveryCandidate() {
    // A referee typed rather than chosen was never taken from the list: the page cannot tell which.
    refereeLists_.taken[levelIndex(level())].clear();
    const std::vector<std::string> candidates = refereeCandidates(bracket(), refereeLists_, level());
    FlagScope filling(filling_);
    for (int row = 0; row < rowsShown(); ++row) {
        auto& combo = comboBox("cmbarbitro", row);
        const std::string text = combo.text();
        combo.setItems(candidates);
        combo.setText(text);
    }
}

void KnockoutPageWindow::offerStoredReferees(const std::vector<std::string>& referees) {
    // Stored referees become the offered list for this level, and the combos are then rebuilt from
    // them.
    refereeLists_.offered[levelIndex(level())] = referees;
    offerEveryCandidate();
}

// ---- Scores ----

void KnockoutPageWindow::onRegulationChanged(int row, int side) {
    const int m = matchOfRow(row);
    // Does nothing while controls are written by code, while a file loads, or on a row without a
    // match number.
    if (filling_ || loading() || m == 0) return;
    Bracket b = bracket();
    Match& match = *b.match(level(), m);
    scoreOf(match, false, side) = textBox("txtr" + std::to_string(side), row).text();
    // Scores that are no longer level keep no tie-break behind them.
    if (hasBothRegulationScores(match) && !levelAfterRegulation(match) &&
        !(match.side1TiebreakScore.empty() && match.side2TiebreakScore.empty() &&
          match.tiebreakKind.empty())) {
        match.side1TiebreakScore.clear();
        match.side2TiebreakScore.clear();
        match.tiebreakKind.clear();
        FlagScope filling(filling_);
        textBox("txts1", row).setText("");
        textBox("txts2", row).setText("");
        checkBox("Option1", row).setValue(0);
        checkBox("Option2", row).setValue(0);
    }
    store(b);
}

void KnockoutPageWindow::onTiebreakChanged(int row, int side) {
    const int m = matchOfRow(row);
    if (filling_ || loading() || m == 0) return;
    Bracket b = bracket();
    Match& match = *b.match(level(), m);
    auto& box = textBox("txts" + std::to_string(side), row);
    // A tie-break score is refused unless regulation is level. The box is blanked and focus goes
    // back to the row's first regulation score.
    if (!levelAfterRegulation(match)) {
        ctx().attention(std::string(tiebreakRefusalText(TiebreakRefusal::NotLevel)));
        {
            FlagScope filling(filling_);
            box.setText("");
        }
        setFocus(textBox("txtr1", row));
        return;
    }
    scoreOf(match, true, side) = box.text();
    store(b);
}

void KnockoutPageWindow::onMarkClicked(int row, int box) {
    const int m = matchOfRow(row);
    if (filling_ || loading() || m == 0) return;
    Bracket b = bracket();
    Match& match = *b.match(level(), m);
    auto& self = checkBox("Option" + std::to_string(box), row);
    const std::string_view mark = box == 1 ? kSuddenDeath : kRowShots;
    const std::string& t1 = textBox("txts1", row).text();
    const std::string& t2 = textBox("txts2", row).text();
    // Held to the end of the function, so the tick changes made below do not call this handler
    // again.
    FlagScope filling(filling_);
    // A mark needs two non-empty tie-break scores that differ, read from the boxes rather than
    // from the stored match. Otherwise the tick is undone.
    if (t1.empty() || t2.empty() || compareScores(t1, t2) == 0) {
        ctx().attention(std::string(tiebreakRefusalText(TiebreakRefusal::ImpossibleForMark)));
        self.setValue(0);
        return;
    }
    // Ticking one mark unticks the other. Unticking stores kNoTiebreak as the match's tiebreak
    // kind.
    if (self.checked()) checkBox(box == 1 ? "Option2" : "Option1", row).setValue(0);
    match.tiebreakKind = self.checked() ? std::string(mark) : std::string(kNoTiebreak);
    store(b);
}

// ---- Keyboard ----

std::optional<int> KnockoutPageWindow::rowAfter(int row, int step) const {
    const int to = row + step;
    // Moves stay within the visible rows: row 2 with step -3 gives nullopt, as does a target at or
    // past rowsShown().
    if (to < 0 || to >= rowsShown()) return std::nullopt;
    return to;
}

// ---- Referees ----

void KnockoutPageWindow::onRefereeChosen(int row) {
    auto& combo = comboBox("cmbarbitro", row);
    const int m = matchOfRow(row);
    // A negative list index means the text matches no list item. Such input is left to
    // onRefereeTyped, which stores it without touching the referee lists.
    if (filling_ || loading() || m == 0 || combo.listIndex() < 0) return;
    const std::string chosen = combo.text();
    Bracket b = bracket();
    // chooseReferee updates the lists along with the match. The refresh then gives every shown
    // combo the new choices.
    chooseReferee(b, refereeLists_, level(), m, chosen);
    store(b);
    refreshRefereeLists(b);
}

void KnockoutPageWindow::onRefereeTyped(int row) {
    const int m = matchOfRow(row);
    if (filling_ || loading() || m == 0) return;
    Bracket b = bracket();
    b.match(level(), m)->referee = comboBox("cmbarbitro", row).text();
    store(b);
}

// ---- Placement by hand ----

void KnockoutPageWindow::holdPlayer(const std::string& list) {
    // The displayed text of the clicked list is remembered until the next placement by hand.
    heldPlayerName_ = listBox(list).displayText();
}

void KnockoutPageWindow::placeHeldPlayer(int row, int side) {
    // The held name is emptied whether or not it gets placed, so one hold gives at most one
    // placement.
    const std::string held = std::exchange(heldPlayerName_, "");
    const int m = matchOfRow(row);
    if (held.empty() || m == 0) return;
    Bracket b = bracket();
    *slotName(b, {level(), m, side}) = held;
    // Marks the seating as changed by hand. firstStageNext passes the flag on, and a new
    // first-stage draw resets it.
    manualPlacement_ = true;
    store(b);
    label("etcg" + std::to_string(side), row).setCaption(held);
}

void KnockoutPageWindow::emptySlot(int row, int side) {
    // The question and title come from the profile. Any answer other than Yes leaves the seat as
    // it is.
    if (ctx().forms.msgBox(profile_.emptyQuestion, forms::Buttons::YesNo, profile_.emptyTitle) != Answer::Yes)
        return;
    const int m = matchOfRow(row);
    if (m == 0) return;
    Bracket b = bracket();
    slotName(b, {level(), m, side})->clear();
    // The player taken out is a bye again, or stays unseated until the next page refuses.
    manualPlacement_ = true;
    store(b);
    label("etcg" + std::to_string(side), row).setCaption("");
}

} // namespace korvel::knockout
