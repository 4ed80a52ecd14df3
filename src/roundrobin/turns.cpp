/*
 * Moves turns between the tournament state's turn tables and plain Turn values, clears those
 * tables and the group-1 standings, and answers small questions about a schedule. All table access
 * takes the turn as second index and keeps turns within 1..kMaxTurns. Match rows are bounded by
 * the layout, with side 2's score kept side2ScoreOffset rows below side 1's.
 */
#include "roundrobin/turns.h"

#include <algorithm>

namespace korvel::roundrobin {

int matchesPerTurnFor(int players) {
    // Example: 7 players give 3 matches per turn, the seventh player resting.
    return players / 2;
}

int singleGroupTurnCount(int players) {
    // Example: 6 players need 5 turns, 7 players need 7 with one resting in each.
    return players % 2 == 0 ? players - 1 : players;
}

namespace {

bool turnInTables(int turn) {
    return turn >= 1 && turn <= kMaxTurns;
}

} // namespace

Turn readTurn(const state::TournamentState& t, int turn, int matches, TurnTableLayout layout) {
    Turn data;
    // A turn outside 1..kMaxTurns reads as an empty Turn.
    if (!turnInTables(turn)) return data;
    // A negative count reads no matches; one above the layout reads only the layout's rows.
    matches = std::clamp(matches, 0, layout.maxMatches);
    data.resting = t.restingPlayers[turn].text();
    for (int m = 1; m <= matches; ++m)
        data.matches.push_back({t.turnSide1Names(m, turn).text(), t.turnSide2Names(m, turn).text(),
                                t.groupScores(m, turn).text(),
                                t.groupScores(m + layout.side2ScoreOffset, turn).text(),
                                t.groupReferees(m, turn).text()});
    return data;
}

std::vector<Turn> readTurns(const state::TournamentState& t, int lastTurn, TurnTableLayout layout) {
    std::vector<Turn> turns;
    for (int turn = 1; turn <= std::min(lastTurn, kMaxTurns); ++turn)
        turns.push_back(readTurn(t, turn, t.matchesPerTurn, layout));
    return turns;
}

void writeTurn(state::TournamentState& t, int turn, const Turn& data, TurnTableLayout layout) {
    if (!turnInTables(turn)) return;
    t.restingPlayers[turn] = data.resting;
    // Matches past the layout's bound are dropped, and table rows past data's matches keep what
    // they held.
    const int matches = std::min(static_cast<int>(data.matches.size()), layout.maxMatches);
    for (int m = 1; m <= matches; ++m) {
        const TurnMatch& match = data.matches[static_cast<std::size_t>(m - 1)];
        t.turnSide1Names(m, turn) = match.side1;
        t.turnSide2Names(m, turn) = match.side2;
        t.groupScores(m, turn) = match.score1;
        t.groupScores(m + layout.side2ScoreOffset, turn) = match.score2;
        t.groupReferees(m, turn) = match.referee;
    }
}

void clearTurns(state::TournamentState& t, int first, int last, TurnTableLayout layout,
                const state::StateValue& empty) {
    // The range is clipped to 1..kMaxTurns, and first above last clears nothing. Every row up to
    // the layout bound is cleared, not only matchesPerTurn rows.
    for (int turn = std::max(first, 1); turn <= std::min(last, kMaxTurns); ++turn) {
        t.restingPlayers[turn] = empty;
        for (int m = 1; m <= layout.maxMatches; ++m) {
            t.turnSide1Names(m, turn) = empty;
            t.turnSide2Names(m, turn) = empty;
            t.groupReferees(m, turn) = empty;
            t.groupScores(m, turn) = empty;
            t.groupScores(m + layout.side2ScoreOffset, turn) = empty;
        }
    }
}

void clearStandings(state::TournamentState& t, TurnTableLayout layout) {
    for (int k = 1; k <= layout.statisticsRows; ++k)
        for (state::Grid* g :
             {&t.groupPoints, &t.groupMatchesPlayed, &t.groupWins, &t.groupDraws, &t.groupLosses,
              &t.groupGoalsFor, &t.groupGoalsAgainst, &t.groupStandingsOrder})
            (*g)(k, 1).clear();
}

bool met(const std::vector<Turn>& turns, const std::string& a, const std::string& b) {
    for (const Turn& turn : turns)
        for (const TurnMatch& m : turn.matches)
            if ((m.side1 == a && m.side2 == b) || (m.side1 == b && m.side2 == a)) return true;
    return false;
}

std::string signedNumber(long n) {
    // Example: 3 gives " 3" and -3 gives "-3", so both take the same width.
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

} // namespace korvel::roundrobin
