/*
 * Pairs Switzerland turns by player names. Turn 1 comes from folding the seeding order. A later
 * turn reshapes score groups in a fixed order (chooseRest, makeEven, breakRepeats) and then folds
 * each group first against last. The groups are name vectors edited in place, so each step works
 * on the shape the step before it left. The referee functions work apart from the pairing: they
 * split a turn's players into two candidate lists and draw each match's referee from the other
 * half.
 */
#include "roundrobin/swiss_pairing.h"

#include <algorithm>

namespace korvel::roundrobin {

namespace {

using Group = std::vector<std::string>;

bool restedBefore(const std::vector<Turn>& earlier, const std::string& name) {
    return std::any_of(earlier.begin(), earlier.end(), [&](const Turn& t) { return t.resting == name; });
}

// Score groups in place order; the rest candidate of an odd field is set aside.
std::vector<Group> scoreGroups(const std::vector<SwissPlace>& standings, std::string& candidate) {
    std::vector<Group> groups;
    const bool odd = standings.size() % 2 == 1;
    // A new group opens whenever a player has fewer points than the current group's first. With
    // points 5, 5, 3, 3, 1 the groups are A B and C D, and E is the rest candidate.
    int top = standings.empty() ? 0 : standings.front().points;
    for (std::size_t p = 0; p < standings.size(); ++p) {
        if (odd && p + 1 == standings.size()) {
            candidate = standings[p].name;
            break;
        }
        if (groups.empty() || standings[p].points < top) {
            if (!groups.empty()) top = standings[p].points;
            groups.emplace_back();
        }
        groups.back().push_back(standings[p].name);
    }
    return groups;
}

std::string chooseRest(std::vector<Group>& groups, const std::string& candidate,
                       const std::vector<Turn>& earlier) {
    if (!restedBefore(earlier, candidate)) return candidate;
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
        for (auto member = g->rbegin(); member != g->rend(); ++member)
            if (!restedBefore(earlier, *member)) {
                // The replaced player rests and the candidate takes his exact slot, so no group
                // changes size.
                std::string resting = *member;
                *member = candidate;
                return resting;
            }
    // When every player has rested before, the candidate rests again.
    return candidate;
}

void makeEven(std::vector<Group>& groups) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The last group is never topped up. The field left after the rest is even, so the last
        // group is even once every group before it is.
        if (groups[g].size() % 2 == 0 || g + 1 >= groups.size()) continue;
        groups[g].push_back(groups[g + 1].back());
        groups[g + 1].pop_back();
        if (groups[g + 1].empty()) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g + 1));
    }
}

void breakRepeats(std::vector<Group>& groups, const std::vector<Turn>& earlier) {
    for (std::size_t g = 0; g + 1 < groups.size(); ++g) {
        // examined is fixed from the size before any insertion, while size is read again for each
        // j, so after a pull the fold is checked against the enlarged group.
        const std::size_t examined = groups[g].size() / 2;
        for (std::size_t j = 1; j <= examined; ++j) {
            Group& group = groups[g];
            const std::size_t size = group.size();
            if (!met(earlier, group[j - 1], group[size - j])) continue;
            // When the next group has fewer than two members, the remaining pairs of this group
            // are left as they are.
            if (g + 1 >= groups.size() || groups[g + 1].size() < 2) break;
            Group& next = groups[g + 1];
            // Member j meets the next group's last member, member j + 1 its second-last; the old opponent
            // of member j and those after it move along the fold.
            group.insert(group.begin() + static_cast<std::ptrdiff_t>(size + 1 - j),
                         {next[next.size() - 2], next.back()});
            next.resize(next.size() - 2);
            if (next.empty()) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g + 1));
        }
    }
}

} // namespace

SwissPairing firstSwissTurn(const std::vector<std::string>& ranked) {
    SwissPairing pairing;
    const std::size_t n = ranked.size();
    std::size_t first = 0;
    if (n % 2 == 1) {
        pairing.resting = ranked.front();
        first = 1;
    }
    // For five seeds A..E, A rests and the matches are B-E and C-D.
    for (std::size_t m = 0; m < n / 2; ++m)
        pairing.matches.emplace_back(ranked[first + m], ranked[n - 1 - m]);
    return pairing;
}

SwissPairing pairSwissTurn(const std::vector<SwissPlace>& standings, const std::vector<Turn>& earlier) {
    SwissPairing pairing;
    std::string candidate;
    std::vector<Group> groups = scoreGroups(standings, candidate);
    if (!candidate.empty()) pairing.resting = chooseRest(groups, candidate, earlier);
    makeEven(groups);
    breakRepeats(groups, earlier);
    for (const Group& group : groups)
        for (std::size_t j = 0; j < group.size() / 2; ++j)
            pairing.matches.emplace_back(group[j], group[group.size() - 1 - j]);
    return pairing;
}

RefereeCandidates refereeCandidates(const std::vector<TurnMatch>& matches) {
    RefereeCandidates c;
    const int m = static_cast<int>(matches.size());
    c.half = m / 2;
    // side is the outer loop, so each list holds all its side-1 players before its side-2 players.
    // With 3 matches H = 1: list A is side 1 then side 2 of match 1, and list B is side 1 of
    // matches 2 and 3, then side 2 of matches 2 and 3.
    for (int side = 1; side <= 2; ++side)
        for (int k = 0; k < m; ++k) {
            const TurnMatch& match = matches[static_cast<std::size_t>(k)];
            (k < c.half ? c.firstHalf : c.secondHalf).push_back(side == 1 ? match.side1 : match.side2);
        }
    return c;
}

std::vector<std::string> drawSwissReferees(const RefereeCandidates& candidates, int matches,
                                           const std::function<double()>& random) {
    constexpr int kDrawsPerMatch = 1000;
    std::vector<std::string> referees;
    for (int match = 1; match <= matches; ++match) {
        const auto& list = candidates.offeredTo(match);
        if (list.empty()) {
            // An empty candidate list gives an empty referee name, which keeps one entry per
            // match.
            referees.emplace_back();
            continue;
        }
        // Only earlier matches of the same half are checked. With 3 matches (H = 1), match 3
        // avoids match 2's referee but not match 1's.
        const int firstOfHalf = match <= candidates.half ? 1 : candidates.half + 1;
        auto taken = [&](const std::string& name) {
            for (int k = firstOfHalf; k < match; ++k)
                if (referees[static_cast<std::size_t>(k - 1)] == name) return true;
            return false;
        };
        std::string chosen;
        for (int draw = 0; draw < kDrawsPerMatch && chosen.empty(); ++draw) {
            const auto x = std::min(static_cast<std::size_t>(random() * static_cast<double>(list.size())),
                                    list.size() - 1);
            if (!taken(list[x])) chosen = list[x];
        }
        // After 1000 draws without a free candidate, the first candidate not yet taken is used, or
        // the list's first when all are taken.
        if (chosen.empty()) {
            const auto free =
                std::find_if(list.begin(), list.end(), [&](const std::string& n) { return !taken(n); });
            chosen = free != list.end() ? *free : list.front();
        }
        referees.push_back(chosen);
    }
    return referees;
}

} // namespace korvel::roundrobin
