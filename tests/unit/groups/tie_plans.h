#pragma once

// Groups whose scores make each kind of tie the director settles with "Modify final standings", found by
// a search over random scores in a fixed order, with the answers that settle them.

#include "groups/group_matches.h"
#include "groups/standings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel::groups::testing {

enum class TieKind {
    TwoWay,       // one pair; the box alone puts his first player first
    ThreeWay,     // three players, settled in two presses
    Undone,       // Yes, then Yes again on the same pair: he put them back
    Blocked,      // one pair; the box puts another player between the two
    SeveralInOne, // two pairs or three players of one group, settled in one press
};

inline const char* nameOf(TieKind kind) {
    switch (kind) {
    case TieKind::TwoWay:
        return "TwoWay";
    case TieKind::ThreeWay:
        return "ThreeWayInTwoPresses";
    case TieKind::Undone:
        return "Undone";
    case TieKind::Blocked:
        return "Blocked";
    case TieKind::SeveralInOne:
        return "SeveralInOneGroup";
    }
    return "";
}

// The scores of every match of a group as typed, side 1 then side 2, match after match.
using TypedScores = std::vector<std::string>;

// The places each press of "Modify final standings" answers Yes for, by the upper place of the pair asked.
using Presses = std::vector<std::set<int>>;

struct GroupPlan {
    TypedScores scores;
    Presses presses;
};

// A group of the size whose slots play the window's matches, named by their slot numbers.
inline StandingsInput groupOfSlots(int size, const TypedScores& scores, bool cap) {
    StandingsInput input;
    for (int s = 1; s <= size; ++s)
        input.memberNames.push_back(std::to_string(s));
    for (const SlotPair& pair : matchSlots(size))
        input.matches.push_back({std::to_string(pair.side1Slot), std::to_string(pair.side2Slot)});
    input.scores.resize(static_cast<std::size_t>(scoreCell(static_cast<int>(input.matches.size()), 2)) + 1);
    for (std::size_t i = 0; i < scores.size(); ++i)
        input.scores[static_cast<std::size_t>(
            scoreCell(static_cast<int>(i / 2) + 1, static_cast<int>(i % 2) + 1))] = scores[i];
    input.fiveGoalCap = cap;
    return input;
}

inline std::ptrdiff_t placeOf(const std::vector<int>& order, int slot) {
    return std::find(order.begin(), order.end(), slot) - order.begin();
}

// Upper places (1..) of the neighbouring pairs the rules leave fully tied.
inline std::vector<int> tiedPairs(const Standings& s) {
    std::vector<int> pairs;
    for (int p = 1; p < static_cast<int>(s.order.size()); ++p)
        if (fullyTied(s.statisticsOf(s.slotAt(p)), s.statisticsOf(s.slotAt(p + 1)))) pairs.push_back(p);
    return pairs;
}

// Whether the scores make a tie of this kind, and the presses that settle it.
inline bool fits(TieKind kind, int size, const TypedScores& scores, Presses& presses) {
    const Standings full = computeStandings(groupOfSlots(size, scores, false));
    const std::vector<int> ties = tiedPairs(full);
    // Places 4 and 5 of a group of 5 are never asked about.
    if (ties.empty() || ties.back() > exchangeablePairCount(size)) return false;
    const std::vector<int> capped = computeStandings(groupOfSlots(size, scores, true)).order;
    const std::vector<int>& rules = full.order;
    auto slotAt = [&](int place) { return rules[static_cast<std::size_t>(place - 1)]; };
    auto gap = [&](int above, int below) { return placeOf(capped, below) - placeOf(capped, above); };
    switch (kind) {
    case TieKind::TwoWay:
    case TieKind::Undone:
    case TieKind::Blocked: {
        if (ties.size() != 1) return false;
        const int p = ties[0];
        // He puts the lower player first.
        const auto apart = gap(slotAt(p + 1), slotAt(p));
        if (kind == TieKind::Blocked ? std::abs(apart) < 2 : apart != 1) return false;
        presses = kind == TieKind::Undone ? Presses{{p}, {p}} : Presses{{p}};
        return true;
    }
    case TieKind::ThreeWay: {
        if (ties.size() != 2 || ties[1] != ties[0] + 1) return false;
        const int p = ties[0];
        const std::vector<int> three = {slotAt(p), slotAt(p + 1), slotAt(p + 2)};
        std::vector<int> cappedThree = three;
        std::sort(cappedThree.begin(), cappedThree.end(),
                  [&](int a, int b) { return placeOf(capped, a) < placeOf(capped, b); });
        // Three players level in a group of 3 stay level under the box: every win is by the same margin.
        if (size > 3 && cappedThree == three) return false;
        presses = {{p}, {p + 1}};
        return true;
    }
    case TieKind::SeveralInOne: {
        if (ties.size() != 2 || (size > 3 && capped == rules)) return false;
        if (size > 3 && ties[1] == ties[0] + 1) return false;
        presses = {{ties[0], ties[0] + 1, ties[1]}};
        return true;
    }
    }
    return false;
}

inline constexpr long kMostTries = 100'000'000;

// How many pairs of players the full scores leave level in points, goal difference and goals scored: a
// quick count that spares the rules most of the scores the search draws.
inline int levelPairs(int size, const std::vector<int>& goals) {
    std::array<std::array<long, 3>, 5> figures{}; // points, goal difference, goals scored of each slot
    const auto slots = matchSlots(size);
    for (std::size_t m = 0; m < slots.size(); ++m) {
        const int a = goals[2 * m], b = goals[2 * m + 1];
        auto& one = figures[static_cast<std::size_t>(slots[m].side1Slot - 1)];
        auto& two = figures[static_cast<std::size_t>(slots[m].side2Slot - 1)];
        one[0] += a > b ? 3 : a == b ? 1 : 0;
        two[0] += b > a ? 3 : a == b ? 1 : 0;
        one[1] += a - b;
        two[1] += b - a;
        one[2] += a;
        two[2] += b;
    }
    int level = 0;
    for (int i = 0; i < size; ++i)
        for (int j = i + 1; j < size; ++j)
            level += figures[static_cast<std::size_t>(i)] == figures[static_cast<std::size_t>(j)];
    return level;
}

// The first groups, in a fixed order of random scores, that make a tie of the kind: one for group 1 and
// another for group 2.
inline std::vector<GroupPlan> plansFor(TieKind kind, int size) {
    std::mt19937 random(static_cast<unsigned>(17 * size + static_cast<int>(kind)));
    // Few close scores, so that players come level, and now and then a wide win that the box cuts.
    std::discrete_distribution<int> goals({10, 10, 4, 0, 0, 0, 2, 2});
    // Three players level make three level pairs, two separate ties two.
    const int leastLevel = kind == TieKind::ThreeWay ? 3 : kind == TieKind::SeveralInOne ? 2 : 1;
    std::vector<int> drawn(matchSlots(size).size() * 2);
    std::vector<GroupPlan> plans;
    for (long tries = 0; plans.size() < 2; ++tries) {
        if (tries == kMostTries)
            throw std::runtime_error(std::string("no scores make a tie ") + nameOf(kind));
        for (int& g : drawn)
            g = goals(random);
        if (levelPairs(size, drawn) < leastLevel) continue;
        TypedScores scores;
        for (int g : drawn)
            scores.push_back(std::to_string(g));
        Presses presses;
        if (fits(kind, size, scores, presses)) plans.push_back({scores, presses});
    }
    return plans;
}

} // namespace korvel::groups::testing
