#pragma once

// What the print buttons of the knock-out windows print: the rounds read from the tournament's state as
// it stands at the click into the plain data of the lists and reports. Round counts are held to what the
// number of players in the knock-out allows, so counts left from an earlier final stage print no stale
// rounds.

#include "knockout/knockout_types.h"
#include "printouts/knockout_lists.h"
#include "printouts/knockout_reports.h"
#include "state/tournament_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace korvel::printouts {

MatchRow matchRowOf(const knockout::Match& match);

// The final stage's list, with the S.D./R.S. marks of the stored tie-break kinds.
FinalStageList finalStageList(const state::TournamentState& t);

// The ticks of the final-stage page's S.D. and R.S. boxes, by bracket row 0..14.
struct BracketMarks {
    std::array<bool, 15> suddenDeath{}, rowShots{};
};
// The final stage's list with the marks as the page's boxes show them.
FinalStageList markedFinalStageList(const state::TournamentState& t, const BracketMarks& marks);
// The reports of a final-stage round that has its matches; the final's titled `finalTitle`.
std::vector<printing::ReportContent> finalStageReports(const state::TournamentState& t, FinalStageRound round,
                                                       const std::string& quarterFinalSuffix,
                                                       const std::string& finalTitle);

// The early pages' rounds.
enum class EarlyRound { FirstStage, ThirtySecondFinals, SixteenthFinals };

// What an early page prints besides its matches.
struct EarlyRoundTexts {
    std::string listTitle;        // over the list, when it is not a barrage round
    std::string separator;        // between the tie-break scores of the list
    std::string reportSuffix;     // after "MATCH N. " and the number
    std::string blankReportTitle; // of the blank reports
};

// The matches of the early round (the first stage: its names with the results kept in the 32nd finals).
std::vector<knockout::Match> earlyRoundMatches(const state::TournamentState& t, EarlyRound round);
// The list's heading: "BARRAGES" while the round is played by fewer than its full number of matches.
std::string earlyRoundTitle(const state::TournamentState& t, EarlyRound round, const std::string& fullTitle);

// The early round's list and its reports.
RoundBlock earlyRoundBlock(const state::TournamentState& t, EarlyRound round, const EarlyRoundTexts& texts);
std::vector<printing::ReportContent> earlyRoundReports(const state::TournamentState& t, EarlyRound round,
                                                       const EarlyRoundTexts& texts);

} // namespace korvel::printouts
