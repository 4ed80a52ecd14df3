/*
 * Tests `StateValue`, a 16-byte cell that holds nothing, a number or a text, with texts up to 14
 * bytes kept inside the cell. They cover its equality rules, number parsing of texts, and copy,
 * move and self-assignment. `TournamentState` and `ProgramState` are built on such cells:
 * per-tournament capacities, out-of-range indexes throwing `std::out_of_range`, and clearing of
 * group, column, cell and knockout data. Lazily allocated cell runs are checked too: they allocate
 * nothing on reads, and their copies stay independent.
 */
#include "state/tournament_state.h"

#include <gtest/gtest.h>

namespace korvel::state {
namespace {

// An empty cell compares equal to both 0 and "". Only `isEmpty` tells it apart from a stored 0 or
// a stored empty text.
TEST(StateValueTest, EmptyEqualsZeroAndTheEmptyTextButKeepsItsKind) {
    const StateValue empty;
    EXPECT_TRUE(empty == 0);
    EXPECT_TRUE(empty == "");
    EXPECT_TRUE(empty == StateValue(0));
    EXPECT_TRUE(empty == StateValue(""));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(StateValue(0).isEmpty());
    EXPECT_FALSE(StateValue("").isEmpty());
}

TEST(StateValueTest, NumbersAndTextsStayApart) {
    struct Case {
        StateValue value;
        StateValue::Kind kind;
        std::string text;
        long number;
    };
    // `number()` of a text reads its leading digits after spaces, so " 7x" gives 7 and a text with
    // no digits gives 0. `text()` of a number is its decimal form.
    const Case cases[] = {
        {StateValue(12), StateValue::Kind::Number, "12", 12},
        {StateValue("12"), StateValue::Kind::Text, "12", 12},
        {StateValue("O"), StateValue::Kind::Text, "O", 0}, // a round letter reads as 0
        {StateValue(" 7x"), StateValue::Kind::Text, " 7x", 7},
        {StateValue(), StateValue::Kind::Empty, "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.kind(), c.kind) << c.text;
        EXPECT_EQ(c.value.text(), c.text);
        EXPECT_EQ(c.value.number(), c.number) << c.text;
    }
    // Equality also compares the kind, so the number 3 and the text "3" differ even though
    // `number()` and `text()` agree.
    EXPECT_FALSE(StateValue(3) == StateValue("3"));
    EXPECT_TRUE(StateValue("Rossi") == "Rossi");
    EXPECT_FALSE(StateValue("Rossi") == "rossi") << "names compare as exact text";
}

// The expected sizes are 320 players and 64 groups in the open tournament, and 64 players and 16
// groups in the veteran one. `upper2` is the bound of a grid's second (group) index.
// `tournament()` hands back the member itself, as the address check shows.
TEST(TournamentStateTest, CapacitiesFollowTheTournament) {
    ProgramState st;
    EXPECT_EQ(st.open.playerNames.upper(), 320);
    EXPECT_EQ(st.veteran.playerNames.upper(), 64);
    EXPECT_EQ(st.consolation.rankedNames.upper(), 64);
    EXPECT_EQ(st.open.groupMemberNames.upper2(), 64);
    EXPECT_EQ(st.veteran.groupScores.upper2(), 16);
    EXPECT_EQ(st.consolation.thirtySecondFinal.size(), 16);
    EXPECT_EQ(&st.tournament(TournamentId::Veteran), &st.veteran);
    EXPECT_EQ(st.open.tournamentFormula, TournamentFormula::None);
}

// Upper bounds are inclusive: veteran names accept index 64 and throw at 65, and the eighth-final
// accepts 8 and throws at 9.
TEST(TournamentStateTest, OutOfRangeCellsAreRefusedNotReadPast) {
    ProgramState st;
    EXPECT_THROW(st.veteran.playerNames[65], std::out_of_range);
    EXPECT_THROW(st.open.groupScores(103, 1), std::out_of_range);
    EXPECT_THROW(st.open.eighthFinal.side1Names[9], std::out_of_range);
    EXPECT_NO_THROW(st.open.eighthFinal.side1Names[8]);
}

// Every array is written at its highest indexes so the clear is proven to reach the full bounds.
// The swap flags come back as the number 0, not as empty cells.
TEST(TournamentStateTest, ClearingGroupDataBlanksTheFullBounds) {
    ProgramState st;
    auto& t = st.open;
    t.groupMemberNames(5, 64) = "Rossi";
    t.groupScores(102, 64) = "3";
    t.groupReferees(25, 64) = "Verdi";
    t.groupMatchSideNames[10][2][64] = "Bianchi";
    t.groupStandingsOrder(50, 64) = 2;
    t.groupSwap34Flags[64] = 1;
    t.clearGroupData();
    EXPECT_TRUE(t.groupMemberNames(5, 64).isEmpty());
    EXPECT_TRUE(t.groupScores(102, 64).isEmpty());
    EXPECT_TRUE(t.groupReferees(25, 64).isEmpty());
    EXPECT_TRUE(t.groupMatchSideNames[10][2][64].isEmpty());
    EXPECT_TRUE(t.groupStandingsOrder(50, 64).isEmpty());
    // All 64 groups are checked, not just the one written, so every flag must hold a real number 0
    // after clearing.
    for (const Cells* flags : {&t.groupSwap12Flags, &t.groupSwap23Flags, &t.groupSwap34Flags})
        for (int g = 1; g <= 64; ++g)
            EXPECT_TRUE((*flags)[g].isNumber() && (*flags)[g] == 0) << g;
}

TEST(StateValueTest, TextsOfEveryLengthSurviveCopiesMovesAndOverwrites) {
    // Up to 14 bytes a text is kept in the cell, past that on the heap: both sides of the edge.
    const std::string texts[] = {"",
                                 "7",
                                 "Rossi",
                                 std::string(14, 'a'),
                                 std::string(15, 'b'),
                                 "Giovanni Battista Rossi di Sotto",
                                 std::string(300, 'z')};
    // Each text passes through copy construction, copy assignment over a number, and move
    // construction. All three results must equal the original both as a `StateValue` and as a
    // string or C string.
    for (const auto& text : texts) {
        StateValue original(text);
        StateValue copy(original);
        StateValue assigned = 5;
        assigned = original;
        StateValue moved(std::move(copy));
        EXPECT_TRUE(copy.isEmpty()) << "a value moved from is empty";
        for (const StateValue* v : {&original, &assigned, &moved}) {
            EXPECT_TRUE(v->isText()) << text;
            EXPECT_EQ(v->text(), text);
            EXPECT_TRUE(*v == text);
            EXPECT_TRUE(*v == text.c_str());
            EXPECT_TRUE(*v == original);
        }
        const StateValue& itself = assigned;
        // Self-assignment goes through a const reference so the same object is both source and
        // target; it must not lose a heap text.
        assigned = itself;
        EXPECT_EQ(assigned.text(), text) << "assigned to itself";
        // Overwriting the original after copying shows the copies hold their own text rather than
        // one shared buffer.
        original = "x";
        EXPECT_EQ(moved.text(), text) << "copies do not share their text";
        moved = 12;
        EXPECT_EQ(moved.number(), 12);
        moved.clear();
        EXPECT_TRUE(moved.isEmpty());
    }
    EXPECT_EQ(sizeof(StateValue), 16u);
}

TEST(StateValueTest, NumbersKeepTheirWholeRange) {
    // The extremes of a 64-bit `long` must round-trip through `number()` and `text()`. `n ^ 1`
    // flips the lowest bit to give a neighbouring value, such as 0 to 1 or -1 to -2, which must
    // compare unequal.
    for (long n : {0L, -1L, 1000000001L, -9223372036854775807L, 9223372036854775807L}) {
        const StateValue v(n);
        EXPECT_EQ(v.number(), n);
        EXPECT_EQ(v.text(), std::to_string(n));
        EXPECT_TRUE(v == n);
        EXPECT_TRUE(v == StateValue(n));
        EXPECT_FALSE(v == StateValue(n ^ 1L));
    }
}

// A fresh state reads empty at its highest group and player indexes. A const read of an unwritten
// run returns an empty cell without allocating, and a copy of an unallocated run stays
// unallocated.
TEST(TournamentStateTest, UnwrittenArraysHoldNothingAndReadEmpty) {
    const ProgramState fresh;
    EXPECT_TRUE(fresh.open.groupScores(102, 64).isEmpty());
    EXPECT_TRUE(fresh.open.playerNames[320] == "");

    LazyCells<StateValue> cells(4);
    const auto& reader = cells;
    EXPECT_TRUE(reader[3].isEmpty());
    EXPECT_FALSE(cells.allocated()) << "reading allocates nothing";
    LazyCells<StateValue> copy = cells;
    EXPECT_FALSE(copy.allocated());
    cells[2] = "Rossi";
    EXPECT_TRUE(cells.allocated());
    EXPECT_TRUE(copy[2].isEmpty()) << "a copy taken before a write does not see it";
    // After copying once the write exists, clearing the original must leave the copy's "Rossi" in
    // place.
    copy = cells;
    cells.clear();
    EXPECT_TRUE(cells[2].isEmpty());
    EXPECT_EQ(copy[2].text(), "Rossi") << "a copy taken after a write keeps it";
}

// Clearing uses the same bounds as access: the veteran tournament has 16 columns and 64 players,
// so column 17, column -1 and player 65 throw. Row 0 of a column is valid and is cleared along
// with row 102.
TEST(TournamentStateTest, ClearingACellOrAColumnKeepsTheBoundsAndTheOtherCells) {
    TournamentState t(Capacity::veteran());
    EXPECT_NO_THROW(t.groupScores.clearColumn(16));
    EXPECT_NO_THROW(t.playerNames.clear(64));
    EXPECT_THROW(t.groupScores.clearColumn(17), std::out_of_range);
    EXPECT_THROW(t.groupScores.clearColumn(-1), std::out_of_range);
    EXPECT_THROW(t.playerNames.clear(65), std::out_of_range);
    t.groupScores(102, 3) = "3";
    t.groupScores(0, 3) = "1";
    t.groupScores(102, 4) = "2";
    t.playerNames[5] = "Rossi";
    t.playerNames[6] = "Verdi";
    t.groupScores.clearColumn(3);
    t.playerNames.clear(5);
    EXPECT_TRUE(t.groupScores(102, 3).isEmpty());
    EXPECT_TRUE(t.groupScores(0, 3).isEmpty());
    EXPECT_EQ(t.groupScores(102, 4).text(), "2");
    EXPECT_TRUE(t.playerNames[5].isEmpty());
    EXPECT_EQ(t.playerNames[6].text(), "Verdi");

    LazyCells<StateValue> cells(3);
    cells.clear(2);
    EXPECT_FALSE(cells.allocated()) << "clearing a cell of a run never written allocates nothing";
}

// Copy construction and copy assignment must both give independent state, including heap-held
// texts. Writes to either side after the copy must not show in the other.
TEST(TournamentStateTest, CopiesOfATournamentAreIndependent) {
    TournamentState t(Capacity::open());
    t.groupScores(5, 3) = "3";
    t.playerNames[2] = "A name longer than fourteen bytes";
    TournamentState copy = t;
    t.groupScores(5, 3) = "1";
    t.playerNames[2].clear();
    copy.turnSide1Names(1, 1) = "Verdi";
    EXPECT_EQ(copy.groupScores(5, 3).text(), "3");
    EXPECT_EQ(copy.playerNames[2].text(), "A name longer than fourteen bytes");
    EXPECT_TRUE(t.turnSide1Names(1, 1).isEmpty());
    t = copy;
    EXPECT_EQ(t.groupScores(5, 3).text(), "3");
    EXPECT_EQ(t.turnSide1Names(1, 1).text(), "Verdi");
}

// Five knockout levels are walked through `roundAt` and `matchCountAt`. Every match cell is filled
// with "x" and every source group or position with 3. `clearKnockout` must blank results, names,
// tiebreaks and referees, plus the final's fields. It must keep the pairing sources and each
// level's match count.
TEST(TournamentStateTest, ClearingTheKnockoutBlanksEveryMatchAndKeepsThePairings) {
    ProgramState st;
    for (TournamentState* t : {&st.open, &st.veteran, &st.consolation}) {
        for (int level = 0; level < 5; ++level) {
            KnockoutRound& r = *t->roundAt(level);
            for (int m = 1; m <= r.size(); ++m) {
                for (Cells* c :
                     {&r.side1Names, &r.side2Names, &r.side1Scores, &r.side2Scores, &r.side1TiebreakScores,
                      &r.side2TiebreakScores, &r.tiebreakKinds, &r.referees})
                    (*c)[m] = "x";
                for (Cells* c : {&r.side1SourceGroups, &r.side1SourcePositions, &r.side2SourceGroups,
                                 &r.side2SourcePositions})
                    (*c)[m] = 3;
            }
            *t->matchCountAt(level) = r.size();
        }
        t->finalMatch.side1Name = "Rossi";
        t->finalMatch.referee = "Verdi";
        t->clearKnockout();
        for (int level = 0; level < 5; ++level) {
            const KnockoutRound& r = *t->roundAt(level);
            EXPECT_EQ(*t->matchCountAt(level), r.size()) << level;
            for (int m = 1; m <= r.size(); ++m) {
                for (const Cells* c :
                     {&r.side1Names, &r.side2Names, &r.side1Scores, &r.side2Scores, &r.side1TiebreakScores,
                      &r.side2TiebreakScores, &r.tiebreakKinds, &r.referees})
                    EXPECT_TRUE((*c)[m].isEmpty()) << level << " " << m;
                for (const Cells* c : {&r.side1SourceGroups, &r.side1SourcePositions, &r.side2SourceGroups,
                                       &r.side2SourcePositions})
                    EXPECT_TRUE((*c)[m] == 3) << "a pairing stays: " << level << " " << m;
            }
        }
        EXPECT_TRUE(t->finalMatch.side1Name.isEmpty());
        EXPECT_TRUE(t->finalMatch.referee.isEmpty());
    }
}

} // namespace
} // namespace korvel::state
