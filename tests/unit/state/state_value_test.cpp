/*
 * Tests the value type stored in the tournament state and the fixed table bounds of the program
 * state. An empty value compares equal to both 0 and the empty text, yet it still reports its own
 * kind. A number and a text with the same digits stay unequal. Every table has a bound that
 * depends on its tournament. An index past that bound throws std::out_of_range, and clearGroupData
 * blanks cells right up to the top index of each dimension.
 */
#include "state/tournament_state.h"

#include <gtest/gtest.h>

namespace korvel::state {
namespace {

// A default-constructed value equals both 0 and "", but only it reports isEmpty, so a stored 0 or
// "" can still be told apart from a cell that was never set.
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
    // Each case gives a value with its expected kind, text and number. " 7x" reads as 7, so
    // leading spaces are skipped and trailing letters after the digits are ignored.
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
    // Kind is part of equality: the number 3 and the text "3" are not equal, although both read as
    // the number 3.
    EXPECT_FALSE(StateValue(3) == StateValue("3"));
    EXPECT_TRUE(StateValue("Rossi") == "Rossi");
    EXPECT_FALSE(StateValue("Rossi") == "rossi") << "names compare as exact text";
}

TEST(TournamentStateTest, CapacitiesFollowTheTournament) {
    ProgramState st;
    // upper() is the largest valid index, not a count. Open holds 320 players, while Veteran and
    // Consolation hold 64 each. upper2() is the bound of a table's second index.
    EXPECT_EQ(st.open.playerNames.upper(), 320);
    EXPECT_EQ(st.veteran.playerNames.upper(), 64);
    EXPECT_EQ(st.consolation.rankedNames.upper(), 64);
    EXPECT_EQ(st.open.groupMemberNames.upper2(), 64);
    EXPECT_EQ(st.veteran.groupScores.upper2(), 16);
    EXPECT_EQ(st.consolation.thirtySecondFinal.size(), 16);
    // tournament(id) returns a reference to the member itself, so anything written through it
    // reaches st.veteran.
    EXPECT_EQ(&st.tournament(TournamentId::Veteran), &st.veteran);
    EXPECT_EQ(st.open.tournamentFormula, TournamentFormula::None);
}

TEST(TournamentStateTest, OutOfRangeCellsAreRefusedNotReadPast) {
    ProgramState st;
    // Each refused index is one past its bound. 65 is past the Veteran bound of 64, 103 is past
    // the group-score rows, and 9 is past the eighth-final side, whose index 8 is still valid.
    EXPECT_THROW(st.veteran.playerNames[65], std::out_of_range);
    EXPECT_THROW(st.open.groupScores(103, 1), std::out_of_range);
    EXPECT_THROW(st.open.eighthFinal.side1Names[9], std::out_of_range);
    EXPECT_NO_THROW(st.open.eighthFinal.side1Names[8]);
}

TEST(TournamentStateTest, ClearingGroupDataBlanksTheFullBounds) {
    ProgramState st;
    auto& t = st.open;
    // Each write sits at the highest index of both dimensions, so the check fails if clearing
    // stops one short of any bound.
    t.groupMemberNames(5, 64) = "Rossi";
    t.groupScores(102, 64) = "3";
    t.groupReferees(25, 64) = "Verdi";
    t.groupMatchSideNames[10][2][64] = "Bianchi";
    // Numeric cells are set here too, with order 2 and flag 1, so the clearing must reset numbers
    // and not only texts.
    t.groupStandingsOrder(50, 64) = 2;
    t.groupSwap34Flags[64] = 1;
    t.clearGroupData();
    // isEmpty is used rather than == 0 or == "", because an Empty value already equals both and
    // those checks could not catch a cell left at 0.
    EXPECT_TRUE(t.groupMemberNames(5, 64).isEmpty());
    EXPECT_TRUE(t.groupScores(102, 64).isEmpty());
    EXPECT_TRUE(t.groupReferees(25, 64).isEmpty());
    EXPECT_TRUE(t.groupMatchSideNames[10][2][64].isEmpty());
    EXPECT_TRUE(t.groupStandingsOrder(50, 64).isEmpty());
    EXPECT_TRUE(t.groupSwap34Flags[64].isEmpty());
}

} // namespace
} // namespace korvel::state
