#include "knockout/bracket_state.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace korvel::knockout {

using state::StateValue;
using state::TournamentState;

namespace {

// The eight fields of a match record, in the order of the state's parallel arrays; works for a Match,
// a KnockoutRound (its arrays) and the FinalMatch, const or not.
template <typename R> auto recordFields(R& r) {
    if constexpr (std::is_same_v<std::remove_const_t<R>, Match>)
        return std::array{&r.side1Name,          &r.side2Name,          &r.side1Score,   &r.side2Score,
                          &r.side1TiebreakScore, &r.side2TiebreakScore, &r.tiebreakKind, &r.referee};
    else if constexpr (std::is_same_v<std::remove_const_t<R>, state::FinalMatch>)
        return std::array{&r.side1Name,          &r.side2Name,          &r.side1Score,   &r.side2Score,
                          &r.side1TiebreakScore, &r.side2TiebreakScore, &r.tiebreakKind, &r.referee};
    else
        return std::array{&r.side1Names,          &r.side2Names,          &r.side1Scores,   &r.side2Scores,
                          &r.side1TiebreakScores, &r.side2TiebreakScores, &r.tiebreakKinds, &r.referees};
}

void store(StateValue& cell, const std::string& text) {
    if (cell.text() != text) cell = text;
}

// Matches of the level that both the bracket and the state's arrays hold.
int sharedMatches(const state::KnockoutRound& r, Level level) {
    return std::min(r.size(), fullMatchCount(level));
}

} // namespace

// The ladder's levels and the state's rounds share their order, the final aside.
state::KnockoutRound* roundCells(TournamentState& t, Level level) { return t.roundAt(static_cast<int>(level)); }

const state::KnockoutRound* roundCells(const TournamentState& t, Level level) {
    return t.roundAt(static_cast<int>(level));
}

int* matchCountCell(TournamentState& t, Level level) { return t.matchCountAt(static_cast<int>(level)); }

Bracket readBracket(const TournamentState& t) {
    Bracket bracket;
    bracket.finalists = t.finalStagePlayerCount;
    bracket.definition = t.finalStageDefinition;
    for (Level level : kAllLevels) {
        Round& round = bracket.round(level);
        if (level == Level::Final) {
            auto from = recordFields(t.finalMatch);
            auto to = recordFields(round.matches[0]);
            for (std::size_t f = 0; f < from.size(); ++f)
                *to[f] = from[f]->text();
            continue;
        }
        round.matchCount = *matchCountCell(const_cast<TournamentState&>(t), level);
        const state::KnockoutRound& r = *roundCells(t, level);
        for (int m = 1; m <= sharedMatches(r, level); ++m) {
            auto from = recordFields(r);
            auto to = recordFields(round.matches[m - 1]);
            for (std::size_t f = 0; f < from.size(); ++f)
                *to[f] = (*from[f])[m].text();
            round.sources.push_back({{r.side1SourceGroups[m].text(), r.side1SourcePositions[m].text()},
                                     {r.side2SourceGroups[m].text(), r.side2SourcePositions[m].text()}});
        }
    }
    return bracket;
}

void writeMatches(TournamentState& t, const Bracket& bracket) {
    for (Level level : kAllLevels) {
        const Round& round = bracket.round(level);
        if (level == Level::Final) {
            auto to = recordFields(t.finalMatch);
            auto from = recordFields(round.matches[0]);
            for (std::size_t f = 0; f < to.size(); ++f)
                store(*to[f], *from[f]);
            continue;
        }
        state::KnockoutRound& r = *roundCells(t, level);
        for (int m = 1; m <= sharedMatches(r, level); ++m) {
            auto to = recordFields(r);
            auto from = recordFields(round.matches[m - 1]);
            for (std::size_t f = 0; f < to.size(); ++f)
                store((*to[f])[m], *from[f]);
        }
    }
}

GroupTable readGroupTable(const TournamentState& t) {
    GroupTable table;
    const int count = std::clamp(t.groupCount, 0, t.groupMemberNames.upper2());
    for (int g = 1; g <= count; ++g) {
        Group group;
        for (int s = 1; s <= 5; ++s) {
            group.memberNames[s] = t.groupMemberNames(s, g).text();
            const int slot = cellNumber(t.groupStandingsOrder(s, g).text());
            group.standingsOrder[s] = slot >= 1 && slot <= 5 ? slot : 0; // no slot: no player
        }
        table.groups.push_back(group);
    }
    return table;
}

std::vector<Match> readFirstStage(const TournamentState& t) {
    std::vector<Match> matches;
    const state::KnockoutRound& results = t.thirtySecondFinal;
    const int count =
        std::clamp(t.firstStageMatchCount, 0, std::min(results.size(), t.firstStageSide1Names.upper()));
    for (int i = 1; i <= count; ++i) {
        Match m;
        m.side1Name = t.firstStageSide1Names[i].text();
        m.side2Name = t.firstStageSide2Names[i].text();
        m.side1Score = results.side1Scores[i].text();
        m.side2Score = results.side2Scores[i].text();
        m.side1TiebreakScore = results.side1TiebreakScores[i].text();
        m.side2TiebreakScore = results.side2TiebreakScores[i].text();
        matches.push_back(m);
    }
    return matches;
}

void annulFinalStage(Bracket& bracket) {
    for (Match& m : bracket.round(Level::EighthFinal).matches) {
        std::string side1 = m.side1Name, side2 = m.side2Name;
        m = Match{};
        m.side1Name = side1;
        m.side2Name = side2;
    }
    for (Level level : {Level::QuarterFinal, Level::SemiFinal, Level::Final})
        for (Match& m : bracket.round(level).matches)
            m = Match{};
}

} // namespace korvel::knockout
