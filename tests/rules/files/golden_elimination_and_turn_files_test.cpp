// The golden files written by hand for the Veteran and Consolation direct eliminations (.eve, .con), the
// Swiss tournament (.svi) and the game turns (.tur). Each is read into what it describes and written back
// byte for byte.

#include "../../unit/files/file_test_support.h"
#include "files/consolation_file.h"
#include "files/elimination_file.h"
#include "files/round_robin_file.h"
#include "turns/turn_file.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvel::files {
namespace {

using namespace testing;
using state::Capacity;
using state::TournamentState;

// The first-stage results of match i (scores, tie-break scores, kind, referee), kept in the 32nd finals.
void setFirstStageResult(TournamentState& t, int i, std::array<const char*, 6> cells) {
    // The first two cells of setMatch are the side names, passed empty here; the six given cells
    // fill the two scores, the two tie-break scores, the tie-break kind and the referee, so {"0",
    // "0", "1", "0", "1", "Sofia"} puts "1" in side1TiebreakScores[i].
    setMatch(t.thirtySecondFinal, i, {"", "", cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]});
    // The side names are then cleared, since setFirstStage keeps the first stage's sides in
    // firstStageSide1Names and firstStageSide2Names rather than in the 32nd finals.
    t.thirtySecondFinal.side1Names[i].clear();
    t.thirtySecondFinal.side2Names[i].clear();
}

void setFirstStage(TournamentState& t, const std::vector<std::pair<const char*, const char*>>& pairs,
                   const std::vector<const char*>& qualified) {
    // The match count comes from the pairs given; the arrays are 1-based, so pair 0 lands in slot
    // 1 and qualified name 0 lands in firstStageQualifiedNames[1].
    t.firstStageMatchCount = static_cast<int>(pairs.size());
    for (std::size_t i = 1; i <= pairs.size(); ++i) {
        t.firstStageSide1Names[static_cast<int>(i)] = pairs[i - 1].first;
        t.firstStageSide2Names[static_cast<int>(i)] = pairs[i - 1].second;
    }
    for (std::size_t i = 1; i <= qualified.size(); ++i)
        t.firstStageQualifiedNames[static_cast<int>(i)] = qualified[i - 1];
}

// Eight Veteran players: all of them play the first stage, so list 1 leaves no bye; the semifinals follow.
TEST(GoldenEliminationFiles, EightVeteranPlayersHaveNoByeLine) {
    TournamentState t(Capacity::veteran());
    setPlayers(t, {{"Vito", "", "1"},
                   {"Walter", "", "2"},
                   {"Xena", "Club, X", "3"},
                   {"Yuri", "", "4"},
                   {"Zeno", "", "5"},
                   {"Aldo", "", "6"},
                   {"Berta", "Club, X", "7"},
                   {"Carlo", "", "8"}});
    t.tournamentFormula = state::TournamentFormula::DirectElimination;
    t.finalStagePlayerCount = 8;
    t.qualifiedPerGroup = 1;
    setFirstStage(t, {{"Vito", "Carlo"}, {"Walter", "Berta"}, {"Xena", "Aldo"}, {"Yuri", "Zeno"}},
                  {"Vito", "Berta", "Xena", "Zeno"});
    setFirstStageResult(t, 1, {"3", "0", "", "", "", "Yuri"});
    setFirstStageResult(t, 2, {"1", "2", "", "", "", "Zeno"});
    setFirstStageResult(t, 3, {"2", "2", "2", "1", "2", "Vito"});
    setFirstStageResult(t, 4, {"0", "1", "", "", "", "Walter"});
    t.semiFinalMatchCount = 2;
    setMatch(t.semiFinal, 1, {"Vito", "Zeno", "2", "1", "", "", "", "Carlo"});
    setMatch(t.semiFinal, 2, {"Berta", "Xena", "", "", "", "", "", "Walter"});
    t.finalMatch = {"Vito", "", "", "", "", "", "", ""};
    // The page holds one referee list and a number; the read hands that list back as the only
    // stored list, and the write-back builds the page again from it.
    const EliminationPageLists page{{"Aldo", "Yuri"}, 4};
    const std::string golden = dataFile("direct_elimination_of_eight_without_byes.eve");
    EXPECT_EQ(writeEliminationFile(t, page), golden);

    TournamentState before(Capacity::veteran());
    // A stale bye goes into the state handed to the reader; the reader must clear it, so reading
    // replaces list-1 byes rather than keeping them.
    before.firstStageList1ByeNames[1] = "Stale";
    const auto staged = readEliminationFile(golden, before);
    const TournamentState& read = staged.state;
    EXPECT_EQ(read.firstStageMatchCount, 4);
    EXPECT_EQ(read.firstStageQualifiedNames[4].text(), "Zeno");
    EXPECT_EQ(read.thirtySecondFinal.tiebreakKinds[3].text(), "2");
    EXPECT_TRUE(read.firstStageList1ByeNames[1].isEmpty()) << "no bye in this file";
    EXPECT_EQ(read.semiFinal.referees[2].text(), "Walter");
    EXPECT_EQ(staged.refereeLists, StoredRefereeLists{page.referees});
    // The helpers compare the remaining tournament and first-stage cells, beyond the few fields
    // checked one by one above.
    expectSameTournament(read, t);
    expectSameFirstStage(read, t);
    // Writing the read state gives the golden bytes again, which closes the round trip.
    EXPECT_EQ(writeEliminationFile(read, {staged.refereeLists[0], 4}), golden);
}

// Six Consolation players: two first-stage matches, one bye in each list, the semifinals under way.
TEST(GoldenEliminationFiles, AConsolationDirectEliminationCountsItsQualifiedFromItsCompetitors) {
    TournamentState t(Capacity::consolation());
    // A Consolation tournament is set through playerCount and rankedNames only; it has no
    // competitor list.
    t.playerCount = 6;
    const char* ranked[] = {"Pia", "Quinto", "Remo", "Sofia", "Tea", "Ugo"};
    for (int i = 1; i <= 6; ++i)
        t.rankedNames[i] = ranked[i - 1];
    t.tournamentFormula = state::TournamentFormula::DirectElimination;
    t.finalStagePlayerCount = 6;
    t.qualifiedPerGroup = 1;
    // Two matches take four of the six players; the two winners' places plus the byes Pia and
    // Sofia make four qualified, which is why slot 5 stays empty after the read.
    setFirstStage(t, {{"Quinto", "Ugo"}, {"Remo", "Tea"}}, {"Quinto", "Remo", "Pia", "Sofia"});
    setFirstStageResult(t, 1, {"2", "1", "", "", "", "Pia"});
    setFirstStageResult(t, 2, {"0", "0", "1", "0", "1", "Sofia"});
    t.firstStageList1ByeNames[1] = "Pia";
    t.firstStageList2ByeNames[1] = "Sofia";
    t.semiFinalMatchCount = 2;
    setMatch(t.semiFinal, 1, {"Pia", "Remo", "", "", "", "", "", ""});
    setMatch(t.semiFinal, 2, {"Quinto", "Sofia", "1", "3", "", "", "", "Tea"});
    t.finalMatch = {"", "", "", "", "", "", "", ""};
    const EliminationPageLists page{{"Pia", "Sofia"}, 3};
    const std::string golden = dataFile("consolation_direct_elimination_with_byes.con");
    // The empty braces are the stored-lists argument, left empty here; the page carries the one
    // referee list.
    EXPECT_EQ(writeConsolationFile(t, {}, page), golden);

    const auto staged = readConsolationFile(golden, TournamentState(Capacity::consolation()));
    const TournamentState& read = staged.state;
    EXPECT_EQ(read.tournamentFormula, state::TournamentFormula::DirectElimination);
    EXPECT_EQ(read.finalStagePlayerCount, 6);
    EXPECT_EQ(read.firstStageQualifiedNames[3].text(), "Pia");
    EXPECT_TRUE(read.firstStageQualifiedNames[5].isEmpty()) << "six competitors qualify four";
    EXPECT_EQ(read.firstStageList2ByeNames[1].text(), "Sofia");
    EXPECT_EQ(read.thirtySecondFinal.side1TiebreakScores[2].text(), "1");
    EXPECT_EQ(staged.refereeLists, StoredRefereeLists{page.referees});
    expectSameCells(read.rankedNames, t.rankedNames, "rankedNames");
    expectSameTournament(read, t);
    expectSameFirstStage(read, t);
    EXPECT_EQ(writeConsolationFile(read, {}, {staged.refereeLists[0], 3}), golden);
}

// Seven players, four Swiss turns of which two are paired (a match of the second not played yet); the
// turns not yet paired are empty texts.
TEST(GoldenRoundRobinFiles, ASwissFileWritesEveryTurnOfItsCount) {
    TournamentState t(Capacity::open());
    setPlayers(t, {{"Ada", "Club 1", "1"},
                   {"Ben", "", "2"},
                   {"Cleo", "Club 1", "3"},
                   {"Dan", "", ""},
                   {"Eva", "", "5"},
                   {"Fio", "", "6"},
                   {"Gus", "", "7"}});
    t.tournamentFormula = state::TournamentFormula::Switzerland;
    t.turnCount = 4;
    // Seven players at three matches a turn leave one resting in each paired turn: Gus in turn 1
    // and Fio in turn 2.
    t.matchesPerTurn = 3;
    // Only the first two turns are paired; turns 3 and 4 keep empty names, scores, referees and
    // resting players.
    t.turnsGenerated = 2;
    // Side 1, side 2, their scores and the referee of matches 1 to 3 of each turn.
    using Match = std::array<const char*, 5>;
    const Match none = {"", "", "", "", ""};
    const Match matches[4][3] = {
        {{"Ada", "Fio", "2", "1", "Dan"}, {"Ben", "Eva", "0", "0", "Ada"}, {"Cleo", "Dan", "3", "2", "Fio"}},
        {{"Ada", "Cleo", "1", "3", "Eva"}, {"Ben", "Gus", "", "", ""}, {"Eva", "Dan", "2", "2", "Ada"}},
        {none, none, none},
        {none, none, none}};
    const char* resting[] = {"Gus", "Fio", "", ""};
    for (int turn = 1; turn <= 4; ++turn) {
        t.restingPlayers[turn] = resting[turn - 1];
        for (int k = 1; k <= 3; ++k) {
            const Match& m = matches[turn - 1][k - 1];
            t.turnSide1Names(k, turn) = m[0];
            t.turnSide2Names(k, turn) = m[1];
            // Both scores of a match share the turn's grid column: side 1 at row k and side 2 at
            // row k + 25, so Cleo's "3" in match 1 of turn 2 sits at groupScores(26, 2).
            t.groupScores(k, turn) = m[2];
            t.groupScores(k + 25, turn) = m[3];
            t.groupReferees(k, turn) = m[4];
        }
    }
    const std::string golden = dataFile("swiss_of_seven_two_turns_paired.svi");
    EXPECT_EQ(writeRoundRobinFile(t, true), golden);

    const auto staged = readRoundRobinFile(golden, true, TournamentState(Capacity::open()));
    const TournamentState& read = staged.state;
    EXPECT_EQ(read.turnCount, 4);
    EXPECT_EQ(read.turnsGenerated, 2);
    EXPECT_EQ(read.restingPlayers[2].text(), "Fio");
    EXPECT_EQ(read.groupScores(1 + 25, 2).text(), "3") << "side 2 of a Swiss match";
    EXPECT_EQ(read.groupReferees(3, 2).text(), "Ada");
    // A cell of a turn not yet paired comes back as empty text, not as an empty cell.
    EXPECT_TRUE(read.turnSide1Names(1, 3).isText()) << "a turn not paired yet";
    // Dan's blank ranking also reads back as empty text.
    EXPECT_EQ(read.playerRankings[4].text(), "");
    expectSameTurns(read, t);
    // Pointers to members let one loop compare the three competitor columns.
    for (auto cells :
         {&TournamentState::playerNames, &TournamentState::playerClubs, &TournamentState::playerRankings})
        expectSameCells(read.*cells, t.*cells, "competitors");
    EXPECT_EQ(writeRoundRobinFile(read, true), golden);
}

// Two groups of 3 on three playing-fields over three game turns: match t of each group in turn t, field
// 3 free throughout.
TEST(GoldenTurnFiles, AGameTurnPlanIsWrittenTurnByTurn) {
    auto plan = std::make_unique<turns::TurnPlan>();
    plan->fieldCount = 3;
    plan->turnCount = 3;
    // Each cell gives the group, its match number (equal to the turn here), the encounter and the
    // referee; the array is indexed by turn, then field, and field 3 is never set.
    const turns::TurnCell cells[3][2] = {{{1, 1, "Rossi, Aldo-Ezio", "Ciro"}, {2, 1, "Bice-Fede", "Dina"}},
                                         {{1, 2, "Dina-Ezio", "Bice"}, {2, 2, "Ciro-Fede", "Rossi, Aldo"}},
                                         {{1, 3, "Rossi, Aldo-Dina", "Fede"}, {2, 3, "Bice-Ciro", "Ezio"}}};
    for (int turn = 1; turn <= 3; ++turn)
        for (int field = 1; field <= 2; ++field)
            plan->cell(field, turn) = cells[turn - 1][field - 1];
    const std::string golden = dataFile("game_turns_of_two_groups_on_three_fields.tur");
    EXPECT_EQ(turns::writeTurnFile(*plan), golden);

    auto read = std::make_unique<turns::TurnPlan>();
    // A cell past the file's three fields is set before reading, to show that the read leaves such
    // cells as they were.
    read->cell(4, 1).group = 2; // past the file's fields: kept
    std::string error;
    // On any result but Taken, the reader's message in error is printed with the failure.
    ASSERT_EQ(turns::readTurnFile(golden, {2, 2}, *read, error), turns::TurnFileRead::Taken) << error;
    EXPECT_EQ(read->fieldCount, 3);
    EXPECT_EQ(read->turnCount, 3);
    EXPECT_EQ(read->cell(2, 2).referee, "Rossi, Aldo");
    EXPECT_EQ(read->cell(1, 3).encounter, "Rossi, Aldo-Dina");
    // Field 3 is free in every turn, so its cells read back as default TurnCell values.
    EXPECT_EQ(read->cell(3, 3), turns::TurnCell{});
    EXPECT_EQ(read->cell(4, 1).group, 2);
    // The kept cell is reset so the whole cell store can be compared with the plan's.
    read->cell(4, 1) = {};
    EXPECT_EQ(read->cells, plan->cells);
    EXPECT_EQ(turns::writeTurnFile(*read), golden);
}

} // namespace
} // namespace korvel::files
