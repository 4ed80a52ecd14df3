#pragma once

#include <string>
#include <vector>

#include "knockout/knockout_types.h"
#include "knockout/round_ladder.h"

namespace korvel::knockout::testing {

// A bracket with the match counts of the ladder for x finalists after a group stage.
inline Bracket bracketFor(int finalists, FinalStageDefinition definition = FinalStageDefinition::None) {
    Bracket bracket;
    bracket.finalists = finalists;
    bracket.definition = definition;
    auto ladder = roundLadder(finalists);
    for (Level level : kAllLevels)
        bracket.round(level).matchCount = ladder->matchCount(level);
    return bracket;
}

inline void seat(Bracket& bracket, Level level, int match, std::string side1, std::string side2) {
    bracket.match(level, match)->side1Name = std::move(side1);
    bracket.match(level, match)->side2Name = std::move(side2);
}

inline void score(Bracket& bracket, Level level, int match, std::string s1, std::string s2,
                  std::string t1 = "", std::string t2 = "") {
    Match& m = *bracket.match(level, match);
    m.side1Score = std::move(s1);
    m.side2Score = std::move(s2);
    m.side1TiebreakScore = std::move(t1);
    m.side2TiebreakScore = std::move(t2);
}

inline std::string name(const Bracket& bracket, Level level, int match, int side) {
    return *slotName(bracket, {level, match, side});
}

// Every seat of the level: side 1 and side 2 of each match in order.
inline std::vector<std::string> seats(const Bracket& bracket, Level level) {
    std::vector<std::string> out;
    for (const Match& m : bracket.round(level).matches) {
        out.push_back(m.side1Name);
        out.push_back(m.side2Name);
    }
    return out;
}

// Groups 1..count whose players are "A1".."A4", "B1".. in standings order (places 1..4 = slots 1..4).
inline GroupTable groupsOf(int count, int size = 3) {
    GroupTable table;
    for (int g = 0; g < count; ++g) {
        Group group;
        for (int s = 1; s <= size; ++s) {
            group.memberNames[s] = std::string(1, static_cast<char>('A' + g)) + std::to_string(s);
            group.standingsOrder[s] = s;
        }
        table.groups.push_back(group);
    }
    return table;
}

} // namespace korvel::knockout::testing
