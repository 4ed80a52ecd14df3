#include "printouts/heat_printouts.h"

#include "groups/heat_state.h"

#include <algorithm>

namespace korvel::printouts {

namespace {

std::string statText(long value) {
    return std::to_string(value);
}

GroupCard cardOf(const state::TournamentState& t, int group, int size, bool fiveGoalCap) {
    const groups::StandingsInput input = groups::standingsInput(t, group, size, fiveGoalCap);
    const groups::Standings standings = groups::computeStandings(input);
    GroupCard card;
    card.number = group;
    for (std::size_t i = 0; i < input.matches.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        card.matches.push_back({input.matches[i].side1Name, input.matches[i].side2Name,
                                input.scores[groups::scoreCell(m, 1)], input.scores[groups::scoreCell(m, 2)],
                                t.groupReferees(m, group).text()});
    }
    for (int p = 1; p <= size; ++p) {
        const int slot = standings.slotAt(p);
        const groups::SlotStatistics& s = standings.statisticsOf(slot);
        card.places.push_back({input.memberNames[static_cast<std::size_t>(slot - 1)], statText(s.points),
                               statText(s.matchesPlayed), statText(s.wins), statText(s.draws),
                               statText(s.losses), statText(s.goalsFor), statText(s.goalsAgainst)});
    }
    return card;
}

} // namespace

HeatGroups heatGroups(const state::TournamentState& t) {
    HeatGroups h;
    h.groupCount = std::clamp(t.groupCount, 0, t.capacity.maxGroups);
    h.groupsOf3Count = h.groupCount - std::clamp(t.groupsOf4Count, 0, h.groupCount);
    h.groupsOf5 = t.tournamentFormula == state::TournamentFormula::GroupsOf5;
    return h;
}

HeatCards heatCards(const state::TournamentState& t, bool fiveGoalCap) {
    const HeatGroups h = heatGroups(t);
    HeatCards heat;
    for (int g = 1; g <= h.groupCount; ++g) {
        const int size = h.sizeOf(g);
        auto& cards = size == 5 ? heat.groupsOf5 : size == 4 ? heat.groupsOf4 : heat.groupsOf3;
        cards.push_back(cardOf(t, g, size, fiveGoalCap));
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
