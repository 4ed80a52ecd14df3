#pragma once

#include "state/lazy_cells.h"
#include "state/state_value.h"

#include <stdexcept>
#include <string>

namespace korvel::state {

// A fixed-bound array of cells indexed 0..upper; index 0 is never used so that the formulas of the
// tournament rules read with 1-based numbering. Out-of-range access throws instead of reading past.
// Nothing is allocated until a cell is written (see LazyCells).
class Cells {
  public:
    Cells() = default;
    explicit Cells(int upper) : cells_(static_cast<std::size_t>(upper) + 1) {}

    int upper() const { return static_cast<int>(cells_.size()) - 1; }
    bool inRange(int i) const { return i >= 0 && i <= upper(); }

    StateValue& operator[](int i) { return cells_[checked(i)]; }
    const StateValue& operator[](int i) const { return cells_[checked(i)]; }

    void clear() { cells_.clear(); }
    // Empties cell i; unlike clearing through operator[], an array never written stays unallocated.
    void clear(int i) { cells_.clear(checked(i)); }

  private:
    std::size_t checked(int i) const {
        if (!inRange(i)) throw std::out_of_range("cell index " + std::to_string(i));
        return static_cast<std::size_t>(i);
    }
    LazyCells<StateValue> cells_;
};

// A two-index array [first, second] with bounds 0..upper1 and 0..upper2.
class Grid {
  public:
    Grid() = default;
    Grid(int upper1, int upper2)
        : upper1_(upper1), upper2_(upper2),
          cells_(static_cast<std::size_t>(upper1 + 1) * static_cast<std::size_t>(upper2 + 1)) {}

    int upper1() const { return upper1_; }
    int upper2() const { return upper2_; }
    bool inRange(int i, int j) const { return i >= 0 && i <= upper1_ && j >= 0 && j <= upper2_; }

    StateValue& operator()(int i, int j) { return cells_[checked(i, j)]; }
    const StateValue& operator()(int i, int j) const { return cells_[checked(i, j)]; }

    void clear() { cells_.clear(); }
    // The cells held in memory: those of the chunks written so far.
    std::size_t heldCells() const { return cells_.allocatedCells(); }
    // Empties every cell [i, j] of one j (a group's or a turn's column); unlike clearing through
    // operator(), a grid never written stays unallocated.
    void clearColumn(int j) {
        checked(0, j);
        if (!cells_.allocated()) return;
        for (int i = 0; i <= upper1_; ++i)
            cells_.clear(checked(i, j));
    }

  private:
    std::size_t checked(int i, int j) const {
        if (!inRange(i, j))
            throw std::out_of_range("cell index [" + std::to_string(i) + ", " + std::to_string(j) + "]");
        // A column (one group's or one turn's cells) lies together: a few columns written take a few
        // chunks.
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(upper1_ + 1) +
               static_cast<std::size_t>(i);
    }
    int upper1_ = -1;
    int upper2_ = -1;
    LazyCells<StateValue> cells_;
};

} // namespace korvel::state
