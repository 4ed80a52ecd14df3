/*
 * Checks how winners and byes take their seats in later rounds of a bracket built by the fixture
 * helpers. In a full round each winner goes to a fixed seat. In a barrage round no winner is
 * seated until every barrage is decided; then each winner takes the first free seat in its scan
 * order. Under a predefined pairing table, cells name a match winner by round letter or a group
 * place, and group places are read from the standings at the moment of the call. A re-scored match
 * replaces or empties the seat it filled, and winners that find no seat come back in the report's
 * unplaced list.
 */
#include <gtest/gtest.h>

#include "knockout/winner_advance.h"
#include "knockout_fixture.h"

namespace korvel::knockout {
namespace {

using namespace korvel::knockout::testing;
using L = Level;
using Names = std::vector<std::string>;

// Empty group table for the tests that use no group cells.
const GroupTable kNoGroups;

// Scores a match for side 1 (or side 2) and advances it as the score boxes do.
AdvanceReport play(Bracket& b, Level level, int match, bool side1Wins) {
    score(b, level, match, side1Wins ? "3" : "1", side1Wins ? "1" : "3");
    return advanceWinner(b, kNoGroups, level, match);
}

TEST(FullRoundAdvance, WinnersTakeTheirSeatsUpToTheFinal) {
    Bracket b = bracketFor(16);
    for (int m = 1; m <= 8; ++m)
        seat(b, L::EighthFinal, m, "P" + std::to_string(2 * m - 1), "P" + std::to_string(2 * m));
    // Match m feeds quarter-final (m+1)/2, side 1 when m is odd and side 2 when it is even. Match
    // 5 puts its winner P9 in quarter-final 3, side 1; match 6 sends P12 to side 2 of the same
    // match.
    play(b, L::EighthFinal, 5, true);
    play(b, L::EighthFinal, 6, false);
    EXPECT_EQ(name(b, L::QuarterFinal, 3, 1), "P9");
    EXPECT_EQ(name(b, L::QuarterFinal, 3, 2), "P12");
    seat(b, L::QuarterFinal, 4, "X", "Y");
    play(b, L::QuarterFinal, 4, false);
    EXPECT_EQ(name(b, L::SemiFinal, 2, 2), "Y");
    seat(b, L::SemiFinal, 2, "Z", "Y");
    play(b, L::SemiFinal, 2, false);
    EXPECT_EQ(name(b, L::Final, 1, 2), "Y");
    // The final names nobody.
    EXPECT_TRUE(advanceWinner(b, kNoGroups, L::Final, 1).unplaced.empty());
}

TEST(FullRoundAdvance, CorrectionsReplaceOrEmptyTheSeat) {
    Bracket b = bracketFor(16);
    seat(b, L::EighthFinal, 1, "A", "B");
    // Scores are compared as numbers, so 10 beats 5 below; a re-scored match overwrites the seat
    // it filled before.
    score(b, L::EighthFinal, 1, "1", "5");
    advanceWinner(b, kNoGroups, L::EighthFinal, 1);
    EXPECT_EQ(name(b, L::QuarterFinal, 1, 1), "B");
    score(b, L::EighthFinal, 1, "10", "5");
    advanceWinner(b, kNoGroups, L::EighthFinal, 1);
    EXPECT_EQ(name(b, L::QuarterFinal, 1, 1), "A");
    // A level score has no winner, so the seat it filled is emptied.
    score(b, L::EighthFinal, 1, "2", "2");
    advanceWinner(b, kNoGroups, L::EighthFinal, 1);
    EXPECT_EQ(name(b, L::QuarterFinal, 1, 1), "");
    // The second pair breaks the 2-2 tie: 2-3 makes B the winner.
    score(b, L::EighthFinal, 1, "2", "2", "2", "3");
    advanceWinner(b, kNoGroups, L::EighthFinal, 1);
    EXPECT_EQ(name(b, L::QuarterFinal, 1, 1), "B");
}

// Twelve finalists make 4 eighth-final barrages plus 4 byes. The byes sit on side 1 of every
// quarter-final, so only the side-2 seats are free.
Bracket twelveWithByes() {
    Bracket b = bracketFor(12);
    for (int m = 1; m <= 4; ++m)
        seat(b, L::EighthFinal, m, "W" + std::to_string(m), "L" + std::to_string(m));
    for (int k = 1; k <= 4; ++k)
        b.match(L::QuarterFinal, k)->side1Name = "Bye" + std::to_string(k);
    return b;
}

TEST(BarrageAdvance, WaitsForEveryBarrageThenScansAlternately) {
    Bracket b = twelveWithByes();
    for (int m = 1; m <= 3; ++m)
        play(b, L::EighthFinal, m, true);
    // Three barrages are decided but nothing is placed yet.
    EXPECT_EQ(seats(b, L::QuarterFinal), (Names{"Bye1", "", "Bye2", "", "Bye3", "", "Bye4", ""}));
    EXPECT_TRUE(play(b, L::EighthFinal, 4, true).unplaced.empty());
    // Winners scan in turn, forward for barrages 1 and 3 and backward for 2 and 4. W1 takes
    // quarter-final 1, W2 quarter-final 4, W3 quarter-final 2 and W4 quarter-final 3.
    EXPECT_EQ(seats(b, L::QuarterFinal), (Names{"Bye1", "W1", "Bye2", "W3", "Bye3", "W4", "Bye4", "W2"}));
}

TEST(BarrageAdvance, FirstFreeSeatWhenWholeMatchesAreEmpty) {
    Bracket b = bracketFor(12);
    for (int m = 1; m <= 4; ++m)
        seat(b, L::EighthFinal, m, "W" + std::to_string(m), "L" + std::to_string(m));
    seat(b, L::QuarterFinal, 1, "a", "b");
    seat(b, L::QuarterFinal, 2, "c", "d");
    for (int m = 1; m <= 4; ++m)
        play(b, L::EighthFinal, m, true);
    // Quarter-finals 1 and 2 are full, so W1 scans forward to quarter-final 3 side 1, W2 backward
    // to quarter-final 4 side 1, W3 to quarter-final 3 side 2 and W4 to quarter-final 4 side 2.
    EXPECT_EQ(seats(b, L::QuarterFinal), (Names{"a", "b", "c", "d", "W1", "W3", "W2", "W4"}));
}

TEST(BarrageAdvance, CorrectionAfterDistributionSeatsTheNewWinner) {
    Bracket b = twelveWithByes();
    for (int m = 1; m <= 4; ++m)
        play(b, L::EighthFinal, m, true);
    // After distribution, re-scoring barrage 2 puts L2 into the seat W2 held and moves no one
    // else.
    play(b, L::EighthFinal, 2, false);
    EXPECT_EQ(seats(b, L::QuarterFinal), (Names{"Bye1", "W1", "Bye2", "W3", "Bye3", "W4", "Bye4", "L2"}));
    // Undecided: the old winner leaves; decided again: the new winner comes back to the free seat.
    score(b, L::EighthFinal, 3, "2", "2");
    advanceWinner(b, kNoGroups, L::EighthFinal, 3);
    EXPECT_EQ(name(b, L::QuarterFinal, 2, 2), "");
    score(b, L::EighthFinal, 3, "2", "2", "4", "5");
    advanceWinner(b, kNoGroups, L::EighthFinal, 3);
    EXPECT_EQ(name(b, L::QuarterFinal, 2, 2), "L3");
}

TEST(BarrageAdvance, WinnerWithoutFreeSeatIsReported) {
    Bracket b = twelveWithByes();
    for (int k = 1; k <= 4; ++k)
        b.match(L::QuarterFinal, k)->side2Name = "Hand" + std::to_string(k);
    for (int m = 1; m <= 3; ++m)
        play(b, L::EighthFinal, m, true);
    AdvanceReport report = play(b, L::EighthFinal, 4, true);
    // Every seat is taken by a bye or a hand-entered name, so all four winners are reported in
    // match order and the hand-entered names stay.
    EXPECT_EQ(report.unplaced, (Names{"W1", "W2", "W3", "W4"}));
    EXPECT_EQ(name(b, L::QuarterFinal, 4, 2), "Hand4");
}

TEST(BarrageAdvance, QuarterFinalAndSemifinalBarrages) {
    Bracket six = bracketFor(6);
    seat(six, L::QuarterFinal, 1, "a", "b");
    seat(six, L::QuarterFinal, 2, "c", "d");
    seat(six, L::SemiFinal, 1, "Bye1", "Bye2");
    // Six finalists make 2 quarter-final barrages; the byes fill semi-final 1, so the winners b
    // and c fill semi-final 2.
    play(six, L::QuarterFinal, 1, false);
    play(six, L::QuarterFinal, 2, true);
    EXPECT_EQ(seats(six, L::SemiFinal), (Names{"Bye1", "Bye2", "b", "c"}));

    Bracket three = bracketFor(3);
    seat(three, L::SemiFinal, 1, "a", "b");
    three.match(L::Final, 1)->side1Name = "Bye";
    // With three finalists the single semi-final is the barrage; its winner takes the free side 2
    // of the final.
    play(three, L::SemiFinal, 1, false);
    EXPECT_EQ(seats(three, L::Final), (Names{"Bye", "b"}));
}

Bracket predefinedSixteen() {
    Bracket b = bracketFor(16, FinalStageDefinition::FistfGuidelines);
    for (int m = 1; m <= 8; ++m)
        seat(b, L::EighthFinal, m, "W" + std::to_string(m), "L" + std::to_string(m));
    // Each row of a round's sources is one match, with a cell for each side. Here quarter-final k
    // takes the winners of eighth finals 2k-1 and 2k through the letter O.
    auto& table = b.round(L::QuarterFinal).sources;
    table.resize(4);
    for (int k = 1; k <= 4; ++k)
        table[k - 1] = {{"O", std::to_string(2 * k - 1)}, {"O", std::to_string(2 * k)}};
    return b;
}

TEST(PredefinedAdvance, NextRoundFilledOnceEveryMatchHasAWinner) {
    Bracket b = predefinedSixteen();
    for (int m = 1; m <= 7; ++m)
        play(b, L::EighthFinal, m, true);
    // Seven of the eight winners are known, and the predefined quarter-finals stay empty until the
    // eighth.
    EXPECT_EQ(seats(b, L::QuarterFinal), Names(8, ""));
    play(b, L::EighthFinal, 8, true);
    EXPECT_EQ(seats(b, L::QuarterFinal), (Names{"W1", "W2", "W3", "W4", "W5", "W6", "W7", "W8"}));
    play(b, L::EighthFinal, 3, false);
    // Once the round is filled, a correction re-seats only the match it changes.
    EXPECT_EQ(name(b, L::QuarterFinal, 2, 1), "L3");
    // An undecided correction takes the stale winner out and leaves the other seats.
    score(b, L::EighthFinal, 5, "1", "1");
    advanceWinner(b, kNoGroups, L::EighthFinal, 5);
    EXPECT_EQ(seats(b, L::QuarterFinal), (Names{"W1", "W2", "L3", "W4", "", "W6", "W7", "W8"}));
}

TEST(PredefinedAdvance, GroupCellsFollowTheStandingsOfTheMoment) {
    Bracket b = bracketFor(8, FinalStageDefinition::UserDefined);
    for (int m = 1; m <= 4; ++m)
        seat(b, L::QuarterFinal, m, "W" + std::to_string(m), "L" + std::to_string(m));
    auto& table = b.round(L::SemiFinal).sources;
    // Cell {"3","1"} names group 3, place 1, and the Q cells name quarter-final winners.
    // Semi-final 1 therefore takes group 3's leader and the winner of quarter-final 2.
    table = {{{"3", "1"}, {"Q", "2"}}, {{"Q", "3"}, {"Q", "4"}}};
    GroupTable groups = groupsOf(3);
    for (int m = 1; m <= 3; ++m)
        play(b, L::QuarterFinal, m, true);
    // After this swap, place 1 of group 3 holds the player named C2, and the cell seats that
    // player when the last quarter-final is advanced.
    std::swap(groups.groups[2].standingsOrder[1], groups.groups[2].standingsOrder[2]);
    score(b, L::QuarterFinal, 4, "0", "1");
    AdvanceReport report = advanceWinner(b, groups, L::QuarterFinal, 4);
    EXPECT_EQ(seats(b, L::SemiFinal), (Names{"C2", "W2", "W3", "L4"}));
    // Winner of quarter-final 1 is named by no cell: reported, not dropped silently.
    EXPECT_EQ(report.unplaced, (Names{"W1"}));
}

// 40 finalists after groups: eight barrages of the 32nd finals, whose winners the 16th-final cells name
// with "T" beside the group places of the byes.
TEST(PredefinedAdvance, ThirtySecondFinalWinnersReachTheSixteenthFinalsByTheirLetter) {
    // 40 finalists give 8 thirty-second-final barrages and 24 byes. advanceRound advances the
    // whole round in one call. groupsOf(20) makes group 16 the one that names P1.
    Bracket b = bracketFor(40, FinalStageDefinition::FistfGuidelines);
    auto& table = b.round(L::SixteenthFinal).sources;
    table.resize(16);
    for (int k = 1; k <= 16; ++k)
        table[k - 1] = {{std::to_string(k), "1"}, {"T", std::to_string(k)}};
    for (int m = 1; m <= 8; ++m)
        seat(b, L::ThirtySecondFinal, m, "W" + std::to_string(m), "L" + std::to_string(m));
    const GroupTable groups = groupsOf(20);
    for (int m = 1; m <= 8; ++m)
        score(b, L::ThirtySecondFinal, m, "2", "0");
    // Overwrites match 4 so that side 2 wins and L4 is expected.
    score(b, L::ThirtySecondFinal, 4, "0", "2");
    const AdvanceReport report = advanceRound(b, groups, L::ThirtySecondFinal);
    EXPECT_TRUE(report.unplaced.empty());
    EXPECT_EQ(name(b, L::SixteenthFinal, 1, 1), "A1");
    EXPECT_EQ(name(b, L::SixteenthFinal, 1, 2), "W1");
    EXPECT_EQ(name(b, L::SixteenthFinal, 4, 2), "L4");
    EXPECT_EQ(name(b, L::SixteenthFinal, 9, 2), "") << "T 9 is beyond the eight barrages";
    EXPECT_EQ(name(b, L::SixteenthFinal, 16, 1), "P1");
}

// A match number of 0 or beyond the round, like a group beyond the table, names no player; another
// round's letter or an empty cell leaves the seat as it is.
TEST(PredefinedAdvance, CellsOutOfRangeNameNoPlayer) {
    Bracket b = predefinedSixteen();
    auto& table = b.round(L::QuarterFinal).sources;
    // Eighth-final matches 9 and 0 do not exist, so quarter-final 1 loses its seats keep1 and
    // keep2.
    table[0] = {{"O", "9"}, {"O", "0"}};
    // Group 99 and group 2 lie beyond the empty group table, so quarter-final 2 also stays empty.
    table[1] = {{"99", "1"}, {"2", "7"}};
    // A Q cell names a later round and an empty cell names nothing, so keep3 and keep4 stay.
    table[2] = {{"Q", "1"}, {"", ""}};
    table.resize(3); // quarter-final 4 has no cells
    seat(b, L::QuarterFinal, 1, "keep1", "keep2");
    seat(b, L::QuarterFinal, 3, "keep3", "keep4");
    seat(b, L::QuarterFinal, 4, "keep5", "keep6");
    for (int m = 1; m <= 8; ++m)
        play(b, L::EighthFinal, m, true);
    EXPECT_EQ(seats(b, L::QuarterFinal), (Names{"", "", "", "", "keep3", "keep4", "keep5", "keep6"}));
}

TEST(PredefinedAdvance, SemifinalsAdvanceFreely) {
    Bracket b = bracketFor(16, FinalStageDefinition::FistfGuidelines);
    // No source table is set for the semi-finals, yet the winner still goes to a fixed seat in the
    // final.
    seat(b, L::SemiFinal, 1, "a", "b");
    play(b, L::SemiFinal, 1, false);
    EXPECT_EQ(name(b, L::Final, 1, 1), "b");
}

TEST(AdvanceAll, ReseatsCurrentWinnersInEveryRound) {
    // As after a file load: results are there, the later rounds are empty.
    Bracket b = bracketFor(12);
    for (int m = 1; m <= 4; ++m) {
        seat(b, L::EighthFinal, m, "W" + std::to_string(m), "L" + std::to_string(m));
        score(b, L::EighthFinal, m, "2", "0");
        b.match(L::QuarterFinal, m)->side1Name = "Bye" + std::to_string(m);
    }
    for (int k = 1; k <= 4; ++k)
        score(b, L::QuarterFinal, k, "1", "0");
    score(b, L::SemiFinal, 1, "0", "1");
    // advanceAll walks the rounds in order, so each round's winners are seated before the next
    // round is read. The byes win every quarter-final 1-0, and Bye2 wins semi-final 1 by 0-1.
    AdvanceReport report = advanceAll(b, kNoGroups);
    EXPECT_TRUE(report.unplaced.empty());
    EXPECT_EQ(seats(b, L::QuarterFinal), (Names{"Bye1", "W1", "Bye2", "W3", "Bye3", "W4", "Bye4", "W2"}));
    EXPECT_EQ(seats(b, L::SemiFinal), (Names{"Bye1", "Bye2", "Bye3", "Bye4"}));
    EXPECT_EQ(name(b, L::Final, 1, 1), "Bye2");
    // A corrected barrage reaches the quarter-final; re-running carries it no further than the scores say.
    score(b, L::EighthFinal, 1, "0", "2");
    score(b, L::QuarterFinal, 1, "0", "1");
    advanceAll(b, kNoGroups);
    EXPECT_EQ(name(b, L::QuarterFinal, 1, 2), "L1");
    EXPECT_EQ(name(b, L::SemiFinal, 1, 1), "L1");
}

TEST(AdvanceWinner, MatchesOutOfRangeChangeNothing) {
    Bracket b = bracketFor(12);
    seat(b, L::EighthFinal, 5, "x", "y"); // beyond the four barrages
    score(b, L::EighthFinal, 5, "1", "0");
    // The copy keeps the seats from before the calls, to compare after them.
    Bracket before = b;
    // Match 5 lies beyond the 4 barrages of a 12-finalist bracket, and matches 0 and 99 do not
    // exist.
    advanceWinner(b, kNoGroups, L::EighthFinal, 5);
    advanceWinner(b, kNoGroups, L::EighthFinal, 0);
    advanceWinner(b, kNoGroups, L::EighthFinal, 99);
    EXPECT_EQ(seats(b, L::QuarterFinal), seats(before, L::QuarterFinal));
}

TEST(SeatFromPairingTable, GroupQualifiersOrEmptyNames) {
    Bracket b = bracketFor(12, FinalStageDefinition::FistfGuidelines);
    b.round(L::EighthFinal).sources = {
        {{"1", "1"}, {"2", "2"}}, {{"", ""}, {"O", "1"}}, {{"7", "1"}, {"3", "4"}}};
    seat(b, L::EighthFinal, 4, "old", "old");
    // Unlike advanceWinner, every seat the table does not name is emptied, including match 4's
    // "old" names and the matches with no row.
    seatFromPairingTable(b, groupsOf(3), L::EighthFinal);
    EXPECT_EQ(seats(b, L::EighthFinal),
              (Names{"A1", "B2", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

} // namespace
} // namespace korvel::knockout
