// The golden group files written by hand: .qtr, .3ve, .4ve and the groups-of-3 Consolation file. Each is
// read into the tournament it describes and written back byte for byte.

#include "../../unit/files/file_test_support.h"
#include "files/consolation_file.h"
#include "files/group_file.h"

#include <gtest/gtest.h>

namespace korvel::files {
namespace {

using namespace testing;
using state::Capacity;
using state::StateValue;
using state::TournamentState;

// One position record of a group block: the player in the slot, the slot's statistics (points, played,
// won, drawn, lost, goals for, goals against), the slot at this place and the referee of this match.
struct Position {
    const char* name;
    // Seven numbers in the order points, played, won, drawn, lost, goals for and goals against,
    // matching the grid table in setGroup; an empty {} gives seven zeros.
    std::array<long, 7> statistics;
    // The slot number that stands at this record's place in the standings; setGroup stores it in
    // groupStandingsOrder.
    long place;
    const char* referee;
};

// Group g as its block holds it; the records, sides and scores not given stay unset.
void setGroup(TournamentState& t, int g, const std::vector<Position>& positions,
              const std::vector<std::pair<const char*, const char*>>& sides,
              const std::vector<std::pair<int, const char*>>& scores) {
    // Pointers to the seven statistic grids, in the order of Position::statistics, let one loop
    // fill all of them for slot p.
    state::Grid TournamentState::*const statistics[] = {
        &TournamentState::groupPoints,      &TournamentState::groupMatchesPlayed,
        &TournamentState::groupWins,        &TournamentState::groupDraws,
        &TournamentState::groupLosses,      &TournamentState::groupGoalsFor,
        &TournamentState::groupGoalsAgainst};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Slots are 1-based, so the first record goes to slot 1 of column g.
        const int p = static_cast<int>(i) + 1;
        t.groupMemberNames(p, g) = positions[i].name;
        for (std::size_t k = 0; k < 7; ++k)
            (t.*statistics[k])(p, g) = positions[i].statistics[k];
        // This is the slot at place p, not the place of slot p. With Bruno's record holding 2 and
        // Carla's holding 1 in group 2, groupStandingsOrder(1, 2) is 2, and groupMemberNames(2, 2)
        // is Carla, the group's leader.
        t.groupStandingsOrder(p, g) = positions[i].place;
        t.groupReferees(p, g) = positions[i].referee;
    }
    // The sides of match m go to groupMatchSideNames[m][1][g] and groupMatchSideNames[m][2][g],
    // again 1-based.
    for (std::size_t m = 1; m <= sides.size(); ++m) {
        t.groupMatchSideNames[m][1][g] = sides[m - 1].first;
        t.groupMatchSideNames[m][2][g] = sides[m - 1].second;
    }
    // In a score cell the tens digit is the match and the units digit the side: 11 and 12 are the
    // two sides of match 1, so Anna beating Elsa 3-1 is {11, "3"} and {12, "1"}.
    for (const auto& [cell, score] : scores)
        t.groupScores(cell, g) = score;
    // All three swap flags are set to 0 for every group built here.
    t.groupSwap12Flags[g] = 0;
    t.groupSwap23Flags[g] = 0;
    t.groupSwap34Flags[g] = 0;
}

// The pairing sources of match i: side-1 group and place, side-2 group and place.
void setSources(state::KnockoutRound& r, int i, std::array<StateValue, 4> sources) {
    r.side1SourceGroups[i] = sources[0];
    r.side1SourcePositions[i] = sources[1];
    r.side2SourceGroups[i] = sources[2];
    r.side2SourcePositions[i] = sources[3];
}

// Two groups, two players of each going on: semifinal 1 the winner of group 1 against the runner-up of
// group 2, semifinal 2 the other way round. Sources the director typed are texts, the tables' numbers.
void setCrossedSemifinals(TournamentState& t, state::FinalStageDefinition definition) {
    t.qualifiedPerGroup = 2;
    t.finalStagePlayerCount = 4;
    t.finalStageDefinition = definition;
    t.semiFinalMatchCount = 2;
    // Sources typed by the director are stored as text and sources from the tables as numbers; the
    // reads check that this kind survives the file.
    const bool typed = definition == state::FinalStageDefinition::UserDefined;
    const auto source = [typed](int n) { return typed ? StateValue(std::to_string(n)) : StateValue(n); };
    // Semifinal 1 pits place 1 of group 1 against place 2 of group 2; semifinal 2 pits place 1 of
    // group 2 against place 2 of group 1.
    setSources(t.semiFinal, 1, {source(1), source(1), source(2), source(2)});
    setSources(t.semiFinal, 2, {source(2), source(1), source(1), source(2)});
}

std::vector<std::string> allBut(std::vector<std::string> names, const std::string& chosen) {
    // This removes the first occurrence of chosen; chosen must be in names, since std::find
    // returns end when it is absent and end cannot be erased.
    names.erase(std::find(names.begin(), names.end(), chosen));
    return names;
}

// Seven players: a group of 3 (match 1 played) and a group of 4 (matches 1 and 2 played).
TEST(GoldenGroupFiles, AGroupsOf4FileHoldsTheGroupOf3OfAMixedComposition) {
    TournamentState t(Capacity::open());
    setPlayers(t, {{"Anna", "Club A", "1"},
                   {"Bruno", "Roma, TS", "2"},
                   {"Carla", "Club A", "3"},
                   {"Dario", "", "4"},
                   {"Elsa", "", "5"},
                   {"Fabio", "", "6"},
                   {"Gina", "", "7"}});
    t.tournamentFormula = state::TournamentFormula::GroupsOf4;
    t.groupCount = 2;
    // One group of 3 and one group of 4 make the two groups of a mixed composition.
    t.groupsOf3Count = 1;
    t.groupsOf4Count = 1;
    // Group 1 has three slots and three matches; only match 1, Anna 3 Elsa 1, has scores.
    setGroup(t, 1,
             {{"Anna", {3, 1, 1, 0, 0, 3, 1}, 1, "Dario"},
              {"Dario", {0, 0, 0, 0, 0, 0, 0}, 2, ""},
              {"Elsa", {0, 1, 0, 0, 1, 1, 3}, 3, ""}},
             {{"Anna", "Elsa"}, {"Dario", "Elsa"}, {"Anna", "Dario"}}, {{11, "3"}, {12, "1"}});
    setGroup(t, 2,
             {{"Bruno", {3, 1, 1, 0, 0, 2, 1}, 2, "Carla"},
              {"Carla", {3, 1, 1, 0, 0, 4, 0}, 1, "Gina"},
              {"Fabio", {0, 1, 0, 0, 1, 0, 4}, 4, ""},
              {"Gina", {0, 1, 0, 0, 1, 1, 2}, 3, ""}},
             {{"Bruno", "Gina"},
              {"Carla", "Fabio"},
              {"Bruno", "Fabio"},
              {"Carla", "Gina"},
              {"Bruno", "Carla"},
              {"Fabio", "Gina"}},
             {{11, "2"}, {12, "1"}, {21, "4"}, {22, "0"}});
    t.groupReferees(5, 2) = "Elsa"; // chosen for match 5: written nowhere
    t.qualifiedPerGroup = 2;
    const std::vector<std::string> seven = {"Anna", "Bruno", "Carla", "Dario", "Elsa", "Fabio", "Gina"};
    // Six stored lists, three of which each miss one player; the read must return all six
    // unchanged.
    const StoredRefereeLists lists = {
        allBut(seven, "Carla"), allBut(seven, "Gina"), seven, seven, allBut(seven, "Elsa"), seven};
    const std::string golden = dataFile("groups_of_4_with_a_group_of_3.qtr");
    EXPECT_EQ(writeGroupFile(t, qtrLayout(), lists), golden);

    TournamentState before(Capacity::open());
    // The reader keeps the match-5 referee of the state it is given, so t is set to the same value
    // before the whole comparison.
    before.groupReferees(5, 2) = "Kept";
    const auto staged = readGroupFile(golden, qtrLayout(), before);
    const TournamentState& read = staged.state;
    EXPECT_EQ(read.groupCount, 2);
    EXPECT_EQ(read.groupsOf3Count, 1);
    EXPECT_EQ(read.playerClubs[2].text(), "Roma, TS");
    EXPECT_TRUE(read.groupMemberNames(4, 1).isEmpty()) << "the group of 3 has no fourth slot";
    // Place 1 of group 2 names slot 2, which holds Carla.
    EXPECT_EQ(read.groupMemberNames(static_cast<int>(read.groupStandingsOrder(1, 2).number()), 2).text(),
              "Carla");
    EXPECT_EQ(read.groupScores(21, 2).text(), "4");
    EXPECT_EQ(read.groupReferees(2, 2).text(), "Gina");
    EXPECT_EQ(read.groupReferees(5, 2).text(), "Kept") << "match 5 keeps no referee in the file";
    EXPECT_EQ(staged.refereeLists, lists);
    t.groupReferees(5, 2) = "Kept";
    expectSameTournament(read, t);
    EXPECT_EQ(writeGroupFile(read, qtrLayout(), staged.refereeLists), golden);
}

// Six Veteran players in two groups of 3, all played; the semifinals typed by the director, the first
// one decided by sudden death.
TEST(GoldenGroupFiles, AVeteranGroupsOf3FileHasNo32ndFinals) {
    TournamentState t(Capacity::veteran());
    setPlayers(t, {{"Aldo", "Club, Nord", "1"},
                   {"Bice", "", "2"},
                   {"Ciro", "Club, Nord", "3"},
                   {"Dina", "", "4"},
                   {"Ezio", "", "5"},
                   {"Fede", "", "6"}});
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    t.groupCount = 2;
    t.groupsOf3Count = 2;
    setGroup(t, 1,
             {{"Aldo", {4, 2, 1, 1, 0, 4, 1}, 1, "Ciro"},
              {"Dina", {4, 2, 1, 1, 0, 3, 2}, 2, "Bice"},
              {"Ezio", {0, 2, 0, 0, 2, 1, 5}, 3, "Fede"}},
             {{"Aldo", "Ezio"}, {"Dina", "Ezio"}, {"Aldo", "Dina"}},
             {{11, "3"}, {12, "0"}, {21, "2"}, {22, "1"}, {31, "1"}, {32, "1"}});
    setGroup(t, 2,
             {{"Bice", {3, 2, 1, 0, 1, 2, 1}, 2, "Dina"},
              {"Ciro", {6, 2, 2, 0, 0, 5, 2}, 1, ""},
              {"Fede", {0, 2, 0, 0, 2, 2, 6}, 3, ""}},
             {{"Bice", "Fede"}, {"Ciro", "Fede"}, {"Bice", "Ciro"}},
             {{11, "2"}, {12, "0"}, {21, "4"}, {22, "2"}, {31, "0"}, {32, "1"}});
    setCrossedSemifinals(t, state::FinalStageDefinition::UserDefined);
    // The cells are sides, scores, tie-break scores, tie-break kind and referee: 2-2, then 1-0 in
    // the tie-break with kind "1", which the read finds at tiebreakKinds[1].
    setMatch(t.semiFinal, 1, {"Aldo", "Bice", "2", "2", "1", "0", "1", "Ciro"});
    setMatch(t.semiFinal, 2, {"Ciro", "Dina", "", "", "", "", "", "Ezio"});
    // Only the winner of semifinal 1 is seated in the final so far.
    t.finalMatch = {"Aldo", "", "", "", "", "", "", ""};
    // Three lists, the first one empty; the read must return them exactly.
    const StoredRefereeLists lists = {{}, {"Aldo"}, {"Ezio"}};
    const std::string golden = dataFile("veteran_groups_of_3_semifinals.3ve");
    EXPECT_EQ(writeGroupFile(t, veteranLayout(3), lists), golden);

    const auto staged = readGroupFile(golden, veteranLayout(3), TournamentState(Capacity::veteran()));
    const TournamentState& read = staged.state;
    EXPECT_EQ(read.groupCount, 2);
    // finalStagePlayerCount and semiFinalMatchCount come from setCrossedSemifinals: two players go
    // on from each of two groups.
    EXPECT_EQ(read.finalStagePlayerCount, 4);
    EXPECT_EQ(read.semiFinalMatchCount, 2);
    EXPECT_EQ(read.semiFinal.tiebreakKinds[1].text(), "1");
    EXPECT_TRUE(read.semiFinal.side2SourceGroups[1].isText()) << "typed by the director";
    EXPECT_EQ(read.finalMatch.side1Name.text(), "Aldo");
    EXPECT_EQ(staged.refereeLists, lists);
    expectSameTournament(read, t);
    EXPECT_EQ(writeGroupFile(read, veteranLayout(3), staged.refereeLists), golden);
}

// Eight Veteran players in two groups of 4, the first two matches of group 1 played; the FISTF tables
// have set the semifinals' sources (numbers) before anyone is seated.
TEST(GoldenGroupFiles, AVeteranGroupsOf4FileHoldsTheFinalStageItsGuidelinesDefined) {
    TournamentState t(Capacity::veteran());
    setPlayers(t, {{"Luca", "Bari", "1"},
                   {"Mara", "", "2"},
                   {"Nino", "", "3"},
                   {"Olga", "Bari", "4"},
                   {"Pino", "", "5"},
                   {"Rita", "", "6"},
                   {"Sara", "", "7"},
                   {"Tito", "", "8"}});
    t.tournamentFormula = state::TournamentFormula::GroupsOf4;
    t.groupCount = 2;
    t.groupsOf4Count = 2;
    setGroup(t, 1,
             {{"Luca", {3, 1, 1, 0, 0, 5, 0}, 1, "Mara"},
              {"Olga", {3, 1, 1, 0, 0, 2, 1}, 2, "Nino"},
              {"Pino", {0, 1, 0, 0, 1, 1, 2}, 3, ""},
              {"Tito", {0, 1, 0, 0, 1, 0, 5}, 4, ""}},
             {{"Luca", "Tito"},
              {"Olga", "Pino"},
              {"Luca", "Pino"},
              {"Olga", "Tito"},
              {"Luca", "Olga"},
              {"Pino", "Tito"}},
             {{11, "5"}, {12, "0"}, {21, "2"}, {22, "1"}});
    // The empty statistic braces give seven zeros for each slot, since group 2 has no results yet.
    setGroup(t, 2, {{"Mara", {}, 1, "Luca"}, {"Nino", {}, 2, ""}, {"Rita", {}, 3, ""}, {"Sara", {}, 4, ""}},
             {{"Mara", "Sara"},
              {"Nino", "Rita"},
              {"Mara", "Rita"},
              {"Nino", "Sara"},
              {"Mara", "Nino"},
              {"Rita", "Sara"}},
             {});
    // Sources set by the tables are numbers, and no semifinal side is filled, so the file carries
    // sources without players.
    setCrossedSemifinals(t, state::FinalStageDefinition::FistfGuidelines);
    const std::vector<std::string> eight = {"Luca", "Mara", "Nino", "Olga", "Pino", "Rita", "Sara", "Tito"};
    // Lists 1, 2 and 5 each lack one name, so list index 4 holds seven of the eight; the read
    // checks this size.
    const StoredRefereeLists lists = {
        allBut(eight, "Mara"), allBut(eight, "Nino"), eight, eight, allBut(eight, "Rita"), eight};
    const std::string golden = dataFile("veteran_groups_of_4_fistf_semifinals_defined.4ve");
    EXPECT_EQ(writeGroupFile(t, veteranLayout(4), lists), golden);

    const auto staged = readGroupFile(golden, veteranLayout(4), TournamentState(Capacity::veteran()));
    const TournamentState& read = staged.state;
    EXPECT_EQ(read.groupCount, 2);
    EXPECT_EQ(read.groupsOf4Count, 2);
    EXPECT_EQ(read.finalStageDefinition, state::FinalStageDefinition::FistfGuidelines);
    EXPECT_EQ(read.semiFinal.side1SourceGroups[2].number(), 2);
    EXPECT_TRUE(read.semiFinal.side1SourceGroups[2].isNumber()) << "written by the tables";
    EXPECT_TRUE(read.semiFinal.side1Names[1].isEmpty()) << "nobody seated yet";
    EXPECT_EQ(read.groupMemberNames(4, 2).text(), "Sara");
    EXPECT_EQ(staged.refereeLists[4].size(), 7u);
    EXPECT_EQ(staged.refereeLists, lists);
    expectSameTournament(read, t);
    EXPECT_EQ(writeGroupFile(read, veteranLayout(4), staged.refereeLists), golden);
}

// Six Consolation players in two groups of 3, then the semifinals and the final, all played.
TEST(GoldenGroupFiles, AConsolationGroupsOf3FileHoldsItsNamesAloneAndItsListsTwice) {
    TournamentState t(Capacity::consolation());
    // As in the elimination test, this Consolation tournament is set through playerCount and
    // rankedNames alone.
    t.playerCount = 6;
    const char* ranked[] = {"Gino", "Ivo", "Lea", "Max", "Nora", "Omar"};
    for (int i = 1; i <= 6; ++i)
        t.rankedNames[i] = ranked[i - 1];
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    t.groupCount = 2;
    t.groupsOf3Count = 2;
    setGroup(t, 1,
             {{"Gino", {4, 2, 1, 1, 0, 2, 0}, 1, "Lea"},
              {"Max", {4, 2, 1, 1, 0, 1, 0}, 2, "Ivo"},
              {"Nora", {0, 2, 0, 0, 2, 0, 3}, 3, "Omar"}},
             {{"Gino", "Nora"}, {"Max", "Nora"}, {"Gino", "Max"}},
             {{11, "2"}, {12, "0"}, {21, "1"}, {22, "0"}, {31, "0"}, {32, "0"}});
    setGroup(t, 2,
             {{"Ivo", {1, 2, 0, 1, 1, 2, 3}, 2, ""},
              {"Lea", {4, 2, 1, 1, 0, 4, 1}, 3, ""},
              {"Omar", {3, 2, 1, 0, 1, 2, 4}, 1, ""}},
             {{"Ivo", "Omar"}, {"Lea", "Omar"}, {"Ivo", "Lea"}},
             {{11, "1"}, {12, "2"}, {21, "3"}, {22, "0"}, {31, "1"}, {32, "1"}});
    setCrossedSemifinals(t, state::FinalStageDefinition::UserDefined);
    setMatch(t.semiFinal, 1, {"Gino", "Omar", "3", "1", "", "", "", "Ivo"});
    setMatch(t.semiFinal, 2, {"Lea", "Max", "2", "2", "3", "4", "2", "Nora"});
    // The final is Gino against Max, 1-0, refereed by Lea.
    t.finalMatch = {"Gino", "Max", "1", "0", "", "", "", "Lea"};
    const StoredRefereeLists lists = {{"Max"}, {"Gino"}, {"Nora"}};
    const std::string golden = dataFile("consolation_groups_of_3_lists_twice.con");
    // Unlike the direct elimination, this call passes the stored lists and no page.
    EXPECT_EQ(writeConsolationFile(t, lists), golden);

    const auto staged = readConsolationFile(golden, TournamentState(Capacity::consolation()));
    const TournamentState& read = staged.state;
    EXPECT_EQ(read.playerCount, 6);
    EXPECT_EQ(read.rankedNames[6].text(), "Omar");
    EXPECT_TRUE(read.playerNames[1].isEmpty()) << "the file holds no competitor list";
    EXPECT_EQ(read.groupMemberNames(static_cast<int>(read.groupStandingsOrder(1, 2).number()), 2).text(),
              "Lea");
    EXPECT_EQ(read.semiFinal.tiebreakKinds[2].text(), "2");
    EXPECT_EQ(read.finalMatch.referee.text(), "Lea");
    // The file holds the lists twice; the read gives back a single copy equal to the lists
    // written.
    EXPECT_EQ(staged.refereeLists, lists) << "the repeated lists are read and not kept";
    expectSameCells(read.rankedNames, t.rankedNames, "rankedNames");
    expectSameTournament(read, t);
    // Writing the read state with the lists read back gives the golden bytes again.
    EXPECT_EQ(writeConsolationFile(read, staged.refereeLists), golden);
}

} // namespace
} // namespace korvel::files
