#include "state/state_arrays.h"
#include "turns/turn_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel::state {
namespace {

constexpr std::size_t kChunk = LazyCells<int>::kChunk;

TEST(LazyCellsTest, AWriteHoldsOnlyTheChunkOfItsCell) {
    LazyCells<int> cells(3 * kChunk + 6);
    EXPECT_EQ(cells.allocatedCells(), 0u);
    cells[kChunk + 1] = 7;
    EXPECT_EQ(cells.allocatedCells(), kChunk);
    cells[3 * kChunk + 5] = 8; // the last chunk holds only the cells past the others
    EXPECT_EQ(cells.allocatedCells(), kChunk + 6);

    const LazyCells<int>& read = cells;
    EXPECT_EQ(read[kChunk + 1], 7);
    EXPECT_EQ(read[3 * kChunk + 5], 8);
    EXPECT_EQ(read[0], 0);
    EXPECT_EQ(read[2 * kChunk], 0);
    EXPECT_EQ(cells.allocatedCells(), kChunk + 6); // reading holds nothing more
}

TEST(LazyCellsTest, ACopyHoldsTheSameChunksAndCells) {
    LazyCells<std::string> cells(2 * kChunk);
    cells[3] = "a text longer than any kept in place";
    const LazyCells<std::string> copy = cells;
    EXPECT_EQ(copy.allocatedCells(), kChunk);
    EXPECT_TRUE(copy == cells);
    cells[3] = "changed";
    EXPECT_EQ(copy[3], "a text longer than any kept in place");
    EXPECT_FALSE(copy == cells);
}

// The state hands out references to cells: assigning or clearing a run of the same size keeps them.
TEST(LazyCellsTest, AssigningOrClearingKeepsEveryReferenceValid) {
    LazyCells<int> cells(2 * kChunk);
    int& first = cells[1];
    int& second = cells[kChunk + 1];
    first = 1;
    second = 2;

    LazyCells<int> other(2 * kChunk);
    other[1] = 10; // its second chunk was never written
    cells = other;
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 0);

    first = 3;
    second = 4;
    const LazyCells<int> blank(2 * kChunk);
    cells = blank;
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);

    first = 5;
    second = 6;
    cells.clear(kChunk + 1);
    EXPECT_EQ(second, 0);
    cells.clear();
    EXPECT_EQ(first, 0);
}

TEST(LazyCellsTest, AssigningARunOfAnotherSizeTakesItsSizeAndCells) {
    LazyCells<int> cells(kChunk);
    cells[2] = 5;
    LazyCells<int> other(3 * kChunk);
    other[2 * kChunk] = 9;
    cells = other;
    EXPECT_EQ(cells.size(), 3 * kChunk);
    EXPECT_TRUE(cells == other);
    EXPECT_EQ(cells.allocatedCells(), kChunk);
}

// A file read writes the columns of a few groups (or turns) into grids sized for all of them.
TEST(GridTest, WritingColumnsHoldsLittleMoreThanTheirCells) {
    Grid scores(102, 64);
    for (int g = 1; g <= 2; ++g)
        for (int k = 1; k <= 102; ++k)
            scores(k, g) = k;
    EXPECT_LE(scores.heldCells(), 4 * kChunk);
    EXPECT_EQ(scores(102, 2), 102);
    EXPECT_EQ(scores(102, 3), StateValue());

    scores.clearColumn(1);
    EXPECT_EQ(scores(50, 1), StateValue());
    EXPECT_EQ(scores(50, 2), 50);
}

TEST(TurnPlanTest, AGameTurnWrittenHoldsLittleMoreThanItsFields) {
    turns::TurnPlan plan;
    for (int f = 1; f <= turns::kMaxFields; ++f)
        plan.cell(f, 3).referee = "Referee";
    EXPECT_LE(plan.cells.allocatedCells(), 2 * kChunk);
    EXPECT_EQ(static_cast<const turns::TurnPlan&>(plan).cell(1, 4).referee, "");
}

} // namespace
} // namespace korvel::state
