#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "knockout/knockout_types.h"

namespace korvel::knockout {

// Next value r in [0, 1) of a pseudo-random generator.
using RandomSource = std::function<double()>;

// The seating by lot of every draw: `picks` list places (0-based) in the order they are drawn, each pick
// taking floor(r x places left) among the places not yet drawn; the last place left needs no pick.
std::vector<std::size_t> lotOrder(std::size_t picks, std::size_t places, const RandomSource& random);

enum class DrawStatus {
    Done,
    NeedsConfirmation, // names stand already: ask, then call again with confirmed = true
    Predefined,        // the pairings come from the pairing table
    ResultsAllIn,      // every match of the drawn round has its regulation scores
    ResultsPartial,    // some match of the drawn round has its regulation scores
    EmptyList,         // the list to draw from is empty
    ListsOutOfStep,    // list 2 is not empty and not as long as list 1
    OneQualified,      // one qualified per group: no seconds to draw
    NoRound,           // the lists or the finalists name no round to draw; nothing changes
};

struct DrawResult {
    DrawStatus status = DrawStatus::NoRound;
    Level round = Level::Final;        // the drawn round
    std::vector<std::string> unplaced; // list entries for whom the round and its byes had no seat
};

// Draw of list 1. The drawn round follows from the players in both lists (33-64 the 32nd finals, 17-32
// the 16th finals, 9-16 the 8th finals, 5-8 the quarter-finals, 3-4 the semifinals, 2 the final). With two
// lists it seats side 1 of the drawn round and the byes on side 1 of the next round; with list 2 empty it
// seats both sides, the byes on side 1 of every next-round match and then on side 2. The seated sides of the
// drawn round and all later rounds are emptied first. Each seat takes one pick among the list places not yet
// drawn, so every entry is seated at most once and the draw always ends; the final is seated in list order
// without a pick.
DrawResult drawList1(Bracket& bracket, const PlayerLists& lists, const RandomSource& random, bool confirmed);

// Draw of list 2: side 2 of the first round (by the finalists, not the lists) and the byes on side 2 of
// the next round, whatever results are in.
DrawResult drawList2(Bracket& bracket, const PlayerLists& lists, int qualifiedPerGroup,
                     const RandomSource& random, bool confirmed);

inline constexpr std::string_view kConfirmNewMatchListTitle = "Confirm new match list";
inline constexpr std::string_view kConfirmNewMatchListText =
    "This operation will modify the matches already fixed. Are you sure to continue?";
inline constexpr std::string_view kPredefinedRefusalText =
    "The final stage is already defined. It's not possible to proceed for the draw. For changing formula you "
    "have to annul pre-definition of the matches.";

// The refusal message of a draw (Italian on the Veteran page where it has its own); "" when none.
std::string_view drawMessage(const DrawResult& result, bool veteranPage);

} // namespace korvel::knockout
