// The competitor-list file and the group tournament files: golden files, round trips and damaged files.

#include "../../unit/files/file_test_support.h"
#include "files/competitor_list_file.h"
#include "files/consolation_file.h"
#include "files/group_file.h"
#include "files/round_robin_file.h"

#include <gtest/gtest.h>

namespace korvel::files {
namespace {

using namespace testing;
using state::Capacity;
using state::TournamentState;

// The golden file is checked in both directions: the three rows put a comma inside a name, an
// empty club and ranking, and a quote inside a name, so the writer's quoting and the reader's
// unquoting are both exercised.
TEST(CompetitorListFile, MatchesTheGoldenFileBothWays) {
    TournamentState t(Capacity::open());
    t.playerCount = 3;
    const char* rows[3][3] = {
        {"Rossi, Mario", "TS Roma", "12"}, {"Bianchi", "", ""}, {"O\"Neill", "Dublin", "7"}};
    for (int i = 1; i <= 3; ++i) {
        t.playerNames[i] = rows[i - 1][0];
        t.playerClubs[i] = rows[i - 1][1];
        t.playerRankings[i] = rows[i - 1][2];
    }
    const std::string golden = dataFile("competitor_list.ind");
    EXPECT_EQ(writeCompetitorListFile(t), golden);

    // The base already holds five stale players. The read must replace them with the file's three
    // rather than merge, and must leave the base object itself as it was.
    TournamentState before(Capacity::open());
    before.playerCount = 5;
    for (int i = 1; i <= 5; ++i)
        before.playerNames[i] = "Old " + std::to_string(i);
    const TournamentState read = readCompetitorListFile(golden, before);
    expectSameTournament(read, t);
    EXPECT_EQ(before.playerCount, 5) << "the tournament in place is untouched";
}

TEST(CompetitorListFile, AnEmptyListIsOneLine) {
    TournamentState t(Capacity::veteran());
    // An empty list writes only its count line, ended by CRLF, and that single line reads back as
    // zero competitors.
    EXPECT_EQ(writeCompetitorListFile(t), "0\r\n");
    EXPECT_EQ(readCompetitorListFile("0\r\n", t).playerCount, 0);
}

TEST(CompetitorListFile, DamagedFilesAreRefused) {
    // Each broken file carries a different fault. Every one must throw FileDamaged rather than
    // yield a partly filled state.
    for (const char* name :
         {"truncated.ind", "huge_count.ind", "count_in_words.ind", "short_record.ind", "binary_junk.ind"}) {
        const TournamentState base(Capacity::open());
        EXPECT_THROW(readCompetitorListFile(dataFile(std::string("broken/") + name), base), FileDamaged)
            << name;
    }
    // 65 competitors fit the Open list and not the Veteran one.
    std::string bytes = "65\r\n";
    for (int i = 1; i <= 65; ++i)
        bytes += "\"P" + std::to_string(i) + "\",\"\",\"\"\r\n";
    EXPECT_EQ(readCompetitorListFile(bytes, TournamentState(Capacity::open())).playerCount, 65);
    // The limit comes from the capacity of the base being read into, so these same bytes pass for
    // Open and fail for Veteran.
    EXPECT_THROW(readCompetitorListFile(bytes, TournamentState(Capacity::veteran())), FileDamaged);
}

TEST(GroupFile, TheGroupStageOfThreeMatchesTheGoldenFileBothWays) {
    TournamentState t(Capacity::open());
    fillGroupStageOfThree(t);
    const std::string golden = dataFile("groups_of_3_group_stage.tre");
    // The middle list is empty, so the file must keep an empty list's place between two filled
    // ones.
    const StoredRefereeLists lists = {{"Bruno"}, {}, {"Anna", "Carla"}};
    EXPECT_EQ(writeGroupFile(t, treLayout(), lists), golden);

    // readGroupFile hands back the state and the stored referee lists separately, and both are
    // compared with what was written.
    const auto staged = readGroupFile(golden, treLayout(), TournamentState(Capacity::open()));
    expectSameTournament(staged.state, t);
    EXPECT_EQ(staged.refereeLists, lists);
}

// Every cell a group file holds set to something distinct, texts with commas and quotes among them; the
// groups name competitors only, as a file the program writes does.
void fillEverything(TournamentState& t, int groups, int firstLevel) {
    // There are three competitors per group while the counts claim one group of 4. Slot 4 names
    // wrap through the modulo, so every member is still a listed competitor: with 5 groups, group
    // 5 slot 4 gives (12 + 3) % 15 + 1 = 1, that is P1.
    t.playerCount = groups * 3;
    for (int i = 1; i <= t.playerCount; ++i) {
        t.playerNames[i] = "P" + std::to_string(i) + ", \"x\"";
        // Odd competitors get a club and even ones an unset value, so both kinds of club cell go
        // through the file.
        t.playerClubs[i] = i % 2 ? state::StateValue("Club") : state::StateValue();
        t.playerRankings[i] = std::to_string(i);
        t.rankedNames[i] = t.playerNames[i];
    }
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    t.finalStageDefinition = state::FinalStageDefinition::FistfGuidelines;
    t.groupCount = groups;
    t.groupsOf3Count = groups - 1;
    t.groupsOf4Count = 1;
    for (int g = 1; g <= groups; ++g) {
        // Skipping every third cell leaves unset score cells among set ones, with values 0 to 6
        // from k % 7, over the 62 score cells of a group.
        for (int k = 1; k <= 62; ++k)
            if (k % 3) t.groupScores(k, g) = std::to_string(k % 7);
        for (int p = 1; p <= 4; ++p) {
            t.groupMemberNames(p, g) = t.playerNames[(3 * (g - 1) + p - 1) % t.playerCount + 1];
            t.groupPoints(p, g) = p + g;
            t.groupMatchesPlayed(p, g) = 3;
            t.groupWins(p, g) = 1;
            // Draws are left unset rather than 0, so an unset standings cell also makes the round
            // trip.
            t.groupDraws(p, g) = state::StateValue();
            t.groupLosses(p, g) = 0;
            t.groupGoalsFor(p, g) = 10 + p;
            t.groupGoalsAgainst(p, g) = g;
            t.groupStandingsOrder(p, g) = 5 - p;
            t.groupReferees(p, g) = "R" + std::to_string(p);
        }
        for (std::size_t m = 1; m <= 6; ++m)
            for (std::size_t s = 1; s <= 2; ++s)
                t.groupMatchSideNames[m][s][g] =
                    t.playerNames[(static_cast<int>(m * 2 + s) + g) % t.playerCount + 1];
        // The swap flags differ between groups for 1-2 and are fixed at 0 and 1 for the other two,
        // so both flag values are stored.
        t.groupSwap12Flags[g] = g % 2;
        t.groupSwap23Flags[g] = 0;
        t.groupSwap34Flags[g] = 1;
        // The director's ties, a pair he put back among them.
        if (g % 2) t.groupSettledTies[static_cast<std::size_t>(g)] = {{2, 1}, {3, 1}, {1, 3}};
    }
    // This replaces whatever ties the loop gave the last group: with 5 groups, group 5 is odd and
    // its three pairs give way to this one pair.
    t.groupSettledTies[static_cast<std::size_t>(groups)] = {{4, 3}};
    t.finalStagePlayerCount = 12;
    t.qualifiedPerGroup = 2;
    // Only the levels from firstLevel up to 4 are filled, so a layout that stores fewer rounds is
    // never handed rounds it cannot hold. Each level gets at most 3 matches, fewer if the round is
    // smaller.
    for (int level = firstLevel; level < 5; ++level) {
        auto& r = *t.roundAt(level);
        const int count = std::min(r.size(), 3);
        *t.matchCountAt(level) = count;
        for (int i = 1; i <= count; ++i) {
            r.side1SourceGroups[i] = i;
            r.side1SourcePositions[i] = 1;
            // Side 2's source group is a text that is not a number, so the source-group cell is
            // exercised as text.
            r.side2SourceGroups[i] = "T";
            r.side2SourcePositions[i] = i + 1;
            r.side1Names[i] = "A" + std::to_string(level);
            r.side2Names[i] = "B" + std::to_string(i);
            r.side1Scores[i] = "3";
            r.side2Scores[i] = "3";
            r.side1TiebreakScores[i] = "1";
            r.side2TiebreakScores[i] = "0";
            r.tiebreakKinds[i] = "1";
            r.referees[i] = "";
        }
    }
    // The final is set as a whole, with its tie-break cells left empty and only its referee filled
    // after them.
    t.finalMatch = {"F1", "F2", "5", "2", "", "", "", "Ref"};
}

// A file may hold nothing where a save right after the set-up writes 0 or an empty text: a reader takes
// both alike, as no exchange and no score.
TEST(GroupFile, NothingReadsAsTheZeroOrEmptyTextASetUpWrites) {
    const std::string golden = dataFile("groups_of_3_group_stage.tre");
    // This assumes the golden file ends with the three swap-flag lines, each 0. The ASSERT stops
    // the test before the cut below could remove other content.
    const std::string flags = "0\r\n0\r\n0\r\n";
    ASSERT_EQ(golden.substr(golden.size() - flags.size()), flags);
    // The bare copy keeps everything else but leaves those three lines empty.
    const std::string bare = golden.substr(0, golden.size() - flags.size()) + "\r\n\r\n\r\n";
    for (const std::string& bytes : {golden, bare}) {
        const auto staged = readGroupFile(bytes, treLayout(), TournamentState(Capacity::open()));
        for (const auto* cells : {&staged.state.groupSwap12Flags, &staged.state.groupSwap23Flags,
                                  &staged.state.groupSwap34Flags}) {
            // Checking both == 0 and == 1 shows that an empty cell compares as 0 and not merely as
            // something other than 1.
            EXPECT_TRUE((*cells)[1] == 0);
            EXPECT_FALSE((*cells)[1] == 1);
        }
    }
    const std::string single = dataFile("single_group_of_four.uni");
    std::string unset = single;
    // Every pair of empty quoted fields collapses into one bare comma. The search restarts from
    // the beginning each time, and it ends because each replacement removes four quotes.
    for (std::string::size_type at; (at = unset.find("\"\",\"\"")) != std::string::npos;)
        unset.replace(at, 5, ",");
    // The file must hold at least one such pair, or the comparison below would prove nothing.
    ASSERT_NE(unset, single);
    const auto quoted = readRoundRobinFile(single, false, TournamentState(Capacity::open()));
    const auto empty = readRoundRobinFile(unset, false, TournamentState(Capacity::open()));
    // Score cells 1, 2, 11 and 12 of the three turns must read as the same text whether stored
    // quoted-empty or with nothing.
    for (int turn = 1; turn <= 3; ++turn)
        for (int cell : {1, 2, 11, 12})
            EXPECT_EQ(empty.state.groupScores(cell, turn).text(),
                      quoted.state.groupScores(cell, turn).text());
}

TEST(GroupFile, EveryOpenAndVeteranGroupKindReadsBackWhatItWrote) {
    struct Kind {
        const char* name;
        GroupFileLayout layout;
        Capacity capacity;
    };
    const Kind kinds[] = {{".tre", treLayout(), Capacity::open()},
                          {".3ve", veteranLayout(3), Capacity::veteran()}};
    for (const auto& k : kinds) {
        TournamentState t(k.capacity);
        // The layout's firstLevel limits the filled knock-out rounds to those this kind of file
        // stores.
        fillEverything(t, 5, k.layout.firstLevel);
        // There is one stored list per referee list the layout declares. Only the first is filled,
        // with a comma and quotes in it.
        StoredRefereeLists lists(static_cast<std::size_t>(k.layout.refereeLists));
        lists[0] = {"a", "b, \"c\""};
        const std::string bytes = writeGroupFile(t, k.layout, lists);
        const auto staged = readGroupFile(bytes, k.layout, TournamentState(k.capacity));
        SCOPED_TRACE(k.name);
        expectSameTournament(staged.state, t);
        EXPECT_EQ(staged.refereeLists, lists);
        // Writing the read state back must reproduce the bytes exactly, so no cell may be lost or
        // reformatted on the way.
        EXPECT_EQ(writeGroupFile(staged.state, k.layout, staged.refereeLists), bytes);
    }
}

TEST(GroupFile, TheGroupStageOfFiveMatchesTheGoldenFileBothWays) {
    TournamentState t(Capacity::open());
    const std::vector<std::string> names = {"Anna", "Bruno", "Carla", "Dario", "Elsa"};
    fillPlayers(t, names);
    // Ranked names are cleared, so the expected state holds none and compares with what is read
    // back.
    t.rankedNames.clear();
    t.tournamentFormula = state::TournamentFormula::GroupsOf5;
    t.groupCount = 1;
    t.groupScores(11, 1) = "2";
    t.groupScores(12, 1) = "1";
    // Rows for players 1 and 2 follow the grid order below: points, played, wins, draws, losses,
    // goals for, goals against. Every other player gets zeros.
    const long stats[2][7] = {{3, 1, 1, 0, 0, 2, 1}, {0, 1, 0, 0, 1, 1, 2}};
    const long order[] = {1, 3, 4, 5, 2};
    for (int p = 1; p <= 5; ++p) {
        t.groupMemberNames(p, 1) = names[static_cast<std::size_t>(p - 1)];
        // An array of pointers to members lets one loop fill all seven standings grids.
        state::Grid TournamentState::*const grids[] = {
            &TournamentState::groupPoints,      &TournamentState::groupMatchesPlayed,
            &TournamentState::groupWins,        &TournamentState::groupDraws,
            &TournamentState::groupLosses,      &TournamentState::groupGoalsFor,
            &TournamentState::groupGoalsAgainst};
        for (std::size_t k = 0; k < 7; ++k)
            (t.*grids[k])(p, 1) = p <= 2 ? stats[p - 1][k] : 0;
        t.groupStandingsOrder(p, 1) = order[p - 1];
        t.groupReferees(p, 1) = p == 1 ? "Elsa" : "";
    }
    // These are the ten pairings of five slots, in the order the match cells take them.
    const int pairs[10][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 5}, {1, 4}, {3, 5}, {1, 5}, {2, 4}, {2, 3}, {4, 5}};
    for (std::size_t m = 1; m <= 10; ++m)
        for (std::size_t s = 1; s <= 2; ++s)
            t.groupMatchSideNames[m][s][1] = names[static_cast<std::size_t>(pairs[m - 1][s - 1] - 1)];
    t.qualifiedPerGroup = 1;
    t.finalMatch = {"", "", "", "", "", "", "", ""};
    t.groupSwap12Flags[1] = 0;
    t.groupSwap23Flags[1] = 0;
    t.groupSwap34Flags[1] = 0;
    StoredRefereeLists lists(10);
    lists[0] = {"Carla", "Dario"};
    const std::string golden = dataFile("groups_of_5_group_stage.cnq");
    EXPECT_EQ(writeGroupFile(t, cnqLayout(), lists), golden);

    // The base carries a stale groupsOf3Count and a referee in slot 6, for which the file has no
    // cell.
    TournamentState before(Capacity::open());
    before.groupsOf3Count = 7;
    before.groupReferees(6, 1) = "Kept";
    const auto staged = readGroupFile(golden, cnqLayout(), before);
    EXPECT_EQ(staged.refereeLists, lists);
    EXPECT_EQ(staged.state.groupsOf3Count, 0) << "no count of an earlier heat";
    EXPECT_EQ(staged.state.groupReferees(6, 1).text(), "Kept")
        << "matches 6 to 10 keep no referee in the file";
    // Only after the kept referee is added to the expected state does it match what was read.
    t.groupReferees(6, 1) = "Kept";
    expectSameTournament(staged.state, t);

    for (const char* name : {"truncated.cnq", "place_past_the_group.cnq"})
        EXPECT_THROW(readGroupFile(dataFile(std::string("broken/") + name), cnqLayout(),
                                   TournamentState(Capacity::open())),
                     FileDamaged)
            << name;
}

TEST(GroupFile, AReaderKeepsTheCellsTheFileDoesNotHold) {
    TournamentState t(Capacity::open());
    fillGroupStageOfThree(t);
    TournamentState before(Capacity::open());
    // Two rules meet here: a referee cell the file does not hold survives from the base, but a
    // group member past the file's group count is cleared.
    before.groupReferees(5, 1) = "Kept";
    before.groupMemberNames(1, 7) = "Stale";
    const auto staged = readGroupFile(writeGroupFile(t, treLayout(), {}), treLayout(), before);
    EXPECT_EQ(staged.state.groupReferees(5, 1).text(), "Kept");
    EXPECT_TRUE(staged.state.groupMemberNames(1, 7).isEmpty())
        << "a group past the file's count is not current";
}

TEST(GroupFile, WithoutTheGuidelinesTheGroupCountFollowsTheCompetitors) {
    TournamentState t(Capacity::open());
    fillGroupStageOfThree(t);
    // The stored counts claim one group of 4, yet the read derives one group of 3 from the
    // competitors.
    t.groupsOf3Count = 0;
    t.groupsOf4Count = 1;
    const auto staged =
        readGroupFile(writeGroupFile(t, treLayout(), {}), treLayout(), TournamentState(Capacity::open()));
    EXPECT_EQ(staged.state.groupCount, 1);
    EXPECT_EQ(staged.state.groupsOf3Count, 1);
    EXPECT_EQ(staged.state.groupsOf4Count, 0);
}

TEST(GroupFile, DamagedFilesAreRefused) {
    // Each broken file carries a different fault, from truncation through oversized counts to raw
    // bytes, and each must be refused.
    for (const char* name :
         {"truncated.tre", "shifted.tre", "wrong_player_count.tre", "wrong_group_count.tre",
          "huge_group_count.tre", "huge_referee_list.tre", "binary_junk.tre"})
        EXPECT_THROW(readGroupFile(dataFile(std::string("broken/") + name), treLayout(),
                                   TournamentState(Capacity::open())),
                     FileDamaged)
            << name;
}

TEST(GroupFile, APlaceNamingNoSlotIsRefused) {
    TournamentState t(Capacity::open());
    fillGroupStageOfThree(t);
    // Place 2 names slot 9, which a group of 3 lacks. The writer stores it, and the reader must
    // refuse the file.
    t.groupStandingsOrder(2, 1) = 9;
    EXPECT_THROW(
        readGroupFile(writeGroupFile(t, treLayout(), {}), treLayout(), TournamentState(Capacity::open())),
        FileDamaged);
}

TEST(ConsolationFile, GroupsOfThreeReadBackWhatTheyWrote) {
    TournamentState t(Capacity::consolation());
    // Four groups of three competitors each give the 12 ranked names whose count opens the file.
    fillEverything(t, 4, 2);
    // Three referee lists are stored, the last of them empty.
    const StoredRefereeLists lists = {{"x"}, {"y", "z"}, {}};
    const std::string bytes = writeConsolationFile(t, lists);
    // The head is the count and the names alone, the lists of the groups-of-3 window stand twice.
    EXPECT_EQ(bytes.substr(0, 4), "12\r\n");
    const auto staged = readConsolationFile(bytes, TournamentState(Capacity::consolation()));
    EXPECT_EQ(staged.refereeLists, lists);
    // Ranked names are checked first, because they are what this file stores in place of the
    // player list.
    expectSameCells(staged.state.rankedNames, t.rankedNames, "rankedNames");
    // The file keeps no player names, clubs or rankings, so the expected state drops them before
    // the full comparison.
    t.playerNames.clear();
    t.playerClubs.clear();
    t.playerRankings.clear();
    auto read = staged.state;
    expectSameTournament(read, t);
    // Writing the read state back with its lists must give the same bytes.
    EXPECT_EQ(writeConsolationFile(read, staged.refereeLists), bytes);
}

} // namespace
} // namespace korvel::files
