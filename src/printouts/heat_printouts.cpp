/*
 * Reads a tournament's preliminary heat from its state into the plain data that the heat's
 * printouts draw. heatGroups bounds the counts and gives each group's size. storedGroupCard reads
 * one group's matches and standings from the state's grids, indexed by row and then by group.
 * heatCards and heatMatchLists walk groups 1 to groupCount with those sizes.
 */
#include "printouts/heat_printouts.h"

#include "groups/heat_state.h"

#include <algorithm>

namespace korvel::printouts {

namespace {

std::string gridText(const state::Grid& grid, int i, int j) {
    // A cell outside the grid reads as empty text, which the printouts draw as nothing.
    return grid.inRange(i, j) ? grid(i, j).text() : std::string();
}

} // namespace

HeatGroups heatGroups(const state::TournamentState& t) {
    HeatGroups h;
    h.groupCount = std::clamp(t.groupCount, 0, t.capacity.maxGroups);
    // For example groupCount 7 and groupsOf4Count 2 give five groups of 3 then two of 4, and
    // groupsOf4Count 9 gives none of 3.
    h.groupsOf3Count = h.groupCount - std::clamp(t.groupsOf4Count, 0, h.groupCount);
    h.groupsOf5 = t.tournamentFormula == state::TournamentFormula::GroupsOf5;
    return h;
}

GroupCard storedGroupCard(const state::TournamentState& t, int group, int size) {
    GroupCard card;
    card.number = group;
    // 3, 6 or 10 matches for 3, 4 or 5 players.
    for (int m = 1; m <= size * (size - 1) / 2; ++m) {
        const groups::MatchSides sides = groups::storedMatchSides(t, group, m);
        card.matches.push_back(
            {sides.side1Name, sides.side2Name, gridText(t.groupScores, groups::scoreCell(m, 1), group),
             gridText(t.groupScores, groups::scoreCell(m, 2), group), gridText(t.groupReferees, m, group)});
    }
    for (int p = 1; p <= size; ++p) {
        // A place never computed, or naming no slot of the group, shows its number alone.
        const long order =
            t.groupStandingsOrder.inRange(p, group) ? t.groupStandingsOrder(p, group).number() : 0;
        if (order < 1 || order > size) {
            card.places.emplace_back();
            continue;
        }
        // order is the group slot at this place, and the row read for every figure of the place.
        const int s = static_cast<int>(order);
        card.places.push_back({gridText(t.groupMemberNames, s, group), gridText(t.groupPoints, s, group),
                               gridText(t.groupMatchesPlayed, s, group), gridText(t.groupWins, s, group),
                               gridText(t.groupDraws, s, group), gridText(t.groupLosses, s, group),
                               gridText(t.groupGoalsFor, s, group), gridText(t.groupGoalsAgainst, s, group)});
    }
    return card;
}

HeatCards heatCards(const state::TournamentState& t) {
    const HeatGroups h = heatGroups(t);
    HeatCards heat;
    for (int g = 1; g <= h.groupCount; ++g) {
        const int size = h.sizeOf(g);
        // Each card goes to the list of its size, keeping group order within each list.
        auto& cards = size == 5 ? heat.groupsOf5 : size == 4 ? heat.groupsOf4 : heat.groupsOf3;
        cards.push_back(storedGroupCard(t, g, size));
    }
    return heat;
}

std::vector<GroupMatchList> heatMatchLists(const state::TournamentState& t) {
    const HeatGroups h = heatGroups(t);
    std::vector<GroupMatchList> groups;
    for (int g = 1; g <= h.groupCount; ++g) {
        GroupMatchList list;
        list.number = g;
        list.size = h.sizeOf(g);
        const int matches = list.size * (list.size - 1) / 2;
        for (int m = 1; m <= matches; ++m) {
            const groups::MatchSides sides = groups::storedMatchSides(t, g, m);
            list.matches.push_back({sides.side1Name, sides.side2Name, t.groupReferees(m, g).text()});
        }
        groups.push_back(std::move(list));
    }
    return groups;
}

} // namespace korvel::printouts
