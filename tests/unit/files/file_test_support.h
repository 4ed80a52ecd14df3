/*
 * Builds the pieces the file tests share: golden files read from the data folder beside this
 * header, comparisons of two tournament states, and small tournaments put together by hand. Every
 * comparison reaches a single value through same, so a cell's kind counts as much as its text.
 * expectSameTournament walks the players, the eleven group grids, the match sides, the swap flags,
 * five knockout levels through expectSameRound, and the final. expectSameFirstStage and
 * expectSameTurns cover the first stage of a direct elimination and turn-based formulas. The
 * builders write the 1-based cells from index 1 upward and leave index 0 untouched.
 */
#pragma once

// Shared by the file tests: golden files, state comparison cell by cell (kind included) and small
// tournaments built by hand.

#include "state/tournament_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace korvel::state {

// Google Test finds PrintTo by argument-dependent lookup, so it must sit in SettledTie's
// namespace. It lets a failed EXPECT_EQ on groupSettledTies print each tie as "x above y" instead
// of raw bytes.
inline void PrintTo(const SettledTie& tie, std::ostream* out) {
    *out << tie.above << " above " << tie.below;
}

} // namespace korvel::state

namespace korvel::files::testing {

inline std::string dataFile(const std::string& name) {
    // The path is built from __FILE__, so the data folder is found beside this header whatever the
    // working directory of the test run.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / name;
    // Binary mode keeps "\r\n" endings byte for byte, which the golden comparisons of saved files
    // depend on.
    std::ifstream in(path, std::ios::binary);
    // A missing file records a failure but does not stop the test; the caller then receives an
    // empty string.
    EXPECT_TRUE(in.good()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Same kind and same text: "" and a value never set differ in a file.
inline bool same(const state::StateValue& a, const state::StateValue& b) {
    return a.kind() == b.kind() && a.text() == b.text();
}

inline void expectSameCells(const state::Cells& a, const state::Cells& b, const std::string& what) {
    // ASSERT_EQ inside a void helper returns from this helper only, so arrays of different bounds
    // are never indexed past the shorter one, and the caller goes on. The loop below runs from 0
    // to upper inclusive.
    ASSERT_EQ(a.upper(), b.upper()) << what;
    for (int i = 0; i <= a.upper(); ++i)
        EXPECT_TRUE(same(a[i], b[i])) << what << "[" << i << "]: " << a[i].text() << " / " << b[i].text();
}

inline void expectSameGrid(const state::Grid& a, const state::Grid& b, const std::string& what) {
    // Both dimensions run from 0 to a's upper bounds inclusive, and b is indexed with those same
    // bounds.
    for (int i = 0; i <= a.upper1(); ++i)
        for (int j = 0; j <= a.upper2(); ++j)
            EXPECT_TRUE(same(a(i, j), b(i, j))) << what << "[" << i << ", " << j << "]";
}

inline void expectSameRound(const state::KnockoutRound& a, const state::KnockoutRound& b,
                            const std::string& what) {
    // Each of the twelve Cells arrays of a round gets its own name appended to the context, so a
    // failure names the array as well as the index.
    expectSameCells(a.side1Names, b.side1Names, what + " side1Names");
    expectSameCells(a.side2Names, b.side2Names, what + " side2Names");
    expectSameCells(a.side1Scores, b.side1Scores, what + " side1Scores");
    expectSameCells(a.side2Scores, b.side2Scores, what + " side2Scores");
    expectSameCells(a.side1TiebreakScores, b.side1TiebreakScores, what + " side1TiebreakScores");
    expectSameCells(a.side2TiebreakScores, b.side2TiebreakScores, what + " side2TiebreakScores");
    expectSameCells(a.tiebreakKinds, b.tiebreakKinds, what + " tiebreakKinds");
    expectSameCells(a.referees, b.referees, what + " referees");
    expectSameCells(a.side1SourceGroups, b.side1SourceGroups, what + " side1SourceGroups");
    expectSameCells(a.side1SourcePositions, b.side1SourcePositions, what + " side1SourcePositions");
    expectSameCells(a.side2SourceGroups, b.side2SourceGroups, what + " side2SourceGroups");
    expectSameCells(a.side2SourcePositions, b.side2SourcePositions, what + " side2SourcePositions");
}

// Every part of a tournament that its files hold.
inline void expectSameTournament(const state::TournamentState& a, const state::TournamentState& b) {
    EXPECT_EQ(a.playerCount, b.playerCount);
    expectSameCells(a.playerNames, b.playerNames, "playerNames");
    expectSameCells(a.playerClubs, b.playerClubs, "playerClubs");
    expectSameCells(a.playerRankings, b.playerRankings, "playerRankings");
    EXPECT_EQ(a.tournamentFormula, b.tournamentFormula);
    EXPECT_EQ(a.groupCount, b.groupCount);
    EXPECT_EQ(a.groupsOf3Count, b.groupsOf3Count);
    EXPECT_EQ(a.groupsOf4Count, b.groupsOf4Count);
    // The member pointers let the eleven group grids share one loop. Every grid reports as "group
    // table", so only the [i, j] in the message tells the cells apart.
    for (auto grid : {&state::TournamentState::groupMemberNames, &state::TournamentState::groupScores,
                      &state::TournamentState::groupPoints, &state::TournamentState::groupMatchesPlayed,
                      &state::TournamentState::groupWins, &state::TournamentState::groupDraws,
                      &state::TournamentState::groupLosses, &state::TournamentState::groupGoalsFor,
                      &state::TournamentState::groupGoalsAgainst,
                      &state::TournamentState::groupStandingsOrder, &state::TournamentState::groupReferees})
        expectSameGrid(a.*grid, b.*grid, "group table");
    // The match count comes from a's size, and for each match only side slots 0 to 2 are compared.
    for (std::size_t m = 0; m < a.groupMatchSideNames.size(); ++m)
        for (std::size_t s = 0; s < 3; ++s)
            expectSameCells(a.groupMatchSideNames[m][s], b.groupMatchSideNames[m][s], "match sides");
    expectSameCells(a.groupSwap12Flags, b.groupSwap12Flags, "swap 1-2");
    expectSameCells(a.groupSwap23Flags, b.groupSwap23Flags, "swap 2-3");
    expectSameCells(a.groupSwap34Flags, b.groupSwap34Flags, "swap 3-4");
    // The settled ties are compared as a whole with ==, and PrintTo above formats them on failure.
    EXPECT_EQ(a.groupSettledTies, b.groupSettledTies) << "settled ties";
    EXPECT_EQ(a.finalStagePlayerCount, b.finalStagePlayerCount);
    EXPECT_EQ(a.qualifiedPerGroup, b.qualifiedPerGroup);
    EXPECT_EQ(a.finalStageDefinition, b.finalStageDefinition);
    // Levels 0 to 4 are reached through roundAt and matchCountAt. The final is held apart in
    // finalMatch and is compared field by field below.
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(a.matchCountAt(level), b.matchCountAt(level)) << "level " << level;
        expectSameRound(*a.roundAt(level), *b.roundAt(level), "level " + std::to_string(level));
    }
    const auto &fa = a.finalMatch, &fb = b.finalMatch;
    // The eight StateValue fields of the final go through same as well, so a field set to ""
    // differs from one never set.
    for (auto f : {&state::FinalMatch::side1Name, &state::FinalMatch::side2Name,
                   &state::FinalMatch::side1Score, &state::FinalMatch::side2Score,
                   &state::FinalMatch::side1TiebreakScore, &state::FinalMatch::side2TiebreakScore,
                   &state::FinalMatch::tiebreakKind, &state::FinalMatch::referee})
        EXPECT_TRUE(same(fa.*f, fb.*f)) << "final";
}

// The first stage of a direct elimination: its pairings, byes and qualified names.
inline void expectSameFirstStage(const state::TournamentState& a, const state::TournamentState& b) {
    using state::TournamentState;
    EXPECT_EQ(a.firstStageMatchCount, b.firstStageMatchCount);
    for (auto cells : {&TournamentState::firstStageSide1Names, &TournamentState::firstStageSide2Names,
                       &TournamentState::firstStageList1ByeNames, &TournamentState::firstStageList2ByeNames,
                       &TournamentState::firstStageQualifiedNames})
        expectSameCells(a.*cells, b.*cells, "first stage");
}

// The turns of a single group or a Swiss tournament, with their scores and referees.
inline void expectSameTurns(const state::TournamentState& a, const state::TournamentState& b) {
    EXPECT_EQ(a.turnCount, b.turnCount);
    EXPECT_EQ(a.matchesPerTurn, b.matchesPerTurn);
    EXPECT_EQ(a.turnsGenerated, b.turnsGenerated);
    EXPECT_EQ(a.tournamentFormula, b.tournamentFormula);
    expectSameCells(a.restingPlayers, b.restingPlayers, "rest");
    expectSameGrid(a.turnSide1Names, b.turnSide1Names, "side 1");
    expectSameGrid(a.turnSide2Names, b.turnSide2Names, "side 2");
    expectSameGrid(a.groupScores, b.groupScores, "scores");
    expectSameGrid(a.groupReferees, b.groupReferees, "referees");
}

// A competitor list of name, club and ranking rows, ranked in list order.
struct PlayerRow {
    const char* name;
    const char* club;
    const char* ranking;
};

inline void setPlayers(state::TournamentState& t, const std::vector<PlayerRow>& rows) {
    t.playerCount = static_cast<int>(rows.size());
    // Row k of the vector lands at index k + 1. rankedNames takes the same name, so the ranked
    // order is list order. For example, rows A, B give playerNames[1] "A" and rankedNames[2] "B".
    // The ranking text is stored as given.
    for (int i = 1; i <= t.playerCount; ++i) {
        const PlayerRow& row = rows[static_cast<std::size_t>(i - 1)];
        t.playerNames[i] = row.name;
        t.playerClubs[i] = row.club;
        t.playerRankings[i] = row.ranking;
        t.rankedNames[i] = row.name;
    }
}

// The golden groups-of-3 tournament: three competitors in one group, one match played, no final stage.
inline void fillGroupStageOfThree(state::TournamentState& t) {
    using state::StateValue;
    t.playerCount = 3;
    const char* names[] = {"Anna", "Bruno", "Carla"};
    // Carla's club is written explicitly as "", which same tells apart from a club never set.
    const char* clubs[] = {"Club A", "Club B", ""};
    for (int i = 1; i <= 3; ++i) {
        t.playerNames[i] = names[i - 1];
        t.playerClubs[i] = clubs[i - 1];
        t.playerRankings[i] = std::to_string(i);
    }
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    t.groupCount = 1;
    t.groupsOf3Count = 1;
    t.groupsOf4Count = 0;
    // Rows 11 and 12 of column 1 hold the 2 and the 1 of the one match played. The stats below
    // agree: Anna has 2 for and 1 against, Bruno 1 for and 2 against.
    t.groupScores(11, 1) = "2";
    t.groupScores(12, 1) = "1";
    // Each row is read as points, played, wins, draws, losses, goals for, goals against, by the
    // assignments in the loop below. Anna has 3 points from one win, Bruno 0 from one loss, and
    // Carla has all zeros.
    const long stats[3][7] = {{3, 1, 1, 0, 0, 2, 1}, {0, 1, 0, 0, 1, 1, 2}, {0, 0, 0, 0, 0, 0, 0}};
    // groupStandingsOrder of rows 1, 2 and 3 becomes 1, 3 and 2 in turn.
    const long order[] = {1, 3, 2};
    for (int p = 1; p <= 3; ++p) {
        t.groupMemberNames(p, 1) = names[p - 1];
        t.groupPoints(p, 1) = stats[p - 1][0];
        t.groupMatchesPlayed(p, 1) = stats[p - 1][1];
        t.groupWins(p, 1) = stats[p - 1][2];
        t.groupDraws(p, 1) = stats[p - 1][3];
        t.groupLosses(p, 1) = stats[p - 1][4];
        t.groupGoalsFor(p, 1) = stats[p - 1][5];
        t.groupGoalsAgainst(p, 1) = stats[p - 1][6];
        t.groupStandingsOrder(p, 1) = order[p - 1];
        // Only row 1 has a referee, Carla. The other two rows are set to "" rather than left
        // unset.
        t.groupReferees(p, 1) = p == 1 ? "Carla" : "";
    }
    // The pairs index into names: match 1 is Anna against Bruno, match 2 Anna against Carla, match
    // 3 Bruno against Carla. All three are stored for group 1 in the last index.
    const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int m = 1; m <= 3; ++m)
        for (int s = 1; s <= 2; ++s)
            t.groupMatchSideNames[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)][1] =
                names[pairs[m - 1][s - 1]];
    t.qualifiedPerGroup = 1;
    t.finalStageDefinition = state::FinalStageDefinition::None;
    // The three swap flags are written as 0 so that the state holds them as set values.
    t.groupSwap12Flags[1] = 0;
    t.groupSwap23Flags[1] = 0;
    t.groupSwap34Flags[1] = 0;
}

// Unlike setPlayers, clubs are always "" and each ranking is the player's position as text, so the
// third name gets "3".
inline void fillPlayers(state::TournamentState& t, const std::vector<std::string>& names) {
    t.playerCount = static_cast<int>(names.size());
    for (int i = 1; i <= t.playerCount; ++i) {
        t.playerNames[i] = names[static_cast<std::size_t>(i - 1)];
        t.playerClubs[i] = "";
        t.playerRankings[i] = std::to_string(i);
        t.rankedNames[i] = t.playerNames[i];
    }
}

inline void setMatch(state::KnockoutRound& r, int i, std::array<const char*, 8> cells) {
    // The order of this table fixes the meaning of the eight cells: side names, scores, tiebreak
    // scores, tiebreak kind, referee. Every cell is assigned, "" included.
    state::Cells* arrays[] = {
        &r.side1Names,          &r.side2Names,          &r.side1Scores,   &r.side2Scores,
        &r.side1TiebreakScores, &r.side2TiebreakScores, &r.tiebreakKinds, &r.referees};
    for (std::size_t k = 0; k < 8; ++k)
        (*arrays[k])[i] = cells[k];
}

// The golden direct elimination: six players, the first stage played, the semifinals seated.
inline state::TournamentState semifinalsOfSix(state::Capacity capacity = state::Capacity::open()) {
    state::TournamentState t(capacity);
    fillPlayers(t, {"Anna", "Bruno", "Carla", "Dario", "Elsa", "Fabio"});
    t.playerClubs[1] = "Club A";
    // The comma inside a club name has to stay within one field of the written file.
    t.playerClubs[3] = "Club, C";
    t.tournamentFormula = state::TournamentFormula::DirectElimination;
    t.finalStagePlayerCount = 6;
    t.qualifiedPerGroup = 1;
    t.firstStageMatchCount = 2;
    t.semiFinalMatchCount = 2;
    const char* qualified[] = {"Anna", "Bruno", "Carla", "Elsa"};
    for (int i = 1; i <= 4; ++i)
        t.firstStageQualifiedNames[i] = qualified[i - 1];
    t.firstStageSide1Names[1] = "Carla";
    t.firstStageSide2Names[1] = "Fabio";
    t.firstStageSide1Names[2] = "Dario";
    t.firstStageSide2Names[2] = "Elsa";
    // The first-stage results sit in thirtySecondFinal. Match 1 is Carla 3–1 Fabio. Match 2 is
    // Dario 2–2 Elsa, with a 4–5 tiebreak, which puts Elsa among the qualified names above.
    setMatch(t.thirtySecondFinal, 1, {"", "", "3", "1", "", "", "", "Anna"});
    setMatch(t.thirtySecondFinal, 2, {"", "", "2", "2", "4", "5", "2", "Bruno"});
    // The names that setMatch wrote into this round are cleared. The scores, tiebreaks and
    // referees stay.
    t.thirtySecondFinal.side1Names.clear();
    t.thirtySecondFinal.side2Names.clear();
    // One bye in each list, Anna and Bruno, who join the two winners to make the four qualified
    // names.
    t.firstStageList1ByeNames[1] = "Anna";
    t.firstStageList2ByeNames[1] = "Bruno";
    // Semifinal 1, Anna against Elsa, is seated but unplayed. Semifinal 2 is Bruno 1–0 Carla,
    // refereed by Anna.
    setMatch(t.semiFinal, 1, {"Anna", "Elsa", "", "", "", "", "", ""});
    setMatch(t.semiFinal, 2, {"Bruno", "Carla", "1", "0", "", "", "", "Anna"});
    // Every field of the final is assigned "", so none of them is left unset.
    t.finalMatch = {"", "", "", "", "", "", "", ""};
    return t;
}

// Four players, turn 1 half played.
inline state::TournamentState singleGroupOfFour() {
    state::TournamentState t(state::Capacity::open());
    fillPlayers(t, {"Anna", "Bruno", "Carla", "Dario"});
    t.tournamentFormula = state::TournamentFormula::SingleGroup;
    t.turnCount = 3;
    t.matchesPerTurn = 2;
    // Three turns of two matches each, so each of the four players meets the other three once.
    const char* sides[3][2][2] = {{{"Anna", "Dario"}, {"Bruno", "Carla"}},
                                  {{"Anna", "Carla"}, {"Dario", "Bruno"}},
                                  {{"Anna", "Bruno"}, {"Carla", "Dario"}}};
    for (int turn = 1; turn <= 3; ++turn) {
        // With four players no one rests, and the rest cell of each turn is still written as "".
        t.restingPlayers[turn] = "";
        for (int k = 1; k <= 2; ++k) {
            t.turnSide1Names(k, turn) = sides[turn - 1][k - 1][0];
            t.turnSide2Names(k, turn) = sides[turn - 1][k - 1][1];
            t.groupScores(k, turn) = "";
            // Each match's score cells at rows k and k + 10 are cleared. Only turn 1, match 1 is
            // then scored 2 and 0 and refereed by Bruno, which makes turn 1 half played.
            t.groupScores(k + 10, turn) = "";
            t.groupReferees(k, turn) = "";
        }
    }
    t.groupScores(1, 1) = "2";
    t.groupScores(11, 1) = "0";
    t.groupReferees(1, 1) = "Bruno";
    return t;
}

// A Swiss tournament of seven with two of its five turns paired.
inline state::TournamentState swissOfSeven(int turnCount, int paired) {
    state::TournamentState t(state::Capacity::open());
    fillPlayers(t, {"A", "B", "C", "D", "E", "F", "G"});
    t.tournamentFormula = state::TournamentFormula::Switzerland;
    t.turnCount = turnCount;
    t.matchesPerTurn = 3;
    t.turnsGenerated = paired;
    // The loop runs to the larger of the two counts. Paired turns get a resting player 'A' + turn
    // - 1, so turn 2 rests B, and three filled matches. The remaining turns get "" in every cell.
    for (int turn = 1; turn <= std::max(turnCount, paired); ++turn) {
        t.restingPlayers[turn] = turn <= paired ? std::string(1, static_cast<char>('A' + turn - 1)) : "";
        for (int k = 1; k <= 3; ++k) {
            const bool p = turn <= paired;
            // For example, swissOfSeven(5, 2) gives turn 2, match 3 the side-1 name "S1 23". The
            // side-2 names carry a comma and quotes for the file to keep.
            t.turnSide1Names(k, turn) = p ? "S1 " + std::to_string(turn * 10 + k) : "";
            t.turnSide2Names(k, turn) = p ? "S2, \"" + std::to_string(k) + "\"" : "";
            t.groupScores(k, turn) = p ? "3" : "";
            // A paired match scores "3" at row k and k at row k + 25.
            t.groupScores(k + 25, turn) = p ? std::to_string(k) : "";
            t.groupReferees(k, turn) = p ? "R" : "";
        }
    }
    return t;
}

} // namespace korvel::files::testing
