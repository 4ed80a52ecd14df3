#pragma once

// The print buttons of the knock-out windows: the rounds read from the tournament's state as it stands
// at the click into the plain data of the lists and reports. Round counts are held to what the number
// of players in the knock-out allows, so counts left from an earlier final stage print no stale rounds.

#include "app/context.h"
#include "knockout/knockout_types.h"
#include "printouts/knockout_lists.h"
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

// Command7 of a final-stage page: its rounds with the marks as its boxes show them.
void printFinalStageListOf(app::Context& ctx, state::TournamentId tournament, const BracketMarks& marks);
// Command8 of a final-stage page.
void printFinalStageBlankReportsOf(app::Context& ctx);
// Command9 of a final-stage page: asks for the round's letter.
void printFinalStageReportsOf(app::Context& ctx, state::TournamentId tournament,
                              const std::string& quarterFinalSuffix, const std::string& finalTitle);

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

// Command7, Command8 and Command9 of an early page.
void printEarlyRoundListOf(app::Context& ctx, state::TournamentId tournament, EarlyRound round,
                           const EarlyRoundTexts& texts);
void printEarlyRoundBlankReportsOf(app::Context& ctx, const EarlyRoundTexts& texts);
void printEarlyRoundReportsOf(app::Context& ctx, state::TournamentId tournament, EarlyRound round,
                              const EarlyRoundTexts& texts);

} // namespace korvel::printouts
