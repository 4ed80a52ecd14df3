#pragma once

// The knock-out pages a file's reading shows again, and what the final-stage page offers then. No file
// keeps which pages were shown, nor the page's two lists of qualified players and the referees its rows
// offer, so the reader makes them anew from the tournament read; the pages rebuilt and the checks of a
// reopened page take them from here alike.

#include "knockout/knockout_types.h"
#include "state/tournament_state.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::files {

// The pages of the rounds before its final stage that a tournament has.
struct EarlyRoundPages {
    bool thirtySecondFinals = false;
    bool sixteenthFinals = false;
};

// The knock-out pages a file's reading shows, each once the rounds before it allow.
struct ReopenedKnockoutPages {
    int finalists = 0; // what the pages count: a Consolation direct elimination's file keeps none
    bool thirtySecondFinals = false;
    bool sixteenthFinals = false;
    bool finalStage = false;
};

// - After a direct elimination: nothing until its first stage is decided; the 16th finals once their
//   pairings are complete; the final stage once the 16th finals played are decided too.
// - After groups: each page in turn once the pairings of the pages before it and its own are complete.
// - The final-stage page always with complete pairings in its own first round.
ReopenedKnockoutPages reopenedKnockoutPages(const state::TournamentState& t, state::TournamentId id,
                                            EarlyRoundPages pages);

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
