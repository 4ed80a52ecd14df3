#pragma once

// The game-turn file (.tur): line 1 the numbers of playing-fields and game turns, then for every game
// turn and, within it, every field four lines: group, match, encounter text, referee.

#include "turns/turn_plan.h"

#include <string>
#include <string_view>

namespace korvel::turns {

// The heat a file is opened into: a cell must name one of its groups and a match that group has.
struct HeatBounds {
    int groupCount = 0;
    int groupsOf3Count = 0; // groups 1..groupsOf3Count (and group 0) have 3 matches, the others 6
    int matchesOf(int group) const { return group <= groupsOf3Count ? 3 : 6; }
};

// Fields 1..F of game turns 1..T.
std::string writeTurnFile(const TurnPlan& plan);

// How a read ended: the file taken, a file of another kind (its first record is not the two counts: a
// list or a tournament file begins with a count of its own), or a game-turn file that is damaged.
enum class TurnFileRead { Taken, OtherKind, Damaged };

// Reads a whole file into `plan` (cells outside the file's fields and turns keep what they hold) only
// when every value is there and within the plan and the heat; otherwise `plan` is left untouched and
// `error` says why.
TurnFileRead readTurnFile(std::string_view data, const HeatBounds& heat, TurnPlan& plan, std::string& error);

} // namespace korvel::turns
