#pragma once

#include <array>
#include <string>
#include <vector>

#include "knockout/knockout_types.h"

namespace korvel::knockout {

// What the referee boxes of each round may offer; every row of a round offers the same list.
struct RefereeLists {
    std::array<std::vector<std::string>, kLevelCount> offered; // set-up entries of each round, in order
    std::array<std::vector<std::string>, kLevelCount> taken;   // names chosen from a round's list
};

// Set-up entries after a group stage: for each group in order, place 2 (only with one qualified per
// group), place 3 and place 4, each when it holds a name. They go to the page's first round, and to the
// round after it when the first round is a barrage round.
std::vector<std::string> groupRefereeEntries(const GroupTable& groups, int qualifiedPerGroup);

// Every name a round may offer: its set-up entries, then the loser of every decided match of the round
// before in match order; nothing taken out, nothing merged.
std::vector<std::string> refereeCandidates(const Bracket& bracket, const RefereeLists& lists, Level level);

// The list of a round, rebuilt from the results: its set-up entries, then the loser of every decided
// match of the round before in match order, each name once, without the names taken from it. A
// corrected result offers its new loser in place of the old one.
std::vector<std::string> refereeChoices(const Bracket& bracket, const RefereeLists& lists, Level level);

// A name chosen from the list of match `match` of `level`: it becomes the match's referee and leaves the
// round's list for good, and the next round's list too when the round is a barrage round. Names are
// removed by name, so lists that no longer stand alike lose the right entry.
void chooseReferee(Bracket& bracket, RefereeLists& lists, Level level, int match, const std::string& name);

} // namespace korvel::knockout
