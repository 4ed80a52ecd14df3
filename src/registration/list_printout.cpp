/*
 * Draws a competitor list page. The title is centred at a fixed height and the column heads are
 * bold; then comes one plain row per competitor in the chosen order, with each column drawing one
 * field at its x. Rows come from listItems, so they follow the list box's order, and each row
 * reads its competitor through the item's entry index rather than the item's text.
 * printCompetitorList makes a standalone job from listPageWriter and the window's layout.
 * drawListPage also draws onto a writer that belongs to a larger job.
 */
#include "registration/list_printout.h"

#include <algorithm>

namespace korvel::registration {

namespace {

// Club is returned after the switch, so a value outside the enum still yields a valid reference.
// The reference lives as long as the competitor does.
const std::string& fieldOf(const Competitor& c, ListField f) {
    switch (f) {
    case ListField::Ranking:
        return c.ranking;
    case ListField::Name:
        return c.name;
    case ListField::Club:
        break;
    }
    return c.club;
}

// Positions are in the printer's scale units; only fontSize is in points.
constexpr double titleY = 1000;
constexpr double headsY = 1500;
constexpr double beforeFirstRow = 1700;
constexpr double rowStep = 300;
constexpr double rowsBottom = 14500;
constexpr double fontSize = 12;
// Room under a row's top for its 12-point line.
constexpr double rowHeight = 300;

} // namespace

// The window's titles and its "Club of the player" head differ from the whole-tournament layouts.
// Insertion order falls to the generic title with the by-name columns.
ListPageLayout windowListLayout(ListOrder order) {
    switch (order) {
    case ListOrder::Ranking:
        return {"LIST OF COMPETITORS TO THE TOURNAMENT SET IN ORDER FOR RANKING",
                {{"Ranking", 1000, ListField::Ranking},
                 {"Name of the player", 3000, ListField::Name},
                 {"Club of the player", 7000, ListField::Club}}};
    case ListOrder::Name:
        return {"LIST OF COMPETITORS TO THE TOURNAMENT SET IN ALPHABETICAL ORDER",
                {{"Name of the player", 1000, ListField::Name},
                 {"Ranking", 5000, ListField::Ranking},
                 {"Club of the player", 7000, ListField::Club}}};
    case ListOrder::Club:
        return {"LIST OF COMPETITORS TO THE TOURNAMENT SET IN ORDER FOR CLUB",
                {{"Club of the player", 1000, ListField::Club},
                 {"Name of the player", 5000, ListField::Name},
                 {"Ranking", 9000, ListField::Ranking}}};
    case ListOrder::InsertionOrder:
        break;
    }
    return {"LIST OF COMPETITORS TO THE TOURNAMENT",
            {{"Name of the player", 1000, ListField::Name},
             {"Ranking", 5000, ListField::Ranking},
             {"Club of the player", 7000, ListField::Club}}};
}

printing::PageWriter listPageWriter(printing::PageSurface& printer) {
    // The row bottom is the smaller of 14500 and the printable height less one row. A page of
    // height 14000 gives 13700, so no row is placed where its line would not fit.
    return printing::PageWriter(printer,
                                {rowStep, std::min(rowsBottom, printer.scaleHeight() - rowHeight), headsY});
}

void drawListPage(printing::PageWriter& page, const std::vector<Competitor>& list, ListOrder order,
                  const ListPageLayout& layout) {
    // The page is opened before any font is set or text drawn.
    page.preamble();
    page.setFont(fontSize, true);
    page.centred(titleY, layout.title);
    for (const ListColumn& c : layout.columns)
        page.text(c.x, headsY, c.head);
    // Only the title and the heads are bold.
    page.setBold(false);
    // Rows start from this position, and nextRow gives each row's y from there.
    page.setY(beforeFirstRow);
    for (const ListItem& item : listItems(list, order)) {
        const double y = page.nextRow();
        const Competitor& competitor = list[static_cast<std::size_t>(item.entry)];
        for (const ListColumn& c : layout.columns) {
            const std::string& text = fieldOf(competitor, c.field);
            // Empty fields are skipped, so a competitor without a club or ranking leaves that
            // column blank.
            if (!text.empty()) page.text(c.x, y, text);
        }
    }
}

bool printCompetitorList(printing::PageSurface& printer, const std::vector<Competitor>& list,
                         ListOrder order) {
    printing::PageWriter page = listPageWriter(printer);
    drawListPage(page, list, order, windowListLayout(order));
    // The job's success is whatever endDoc reports.
    return page.endDoc();
}

} // namespace korvel::registration
