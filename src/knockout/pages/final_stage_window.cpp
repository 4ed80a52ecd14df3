/*
 * Sets up a final-stage page and keeps it in step with the tournament state. The state is the
 * source of truth: bracket() reads it and restricts it to this page's rounds, edits work on that
 * copy, and commit writes it back and redraws the names and referee boxes. Set-up runs on load
 * unless a file reader is filling the page. It sizes the rounds, seats fresh players, hides unused
 * rows, and fills the lists and referee offers. The offers live in refereeLists_, which
 * refreshRefereeLists turns into the items of each visible referee box.
 */
#include "knockout/pages/final_stage_window.h"

#include <algorithm>

#include "knockout/bracket_page.h"
#include "knockout/bracket_state.h"
#include "knockout/match_rules.h"
#include "knockout/pages/match_row.h"

namespace korvel::knockout {

using forms::Answer;
using forms::Buttons;
using forms::ComboBox;
using state::TournamentFormula;

namespace {

// The four rounds this page shows, in row order.
constexpr std::array<Level, 4> kPageLevels{Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal,
                                           Level::Final};
// Every control of a row; showRow shows or hides them together.
const char* const kRowControls[] = {"etcnum", "etcg1", "etcg2",   "txtr1",   "txtr2",
                                    "txts1",  "txts2", "Option1", "Option2", "cmbarbitro"};

// The heading label over a round's rows.
std::string headingOf(Level level) {
    // EighthFinal gives Label3 and Final gives Label6, matching buildHeadings as long as the four
    // levels' indexes follow one another.
    return "Label" + std::to_string(3 + levelIndex(level) - levelIndex(Level::EighthFinal));
}

} // namespace

bool FinalStageWindow::loading() const {
    return ctx().state.loadingFlag == 1;
}

// ---- Set-up ----

void FinalStageWindow::onLoad() {
    if (loading()) return; // a file reader fills the page itself
    setUp();
}

void FinalStageWindow::setUp() {
    auto& t = tournament();
    const bool directElimination = t.tournamentFormula == TournamentFormula::DirectElimination;
    // On the Veteran page, after a direct elimination, the definition mode is cleared before
    // pageSetUp reads the tournament.
    if (directElimination && profile_.noDefinitionAfterDirectElimination)
        t.finalStageDefinition = state::FinalStageDefinition::None;

    const PageSetUpInput input = setUpInput();
    const PageSetUp s = pageSetUp(input, readBracket(t));
    for (Level level : kAllLevels)
        if (auto count = s.counts[levelIndex(level)]) *matchCountCell(t, level) = *count;
    Bracket seats = bracket();
    // Fresh seats are written to the state before the rows, names and referee boxes are drawn from
    // it.
    seatFreshPage(seats, s.freshSeats, input.groups);
    writeMatches(t, seats);

    for (int row = 0; row < kBracketRows; ++row)
        showRow(row, s.rowVisible[row]);
    showBarrageHeading(s.barrageHeading);
    if (s.backToPreliminaryHeat) button("Command2").setCaption("To the preliminary heat");
    if (directElimination && profile_.listCommandsAfterDirectElimination)
        for (const char* name : {"Command5", "Command6", "Command1"})
            button(name).setEnabled(true);

    showLists(s.lists);
    // The offers are replaced wholesale, and the taken list starts empty.
    refereeLists_ = RefereeLists{};
    refereeLists_.offered = s.refereeOffers;
    showNames();
    refreshRefereeLists(bracket());
}

PageSetUpInput FinalStageWindow::setUpInput() const {
    const auto& t = tournament();
    PageSetUpInput input;
    input.directElimination = t.tournamentFormula == TournamentFormula::DirectElimination;
    input.finalists = t.finalStagePlayerCount;
    input.qualifiedPerGroup = t.qualifiedPerGroup;
    input.groups = groups();
    // The qualified names are 1-based and run up to upper().
    for (int i = 1; i <= t.firstStageQualifiedNames.upper(); ++i)
        input.firstStageQualified.push_back(t.firstStageQualifiedNames[i].text());
    input.firstStage = readFirstStage(t);
    input.sixteenthPageReferees = sixteenthPageReferees();
    return input;
}

std::vector<std::string> FinalStageWindow::sixteenthPageReferees() const {
    if (profile_.sixteenthFinalPage.empty()) return {};
    const forms::Form* page = ctx().forms.find(profile_.sixteenthFinalPage);
    // The 16th-finals page's referees come from its first row's box, and only while that form is
    // loaded. Otherwise, or when that control is no combo box, the list is empty.
    const auto* combo = page ? dynamic_cast<const ComboBox*>(page->find("cmbarbitro", 0)) : nullptr;
    return combo ? combo->texts() : std::vector<std::string>{};
}

void FinalStageWindow::showBarrageHeading(std::optional<Level> round) {
    if (round) label(headingOf(*round)).setCaption("BARRAGES");
}

void FinalStageWindow::showRow(int row, bool visible) {
    for (const char* name : kRowControls)
        control(name, row).setVisible(visible);
}

void FinalStageWindow::takeRefereeListsFromPage() {
    refereeLists_ = RefereeLists{};
    const Bracket b = bracket();
    for (Level level : kPageLevels) {
        // The round's first row stands for the whole round, since refreshRefereeLists fills every
        // row of a round with the same choices.
        const auto& combo = comboBox("cmbarbitro", bracketRow(level, 1));
        std::vector<std::string>& offered = refereeLists_.offered[levelIndex(level)];
        offered = combo.texts();
        for (const Match& m : b.round(level).matches)
            if (!m.referee.empty() && combo.find(m.referee) < 0)
                refereeLists_.taken[levelIndex(level)].push_back(m.referee);
    }
}

// ---- The page and the state ----

Bracket FinalStageWindow::bracket() const {
    Bracket b = readBracket(tournament());
    restrictToPage(b, tournament().tournamentFormula == TournamentFormula::DirectElimination);
    return b;
}

GroupTable FinalStageWindow::groups() const {
    return readGroupTable(tournament());
}

PlayerLists FinalStageWindow::lists() const {
    return {listBox("lstElenco1").texts(), listBox("lstElenco2").texts()};
}

void FinalStageWindow::showLists(const PlayerLists& lists) {
    listBox("lstElenco1").setItems(lists.list1);
    listBox("lstElenco2").setItems(lists.list2);
}

void FinalStageWindow::commit(const Bracket& b) {
    writeMatches(tournament(), b);
    showNames();
    refreshRefereeLists(b);
}

void FinalStageWindow::showNames() {
    // Reads the whole bracket rather than bracket(), so every row's labels follow the state,
    // whether the row is shown or not.
    const Bracket b = readBracket(tournament());
    for (int row = 0; row < kBracketRows; ++row) {
        auto [level, m] = *rowMatch(row);
        const Match& match = *b.match(level, m);
        label("etcg1", row).setCaption(match.side1Name);
        label("etcg2", row).setCaption(match.side2Name);
    }
}

void FinalStageWindow::showEarlierResultsAgain() {
    // After a direct elimination the page took the first stage's losers when it was built; a corrected
    // result gives it another loser. Every other loser is read from the results each time.
    if (tournament().tournamentFormula == TournamentFormula::DirectElimination)
        refereeLists_.offered = pageSetUp(setUpInput(), readBracket(tournament())).refereeOffers;
    showNames();
    refreshRefereeLists(bracket());
}

void FinalStageWindow::refreshRefereeLists(const Bracket& b) {
    for (Level level : kPageLevels) {
        const std::vector<std::string> choices = refereeChoices(b, refereeLists_, level);
        // Every match slot of the round is visited. Hidden boxes are skipped, and a box is
        // refilled only when its items differ from the choices.
        for (int m = 1; m <= fullMatchCount(level); ++m) {
            auto& combo = comboBox("cmbarbitro", bracketRow(level, m));
            if (combo.visible() && combo.texts() != choices) combo.setItems(choices);
        }
    }
}

void FinalStageWindow::reportUnplaced(const std::vector<std::string>& names) {
    std::vector<std::string> fresh;
    // Example: if A was already reported and the names are now A and B, only B is told, and the
    // record becomes A, B. If the names then become B alone, nothing is told and the record is B.
    // A later A, B tells A again.
    for (const std::string& name : names)
        if (std::find(reportedUnplaced_.begin(), reportedUnplaced_.end(), name) == reportedUnplaced_.end())
            fresh.push_back(name);
    reportedUnplaced_ = names;
    tellUnplaced(fresh);
}

void FinalStageWindow::tellUnplaced(const std::vector<std::string>& names) {
    knockout::tellUnplaced(ctx(), names);
}

Match FinalStageWindow::shownMatch(const Bracket& b, int row) const {
    auto [level, m] = *rowMatch(row);
    Match match = *b.match(level, m);
    match.side1Score = textBox("txtr1", row).text();
    match.side2Score = textBox("txtr2", row).text();
    match.side1TiebreakScore = textBox("txts1", row).text();
    match.side2TiebreakScore = textBox("txts2", row).text();
    return match;
}

// ---- Placement by hand ----

void FinalStageWindow::holdPlayer(const std::string& list) {
    heldPlayerName_ = listBox(list).displayText();
}

void FinalStageWindow::placeHeldPlayer(int row, int side) {
    // With nothing held, a click on a slot does nothing. After a placement the hold is cleared, so
    // each hold seats one player.
    if (heldPlayerName_.empty()) return;
    Bracket b = readBracket(tournament());
    auto [level, m] = *rowMatch(row);
    *slotName(b, {level, m, side}) = heldPlayerName_;
    heldPlayerName_.clear();
    writeMatches(tournament(), b);
    showNames();
}

void FinalStageWindow::emptySlot(int row, int side) {
    // Only a Yes empties the slot; any other answer leaves the state untouched.
    if (ctx().forms.msgBox("Sei sicuro di voler cancellare il giocatore?", Buttons::YesNo,
                           "Conferma di cancellazione") != Answer::Yes)
        return;
    Bracket b = readBracket(tournament());
    auto [level, m] = *rowMatch(row);
    slotName(b, {level, m, side})->clear();
    writeMatches(tournament(), b);
    showNames();
}

// ---- Back to the previous page ----

void FinalStageWindow::backToPreviousPage() {
    // The answer is taken before the previous page is shown. Only a No annuls the final stage in
    // the state and unloads this window.
    const Answer keep = ctx().forms.msgBox(
        "Have the formulation and the matches with the scores inserted in this page to rimain? "
        "If you press 'NO' the page will be annulled and the inserted scores lost.",
        Buttons::YesNo, "Confirm new matches list");
    auto& t = tournament();
    const std::string previous = previousPage(profile_, t.tournamentFormula, t.finalStagePlayerCount);
    ctx().showStage(previous);
    if (keep == Answer::Yes) return;
    Bracket b = readBracket(t);
    annulFinalStage(b);
    writeMatches(t, b);
    ctx().forms.unload(name());
}

} // namespace korvel::knockout
