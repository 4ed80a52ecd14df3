/*
 * Builds the referee list of each round from three sources. Set-up entries from group places are
 * kept in `offered`. The losers of the round before are read afresh from the bracket on every
 * call. Names already chosen are kept in `taken` and filter the list. chooseReferee only adds to
 * `taken` and leaves `offered` as it is.
 */
#include "knockout/referee_lists.h"

#include <algorithm>

#include "knockout/match_rules.h"
#include "knockout/winner_advance.h"

namespace korvel::knockout {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

std::vector<std::string> groupRefereeEntries(const GroupTable& groups, int qualifiedPerGroup) {
    std::vector<std::string> entries;
    int count = static_cast<int>(groups.groups.size());
    for (int g = 1; g <= count; ++g) {
        // Place 2 referees only when a single player qualifies per group. For example, two groups
        // with two qualified give group 1 places 3 and 4, then group 2 places 3 and 4.
        for (int place = qualifiedPerGroup == 1 ? 2 : 3; place <= 4; ++place) {
            std::string name = groupPlayer(groups, g, place);
            if (!name.empty()) entries.push_back(name);
        }
    }
    return entries;
}

std::vector<std::string> refereeCandidates(const Bracket& bracket, const RefereeLists& lists, Level level) {
    std::vector<std::string> candidates = lists.offered[levelIndex(level)];
    if (auto before = previousLevel(level)) {
        for (int m = 1; m <= playedMatchCount(bracket, *before); ++m) {
            // An undecided match gives an empty loser and adds nothing. Losers come from the
            // current results, so a corrected result changes the candidate without any list being
            // edited.
            std::string loser = decideMatch(*bracket.match(*before, m)).loser;
            if (!loser.empty()) candidates.push_back(loser);
        }
    }
    return candidates;
}

std::vector<std::string> refereeChoices(const Bracket& bracket, const RefereeLists& lists, Level level) {
    const std::vector<std::string> candidates = refereeCandidates(bracket, lists, level);
    const auto& taken = lists.taken[levelIndex(level)];
    std::vector<std::string> choices;
    for (const std::string& name : candidates)
        if (!name.empty() && !contains(taken, name) && !contains(choices, name)) choices.push_back(name);
    return choices;
}

void chooseReferee(Bracket& bracket, RefereeLists& lists, Level level, int match, const std::string& name) {
    if (Match* m = bracket.match(level, match)) m->referee = name;
    // The name is recorded even when the match does not exist. A duplicate in `taken` changes
    // nothing, since the list is only searched.
    lists.taken[levelIndex(level)].push_back(name);
    auto next = nextLevel(level);
    // A barrage round's set-up entries also stand in the next round's list, so a name chosen in
    // the barrage round is taken out of both.
    if (next && isBarrageRound(bracket, level)) lists.taken[levelIndex(*next)].push_back(name);
}

} // namespace korvel::knockout
