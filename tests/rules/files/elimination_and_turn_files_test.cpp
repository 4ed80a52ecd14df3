// The direct-elimination files (.edi, .eve, .con), the single-group and Switzerland files (.uni, .svi) and
// the groups-of-4 files (.qtr, .4ve, .con): golden files, round trips and damaged files.

#include "../../unit/files/file_test_support.h"
#include "files/consolation_file.h"
#include "files/elimination_file.h"
#include "files/group_file.h"
#include "files/round_robin_file.h"

#include <gtest/gtest.h>

namespace korvel::files {
namespace {

using namespace testing;
using state::Capacity;
using state::StateValue;
using state::TournamentState;

TEST(EliminationFile, TheSemifinalsOfSixMatchTheGoldenFileBothWays) {
    const TournamentState t = semifinalsOfSix();
    const EliminationPageLists page{{"Anna", "Bruno"}, 3};
    const std::string golden = dataFile("direct_elimination_semifinals.edi");
    EXPECT_EQ(writeEliminationFile(t, page), golden);

    TournamentState before(Capacity::open());
    before.thirtySecondFinalMatchCount = 9;
    before.firstStageQualifiedNames[7] = "Stale";
    const auto staged = readEliminationFile(golden, before);
    expectSameTournament(staged.state, t);
    expectSameFirstStage(staged.state, t);
    EXPECT_EQ(staged.refereeLists, StoredRefereeLists{page.referees});
    EXPECT_EQ(before.thirtySecondFinalMatchCount, 9) << "the tournament in place is untouched";
}

// The qualified names a direct-elimination file holds: the size of the round its first stage feeds, by the
// finalists of an Open or Veteran file and by the competitors of a Consolation file, which has no band
// above 32.
TEST(EliminationFile, TheQualifiedNamesFillTheRoundTheFirstStageFeeds) {
    const struct {
        int players;
        int open, consolation;
    } bands[] = {{0, 0, 0}, {2, 0, 0},  {3, 2, 2},    {4, 2, 2},    {5, 4, 4},   {8, 4, 4},
                 {9, 8, 8}, {16, 8, 8}, {17, 16, 16}, {32, 16, 16}, {33, 32, 0}, {64, 32, 0}};
    for (const auto& b : bands) {
        EXPECT_EQ(qualifiedNameCount(b.players, false), b.open) << b.players << " players";
        EXPECT_EQ(qualifiedNameCount(b.players, true), b.consolation) << b.players << " players";
    }
}

TEST(EliminationFile, OpenVeteranAndConsolationReadBackWhatTheyWrote) {
    for (const auto& capacity : {Capacity::open(), Capacity::veteran()}) {
        const TournamentState t = semifinalsOfSix(capacity);
        const std::string bytes = writeEliminationFile(t, {{"x, \"y\""}, 3});
        const auto staged = readEliminationFile(bytes, TournamentState(capacity));
        expectSameTournament(staged.state, t);
        EXPECT_EQ(writeEliminationFile(staged.state, {staged.refereeLists[0], 3}), bytes);
    }
    // The Consolation file: the ranked names alone, the competitors in the header, no 16th finals.
    TournamentState c(Capacity::consolation());
    const TournamentState open = semifinalsOfSix();
    fillPlayers(c, {"Anna", "Bruno", "Carla", "Dario", "Elsa", "Fabio"});
    c.tournamentFormula = state::TournamentFormula::DirectElimination;
    c.qualifiedPerGroup = 1;
    c.firstStageMatchCount = 2;
    c.semiFinalMatchCount = 2;
    for (int i = 1; i <= 4; ++i)
        c.firstStageQualifiedNames[i] = open.firstStageQualifiedNames[i];
    c.firstStageSide1Names[1] = "Carla";
    c.firstStageSide2Names[1] = "Fabio";
    c.semiFinal.side1Names[2] = "Bruno";
    const std::string bytes = writeConsolationFile(c, {}, {{"Anna"}, 3});
    EXPECT_EQ(bytes.substr(0, 32), "6\r\n\"Anna\"\r\n\"Bruno\"\r\n\"Carla\"\r\n\"Da");
    EXPECT_NE(bytes.find("\r\n4\r\n6\r\n1\r\n2\r\n0\r\n0\r\n2\r\n0\r\n"), std::string::npos)
        << "formula, then N, qualified per group, m, the 8th, quarter and semifinal counts, the mode";
    const auto staged = readConsolationFile(bytes, TournamentState(Capacity::consolation()));
    expectSameCells(staged.state.rankedNames, c.rankedNames, "rankedNames");
    expectSameFirstStage(staged.state, c);
    EXPECT_EQ(staged.state.semiFinal.side1Names[2].text(), "Bruno");
    EXPECT_EQ(staged.state.finalStagePlayerCount, 6) << "the competitors, whatever was there before";
    EXPECT_EQ(writeConsolationFile(staged.state, {}, {staged.refereeLists[0], 3}), bytes);
}

TEST(EliminationFile, DamagedFilesAreRefused) {
    for (const char* name : {"truncated.edi", "huge_bye_count.edi", "huge_round_count.edi",
                             "huge_first_stage.edi", "binary_junk.edi"})
        EXPECT_THROW(
            readEliminationFile(dataFile(std::string("broken/") + name), TournamentState(Capacity::open())),
            FileDamaged)
            << name;
    // 17 first-stage matches fit the Open and Veteran pages, not the Consolation one.
    EXPECT_THROW(readConsolationFile("2\r\n\"A\"\r\n\"B\"\r\n4\r\n2\r\n1\r\n17\r\n",
                                     TournamentState(Capacity::consolation())),
                 FileDamaged);
    // The header's competitors are the list's.
    EXPECT_THROW(readConsolationFile("2\r\n\"A\"\r\n\"B\"\r\n4\r\n3\r\n1\r\n1\r\n",
                                     TournamentState(Capacity::consolation())),
                 FileDamaged);
}

// ---- Single group and Switzerland formula ----

TEST(RoundRobinFile, TheSingleGroupOfFourMatchesTheGoldenFileBothWays) {
    // The golden file is written from the single group of four and then read into a state with a
    // stale resting player and a stale turn name. The turns must still equal those of t, so those
    // stale values are not kept. The false argument picks the single-group layout over the Swiss
    // one.
    const TournamentState t = singleGroupOfFour();
    const std::string golden = dataFile("single_group_of_four.uni");
    EXPECT_EQ(writeRoundRobinFile(t, false), golden);
    TournamentState before(Capacity::open());
    before.restingPlayers[5] = "Stale";
    before.turnSide1Names(1, 4) = "Stale";
    // Only the turns and the player names are compared; the rest of the staged state is not
    // checked here.
    const auto staged = readRoundRobinFile(golden, false, before);
    expectSameTurns(staged.state, t);
    expectSameCells(staged.state.playerNames, t.playerNames, "names");
}

TEST(RoundRobinFile, ASwissFileHoldsEveryTurnItsCountNames) {
    // Seven players make three matches a turn, so each turn takes 1 + 3 * 3 = 10 lines. Five turns
    // give 5 + 7 + 50 = 62 line ends.
    const TournamentState t = swissOfSeven(5, 2);
    const std::string bytes = writeRoundRobinFile(t, true);
    // 5 + N + T (1 + 3M) lines, the turns not yet paired as empty texts.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 5 + 7 + 5 * 10);
    // "\"G\",\"\",\"7\"\r\n" is 12 bytes, so adding 12 skips past that line. The next 17 bytes are
    // four one-digit lines of 3 bytes each (12) and the quoted "A" line (5).
    EXPECT_EQ(bytes.substr(bytes.find("\"G\",\"\",\"7\"\r\n") + 12, 17), "6\r\n5\r\n3\r\n2\r\n\"A\"\r\n");
    const auto staged = readRoundRobinFile(bytes, true, TournamentState(Capacity::open()));
    expectSameTurns(staged.state, t);
    // Writing the staged state gives the same bytes, so nothing the reader keeps is lost on the
    // way back.
    EXPECT_EQ(writeRoundRobinFile(staged.state, true), bytes);
}

TEST(RoundRobinFile, PairedTurnsPastATurnCountTypedLowerAreKept) {
    // The director paired four turns and then typed 2 turns: the file still holds the four.
    const TournamentState t = swissOfSeven(2, 4);
    const std::string bytes = writeRoundRobinFile(t, true);
    // Four turns of 10 lines each are written although the turn count is 2. The paired turns set
    // how many turns the file holds.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 5 + 7 + 4 * 10);
    const auto staged = readRoundRobinFile(bytes, true, TournamentState(Capacity::open()));
    expectSameTurns(staged.state, t);
    // A file that stops at its count holds only those turns: the turns past it are not paired.
    std::string twoTurns = bytes;
    // Each pass cuts the last line: rfind starts before the final '\n' and finds the line end
    // before it. Twenty lines are the last two turns of 10 lines each, which leaves a file of two
    // turns.
    for (int lines = 0; lines < 20; ++lines)
        twoTurns.erase(twoTurns.rfind('\n', twoTurns.size() - 2) + 1);
    const auto older = readRoundRobinFile(twoTurns, true, TournamentState(Capacity::open()));
    // Turn 3 was paired before the cut; after it, turn 3 reads as not paired.
    EXPECT_EQ(older.state.turnsGenerated, 2);
    EXPECT_TRUE(older.state.turnSide1Names(1, 3).isEmpty());
}

TEST(RoundRobinFile, DamagedFilesAreRefused) {
    // Each damaged file must raise FileDamaged; the file name follows a failure so it shows which
    // one was read.
    for (const char* name :
         {"truncated.uni", "turn_count_in_words.uni", "wrong_match_count.uni", "binary_junk.uni"})
        EXPECT_THROW(readRoundRobinFile(dataFile(std::string("broken/") + name), false,
                                        TournamentState(Capacity::open())),
                     FileDamaged)
            << name;
    // Seven Swiss turns are more than the formula plays; twenty single-group turns more than it has.
    TournamentState swiss = swissOfSeven(5, 2);
    swiss.turnCount = 7;
    // The written bytes go straight back to the reader, which must refuse a turn count of 7 in a
    // Swiss file.
    EXPECT_THROW(
        readRoundRobinFile(writeRoundRobinFile(swiss, true), true, TournamentState(Capacity::open())),
        FileDamaged);
}

// ---- Groups of 4 ----

TEST(GroupFile, TheGroupsOf4KindsReadBackWhatTheyWrote) {
    // Each kind pairs a label for the trace with the layout and capacity its file is read and
    // written with. The loop runs the .qtr and the .4ve kinds.
    struct Kind {
        const char* name;
        GroupFileLayout layout;
        Capacity capacity;
    };
    for (const auto& k :
         {Kind{".qtr", qtrLayout(), Capacity::open()}, Kind{".4ve", veteranLayout(4), Capacity::veteran()}}) {
        SCOPED_TRACE(k.name);
        TournamentState t(k.capacity);
        // Fourteen players: two groups of 3, then two groups of 4.
        std::vector<std::string> names;
        for (int i = 1; i <= 14; ++i)
            names.push_back("Player " + std::to_string(i) + ", \"P\"");
        fillPlayers(t, names);
        t.tournamentFormula = state::TournamentFormula::GroupsOf4;
        t.groupCount = 4;
        t.groupsOf3Count = 2;
        t.groupsOf4Count = 2;
        for (int g = 1; g <= 4; ++g)
            for (int p = 1; p <= 4; ++p) {
                // The 16 member slots wrap past the 14 names. For group 4, player 3 gets (12 + 2)
                // % 14 = 0, names[0], and player 4 gets names[1].
                t.groupMemberNames(p, g) = names[static_cast<std::size_t>((4 * (g - 1) + p - 1) % 14)];
                t.groupStandingsOrder(p, g) = p;
                t.groupReferees(p, g) = "R" + std::to_string(p);
                // Each player row p of each group gets a score at row p * 10 + 1, so rows 11, 21,
                // 31 and 41 hold "1" to "4".
                t.groupScores(p * 10 + 1, g) = std::to_string(p);
            }
        t.groupReferees(5, 3) = "Not in the file";
        StoredRefereeLists lists = {{"a"}, {}, {"b", "c"}, {}, {"d"}, {"e", "f", "g"}};
        const std::string bytes = writeGroupFile(t, k.layout, lists);
        const auto staged = readGroupFile(bytes, k.layout, TournamentState(k.capacity));
        EXPECT_EQ(staged.refereeLists, lists);
        EXPECT_EQ(staged.state.groupCount, 4);
        EXPECT_EQ(staged.state.groupsOf3Count, 2);
        EXPECT_TRUE(staged.state.groupReferees(5, 3).isEmpty()) << "matches 5 and 6 keep no referee";
        // The referee the file drops is cleared in t as well, so every other value must survive
        // the round trip unchanged.
        t.groupReferees(5, 3).clear();
        expectSameTournament(staged.state, t);
        EXPECT_EQ(writeGroupFile(staged.state, k.layout, staged.refereeLists), bytes);

        // Groups of 3 only leave no group of 4 to show.
        t.groupsOf3Count = 4;
        // With four groups of 3 and none of 4, the written file is refused when it is read back.
        t.groupsOf4Count = 0;
        EXPECT_THROW(readGroupFile(writeGroupFile(t, k.layout, lists), k.layout, TournamentState(k.capacity)),
                     FileDamaged);
    }
}

TEST(ConsolationFile, GroupsOf4ReadBackWithTheirSixLists) {
    TournamentState t(Capacity::consolation());
    fillPlayers(t, {"A", "B", "C", "D", "E", "F", "G", "H"});
    t.tournamentFormula = state::TournamentFormula::GroupsOf4;
    t.groupCount = 2;
    t.groupsOf4Count = 2;
    for (int g = 1; g <= 2; ++g)
        for (int p = 1; p <= 4; ++p)
            t.groupMemberNames(p, g) = t.rankedNames[(p - 1) * 2 + g];
    const StoredRefereeLists lists = {{"A"}, {"B", "C"}, {}, {"D"}, {}, {"E", "F"}};
    // The groups formula is written with its six referee lists and no elimination page. The
    // direct-elimination test above passes empty lists and a page instead.
    const std::string bytes = writeConsolationFile(t, lists);
    const auto staged = readConsolationFile(bytes, TournamentState(Capacity::consolation()));
    EXPECT_EQ(staged.refereeLists, lists);
    EXPECT_EQ(staged.state.tournamentFormula, state::TournamentFormula::GroupsOf4);
    expectSameGrid(staged.state.groupMemberNames, t.groupMemberNames, "members");
    EXPECT_EQ(writeConsolationFile(staged.state, staged.refereeLists), bytes);
}

} // namespace
} // namespace korvel::files
