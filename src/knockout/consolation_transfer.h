#pragma once

// "To the consolation tournament": the Open players who do not go on form the Consolation list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knockout/knockout_types.h"
#include "state/codes.h"

namespace korvel::knockout {

// The Open page that holds the first knock-out round and carries the command.
enum class TransferPage { FinalStage, SixteenthFinal, ThirtySecondFinal };

enum class TransferRefusal {
    None,
    ConsolationOpen,       // (a)
    FromThirtySecondPage,  // (b)
    FromSixteenthPage,     // (c)
    ResultMissing,         // (d)
    LevelWithoutTiebreak,  // (e)
    LevelTiebreak,         // (f)
    TooManyPlayers,        // (g) more than 64
    TooManyForElimination, // (h) more than 32 with direct elimination
};

std::string_view transferRefusalText(TransferRefusal refusal);

inline constexpr std::string_view kBarrageLosersQuestion =
    "The players that have lost the barrages take part to the consolation tournament?";
inline constexpr std::string_view kBarrageLosersTitle = "Request for presence";
inline constexpr int kMaxConsolationPlayers = 64;

// The page-count test: the page does not hold the tournament's first knock-out round.
TransferRefusal transferPageRefusal(TransferPage page, int finalists, bool directElimination);

// The round of the page whose losers join on Yes; every one of its results must be in then, the
// semifinals too, or a player of an undecided match would reach neither the final nor the consolation.
std::optional<Level> transferLosersRound(TransferPage page, int finalists);

// Every match 1..count of the round has a decided result (ResultMissing / LevelWithoutTiebreak /
// LevelTiebreak for the first that has not).
TransferRefusal transferResultsRefusal(const Bracket& bracket, Level round);

struct TransferInput {
    TransferPage page = TransferPage::FinalStage;
    bool directElimination = false;       // the Open first stage was a direct elimination
    std::vector<std::string> competitors; // Open competitors in entry order
    GroupTable groups;                    // after groups
    std::vector<Match> firstStage;        // after a direct elimination
    Bracket bracket;                      // the knock-out records and counts
    bool barrageLosersJoin = false;       // the director's answer
};

// The Consolation list in Open entry order. After groups: everyone but the first two of every group,
// and with the answer Yes the losers of the page's first round. After a direct elimination: the
// first-stage losers, and on the 16th-finals page with Yes the 16th-final losers.
std::vector<std::string> consolationList(const TransferInput& input);

struct ConsolationStart {
    TransferRefusal refusal = TransferRefusal::None;
    std::string information; // shown before going on; "" when none
    state::TournamentFormula formula = state::TournamentFormula::None;
};

// The Consolation formula for n players, by the consolation option of the Open
// general-data window.
ConsolationStart consolationStart(int players, bool withDirectElimination);

} // namespace korvel::knockout
