#pragma once

// The final-stage page's rules: what it shows and writes when it is loaded, and how the focus walks
// its rows.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "knockout/knockout_types.h"

namespace korvel::knockout {

inline constexpr int kBracketRows = 15;

struct PageSetUpInput {
    bool directElimination = false; // the first stage was a direct elimination
    int finalists = 0;              // x: after groups the qualified players, after a direct elimination N
    int qualifiedPerGroup = 2;      // 1 or 2 (groups only)
    GroupTable groups;              // the group table (groups only)
    // Direct elimination: the players going on in order (winners, then list-1 and list-2 byes) and the
    // first-stage matches with their results.
    std::vector<std::string> firstStageQualified;
    std::vector<Match> firstStage;
    // Items of the 16th-finals page's first referee box, offered again when 17 to 31 players went on.
    std::vector<std::string> sixteenthPageReferees;
};

// The seats a knock-out page opened afresh starts with: none in its rounds from `firstUnseated` through
// `lastUnseated`, names an annulled page kept being no seats of the new one; but in predefined mode its
// first round seated from its pairing cells.
struct FreshSeats {
    Level firstUnseated = Level::EighthFinal;
    Level lastUnseated = Level::Final;
    std::optional<Level> fromPairingTable;
};

struct PageSetUp {
    std::array<std::optional<int>, kLevelCount> counts{}; // match counts to store, by levelIndex
    std::array<bool, kBracketRows> rowVisible{};
    std::optional<Level> barrageHeading; // the round whose heading reads "BARRAGES"
    bool backToPreliminaryHeat = false;  // Command2 reads "To the preliminary heat"
    PlayerLists lists;
    // Set-up entries of each round's referee boxes (the losers of the round before are added apart).
    std::array<std::vector<std::string>, kLevelCount> refereeOffers;
    // From the 16th finals the 8th finals keep the players that page seated.
    FreshSeats freshSeats;
};

// The round whose heading reads "BARRAGES": after a group stage of up to 16 finalists, the first round
// when it is short of its full size. None after a direct elimination, whose first stage played the short
// round, nor past 16 finalists, whose short round the 16th-finals page played.
std::optional<Level> barrageRound(bool directElimination, int finalists);

// The page's set-up. `bracket` holds the counts a direct elimination or the 16th-finals page left, the
// 8th-final pairings the 16th-finals page seated, and the mode.
PageSetUp pageSetUp(const PageSetUpInput& input, const Bracket& bracket);

// Seats a page opened afresh: the final-stage page by its set-up, a page of one round by `roundPageSeats`.
void seatFreshPage(Bracket& bracket, const FreshSeats& seats, const GroupTable& groups);

// The fresh seats of a page holding the one round `round`.
FreshSeats roundPageSeats(Level round, state::FinalStageDefinition definition);

// Rounds played before the page's first round take no part on the page, whatever counts they kept:
// their counts become 0, but for the 16th finals of a page entered from them (their losers referee).
void restrictToPage(Bracket& bracket, bool directElimination);

// The row below / above a row among the rows the stored match counts use (the final always): from the
// last row of a round to the first of the next, from the first back to the last of the one before;
// none past the final or above the first row.
std::optional<int> nextRow(const Bracket& bracket, int row);
std::optional<int> previousRow(const Bracket& bracket, int row);

} // namespace korvel::knockout
