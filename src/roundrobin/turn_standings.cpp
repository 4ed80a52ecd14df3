/*
 * Turns the schedule's turns into the groups' standings input and computes the standings of a
 * single group or of the Switzerland formula. It then copies them into group 1 of the tournament
 * state. Both formulas share matchesOf; the Swiss variant then adds rest wins, recomputes points
 * and reorders.
 */
#include "roundrobin/turn_standings.h"

#include <algorithm>
#include <numeric>

namespace korvel::roundrobin {

namespace {

// A rest is counted as a win by this score.
constexpr long kRestGoals = 5;
constexpr int kSwissWinPoints = 2;

// Every match of every turn becomes one input match, in turn order, with its typed scores stored
// in the cells scoreCell gives for that match's two sides.
groups::StandingsInput matchesOf(const std::vector<std::string>& ranked, const std::vector<Turn>& turns) {
    groups::StandingsInput input;
    input.memberNames = ranked;
    // A turn's match counts for whoever it names, also when its other side was emptied by hand.
    input.creditNamedSide = true;
    for (const Turn& turn : turns)
        for (const TurnMatch& m : turn.matches) {
            input.matches.push_back({m.side1, m.side2});
            const int match = static_cast<int>(input.matches.size());
            // The score vector is sized to reach this match's side-2 cell before both cells are
            // written.
            input.scores.resize(static_cast<std::size_t>(groups::scoreCell(match, 2)) + 1);
            input.scores[static_cast<std::size_t>(groups::scoreCell(match, 1))] = m.score1;
            input.scores[static_cast<std::size_t>(groups::scoreCell(match, 2))] = m.score2;
        }
    return input;
}

} // namespace

groups::Standings singleGroupStandings(const std::vector<std::string>& ranked, const std::vector<Turn>& turns,
                                       bool fiveGoalCap) {
    groups::StandingsInput input = matchesOf(ranked, turns);
    input.fiveGoalCap = fiveGoalCap;
    return groups::computeStandings(input);
}

groups::Standings swissStandings(const std::vector<std::string>& ranked, const std::vector<Turn>& turns) {
    // The group computation supplies results and goals; its points and order are replaced below.
    groups::Standings s = groups::computeStandings(matchesOf(ranked, turns));
    for (const Turn& turn : turns) {
        if (turn.resting.empty()) continue;
        for (std::size_t i = 0; i < ranked.size(); ++i)
            if (ranked[i] == turn.resting) {
                // A rest adds a win and five goals for, but no match played and no goals against.
                // Every entry of ranked equal to the resting name is credited.
                ++s.slots[i].wins;
                s.slots[i].goalsFor += kRestGoals;
            }
    }
    for (auto& slot : s.slots)
        slot.points = kSwissWinPoints * slot.wins + slot.draws;
    std::vector<int> order(s.slots.size());
    std::iota(order.begin(), order.end(), 1);
    // Slots are numbered 1..n in ranking order, and stable_sort keeps that order among equal
    // points.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return s.statisticsOf(a).points > s.statisticsOf(b).points; });
    s.computedOrder = order;
    s.order = order;
    return s;
}

void storeStandings(state::TournamentState& t, const groups::Standings& standings, TurnTableLayout layout) {
    // Zeroing every layout row first leaves no figures from a larger earlier field in rows past n.
    for (int k = 1; k <= layout.statisticsRows; ++k)
        for (state::Grid* g : {&t.groupPoints, &t.groupMatchesPlayed, &t.groupWins, &t.groupDraws,
                               &t.groupLosses, &t.groupGoalsFor, &t.groupGoalsAgainst})
            (*g)(k, 1) = 0;
    // Only the first statisticsRows slots fit: 60 slots in the Swiss layout store 50.
    const int n = std::min(static_cast<int>(standings.slots.size()), layout.statisticsRows);
    for (int k = 1; k <= n; ++k) {
        // Statistics rows are indexed by slot (player number), while order row k holds the slot in
        // place k.
        const groups::SlotStatistics& s = standings.statisticsOf(k);
        t.groupPoints(k, 1) = s.points;
        t.groupMatchesPlayed(k, 1) = s.matchesPlayed;
        t.groupWins(k, 1) = s.wins;
        t.groupDraws(k, 1) = s.draws;
        t.groupLosses(k, 1) = s.losses;
        t.groupGoalsFor(k, 1) = s.goalsFor;
        t.groupGoalsAgainst(k, 1) = s.goalsAgainst;
        t.groupStandingsOrder(k, 1) = standings.slotAt(k);
    }
}

} // namespace korvel::roundrobin
