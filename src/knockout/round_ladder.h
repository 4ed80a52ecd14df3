#pragma once

#include <array>
#include <optional>
#include <vector>

#include "knockout/knockout_types.h"

namespace korvel::knockout {

inline constexpr int kMinFinalists = 2;
inline constexpr int kMaxFinalists = 64;

// The rounds played from a number of players entering the knock-out.
struct RoundLadder {
    int finalists = 0; // x after a group stage, N after a direct elimination
    // Direct elimination: matches of the first stage, which takes the place of the barrage round
    // (N - 32, N - 16, N - 8, N - 4 or N - 2); 0 after a group stage.
    int firstStageMatchCount = 0;
    std::array<int, kLevelCount> matchCounts{}; // by levelIndex; 0 = not played; the final always 1
    Level firstRound = Level::Final;            // first level with matches
    // Players who skip the barrage round (or the first stage) and enter the level after it directly.
    int byeCount = 0;

    int matchCount(Level level) const { return matchCounts[levelIndex(level)]; }
    // Played with fewer matches than its full size.
    bool isBarrage(Level level) const;
};

// After a group stage, x = 2..64; none outside.
std::optional<RoundLadder> roundLadder(int finalists);
// After a direct elimination of N = 3..64 competitors; none outside.
std::optional<RoundLadder> directEliminationLadder(int competitors);

// The first round of the final-stage page for 2..16 players (9-16 the 8th finals, 5-8 the quarter-finals,
// 3-4 the semifinals, 2 the final); none otherwise. Also the round that lists of that many players are in.
std::optional<Level> bracketPageFirstRound(int players);

// Side `side` of matches 1..count of a level.
std::vector<Slot> sideSlots(Level level, int side, int count);

// The slots of the level after `level` that barrage winner number `entry` (1-based, match order) tries,
// first free one taken. After the 8th finals an odd entry scans quarter-finals 1-4 and an even one 4-1;
// after the quarter-finals 1-2 and 2-1; otherwise matches in order; side 1 before side 2 of each match.
std::vector<Slot> barrageScanOrder(Level level, int entry);

// Where the byes of a draw of `drawn` go, in order, in the level after it: with two lists, list 1 on
// side 1 and list 2 on side 2 of matches 1, 2, ...; with one list side 1 of every match, then side 2.
std::vector<Slot> byeSlots(Level drawn, std::optional<int> onlySide);

} // namespace korvel::knockout
