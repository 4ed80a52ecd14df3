/*
 * Works out, from a player count, how many matches each level plays and in which seats of the
 * level after a draw its winners and byes are tried. roundLadder finds the first level whose full
 * size the count exceeds, makes it the first round and fills every later level in full.
 * directEliminationLadder and bracketPageFirstRound both start from that result.
 */
#include "knockout/round_ladder.h"

#include <algorithm>

namespace korvel::knockout {

bool RoundLadder::isBarrage(Level level) const {
    int count = matchCount(level);
    // A level with no matches is not a barrage, even though 0 is below its full size.
    return count > 0 && count < fullMatchCount(level);
}

std::optional<RoundLadder> roundLadder(int finalists) {
    if (finalists < kMinFinalists || finalists > kMaxFinalists) return std::nullopt;
    RoundLadder ladder;
    ladder.finalists = finalists;
    ladder.matchCounts[levelIndex(Level::Final)] = 1;
    // With 2^k < x <= 2^(k+1) the level of 2^k matches has x - 2^k of them and every later one is full.
    for (Level level : kAllLevels) {
        int full = fullMatchCount(level);
        if (level == Level::Final || finalists > full) {
            ladder.matchCounts[levelIndex(level)] =
                level == Level::Final ? 1 : std::min(full, finalists - full);
            ladder.firstRound = level;
            ladder.byeCount = 2 * full - finalists;
            break;
        }
    }
    // Every level after the first round is played at its full size.
    for (int i = levelIndex(ladder.firstRound) + 1; i < kLevelCount; ++i)
        ladder.matchCounts[i] = fullMatchCount(kAllLevels[i]);
    return ladder;
}

std::optional<RoundLadder> directEliminationLadder(int competitors) {
    // With 2 competitors the first round would be the final, which has no level after it to take
    // its place.
    if (competitors < 3) return std::nullopt;
    auto ladder = roundLadder(competitors);
    if (!ladder) return std::nullopt;
    // The first stage replaces the first round, so that level is not played on its own page.
    int& first = ladder->matchCounts[levelIndex(ladder->firstRound)];
    ladder->firstStageMatchCount = first;
    first = 0;
    ladder->firstRound = *nextLevel(ladder->firstRound);
    return ladder;
}

std::optional<Level> bracketPageFirstRound(int players) {
    // Counts above 16 are refused here; counts below 2 are refused by roundLadder.
    if (players > 16) return std::nullopt;
    auto ladder = roundLadder(players);
    if (!ladder) return std::nullopt;
    return ladder->firstRound;
}

std::vector<Slot> sideSlots(Level level, int side, int count) {
    std::vector<Slot> slots;
    for (int m = 1; m <= count; ++m)
        slots.push_back({level, m, side});
    return slots;
}

std::vector<Slot> barrageScanOrder(Level level, int entry) {
    auto next = nextLevel(level);
    if (!next) return {};
    int size = fullMatchCount(*next);
    // For example, after the 8th finals entry 2 tries quarter-final 4 side 1, 4 side 2, then 3
    // side 1, and so on, while entry 1 starts at quarter-final 1.
    bool backwards = entry % 2 == 0 && (level == Level::EighthFinal || level == Level::QuarterFinal);
    std::vector<Slot> slots;
    for (int i = 1; i <= size; ++i) {
        int m = backwards ? size + 1 - i : i;
        slots.push_back({*next, m, 1});
        slots.push_back({*next, m, 2});
    }
    return slots;
}

std::vector<Slot> byeSlots(Level drawn, std::optional<int> onlySide) {
    auto next = nextLevel(drawn);
    if (!next) return {};
    int size = fullMatchCount(*next);
    // With a side given, only that side of every match of the next level is offered.
    if (onlySide) return sideSlots(*next, *onlySide, size);
    std::vector<Slot> slots = sideSlots(*next, 1, size);
    for (const Slot& s : sideSlots(*next, 2, size))
        slots.push_back(s);
    return slots;
}

} // namespace korvel::knockout
