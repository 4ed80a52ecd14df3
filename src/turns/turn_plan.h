#pragma once

// The plan of a game-turn window: what is played on each playing-field in each game turn.

#include "state/lazy_cells.h"

#include <stdexcept>
#include <string>

namespace korvel::turns {

inline constexpr int kMaxFields = 50;
inline constexpr int kMaxGameTurns = 50;

// Field f of game turn t.
struct TurnCell {
    int group = 0;         // 0 = no match on the field
    int match = 0;         // within the group: 1..3 in a group of 3, 1..6 in a group of 4; 0 = none
    std::string encounter; // "side 1-side 2", copied from the group table
    std::string referee;   // copied from the referee table
    friend bool operator==(const TurnCell&, const TurnCell&) = default;
};

// Fields 1..50 by game turns 1..50; game turn 0 takes what is typed while no turn is shown and is never
// shown, saved or printed.
struct TurnPlan {
    int fieldCount = 0; // F, 0..50
    int turnCount = 0;  // T, 0..50
    // [turn][field], allocated at the first cell written: an empty plan is free to build and copy.
    state::LazyCells<TurnCell> cells{(kMaxGameTurns + 1) * (kMaxFields + 1)};

    TurnCell& cell(int field, int turn) { return cells[at(field, turn)]; }
    const TurnCell& cell(int field, int turn) const { return cells[at(field, turn)]; }
    void clearCells() { cells.clear(); }

  private:
    static std::size_t at(int field, int turn) {
        if (field < 0 || field > kMaxFields || turn < 0 || turn > kMaxGameTurns)
            throw std::out_of_range("turn cell [" + std::to_string(field) + ", " + std::to_string(turn) +
                                    "]");
        return static_cast<std::size_t>(turn) * (kMaxFields + 1) + static_cast<std::size_t>(field);
    }
};

} // namespace korvel::turns
