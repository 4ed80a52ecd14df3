/*
 * Checks the bridge between TournamentState and the rule types. The read calls stop at the state's
 * Capacity arrays, whatever counts the state holds, and writeMatches writes back only cells whose
 * value changed, so an untouched cell keeps a stored number. The two clearing calls differ in
 * reach: annulFinalStage keeps the eighth-final names, while clearKnockoutData empties results and
 * the first stage but keeps the pairing sources and the eighth-final count.
 */
#include <gtest/gtest.h>

#include "knockout/bracket_state.h"

namespace korvel::knockout {
namespace {

using state::Capacity;
using state::StateValue;
using state::TournamentState;

// The guidelines fix the pairings only through the cells a row of their table wrote.
TEST(BracketState, TheGuidelinesPredefineThePairingsOnlyWithTheirCells) {
    using enum state::FinalStageDefinition;
    // FistfGuidelines reads as None while no source cell is set; once one is set, each definition
    // reads as itself.
    for (const auto definition : {None, UserDefined, FistfGuidelines}) {
        TournamentState t(Capacity::open());
        t.finalStageDefinition = definition;
        EXPECT_EQ(pairingDefinition(t), definition == FistfGuidelines ? None : definition);
        t.semiFinal.side2SourcePositions[2] = 1L;
        EXPECT_EQ(pairingDefinition(t), definition);
        EXPECT_EQ(readBracket(t).definition, definition);
    }
}

TEST(BracketState, ReadsEveryRoundAndWritesBackOnlyWhatChanged) {
    TournamentState t(Capacity::open());
    t.finalStagePlayerCount = 12;
    t.finalStageDefinition = state::FinalStageDefinition::FistfGuidelines;
    t.eighthFinalMatchCount = 4;
    t.eighthFinal.side1Names[2] = "Rossi";
    t.eighthFinal.side1Scores[2] = 3L; // a number, as a file reader may leave it
    t.quarterFinal.side1SourceGroups[1] = 5L;
    t.quarterFinal.side1SourcePositions[1] = 1L;
    t.quarterFinal.side2SourceGroups[1] = "O";
    t.finalMatch.referee = "Verdi";

    Bracket b = readBracket(t);
    EXPECT_EQ(b.finalists, 12);
    EXPECT_EQ(b.definition, state::FinalStageDefinition::FistfGuidelines);
    EXPECT_EQ(b.round(Level::EighthFinal).matchCount, 4);
    EXPECT_EQ(b.match(Level::EighthFinal, 2)->side1Score, "3");
    // State cells count from 1 while sources counts from 0, so quarter-final match 1 lands in
    // sources[0]. The number 5 reads as "5", and a letter stays as it is.
    EXPECT_EQ(b.round(Level::QuarterFinal).sources[0].side1.group, "5");
    EXPECT_EQ(b.round(Level::QuarterFinal).sources[0].side2.group, "O");
    EXPECT_EQ(b.match(Level::Final, 1)->referee, "Verdi");
    // The open capacity yields all 32 thirty-second matches although no count was set for that
    // round.
    EXPECT_EQ(b.round(Level::ThirtySecondFinal).matches.size(), 32u);

    b.match(Level::EighthFinal, 2)->side2Score = "1";
    b.match(Level::Final, 1)->side1Name = "Rossi";
    writeMatches(t, b);
    // The score 3 was not changed, so it stays a number, while the new score and name are stored
    // as text.
    EXPECT_TRUE(t.eighthFinal.side1Scores[2].isNumber()) << "an unchanged cell keeps its stored form";
    EXPECT_EQ(t.eighthFinal.side2Scores[2].text(), "1");
    EXPECT_EQ(t.finalMatch.side1Name.text(), "Rossi");
}

TEST(BracketState, ConsolationArraysBoundTheRoundsRead) {
    TournamentState t(Capacity::consolation());
    t.thirtySecondFinal.side1Scores[16] = "2";
    Bracket b = readBracket(t);
    EXPECT_EQ(b.match(Level::ThirtySecondFinal, 16)->side1Score, "2");
    // The bracket holds more thirty-second matches than the consolation arrays, and writing the
    // extra one must not throw.
    b.match(Level::ThirtySecondFinal, 20)->side1Score = "9"; // beyond the state's arrays
    EXPECT_NO_THROW(writeMatches(t, b));
}

TEST(BracketState, GroupTableAndFirstStageStayWithinTheArrays) {
    TournamentState t(Capacity::veteran());
    t.groupCount = 99; // a damaged count reads no further than the arrays
    t.groupMemberNames(2, 1) = "Bianchi";
    t.groupStandingsOrder(1, 1) = "2";
    t.groupStandingsOrder(2, 1) = 40L;
    // The standings cell "2" points at the member cell holding Bianchi, so groupPlayer(table, 1,
    // 1) returns that name. The cell holding 40 points past every member, so groupPlayer(table, 1,
    // 2) is empty.
    const GroupTable table = readGroupTable(t);
    EXPECT_EQ(table.groups.size(), 16u);
    EXPECT_EQ(groupPlayer(table, 1, 1), "Bianchi");
    EXPECT_EQ(groupPlayer(table, 1, 2), "");

    t.firstStageMatchCount = 500;
    t.firstStageSide1Names[3] = "Neri";
    // First-stage tiebreaks come from the thirty-second-final cells, and state index 3 becomes
    // firstStage[2]. The 500 claimed matches are capped at the 32 the arrays hold.
    t.thirtySecondFinal.side1TiebreakScores[3] = "4";
    const std::vector<Match> firstStage = readFirstStage(t);
    ASSERT_EQ(firstStage.size(), 32u);
    EXPECT_EQ(firstStage[2].side1Name, "Neri");
    EXPECT_EQ(firstStage[2].side1TiebreakScore, "4");
}

TEST(BracketState, AnnulmentKeepsOnlyTheEighthFinalPairings) {
    Bracket b;
    for (Level level : {Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal, Level::Final})
        *b.match(level, 1) = {"A", "B", "1", "1", "3", "2", "1", "R"};
    annulFinalStage(b);
    const Match kept{"A", "B", "", "", "", "", "", ""};
    const Match& eighth = *b.match(Level::EighthFinal, 1);
    EXPECT_EQ(
        std::tie(eighth.side1Name, eighth.side2Name, eighth.side1Score, eighth.referee, eighth.tiebreakKind),
        std::tie(kept.side1Name, kept.side2Name, kept.side1Score, kept.referee, kept.tiebreakKind));
    for (Level level : {Level::QuarterFinal, Level::SemiFinal, Level::Final}) {
        const Match& m = *b.match(level, 1);
        EXPECT_EQ(
            m.side1Name + m.side2Name + m.side1Score + m.side2TiebreakScore + m.tiebreakKind + m.referee, "");
    }
}

TEST(BracketState, ANewDirectEliminationEmptiesTheFirstStageAndEveryMatchButNotThePairings) {
    for (const Capacity capacity : {Capacity::open(), Capacity::consolation()}) {
        TournamentState t(capacity);
        // firstStageMatches is the last usable index in both capacities, so clearing is checked at
        // the very end of each array.
        const int last = capacity.firstStageMatches;
        t.firstStageSide1Names[last] = "Neri";
        t.firstStageList2ByeNames[last] = "Gialli";
        t.firstStageQualifiedNames[last] = "Neri";
        t.thirtySecondFinal.side2TiebreakScores[last] = "4";
        t.semiFinal.referees[2] = "Verdi";
        t.quarterFinal.side1SourceGroups[4] = "O";
        t.quarterFinal.side2SourcePositions[4] = 2L;
        t.eighthFinalMatchCount = 8;
        t.finalMatch.side2Score = "5";
        clearKnockoutData(t);
        for (const StateValue* cell :
             {&t.firstStageSide1Names[last], &t.firstStageList2ByeNames[last],
              &t.firstStageQualifiedNames[last], &t.thirtySecondFinal.side2TiebreakScores[last],
              &t.semiFinal.referees[2], &t.finalMatch.side2Score})
            EXPECT_TRUE(cell->isEmpty());
        EXPECT_EQ(t.quarterFinal.side1SourceGroups[4].text(), "O");
        EXPECT_TRUE(t.quarterFinal.side2SourcePositions[4] == 2L);
        EXPECT_EQ(t.eighthFinalMatchCount, 8);
    }
}

} // namespace
} // namespace korvel::knockout
