#pragma once

// The random round-robin schedule of a single group: every player meets every other exactly once, one
// match each per turn, and with an odd count one player rests in each turn, each player once.

#include <functional>
#include <vector>

namespace korvel::roundrobin {

// A match by the players' numbers, their places 1..n in the ranking order; 0 = not placed.
struct NumberedMatch {
    int side1 = 0;
    int side2 = 0;
    bool operator==(const NumberedMatch&) const = default;
};

struct NumberedTurn {
    int resting = 0; // 0 when n is even
    std::vector<NumberedMatch> matches;
};

using Schedule = std::vector<NumberedTurn>; // [t - 1]: turn t

// How long the draw insists before it changes its way.
struct ScheduleDrawLimits {
    int drawsPerAttempt = 200;  // side-2 draws of one attempt at a turn
    int attemptsPerTurn = 500;  // failed attempts at one turn before the rest is placed in list order
    int restarts = 10;          // whole draws begun again before the schedule is built by rotation
    int drawsPerPlace = 100000; // draws for a rest or a side 1 before the attempt counts as failed
};

// Draws the schedule of n players (3..20). `random` gives values in [0, 1): each draw takes the list
// position 1 + floor(r x n), the rest of a turn first, then its sides 1, then its sides 2, and a refused
// candidate is drawn again. A turn that cannot be completed is tried again; after too many attempts the
// rest of the schedule is placed in list order, and when even that leaves a side empty the whole draw
// starts again, `restarted` telling. After the last allowed restart the schedule is built by rotating
// the players in a drawn order, which always completes.
Schedule drawSingleGroupSchedule(int n, const std::function<double()>& random,
                                 const std::function<void()>& restarted = {}, ScheduleDrawLimits limits = {});

// The rotation schedule over the players in the given order (a permutation of 1..n).
Schedule rotationSchedule(const std::vector<int>& order);

// Every pair once, every turn complete and without a player twice, and with n odd every player resting
// once and never playing in his turn of rest.
bool isCompleteRoundRobin(const Schedule& schedule, int n);

} // namespace korvel::roundrobin
