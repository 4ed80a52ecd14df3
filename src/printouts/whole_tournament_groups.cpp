// The group cards of the whole-tournament printout, read from the state as stored.

#include "printouts/whole_tournament.h"

#include "printouts/heat_printouts.h"

#include <algorithm>

namespace korvel::printouts {

namespace {

// File Print titles its cards with a blank more than the window's print.
GroupCard titledCard(const state::TournamentState& t, int group, int size) {
    GroupCard card = storedGroupCard(t, group, size);
    card.titleWord = "GROUP N. ";
    return card;
}

} // namespace

void drawGroupCardsSection(printing::PageWriter& page, const state::TournamentState& t) {
    const HeatGroups h = heatGroups(t);
    std::vector<GroupCard> groupsOf3, groupsOf4;
    for (int g = 1; g <= h.groupCount; ++g) {
        const int size = g <= h.groupsOf3Count ? 3 : 4;
        (size == 3 ? groupsOf3 : groupsOf4).push_back(titledCard(t, g, size));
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
        cards.push_back(titledCard(t, g, 5));
    drawCards(page, 0, cards, 5);
    if (!cards.empty()) page.newPage();
}

} // namespace korvel::printouts
