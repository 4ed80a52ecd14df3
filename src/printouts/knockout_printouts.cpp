/*
 * Reads the knock-out bracket or the first stage from a tournament's state and turns it into the
 * plain rows and report contents that the list and report printers take. playedMatches cuts each
 * round to the count knockout::currentMatchCount gives, and rowsOf and reportsOf map those matches
 * in order, so a list and its reports number the same matches alike. The final-stage list takes
 * the three rounds of kFinalStageLevels plus the final's first match. markedFinalStageList then
 * replaces every row's S.D./R.S. flags with the page's boxes by bracket row. The early rounds
 * share earlyRoundMatches between their list and their reports.
 */
#include "printouts/knockout_printouts.h"

#include "knockout/bracket_state.h"
#include "printouts/knockout_reports.h"

#include <algorithm>

namespace korvel::printouts {

using knockout::Level;

namespace {

// Index r here is index r of FinalStageList::rounds; finalStageList and markedFinalStageList both
// walk the rounds by that index, so the order must match.
const Level kFinalStageLevels[] = {Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal};

// Copies the first currentMatchCount matches of the round; since the range is built by iterator
// arithmetic, that count must not exceed the matches the round stores.
std::vector<knockout::Match> playedMatches(const knockout::Bracket& bracket, Level level) {
    const knockout::Round& round = bracket.round(level);
    return {round.matches.begin(), round.matches.begin() + knockout::currentMatchCount(bracket, level)};
}

// Reports are numbered by position from 1, so the third match gets knockoutReportTitle(3, suffix).
std::vector<printing::ReportContent> reportsOf(const std::vector<knockout::Match>& matches,
                                               const std::string& suffix) {
    std::vector<printing::ReportContent> reports;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const knockout::Match& m = matches[i];
        reports.push_back(
            {knockoutReportTitle(static_cast<int>(i) + 1, suffix), m.side1Name, m.side2Name, m.referee});
    }
    return reports;
}

std::vector<MatchRow> rowsOf(const std::vector<knockout::Match>& matches) {
    std::vector<MatchRow> rows;
    for (const knockout::Match& m : matches)
        rows.push_back(matchRowOf(m));
    return rows;
}

// Every value but SixteenthFinals maps to the 32nd finals; callers handle FirstStage before
// calling this.
Level levelOf(EarlyRound round) {
    return round == EarlyRound::SixteenthFinals ? Level::SixteenthFinal : Level::ThirtySecondFinal;
}

} // namespace

// A tiebreakKind equal to neither constant leaves both marks false, so the row prints no mark.
MatchRow matchRowOf(const knockout::Match& m) {
    return {m.side1Name,
            m.side2Name,
            m.side1Score,
            m.side2Score,
            m.side1TiebreakScore,
            m.side2TiebreakScore,
            m.tiebreakKind == knockout::kSuddenDeath,
            m.tiebreakKind == knockout::kRowShots,
            m.referee};
}

// Unlike the three rounds, which are cut to their played matches, the final always takes
// matches[0] of its round.
FinalStageList finalStageList(const state::TournamentState& t) {
    const knockout::Bracket bracket = knockout::readBracket(t);
    FinalStageList list;
    list.finalists = bracket.finalists;
    for (std::size_t r = 0; r < 3; ++r)
        list.rounds[r] = rowsOf(playedMatches(bracket, kFinalStageLevels[r]));
    list.final = matchRowOf(bracket.round(Level::Final).matches[0]);
    return list;
}

// bracketRow maps a round and its 1-based match number to the 0..14 index of the page's boxes.
FinalStageList markedFinalStageList(const state::TournamentState& t, const BracketMarks& marks) {
    FinalStageList list = finalStageList(t);
    auto mark = [&](MatchRow& row, int bracketRow) {
        // Both flags are overwritten from the boxes, so a stored tie-break kind with no ticked box
        // prints no mark.
        row.suddenDeath = marks.suddenDeath[static_cast<std::size_t>(bracketRow)];
        row.rowShots = marks.rowShots[static_cast<std::size_t>(bracketRow)];
    };
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t i = 0; i < list.rounds[r].size(); ++i)
            mark(list.rounds[r][i], knockout::bracketRow(kFinalStageLevels[r], static_cast<int>(i) + 1));
    mark(list.final, knockout::bracketRow(Level::Final, 1));
    return list;
}

// The 8th finals and semifinals carry fixed suffixes, the quarter-finals the caller's; the final
// gets a single report titled by finalTitle alone, with no match number.
std::vector<printing::ReportContent> finalStageReports(const state::TournamentState& t, FinalStageRound round,
                                                       const std::string& quarterFinalSuffix,
                                                       const std::string& finalTitle) {
    const knockout::Bracket bracket = knockout::readBracket(t);
    std::vector<printing::ReportContent> reports;
    switch (round) {
    case FinalStageRound::EighthFinals:
        reports = reportsOf(playedMatches(bracket, Level::EighthFinal), " OF THE 8TH FINALS");
        break;
    case FinalStageRound::QuarterFinals:
        reports = reportsOf(playedMatches(bracket, Level::QuarterFinal), quarterFinalSuffix);
        break;
    case FinalStageRound::Semifinals:
        reports = reportsOf(playedMatches(bracket, Level::SemiFinal), " OF THE SEMIFINALS");
        break;
    case FinalStageRound::Final: {
        const knockout::Match& final = bracket.round(Level::Final).matches[0];
        reports.push_back({finalTitle, final.side1Name, final.side2Name, final.referee});
        break;
    }
    }
    return reports;
}

std::vector<knockout::Match> earlyRoundMatches(const state::TournamentState& t, EarlyRound round) {
    if (round == EarlyRound::FirstStage) {
        std::vector<knockout::Match> matches = knockout::readFirstStage(t);
        // A first stage of N players has at most N / 2 matches.
        matches.resize(std::min(matches.size(), static_cast<std::size_t>(std::max(t.playerCount, 0) / 2)));
        return matches;
    }
    return playedMatches(knockout::readBracket(t), levelOf(round));
}

std::string earlyRoundTitle(const state::TournamentState& t, EarlyRound round, const std::string& fullTitle) {
    if (round == EarlyRound::FirstStage) return fullTitle;
    // With a full count of F, x strictly between F and 2F gives "BARRAGES": for F = 16, 20 players
    // give "BARRAGES" while 16 or 32 give fullTitle.
    const int full = knockout::fullMatchCount(levelOf(round));
    const int x = t.finalStagePlayerCount;
    return x > full && x < 2 * full ? "BARRAGES" : fullTitle;
}

RoundBlock earlyRoundBlock(const state::TournamentState& t, EarlyRound round, const EarlyRoundTexts& texts) {
    // The early list always has its heading.
    return {true, earlyRoundTitle(t, round, texts.listTitle), rowsOf(earlyRoundMatches(t, round))};
}

std::vector<printing::ReportContent> earlyRoundReports(const state::TournamentState& t, EarlyRound round,
                                                       const EarlyRoundTexts& texts) {
    // Built from the same matches as the list, so report N belongs to row N.
    return reportsOf(earlyRoundMatches(t, round), texts.reportSuffix);
}

} // namespace korvel::printouts
