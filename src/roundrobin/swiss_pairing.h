#pragma once

// The Switzerland formula's rules of a turn: the first turn from the seeding order, the pairing of every
// later turn from the standings and the turns before it, and the referees drawn among the players of the
// other half of the turn.

#include "roundrobin/turns.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvel::roundrobin {

struct SwissPlace {
    std::string name;
    int points = 0;
};

struct SwissPairing {
    std::string resting;                                      // "" for an even field
    std::vector<std::pair<std::string, std::string>> matches; // side 1, side 2 in match order
};

// Turn 1: folded seeding order (1 v N, 2 v N-1, ...); with an odd count the first seed rests and the
// others fold (2 v N, ...).
SwissPairing firstSwissTurn(const std::vector<std::string>& ranked);

// A new turn from the standings after the turns before it (`standings` in place order, `earlier` the
// turns played):
// - score groups of equal points in place order; with an odd count the last-placed player is the
//   candidate to rest and joins no group;
// - a candidate who rested before gives the rest to the lowest-placed player who has not (groups walked
//   from the last, members from the last), taking his place in his group;
// - every group is made even with the last member of the next one (an emptied group disappears);
// - in every group but the last, pairs of the first-against-last fold that met before are broken by
//   pulling the last two members of the next group in after the pair's upper member;
// - each group is paired first against last.
SwissPairing pairSwissTurn(const std::vector<SwissPlace>& standings, const std::vector<Turn>& earlier);

// The referee candidates of a turn: with H = M div 2, list A holds the side-1 then the side-2 players of
// matches 1..H, list B those of matches H+1..M. A match is offered the players of the other half.
struct RefereeCandidates {
    std::vector<std::string> firstHalf;  // list A
    std::vector<std::string> secondHalf; // list B
    int half = 0;                        // H
    const std::vector<std::string>& offeredTo(int match) const {
        return match <= half ? secondHalf : firstHalf;
    }
};
RefereeCandidates refereeCandidates(const std::vector<TurnMatch>& matches);

// A referee for every match from the candidates offered to it, floor(r x size) + 1, drawn again while
// he already referees an earlier match of the same half (bounded: then the first one still free, or the
// drawn one when none is).
std::vector<std::string> drawSwissReferees(const RefereeCandidates& candidates, int matches,
                                           const std::function<double()>& random);

} // namespace korvel::roundrobin
