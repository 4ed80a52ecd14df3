/*
 * Runs the life of a knockout page: setting up the tournament state when the page loads, building
 * the player lists and referee candidates, paging, draws, automatic calculation, moving on and
 * going back. Each setup function writes match counts into the tournament, and then showFromState
 * rebuilds the whole page from state. Moving forward checks the results and seats and stores the
 * qualifiers or advanced winners. If the target page is already loaded, players whose seats
 * changed are renamed in its lists and the page is refreshed before it is shown. back() shows the
 * previous page and, unless the user keeps the page, wipes this round's matches and unloads the
 * window.
 */
#include <algorithm>
#include <map>

#include "knockout/bracket_draws.h"
#include "knockout/bracket_page.h"
#include "knockout/bracket_state.h"
#include "knockout/first_stage.h"
#include "knockout/match_rules.h"
#include "knockout/pages/final_stage_window.h"
#include "knockout/pages/knockout_page_window.h"
#include "knockout/pages/match_row.h"
#include "knockout/pairing_aids.h"
#include "knockout/winner_advance.h"
#include "registration/pages/registration.h"

namespace korvel::knockout {

using forms::Answer;
using state::FinalStageDefinition;
using state::TournamentFormula;
using state::TournamentId;

namespace {

// Used when a played match still has an empty side.
std::string missingPlayerText(int match) {
    return "A player is missing in match " + std::to_string(match) +
           ". It is not possible to go to the following stage.";
}

// The first match 1..count with an empty side; 0 when every side is seated.
int firstEmptySide(const Bracket& b, Level level, int count) {
    for (int m = 1; m <= count; ++m)
        if (!slotTaken(b, {level, m, 1}) || !slotTaken(b, {level, m, 2})) return m;
    return 0;
}

// Names a page moved on before and moves on now in their place.
using Renames = std::map<std::string, std::string>;

// Pages without these lists are skipped, and a list is only rewritten when a name in it changed.
// Example: renames {A: B} turns the list [A, C] into [B, C].
void renameInLists(forms::Form& page, const Renames& renames) {
    for (const char* name : {"lstElenco1", "lstElenco2"}) {
        auto* list = dynamic_cast<forms::ListBox*>(page.find(name));
        if (!list) continue;
        std::vector<std::string> items = list->texts();
        bool changed = false;
        for (std::string& item : items)
            if (auto it = renames.find(item); it != renames.end()) item = it->second, changed = true;
        if (changed) list->setItems(items);
    }
}

// Seats of a level that changed from one player to another.
Renames changedSeats(const Bracket& before, const Bracket& after, Level level) {
    Renames renames;
    for (int m = 1; m <= fullMatchCount(level); ++m)
        for (int side : {1, 2}) {
            const std::string& old = *slotName(before, {level, m, side});
            const std::string& now = *slotName(after, {level, m, side});
            // Only seats that held a name count. A seat filled where it was empty before produces
            // no rename.
            if (!old.empty() && old != now) renames[old] = now;
        }
    return renames;
}

} // namespace

// ---- Load and unload ----

void KnockoutPageWindow::onLoad() {
    if (loading()) return; // a file reader fills the page itself
    switch (profile_.round) {
    case PageRound::FirstStage:
        return setUpFirstStage();
    case PageRound::ThirtySecondFinal:
        return setUpThirtySecondFinals();
    case PageRound::SixteenthFinal:
        return setUpSixteenthFinals();
    }
}

void KnockoutPageWindow::onUnload() {
    // Only a first-stage page does anything on unload. With a general-data window named, that
    // window is shown if registered and nothing else happens.
    if (profile_.round != PageRound::FirstStage) return;
    if (!profile_.generalDataWindow.empty()) {
        if (ctx().forms.isRegistered(profile_.generalDataWindow))
            ctx().forms.show(profile_.generalDataWindow);
        return;
    }
    // Reached only by profiles with no general-data window, such as consolation.
    app::endTournamentWithoutList(ctx(), profile_.activation.tournament);
}

void KnockoutPageWindow::setUpFirstStage() {
    auto& t = tournament();
    if (profile_.untickFistfBox) {
        if (auto* general = registration::generalDataWindow(ctx(), TournamentId::Open))
            general->setFistfBox(false);
    }
    // Earlier knockout data and the flag for placement by hand start fresh on each setup.
    clearKnockoutData(t);
    manualPlacement_ = false;
    t.finalStageDefinition = FinalStageDefinition::None;
    t.finalStagePlayerCount = t.playerCount;
    t.qualifiedPerGroup = 1;
    if (profile_.hasFiller) {
        t.tournamentFormula = TournamentFormula::DirectElimination;
        // Example: 15 players with room in rankedNames become 16, and slot 16 holds kFillerName.
        // With no room, the odd count stays.
        if (t.playerCount % 2 == 1 && t.playerCount < t.rankedNames.upper()) {
            ++t.playerCount;
            t.rankedNames[t.playerCount] = std::string(kFillerName);
        }
    }
    const int competitors = static_cast<int>(registration::rankedNameList(t).size());
    // A count with no plan falls back to a default-built FirstStagePlan.
    const FirstStagePlan plan = firstStagePlan(competitors).value_or(FirstStagePlan{});
    // The stage is capped by the page capacity. The later rounds take their counts from the plan.
    t.firstStageMatchCount = std::min(plan.matchCount, profile_.capacity);
    for (Level level : {Level::SixteenthFinal, Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal})
        *matchCountCell(t, level) = plan.counts[levelIndex(level)];
    showFromState();
}

void KnockoutPageWindow::setUpThirtySecondFinals() {
    auto& t = tournament();
    // The finalist count is held to 33..64 for the ladder: 40 finalists use the ladder for 40, and
    // 20 are treated as 33.
    const auto ladder = *roundLadder(std::clamp(t.finalStagePlayerCount, 33, 64));
    for (Level level : {Level::ThirtySecondFinal, Level::SixteenthFinal, Level::EighthFinal,
                        Level::QuarterFinal, Level::SemiFinal})
        *matchCountCell(t, level) = ladder.matchCount(level);
    // With a predefined pairing, the 32nd finals are seated directly from the group table.
    if (isPredefined(pairingDefinition(t))) {
        Bracket b = bracket();
        seatFromPairingTable(b, groups(), Level::ThirtySecondFinal);
        store(b);
    }
    showFromState();
}

void KnockoutPageWindow::setUpSixteenthFinals() {
    auto& t = tournament();
    // Later levels start at their full match count. A heat with at most 32 finalists then
    // overrides the 32nd- and 16th-final counts from the ladder, where 24 finalists use the ladder
    // for 24.
    for (Level level : {Level::SixteenthFinal, Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal})
        *matchCountCell(t, level) = fullMatchCount(level);
    if (!directElimination() && t.finalStagePlayerCount <= 32) {
        t.thirtySecondFinalMatchCount = 0;
        t.sixteenthFinalMatchCount =
            roundLadder(std::clamp(t.finalStagePlayerCount, 17, 32))->matchCount(Level::SixteenthFinal);
        // The byes an annulled 32nd-finals page of a heat with more finalists left are not seats here.
        Bracket b = bracket();
        seatFreshPage(b, roundPageSeats(Level::SixteenthFinal, pairingDefinition(t)), groups());
        store(b);
    }
    showFromState();
}

void KnockoutPageWindow::showFromState() {
    const auto& t = tournament();
    const bool afterGroups = !directElimination() && profile_.round != PageRound::FirstStage;
    const bool afterThirtySecond =
        afterGroups && profile_.round == PageRound::SixteenthFinal && t.finalStagePlayerCount > 32;
    const int count = matchCount();
    // After a group heat, a round with fewer matches than its full count is captioned Barrages.
    if (count < fullMatchCount(level()) && afterGroups) setCaption("Barrages");
    if (afterGroups && !afterThirtySecond && profile_.round == PageRound::SixteenthFinal)
        button(profile_.backButton).setCaption("To the preliminary heat");
    if (profile_.round == PageRound::SixteenthFinal && directElimination())
        for (const char* name : {"Command5", "Command6"})
            button(name).setEnabled(true);

    // Lists and referee candidates.
    // Names chosen stay out of the lists; so do the referees stored for the round's matches.
    std::vector<std::string>& offered = refereeLists_.offered[levelIndex(level())];
    std::vector<std::string>& taken = refereeLists_.taken[levelIndex(level())];
    offered.clear();
    // Referees already stored in this round's played matches are added to the taken list.
    const Bracket stored = bracket();
    for (int m = 1; m <= playedMatchCount(stored, level()); ++m)
        if (const std::string& referee = stored.match(level(), m)->referee; !referee.empty())
            taken.push_back(referee);
    if (profile_.round == PageRound::FirstStage) {
        showLists(firstStageLists(registration::rankedNameList(t)));
        // First-stage referee candidates are the players with a bye in either list, filler
        // excluded.
        for (const state::Cells* cells : {&t.firstStageList1ByeNames, &t.firstStageList2ByeNames})
            for (const std::string& name : cellTexts(*cells, cells->upper()))
                if (!name.empty() && name != kFillerName) offered.push_back(name);
    } else if (directElimination()) {
        // A direct-elimination 16th page lists the first 32 qualified names in list 1 and leaves
        // list 2 empty.
        showLists({cellTexts(t.firstStageQualifiedNames, 32), {}});
    } else if (afterThirtySecond) {
        // Every 16th-final seat is taken; the candidates left on the 32nd-finals page referee again.
        showLists(seatedSixteenthFinalists());
        const auto* page =
            dynamic_cast<const KnockoutPageWindow*>(ctx().forms.find(profile_.thirtySecondPage));
        // Candidates are copied from the 32nd-finals page only when it is loaded and fewer than 64
        // players reached the final stage.
        if (page && t.finalStagePlayerCount < 64) offered = page->refereeOffers();
    } else {
        const GroupTable table = groups();
        showLists(groupPlayerLists(table, t.qualifiedPerGroup));
        offered = groupRefereeEntries(table, t.qualifiedPerGroup);
    }

    // Each rebuild shows the first page of rows again.
    secondPage_ = false;
    if (profile_.paged) {
        button("Command1").setCaption("------->");
        // The paging button is enabled only when there are at least kPageRows matches.
        button("Command1").setEnabled(count >= kPageRows);
    }
    fillRows();
    refreshRefereeLists(stored);
}

PlayerLists KnockoutPageWindow::seatedSixteenthFinalists() const {
    PlayerLists lists;
    const Bracket b = bracket();
    // Seated names go into list 1 in match order, side 1 before side 2. List 2 stays empty.
    for (const Match& m : b.round(Level::SixteenthFinal).matches)
        for (const std::string* name : {&m.side1Name, &m.side2Name})
            if (!name->empty()) lists.list1.push_back(*name);
    return lists;
}

// ---- Paging ----

void KnockoutPageWindow::turnPage() {
    // Rows are emptied before the page flag flips, so no control keeps values from the other page.
    for (int row = 0; row < kPageRows; ++row)
        emptyRow(row);
    secondPage_ = !secondPage_;
    button("Command1").setCaption(secondPage_ ? "<-------" : "------->");
    fillRows();
    refreshRefereeLists(bracket());
}

// ---- Draws ----

void KnockoutPageWindow::drawFirstStage(int list) {
    const PlayerLists players = lists();
    const std::vector<std::string>& entries = list == 1 ? players.list1 : players.list2;
    if (entries.empty()) {
        ctx().attention("There aren't players in the list.");
        return;
    }
    // If the row-0 seat for this list is filled, the draw asks before replacing the match list.
    if (!label("etcg" + std::to_string(list), 0).caption().empty() && !confirmNewMatchList(ctx())) return;
    auto& t = tournament();
    Bracket b = bracket();
    Round& stage = b.round(Level::ThirtySecondFinal);
    const int m = stage.matchCount;
    FirstStageListDraw draw = drawFirstStageList(entries, m, ctx().forms.startDraw());
    const int fillerMatch = list == 2 && profile_.hasFiller ? seatFiller(draw.sides, draw.byes) : 0;
    for (int i = 1; i <= m; ++i) {
        Match& match = stage.matches[i - 1];
        std::string& seat = list == 1 ? match.side1Name : match.side2Name;
        // Seats past the end of the drawn sides are emptied.
        const std::string& drawn =
            i <= static_cast<int>(draw.sides.size()) ? draw.sides[i - 1] : std::string();
        // A walkover preset against the filler goes with it: two real players start level.
        if (list == 2 && seat == kFillerName && drawn != kFillerName && match.side1Score == "3" &&
            match.side2Score == "0") {
            match.side1Score.clear();
            match.side2Score.clear();
        }
        seat = drawn;
    }
    // The filler's match gets a preset 3-0 result after all seats are written.
    if (fillerMatch > 0) {
        stage.matches[fillerMatch - 1].side1Score = "3";
        stage.matches[fillerMatch - 1].side2Score = "0";
    }
    storeCellTexts(list == 1 ? t.firstStageList1ByeNames : t.firstStageList2ByeNames, draw.byes);
    store(b);
    manualPlacement_ = false;
    // showFromState returns to the first page, so a draw made from the second page turns back to
    // it.
    const bool second = secondPage_;
    showFromState();
    if (second) turnPage();
}

void KnockoutPageWindow::drawRound(int list) {
    Bracket b = bracket();
    const auto unplaced =
        runListDraw(ctx(), b, lists(), list, tournament().qualifiedPerGroup, profile_.veteranTexts);
    // An empty result from runListDraw means nothing was drawn, and nothing is stored.
    if (!unplaced) return;
    store(b);
    fillRows();
    tellUnplaced(ctx(), *unplaced);
}

void KnockoutPageWindow::automaticCalculation() {
    Bracket b = bracket();
    const GroupTable table = groups();
    const auto& t = tournament();
    auto calculate = [&](bool confirmed) {
        return knockout::automaticCalculation(b, table, directElimination(), t.qualifiedPerGroup, confirmed,
                                              level());
    };
    // The first pass runs unconfirmed. Only if it asks for confirmation is the user asked, and the
    // calculation runs again confirmed.
    AutomaticStatus status = calculate(false);
    if (status == AutomaticStatus::NeedsConfirmation) {
        if (!confirmNewMatchList(ctx())) return;
        status = calculate(true);
    }
    if (status == AutomaticStatus::Done) {
        store(b);
        fillRows();
        return;
    }
    // Statuses other than Done show their message when it is non-empty.
    const std::string_view message = automaticMessage(status);
    if (!message.empty()) ctx().attention(std::string(message));
}

// ---- The next page ----

void KnockoutPageWindow::firstStageNext() {
    auto& t = tournament();
    FirstStageInput in;
    in.lists = lists();
    in.matches = readFirstStage(t);
    const int m = static_cast<int>(in.matches.size());
    // Bye cells read are the list size minus the match count, never negative: 20 names over 16
    // matches read 4 cells.
    in.byes1 = cellTexts(t.firstStageList1ByeNames, std::max(0, static_cast<int>(in.lists.list1.size()) - m));
    in.byes2 = cellTexts(t.firstStageList2ByeNames, std::max(0, static_cast<int>(in.lists.list2.size()) - m));
    in.manualPlacement = manualPlacement_;
    const FirstStageOutcome out = qualifyFirstStage(in);
    if (out.refusal != FirstStageRefusal::None) {
        ctx().attention(firstStageRefusalText(out));
        return;
    }
    storeCellTexts(t.firstStageList1ByeNames, out.byes1);
    storeCellTexts(t.firstStageList2ByeNames, out.byes2);
    Renames renames;
    const std::vector<std::string> before =
        cellTexts(t.firstStageQualifiedNames, t.firstStageQualifiedNames.upper());
    // A position whose stored qualifier differs from the new one records a rename from the old
    // name to the new one.
    for (std::size_t i = 0; i < out.qualified.size() && i < before.size(); ++i)
        if (!before[i].empty() && before[i] != out.qualified[i]) renames[before[i]] = out.qualified[i];
    storeCellTexts(t.firstStageQualifiedNames, out.qualified);

    const int competitors = static_cast<int>(in.lists.list1.size() + in.lists.list2.size());
    // More than 32 competitors go to the 16th finals when the profile names that page. Otherwise
    // they go to the final stage.
    const std::string next = competitors > 32 && !profile_.sixteenthPage.empty() ? profile_.sixteenthPage
                                                                                 : profile_.finalStagePage;
    if (forms::Form* page = ctx().forms.find(next); page && !renames.empty()) {
        // The page keeps its pairings; a corrected result puts its new winner where the old one stood.
        Bracket b = readBracket(t);
        // Every seat at every level holding a renamed player takes the new name, so the next page
        // keeps its pairings.
        for (Level level : kAllLevels)
            for (int match = 1; match <= fullMatchCount(level); ++match)
                for (int side : {1, 2})
                    if (std::string* seat = slotName(b, {level, match, side}))
                        if (auto it = renames.find(*seat); it != renames.end()) *seat = it->second;
        writeMatches(t, b);
        renameInLists(*page, renames);
        if (auto* finalStage = dynamic_cast<FinalStageWindow*>(page)) finalStage->showEarlierResultsAgain();
        if (auto* sixteenth = dynamic_cast<KnockoutPageWindow*>(page)) sixteenth->showFromState();
    }
    ctx().showStage(next);
}

void KnockoutPageWindow::roundNext() {
    Bracket b = bracket();
    const Level lv = level();
    const int n = playedMatchCount(b, lv);
    const auto& matches = b.round(lv).matches;
    // Only the played matches, 1..n, are checked for result gaps before the seats are checked.
    const ResultCheck check = checkResults({matches.begin(), matches.begin() + n});
    if (check.gap != ResultGap::None) {
        ctx().attention(std::string(resultGapText(check.gap)));
        return;
    }
    if (const int m = firstEmptySide(b, lv, n)) {
        ctx().attention(missingPlayerText(m));
        return;
    }
    const Bracket before = b;
    const AdvanceReport report = advanceRound(b, groups(), lv);
    store(b);
    const Level next = *nextLevel(lv);
    // Winners of the 32nd finals go to the 16th-finals page. Any other round goes to the
    // final-stage page.
    const std::string page =
        lv == Level::ThirtySecondFinal ? profile_.sixteenthPage : profile_.finalStagePage;
    if (forms::Form* loaded = ctx().forms.find(page)) {
        // Renames come from the seats of the next level that changed while winners advanced.
        renameInLists(*loaded, changedSeats(before, b, next));
        if (auto* finalStage = dynamic_cast<FinalStageWindow*>(loaded)) finalStage->showEarlierResultsAgain();
        if (auto* sixteenth = dynamic_cast<KnockoutPageWindow*>(loaded)) sixteenth->showFromState();
    }
    tellUnplaced(ctx(), report.unplaced);
    ctx().showStage(page);
}

void KnockoutPageWindow::back() {
    const Answer keep = ctx().forms.msgBox(
        "Have the formulation and the matches with the scores inserted in this page to rimain? "
        "If you press 'NO' the page will be annulled and the inserted scores lost.",
        forms::Buttons::YesNo, "Confirm new matches list");
    auto& t = tournament();
    std::string previous;
    // A direct-elimination 16th page returns to the first stage, and a heat with more than 32
    // finalists returns to the 32nd finals. Otherwise the page returns to the group window of the
    // tournament's formula.
    if (profile_.round == PageRound::SixteenthFinal && directElimination())
        previous = profile_.firstStagePage;
    else if (profile_.round == PageRound::SixteenthFinal && t.finalStagePlayerCount > 32)
        previous = profile_.thirtySecondPage;
    else
        previous = app::groupWindow(app::windowsOf(profile_.activation.tournament), t.tournamentFormula);
    ctx().showStage(previous);
    // The previous page is already shown. Answering No then wipes every match of this round and
    // unloads this window.
    if (keep == Answer::Yes) return;
    Bracket b = readBracket(t);
    for (Match& m : b.round(level()).matches)
        m = Match{};
    writeMatches(t, b);
    ctx().forms.unload(name());
}

} // namespace korvel::knockout
