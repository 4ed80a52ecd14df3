#pragma once

// What the final-stage page offers when a file's reading rebuilds it. No file keeps its two lists of
// qualified players nor the referees its rows offer, so the reader makes them anew from the tournament
// read; the page rebuilt and the checks of a reopened page take them from here alike.

#include "knockout/knockout_types.h"
#include "state/tournament_state.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::files {

inline constexpr int kFinalStageRows = 15; // eight 8th finals, four quarter-finals, two semifinals, final

struct RebuiltFinalStageOffers {
    knockout::PlayerLists lists;                                      // lstElenco1, lstElenco2
    std::array<std::vector<std::string>, kFinalStageRows> referees{}; // the list of each row's combo
};

// - After groups of up to 16 finalists: the groups' qualified players, and their referee entries on the
//   rows of the first round, and of the next round too when the first is a barrage round.
// - After groups of more than 16: the seats of the 8th finals in list 1, and on the 8th-final rows the
//   16th-finals page's offers (below 32 finalists; `sixteenthOffers`) then the losers of its decided
//   matches.
// - After a direct elimination: the qualified names the file holds in list 1, no referee.
RebuiltFinalStageOffers rebuiltFinalStageOffers(const state::TournamentState& t, state::TournamentId id,
                                                const std::vector<std::string>& sixteenthOffers);

} // namespace korvel::files
