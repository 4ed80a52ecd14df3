#pragma once

// Groups for the standings tests: members, the pairings of each group size and the scores as typed.

#include "groups/standings.h"

#include <string>
#include <utility>
#include <vector>

namespace korvel::groups::testing {

using Pairing = std::vector<std::pair<int, int>>; // [match - 1] = (slot of side 1, slot of side 2)
using Scores = std::vector<std::pair<std::string, std::string>>; // [match - 1] = (side 1, side 2) as typed

inline const Pairing kGroupOf3 = {{1, 3}, {2, 3}, {1, 2}};
inline const Pairing kGroupOf4 = {{1, 4}, {2, 3}, {1, 3}, {2, 4}, {1, 2}, {3, 4}};
inline const Pairing kGroupOf5 = {{1, 2}, {3, 4}, {1, 5}, {2, 3}, {4, 5},
                                  {1, 3}, {2, 5}, {1, 4}, {3, 5}, {2, 4}};

inline StandingsInput makeGroup(std::vector<std::string> members, const Pairing& pairing,
                                const Scores& scores) {
    StandingsInput input;
    input.memberNames = std::move(members);
    for (auto [a, b] : pairing)
        input.matches.push_back({input.memberNames[a - 1], input.memberNames[b - 1]});
    input.scores.resize(static_cast<std::size_t>(scoreCell(static_cast<int>(pairing.size()), 2)) + 1);
    for (std::size_t m = 0; m < scores.size(); ++m) {
        input.scores[scoreCell(static_cast<int>(m) + 1, 1)] = scores[m].first;
        input.scores[scoreCell(static_cast<int>(m) + 1, 2)] = scores[m].second;
    }
    return input;
}

inline StandingsInput annBobCyd(const Scores& scores) {
    return makeGroup({"Ann", "Bob", "Cyd"}, kGroupOf3, scores);
}

inline StandingsInput capped(StandingsInput in, bool cap = true) {
    in.fiveGoalCap = cap;
    return in;
}

// The group as a file that kept the flags alone gives it: the flags, and the ties they make on the order
// counted without the five-goal cap, as a group window opens.
inline StandingsInput withFlags(StandingsInput in, ExchangeFlags flags) {
    in.exchanges = flags;
    in.settledTies = tiesOfExchangeFlags(capped(in, false));
    return in;
}

// The group as the window stores it after a press of "Modify final standings": its flags and its ties.
inline StandingsInput settled(StandingsInput in, const ModifyOutcome& outcome) {
    in.exchanges = outcome.exchanges;
    in.settledTies = outcome.standings.settledTies;
    return in;
}

// The window's next recount of a group: the flags it stored and the ties of its last count.
inline StandingsInput recount(StandingsInput in, const ExchangeFlags& flags, const Standings& last,
                              bool cap) {
    in.exchanges = flags;
    in.settledTies = last.settledTies;
    in.fiveGoalCap = cap;
    return in;
}

} // namespace korvel::groups::testing
