#pragma once

// The turns of a single group or of a Switzerland-formula tournament as plain data, and their place in
// the tournament state (the turn tables and the group score and referee tables, turn as second index).

#include "state/tournament_state.h"

#include <string>
#include <vector>

namespace korvel::roundrobin {

// Where the two formulas keep side 2's goals: groupScores[m + side2ScoreOffset, t].
struct TurnTableLayout {
    int side2ScoreOffset; // 10 in a single group, 25 in the Switzerland formula
    int maxMatches;       // rows of a turn: 10 and 25
    int statisticsRows;   // standings entries a count clears: 20 and 50
};
inline constexpr TurnTableLayout kSingleGroupLayout{10, 10, 20};
inline constexpr TurnTableLayout kSwissLayout{25, 25, 50};

// Highest turn either formula keeps.
inline constexpr int kMaxTurns = 19;

struct TurnMatch {
    std::string side1, side2;   // players by name; "" = not placed
    std::string score1, score2; // goals as typed; "" = not entered
    std::string referee;        // "" = none
};

struct Turn {
    std::string resting;            // the player who rests; "" when nobody does
    std::vector<TurnMatch> matches; // [m - 1]: match m
};

// Matches in a turn and turns in a single group of n players.
int matchesPerTurnFor(int players);
int singleGroupTurnCount(int players);

// Turn t (1..19) with its first `matches` matches, as the state holds it.
Turn readTurn(const state::TournamentState& t, int turn, int matches, TurnTableLayout layout);
// Turns 1..lastTurn with t.matchesPerTurn matches each (lastTurn is bounded to the tables).
std::vector<Turn> readTurns(const state::TournamentState& t, int lastTurn, TurnTableLayout layout);
// Stores the whole turn: rest, sides, scores and referees of its matches.
void writeTurn(state::TournamentState& t, int turn, const Turn& data, TurnTableLayout layout);

// Empties rest, sides, scores and referees of turns first..last (rows up to the layout's match bound). The
// windows leave empty texts, which a saved file writes as two quotes; `empty` unset leaves the cells as a
// program just started holds them.
void clearTurns(state::TournamentState& t, int first, int last, TurnTableLayout layout,
                const state::StateValue& empty = state::StateValue(std::string()));
// Empties the standings entries of group 1 (the statistics and the order), 1..layout.statisticsRows.
void clearStandings(state::TournamentState& t, TurnTableLayout layout);

// "Match A-B": true when a and b met as opposite sides of any match of the turns.
bool met(const std::vector<Turn>& turns, const std::string& a, const std::string& b);

// The number written with a blank where a sign would go: " 3".
std::string signedNumber(long n);

} // namespace korvel::roundrobin
