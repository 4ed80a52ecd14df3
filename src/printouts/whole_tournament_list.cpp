// The competitor-list page that opens every whole-tournament job.

#include "printouts/whole_tournament.h"

#include "registration/list_printout.h"

namespace korvel::printouts {

namespace {

using registration::ListField;
using registration::ListOrder;
using registration::ListPageLayout;

// Gives the whole-tournament page's title and columns for an order. Each column's x is the left
// edge of its head and texts, and every order starts its first column at 1000. These titles differ
// from the general-data window's own layouts.
ListPageLayout wholeListLayout(ListOrder order) {
    // Shared by the alphabetical order and by the fallback below.
    const std::vector<registration::ListColumn> byName = {{"Name of the player", 1000, ListField::Name},
                                                          {"Ranking", 5000, ListField::Ranking},
                                                          {"Club", 7000, ListField::Club}};
    switch (order) {
    case ListOrder::Ranking:
        return {"LIST OF COMPETITORS TO THE TOURNAMENT ARRANGED FOR RANKING",
                {{"Ranking", 1000, ListField::Ranking},
                 {"Name of the player", 3000, ListField::Name},
                 {"Club", 7000, ListField::Club}}};
    case ListOrder::Name:
        return {"LIST OF COMPETITORS ARRANGED IN ALPHABETICAL ORDER", byName};
    case ListOrder::Club:
        return {"LIST OF COMPETITORS ARRANGED FOR CLUB",
                {{"Club", 1000, ListField::Club},
                 {"Name of the player", 5000, ListField::Name},
                 {"Ranking", 9000, ListField::Ranking}}};
    // Insertion order breaks out of the switch, and so does any value outside the enum; both get
    // the plain title with the by-name columns.
    case ListOrder::InsertionOrder:
        break;
    }
    return {"LIST OF COMPETITORS", byName};
}

} // namespace

void drawCompetitorListSection(printing::PageWriter& page, const state::TournamentState& t,
                               state::TournamentId tournament) {
    // The consolation page lists names only, taken from rankedNames in their stored place order.
    // Insertion order keeps that order. Club and ranking stay empty, so drawListPage draws nothing
    // in those columns and only the single name column shows.
    if (tournament == state::TournamentId::Consolation) {
        std::vector<registration::Competitor> names;
        for (const std::string& name : registration::rankedNameList(t))
            names.push_back({name, "", ""});
        registration::drawListPage(page, names, ListOrder::InsertionOrder,
                                   {"LIST OF COMPETITORS TO THE CONSOLATION TOURNAMENT",
                                    {{"Name of the player", 1000, ListField::Name}}});
    } else {
        // Other tournaments print in the order stored in the state, which falls back to ranking
        // when the stored code is out of range.
        const ListOrder order = registration::listOrderOf(t);
        registration::drawListPage(page, registration::competitors(t), order, wholeListLayout(order));
    }
}

} // namespace korvel::printouts
