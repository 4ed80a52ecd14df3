/*
 * Moves group and knock-out data between the domain types and the cells of a TournamentState.
 * Groups, slots, matches and sides are 1-based indices straight into those cells, with index 0
 * left unused by these routines. A heat is typically set up by writeComposition, writeGroups and
 * writeReferees, plus writeFistfRow for the knock-out pairings. Standings flow out through
 * standingsInput and back through storeStandings. The director's exchange flags and settled ties
 * are kept in step by storeExchanges, clearExchanges and settleTiesOfFlags. gateGroups and
 * everyNameInGroups read the same cells for the next-stage gate and for name scans.
 */
#include "groups/heat_state.h"

#include "knockout/bracket_state.h"

namespace korvel::groups {

using state::KnockoutRound;
using state::StateValue;
using state::TournamentState;

namespace {

void writeSource(state::Cells& groups, state::Cells& positions, int match, const PairingSource& source) {
    // A round source is stored as its letter in text, and a group source as its group number. The
    // place goes into the position cell either way. Both cells are indexed by the 1-based match
    // number.
    groups[match] = source.isRoundSource() ? StateValue(source.roundLetter) : StateValue(source.groupNumber);
    positions[match] = source.position;
}

// A group's settled ties; out of range throws, as every group cell does.
template <class State> auto& settledTiesOf(State& t, int group) {
    // at() throws std::out_of_range for a group past the vector. The template serves both const
    // and non-const states.
    return t.groupSettledTies.at(static_cast<std::size_t>(group));
}

int roundsFrom(Round firstRound) {
    // The loops start at firstRound's enumerator value and run to kRoundCount, so rounds before
    // firstRound are never touched.
    return static_cast<int>(firstRound);
}

} // namespace

void writeComposition(TournamentState& t, const Composition& composition) {
    t.groupCount = composition.groupCount;
    t.groupsOf3Count = composition.groupsOf3Count;
    t.groupsOf4Count = composition.groupsOf4Count;
    t.qualifiedPerGroup = composition.qualifiedPerGroup;
}

Composition compositionOf(const TournamentState& t) {
    // A groups-of-5 heat is told by its formula: its group counts by size stay 0.
    return {t.groupCount, t.groupsOf3Count, t.groupsOf4Count, t.qualifiedPerGroup,
            t.tournamentFormula == state::TournamentFormula::GroupsOf5};
}

void writeFistfRow(TournamentState& t, const FistfRow& row, Round firstRound) {
    // Every round from firstRound on gets its match count written, even when that count is 0. Only
    // cells 1..count are filled.
    for (int r = roundsFrom(firstRound); r < kRoundCount; ++r) {
        const Round round = static_cast<Round>(r);
        const auto& matches = row.matches(round);
        *knockout::matchCountCell(t, round) = static_cast<int>(matches.size());
        KnockoutRound& cells = *knockout::roundCells(t, round);
        for (std::size_t i = 0; i < matches.size(); ++i) {
            const int m = static_cast<int>(i) + 1;
            writeSource(cells.side1SourceGroups, cells.side1SourcePositions, m, matches[i].side1);
            writeSource(cells.side2SourceGroups, cells.side2SourcePositions, m, matches[i].side2);
        }
    }
}

void clearHeat(TournamentState& t, Round firstRound, bool keepDefinitions) {
    // The group table is cleared first, then the knock-out rounds from firstRound on, then the
    // final. With keepDefinitions the pairing cells survive, so a row written earlier by
    // writeFistfRow does not have to be written again.
    t.clearGroupData();
    for (int r = roundsFrom(firstRound); r < kRoundCount; ++r) {
        KnockoutRound& round = *knockout::roundCells(t, static_cast<Round>(r));
        round.clearMatches();
        if (!keepDefinitions) round.clearPairings();
    }
    t.finalMatch.clear();
}

void writeGroups(TournamentState& t, const std::vector<SlotNames>& groups, const Composition& composition) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int g = static_cast<int>(i) + 1;
        // Groups of 3 and 4 keep to the four slots their files hold.
        for (int s = 1; s <= (composition.groupsOf5 ? kMaxSlots : 4); ++s)
            t.groupMemberNames(s, g) = groups[i][s - 1];
        // groupSize picks 3, 4 or 5 for group g. The match sides for that size are stored as match
        // m + 1, sides 1 and 2.
        const std::vector<MatchSides> sides = matchSides(groups[i], groupSize(composition, g));
        for (std::size_t m = 0; m < sides.size(); ++m) {
            storeMatchSide(t, g, static_cast<int>(m) + 1, 1, sides[m].side1Name);
            storeMatchSide(t, g, static_cast<int>(m) + 1, 2, sides[m].side2Name);
        }
    }
}

void writeReferees(TournamentState& t, const std::vector<GroupReferees>& referees) {
    // All three referee cells of every listed group are written, including "" for none.
    for (std::size_t i = 0; i < referees.size(); ++i)
        for (int m = 1; m <= 3; ++m)
            t.groupReferees(m, static_cast<int>(i) + 1) = referees[i][m - 1];
}

SlotNames slotNames(const TournamentState& t, int group) {
    SlotNames names;
    for (int s = 1; s <= kMaxSlots; ++s)
        names[s - 1] = t.groupMemberNames(s, group).text();
    return names;
}

MatchSides storedMatchSides(const TournamentState& t, int group, int match) {
    // The cells are indexed as [match][side][group], the same order storeMatchSide writes.
    return {t.groupMatchSideNames[match][1][group].text(), t.groupMatchSideNames[match][2][group].text()};
}

void storeMatchSide(TournamentState& t, int group, int match, int side, const std::string& name) {
    t.groupMatchSideNames[match][side][group] = name;
}

StandingsInput standingsInput(const TournamentState& t, int group, int groupSize, bool fiveGoalCap) {
    StandingsInput input;
    // Member names are read for slots 1..min(groupSize, kMaxSlots).
    for (int s = 1; s <= groupSize && s <= kMaxSlots; ++s)
        input.memberNames.push_back(t.groupMemberNames(s, group).text());
    // A round robin of n players has n(n - 1) / 2 matches: 3 for 3 players, 6 for 4 and 10 for 5.
    const int matchCount = groupSize * (groupSize - 1) / 2;
    // The score vector is sized so that the highest cell, side 2 of the last match, is a valid
    // index.
    input.scores.resize(static_cast<std::size_t>(scoreCell(matchCount, 2)) + 1);
    for (int m = 1; m <= matchCount; ++m) {
        input.matches.push_back(storedMatchSides(t, group, m));
        for (int side = 1; side <= 2; ++side)
            input.scores[scoreCell(m, side)] = t.groupScores(scoreCell(m, side), group).text();
    }
    input.fiveGoalCap = fiveGoalCap;
    input.exchanges.swap12 = t.groupSwap12Flags[group] == 1;
    input.exchanges.swap23 = t.groupSwap23Flags[group] == 1;
    // The 3-4 exchange is only read for groups of more than three players.
    input.exchanges.swap34 = groupSize > 3 && t.groupSwap34Flags[group] == 1;
    input.settledTies = settledTiesOf(t, group);
    return input;
}

void storeStandings(TournamentState& t, int group, const Standings& standings) {
    // Statistics are written for each slot that standings holds, then places 1..order.size().
    // Settled ties are written last, replacing the stored ones.
    for (std::size_t i = 0; i < standings.slots.size(); ++i) {
        const int s = static_cast<int>(i) + 1;
        const SlotStatistics& st = standings.slots[i];
        t.groupPoints(s, group) = st.points;
        t.groupMatchesPlayed(s, group) = st.matchesPlayed;
        t.groupWins(s, group) = st.wins;
        t.groupDraws(s, group) = st.draws;
        t.groupLosses(s, group) = st.losses;
        t.groupGoalsFor(s, group) = st.goalsFor;
        t.groupGoalsAgainst(s, group) = st.goalsAgainst;
    }
    for (std::size_t p = 0; p < standings.order.size(); ++p)
        t.groupStandingsOrder(static_cast<int>(p) + 1, group) = standings.order[p];
    settledTiesOf(t, group) = standings.settledTies;
}

void storeExchanges(TournamentState& t, int group, const ExchangeFlags& flags) {
    t.groupSwap12Flags[group] = flags.swap12 ? 1 : 0;
    t.groupSwap23Flags[group] = flags.swap23 ? 1 : 0;
    t.groupSwap34Flags[group] = flags.swap34 ? 1 : 0;
}

void clearExchanges(TournamentState& t, int group) {
    // A default ExchangeFlags writes 0 into all three flag cells before the group's settled ties
    // are emptied.
    storeExchanges(t, group, ExchangeFlags{});
    settledTiesOf(t, group).clear();
}

void settleTiesOfFlags(TournamentState& t) {
    // Every entry of the settled-ties vector is cleared, not only groups 1..groupCount.
    for (state::SettledTies& ties : t.groupSettledTies)
        ties.clear();
    const Composition composition = compositionOf(t);
    // A group window opens with the five-goal box clear: the flags stood on the order counted without it.
    for (int g = 1; g <= t.groupCount && g <= t.capacity.maxGroups; ++g)
        settledTiesOf(t, g) = tiesOfExchangeFlags(standingsInput(t, g, groupSize(composition, g), false));
}

// Each GateGroup takes slots 1 and 2 as its qualifier slots, together with the matches and scores
// gathered for the group's size. The five-goal cap plays no part here.
std::vector<GateGroup> gateGroups(const TournamentState& t) {
    const Composition composition = compositionOf(t);
    std::vector<GateGroup> groups;
    for (int g = 1; g <= t.groupCount && g <= t.capacity.maxGroups; ++g) {
        const StandingsInput input = standingsInput(t, g, groupSize(composition, g), false);
        groups.push_back({{input.memberNames[0], input.memberNames[1]}, input.matches, input.scores});
    }
    return groups;
}

bool everyNameInGroups(const TournamentState& t, GroupNames which,
                       const std::function<bool(int group, const std::string& name)>& visit) {
    // An empty cell counts as visited without calling visit.
    auto visited = [&visit](const StateValue& cell, int g) {
        const std::string name = cell.text();
        return name.empty() || visit(g, name);
    };
    for (int g = 1; g <= t.groupCount && g <= t.capacity.maxGroups; ++g) {
        for (int s = 1; s <= kMaxSlots; ++s)
            if (!visited(t.groupMemberNames(s, g), g)) return false;
        if (which == GroupNames::Members) continue;
        // Match-side scanning runs over every match index the array holds from 1, not only the
        // matches of the group's size.
        for (std::size_t m = 1; m < t.groupMatchSideNames.size(); ++m)
            for (std::size_t side = 1; side <= 2; ++side)
                if (!visited(t.groupMatchSideNames[m][side][g], g)) return false;
    }
    return true;
}

std::string playerAtPlace(const TournamentState& t, int group, int place) {
    // The place cell holds a slot number. Anything outside 1..kMaxSlots yields "".
    const long slot = t.groupStandingsOrder(place, group).number();
    if (slot < 1 || slot > kMaxSlots) return {};
    return t.groupMemberNames(static_cast<int>(slot), group).text();
}

} // namespace korvel::groups
