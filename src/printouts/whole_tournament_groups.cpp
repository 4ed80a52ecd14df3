// The group cards of the whole-tournament printout, read from the state as stored.

#include "printouts/whole_tournament.h"

#include "printouts/heat_printouts.h"

#include <algorithm>

namespace korvel::printouts {

namespace {

std::string gridText(const state::Grid& grid, int i, int j) {
    return grid.inRange(i, j) ? grid(i, j).text() : std::string();
}

std::string sideName(const state::TournamentState& t, int group, int match, int side) {
    const state::Cells& names =
        t.groupMatchSideNames[static_cast<std::size_t>(match)][static_cast<std::size_t>(side)];
    return names.inRange(group) ? names[group].text() : std::string();
}

} // namespace

GroupCard storedGroupCard(const state::TournamentState& t, int group, int size) {
    GroupCard card;
    card.number = group;
    card.titleWord = "GROUP N. ";
    const int matches = size == 3 ? 3 : size == 4 ? 6 : 10;
    for (int m = 1; m <= matches; ++m)
        card.matches.push_back(
            {sideName(t, group, m, 1), sideName(t, group, m, 2), gridText(t.groupScores, 10 * m + 1, group),
             gridText(t.groupScores, 10 * m + 2, group), gridText(t.groupReferees, m, group)});
    for (int p = 1; p <= size; ++p) {
        // A place never computed, or naming no slot of the group, shows an empty row.
        const long order =
            t.groupStandingsOrder.inRange(p, group) ? t.groupStandingsOrder(p, group).number() : 0;
        if (order < 1 || order > size) {
            card.places.emplace_back();
            continue;
        }
        const int s = static_cast<int>(order);
        card.places.push_back({gridText(t.groupMemberNames, s, group), gridText(t.groupPoints, s, group),
                               gridText(t.groupMatchesPlayed, s, group), gridText(t.groupWins, s, group),
                               gridText(t.groupDraws, s, group), gridText(t.groupLosses, s, group),
                               gridText(t.groupGoalsFor, s, group), gridText(t.groupGoalsAgainst, s, group)});
    }
    return card;
}

void drawGroupCardsSection(printing::PageWriter& page, const state::TournamentState& t) {
    const HeatGroups h = heatGroups(t);
    std::vector<GroupCard> groupsOf3, groupsOf4;
    for (int g = 1; g <= h.groupCount; ++g) {
        const int size = g <= h.groupsOf3Count ? 3 : 4;
        (size == 3 ? groupsOf3 : groupsOf4).push_back(storedGroupCard(t, g, size));
    }
    drawCards(page, 0, groupsOf3, 3);
    if (!groupsOf4.empty()) {
        // The groups of 4 begin a page of their own, but no blank sheet is wasted on them.
        if (!groupsOf3.empty()) page.newPage();
        drawCards(page, 0, groupsOf4, 4);
    }
    if (h.groupCount > 0) page.newPage();
}

void drawGroupsOf5Section(printing::PageWriter& page, const state::TournamentState& t) {
    const int groups = std::clamp(t.groupCount, 0, t.capacity.maxGroups);
    std::vector<GroupCard> cards;
    for (int g = 1; g <= groups; ++g)
        cards.push_back(storedGroupCard(t, g, 5));
    drawCards(page, 0, cards, 5);
    if (!cards.empty()) page.newPage();
}

} // namespace korvel::printouts
