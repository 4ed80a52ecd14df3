/*
 * Builds a single-group round-robin by random draws over player numbers 1..n. It falls back to
 * list-order placement, then to whole restarts, then to a circle rotation. A Draw makes one try at
 * the whole schedule: run fills the turns in order, and commit must follow each filled turn so
 * that the met matrix and the rest flags constrain every later turn. drawSingleGroupSchedule keeps
 * only a schedule with no empty side, while isCompleteRoundRobin checks the full round-robin rules
 * whatever built the schedule.
 */
#include "roundrobin/schedule_draw.h"

#include "roundrobin/turns.h"

#include <algorithm>
#include <numeric>

namespace korvel::roundrobin {

namespace {

class Draw {
  public:
    // met_ is an (n+1) x (n+1) matrix and rested_ has n+1 cells, so player numbers index them
    // directly and index 0 stays unused. random_ and limits_ are references, so both must outlive
    // the Draw.
    Draw(int n, const std::function<double()>& random, const ScheduleDrawLimits& limits)
        : n_(n), m_(matchesPerTurnFor(n)), turns_(singleGroupTurnCount(n)), random_(random), limits_(limits),
          met_(static_cast<std::size_t>((n + 1) * (n + 1)), 0), rested_(static_cast<std::size_t>(n + 1), 0) {}

    // One whole draw: the random phase, then the list-order phase from the turn it stopped at.
    Schedule run() {
        schedule_.assign(static_cast<std::size_t>(turns_), NumberedTurn{});
        int t = 1;
        while (t <= turns_) {
            int attempts = 0;
            bool done = false;
            while (!done && attempts < limits_.attemptsPerTurn) {
                ++attempts;
                done = attemptTurn(t);
            }
            // A turn that fails every attempt ends the random phase. t stays at that turn, so the
            // list-order loop below starts there and fills every later turn too.
            if (!done) break;
            commit(t);
            ++t;
        }
        for (; t <= turns_; ++t) {
            placeInListOrder(t);
            commit(t);
        }
        return schedule_;
    }

  private:
    bool odd() const { return n_ % 2 == 1; }
    char& metCell(int a, int b) { return met_[static_cast<std::size_t>(a * (n_ + 1) + b)]; }
    bool haveMet(int a, int b) { return metCell(a, b); }
    char& rested(int p) { return rested_[static_cast<std::size_t>(p)]; }
    NumberedTurn& turn(int t) { return schedule_[static_cast<std::size_t>(t - 1)]; }

    int position() {
        // With n = 5 and r = 0.99 this gives 1 + 4 = 5. The clamp keeps the result within 1..n
        // should r fall outside [0, 1).
        const int r = 1 + static_cast<int>(random_() * n_);
        return std::clamp(r, 1, n_);
    }

    static bool isSide1(const NumberedTurn& turn, int p, std::size_t upTo) {
        for (std::size_t k = 0; k < upTo; ++k)
            if (turn.matches[k].side1 == p) return true;
        return false;
    }
    static bool isSide2(const NumberedTurn& turn, int p, std::size_t upTo) {
        for (std::size_t k = 0; k < upTo; ++k)
            if (turn.matches[k].side2 == p) return true;
        return false;
    }

    // Draws until `refused` lets a candidate through; 0 when the bound is reached first.
    template <class Refused> int drawUntil(Refused refused) {
        for (int i = 0; i < limits_.drawsPerPlace; ++i)
            if (const int p = position(); !refused(p)) return p;
        return 0;
    }

    bool attemptTurn(int t) {
        NumberedTurn& current = turn(t);
        current = NumberedTurn{};
        current.matches.assign(static_cast<std::size_t>(m_), NumberedMatch{});
        if (odd()) {
            // A player who rested in a committed turn is refused. If drawsPerPlace draws pass
            // without a free player, the attempt fails.
            current.resting = drawUntil([&](int p) { return rested(p); });
            if (current.resting == 0) return false;
        }
        for (std::size_t k = 0; k < current.matches.size(); ++k) {
            // Side 1 refuses only the resting player and the sides 1 already placed in this turn.
            // Meetings are checked only when side 2 is drawn.
            const int p = drawUntil([&](int c) { return c == current.resting || isSide1(current, c, k); });
            if (p == 0) return false;
            current.matches[k].side1 = p;
        }
        // One counter serves every side-2 place of this attempt. Once it reaches drawsPerAttempt
        // the attempt fails, even if that draw would have been accepted.
        int draws = 0;
        for (std::size_t k = 0; k < current.matches.size(); ++k) {
            while (true) {
                ++draws;
                const int c = position();
                const bool refused = c == current.resting || isSide1(current, c, current.matches.size()) ||
                                     isSide2(current, c, k) || haveMet(current.matches[k].side1, c);
                if (draws >= limits_.drawsPerAttempt) return false;
                if (!refused) {
                    current.matches[k].side2 = c;
                    break;
                }
            }
        }
        return true;
    }

    void placeInListOrder(int t) {
        NumberedTurn& current = turn(t);
        current = NumberedTurn{};
        current.matches.assign(static_cast<std::size_t>(m_), NumberedMatch{});
        // The rest goes to the lowest-numbered player who has not rested yet.
        if (odd())
            for (int p = 1; p <= n_ && current.resting == 0; ++p)
                if (!rested(p)) current.resting = p;
        int p = 1;
        for (std::size_t k = 0; k < current.matches.size(); ++k) {
            while (p <= n_ && (isSide1(current, p, k) || isSide2(current, p, k) || p == current.resting))
                ++p;
            if (p > n_) return; // no one left for side 1: the turn stays incomplete
            NumberedMatch& match = current.matches[k];
            match.side1 = p;
            // Side 2 is the lowest-numbered later player who has not been met, is not already a
            // side 2 and is not resting. When none fits it stays 0, and complete() then makes the
            // caller restart.
            for (int q = p + 1; q <= n_ && match.side2 == 0; ++q)
                if (!haveMet(p, q) && !isSide2(current, q, k) && q != current.resting) match.side2 = q;
            ++p;
        }
    }

    void commit(int t) {
        const NumberedTurn& current = turn(t);
        // Only fully placed matches are recorded, and in both directions, so haveMet answers for
        // either side order.
        if (current.resting != 0) rested(current.resting) = true;
        for (const NumberedMatch& match : current.matches)
            if (match.side1 != 0 && match.side2 != 0) {
                metCell(match.side1, match.side2) = true;
                metCell(match.side2, match.side1) = true;
            }
    }

    int n_, m_, turns_;
    const std::function<double()>& random_;
    const ScheduleDrawLimits& limits_;
    std::vector<char> met_;
    std::vector<char> rested_;
    Schedule schedule_;
};

bool complete(const Schedule& schedule) {
    for (const NumberedTurn& turn : schedule)
        for (const NumberedMatch& match : turn.matches)
            if (match.side1 == 0 || match.side2 == 0) return false;
    return true;
}

} // namespace

Schedule drawSingleGroupSchedule(int n, const std::function<double()>& random,
                                 const std::function<void()>& restarted, ScheduleDrawLimits limits) {
    if (n < 2) return {};
    // With restarts = 10 there are up to 11 whole draws, and restarted is called only before the
    // second and later ones.
    for (int restart = 0; restart <= limits.restarts; ++restart) {
        if (restart > 0 && restarted) restarted();
        Schedule schedule = Draw(n, random, limits).run();
        if (complete(schedule)) return schedule;
    }
    // The draw keeps its randomness in the order of the players the rotation starts from.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    // A Fisher-Yates shuffle driven by the same random source; the min keeps j below i if r * i
    // comes out at i.
    for (std::size_t i = order.size(); i > 1; --i) {
        const auto j = std::min(static_cast<std::size_t>(random() * static_cast<double>(i)), i - 1);
        std::swap(order[i - 1], order[j]);
    }
    return rotationSchedule(order);
}

Schedule rotationSchedule(const std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    // An odd field gets a phantom 0: whoever meets it rests.
    std::vector<int> circle = order;
    if (n % 2 == 1) circle.push_back(0);
    const int size = static_cast<int>(circle.size());
    Schedule schedule;
    // A circle of even size s gives s - 1 rounds, each pairing place i with place s - 1 - i. For
    // the order 1, 2, 3 the circle is 1, 2, 3, 0, and the rounds are 2-3 with 1 resting, 1-3 with
    // 2 resting, then 1-2 with 3 resting.
    for (int round = 0; round < size - 1; ++round) {
        NumberedTurn turn;
        for (int i = 0; i < size / 2; ++i) {
            const int a = circle[static_cast<std::size_t>(i)];
            const int b = circle[static_cast<std::size_t>(size - 1 - i)];
            if (a == 0 || b == 0)
                turn.resting = a + b;
            else
                turn.matches.push_back({a, b});
        }
        schedule.push_back(turn);
        // Everyone but the first moves one place round the circle.
        std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
    }
    return schedule;
}

bool isCompleteRoundRobin(const Schedule& schedule, int n) {
    if (static_cast<int>(schedule.size()) != singleGroupTurnCount(n)) return false;
    std::vector<int> meetings(static_cast<std::size_t>((n + 1) * (n + 1)), 0);
    std::vector<int> rests(static_cast<std::size_t>(n + 1), 0);
    for (const NumberedTurn& turn : schedule) {
        if (static_cast<int>(turn.matches.size()) != matchesPerTurnFor(n)) return false;
        // seen counts each player's appearances in this turn, the resting player included. A
        // player who rests and also plays, or who plays twice, therefore gives a count other than
        // 1.
        std::vector<int> seen(static_cast<std::size_t>(n + 1), 0);
        if (n % 2 == 1) {
            if (turn.resting < 1 || turn.resting > n) return false;
            ++rests[static_cast<std::size_t>(turn.resting)];
            ++seen[static_cast<std::size_t>(turn.resting)];
        } else if (turn.resting != 0) {
            return false;
        }
        for (const NumberedMatch& m : turn.matches) {
            if (m.side1 < 1 || m.side1 > n || m.side2 < 1 || m.side2 > n) return false;
            ++seen[static_cast<std::size_t>(m.side1)];
            ++seen[static_cast<std::size_t>(m.side2)];
            // Pairs are counted in the upper triangle, smaller number first, so 3-1 and 1-3 land
            // in the same cell.
            ++meetings[static_cast<std::size_t>(std::min(m.side1, m.side2) * (n + 1) +
                                                std::max(m.side1, m.side2))];
        }
        for (int p = 1; p <= n; ++p)
            if (seen[static_cast<std::size_t>(p)] != 1) return false;
    }
    for (int a = 1; a <= n; ++a) {
        if (n % 2 == 1 && rests[static_cast<std::size_t>(a)] != 1) return false;
        for (int b = a + 1; b <= n; ++b)
            if (meetings[static_cast<std::size_t>(a * (n + 1) + b)] != 1) return false;
    }
    return true;
}

} // namespace korvel::roundrobin
