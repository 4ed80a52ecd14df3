/*
 * Copies the knock-out bracket, the group table and the first-stage matches between the tournament
 * state's 1-based cell arrays and the value types the draw and page code use. Reads turn each cell
 * into text, and writes go through store, which leaves a cell untouched when it already holds the
 * text. recordFields lines up a match's eight fields with the state's parallel arrays in one
 * order, so reads and writes pair fields by the same index f. Stored counts are clamped to the
 * arrays' capacity, so a count larger than the arrays is cut back rather than followed.
 */
#include "knockout/bracket_state.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace korvel::knockout {

using state::FinalStageDefinition;
using state::StateValue;
using state::TournamentState;

namespace {

// The eight fields of a match record, in the order of the state's parallel arrays; works for a Match,
// a KnockoutRound (its arrays) and the FinalMatch, const or not.
template <typename R> auto recordFields(R& r) {
    // The three branches must list the fields in the same order, because readBracket and
    // writeMatches pair from[f] with to[f].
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
    // Assigns only on a change, so writing back an unchanged bracket leaves every cell as it was.
    if (cell.text() != text) cell = text;
}

// Matches of the level that both the bracket and the state's arrays hold.
int sharedMatches(const state::KnockoutRound& r, Level level) {
    // The state may hold fewer or more match cells than the level's full size; only the indexes
    // both have are read or written.
    return std::min(r.size(), fullMatchCount(level));
}

} // namespace

// The ladder's levels and the state's rounds share their order, the final aside.
state::KnockoutRound* roundCells(TournamentState& t, Level level) {
    return t.roundAt(static_cast<int>(level));
}

const state::KnockoutRound* roundCells(const TournamentState& t, Level level) {
    return t.roundAt(static_cast<int>(level));
}

int* matchCountCell(TournamentState& t, Level level) {
    return t.matchCountAt(static_cast<int>(level));
}

FinalStageDefinition pairingDefinition(const TournamentState& t) {
    // Any definition other than FistfGuidelines is returned as stored. FistfGuidelines holds only
    // while some round has text in a source group or position cell of its shared matches;
    // otherwise it reads as None.
    if (t.finalStageDefinition != FinalStageDefinition::FistfGuidelines) return t.finalStageDefinition;
    for (Level level : kAllLevels) {
        const state::KnockoutRound* r = roundCells(t, level);
        // Levels without a state round are skipped.
        if (!r) continue;
        for (const state::Cells* cells : {&r->side1SourceGroups, &r->side1SourcePositions,
                                          &r->side2SourceGroups, &r->side2SourcePositions})
            for (int m = 1; m <= sharedMatches(*r, level); ++m)
                if (!(*cells)[m].text().empty()) return FinalStageDefinition::FistfGuidelines;
    }
    return FinalStageDefinition::None;
}

Bracket readBracket(const TournamentState& t) {
    Bracket bracket;
    bracket.finalists = t.finalStagePlayerCount;
    bracket.definition = pairingDefinition(t);
    for (Level level : kAllLevels) {
        Round& round = bracket.round(level);
        if (level == Level::Final) {
            // The final has a single match in its own record, which is copied into matches[0].
            auto from = recordFields(t.finalMatch);
            auto to = recordFields(round.matches[0]);
            for (std::size_t f = 0; f < from.size(); ++f)
                *to[f] = from[f]->text();
            continue;
        }
        // The const_cast only reaches the non-const count accessor; the count is read, not
        // changed.
        round.matchCount = *matchCountCell(const_cast<TournamentState&>(t), level);
        const state::KnockoutRound& r = *roundCells(t, level);
        // State cells are 1-based, so cell m fills matches[m - 1]. Sources are appended, so they
        // line up with the matches only on a newly built Bracket.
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

// Only the shared matches' eight fields are written back; match counts, sources, finalists and the
// definition are not stored.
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
    // The group count is held between 0 and the member array's second bound, so a larger stored
    // count reads only the groups that exist.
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

namespace {

// Names come from the first-stage name arrays, while scores, tiebreaks and referee come from the
// 32nd-final arrays at the same index i.
Match firstStageMatch(const TournamentState& t, int i) {
    Match m;
    const state::KnockoutRound& r = t.thirtySecondFinal;
    m.side1Name = t.firstStageSide1Names[i].text();
    m.side2Name = t.firstStageSide2Names[i].text();
    m.side1Score = r.side1Scores[i].text();
    m.side2Score = r.side2Scores[i].text();
    m.side1TiebreakScore = r.side1TiebreakScores[i].text();
    m.side2TiebreakScore = r.side2TiebreakScores[i].text();
    m.tiebreakKind = r.tiebreakKinds[i].text();
    m.referee = r.referees[i].text();
    return m;
}

int firstStageCapacity(const TournamentState& t) {
    // The capacity is the smallest of the three arrays, so any index up to it fits all three.
    return std::min(t.thirtySecondFinal.size(),
                    std::min(t.firstStageSide1Names.upper(), t.firstStageSide2Names.upper()));
}

} // namespace

std::vector<Match> readFirstStage(const TournamentState& t) {
    std::vector<Match> matches;
    // Reads only the stored match count, held to the capacity; readFirstStageArrays reads every
    // match the arrays can hold, whatever the count.
    const int count = std::clamp(t.firstStageMatchCount, 0, firstStageCapacity(t));
    for (int i = 1; i <= count; ++i)
        matches.push_back(firstStageMatch(t, i));
    return matches;
}

std::vector<Match> readFirstStageArrays(const TournamentState& t) {
    std::vector<Match> matches;
    for (int i = 1; i <= firstStageCapacity(t); ++i)
        matches.push_back(firstStageMatch(t, i));
    return matches;
}

void writeFirstStage(TournamentState& t, const std::vector<Match>& matches) {
    state::KnockoutRound& r = t.thirtySecondFinal;
    // Matches past the capacity are dropped, and cells past matches.size() keep their old text.
    const int count = std::min(static_cast<int>(matches.size()), firstStageCapacity(t));
    for (int i = 1; i <= count; ++i) {
        const Match& m = matches[i - 1];
        store(t.firstStageSide1Names[i], m.side1Name);
        store(t.firstStageSide2Names[i], m.side2Name);
        store(r.side1Scores[i], m.side1Score);
        store(r.side2Scores[i], m.side2Score);
        store(r.side1TiebreakScores[i], m.side1TiebreakScore);
        store(r.side2TiebreakScores[i], m.side2TiebreakScore);
        store(r.tiebreakKinds[i], m.tiebreakKind);
        store(r.referees[i], m.referee);
    }
}

std::vector<std::string> cellTexts(const state::Cells& cells, int count) {
    std::vector<std::string> texts;
    // Returns fewer than count texts when the array is shorter.
    for (int i = 1; i <= std::min(count, cells.upper()); ++i)
        texts.push_back(cells[i].text());
    return texts;
}

void storeCellTexts(state::Cells& cells, const std::vector<std::string>& names) {
    // Every cell is written: names fill from cell 1 and the remaining cells are emptied, so a
    // shorter list clears stale names. Names past the array's end are dropped.
    for (int i = 1; i <= cells.upper(); ++i)
        store(cells[i], i <= static_cast<int>(names.size()) ? names[i - 1] : std::string());
}

void clearKnockoutData(TournamentState& t) {
    for (state::Cells* c : {&t.firstStageSide1Names, &t.firstStageSide2Names, &t.firstStageList1ByeNames,
                            &t.firstStageList2ByeNames, &t.firstStageQualifiedNames})
        c->clear();
    t.clearKnockout();
}

void annulFinalStage(Bracket& bracket) {
    // The 8th finals keep only their two names and lose scores, tiebreaks and referee. The
    // quarter-finals, semifinals and final are reset whole, and earlier rounds are left untouched.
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
