#include "registration/list_printout.h"

#include "printing/page_writer.h"

namespace korvel::registration {

namespace {

enum class Field { Ranking, Name, Club };

struct Column {
    const char* head;
    double x;
    Field field;
};

struct Layout {
    const char* title;
    Column columns[3];
};

const Layout& layoutFor(ListOrder order) {
    static const Layout ranking = {"LIST OF COMPETITORS TO THE TOURNAMENT SET IN ORDER FOR RANKING",
                                   {{"Ranking", 1000, Field::Ranking},
                                    {"Name of the player", 3000, Field::Name},
                                    {"Club of the player", 7000, Field::Club}}};
    static const Layout name = {"LIST OF COMPETITORS TO THE TOURNAMENT SET IN ALPHABETICAL ORDER",
                                {{"Name of the player", 1000, Field::Name},
                                 {"Ranking", 5000, Field::Ranking},
                                 {"Club of the player", 7000, Field::Club}}};
    static const Layout insertion = {"LIST OF COMPETITORS TO THE TOURNAMENT",
                                     {{"Name of the player", 1000, Field::Name},
                                      {"Ranking", 5000, Field::Ranking},
                                      {"Club of the player", 7000, Field::Club}}};
    static const Layout club = {"LIST OF COMPETITORS TO THE TOURNAMENT SET IN ORDER FOR CLUB",
                                {{"Club of the player", 1000, Field::Club},
                                 {"Name of the player", 5000, Field::Name},
                                 {"Ranking", 9000, Field::Ranking}}};
    switch (order) {
    case ListOrder::Ranking:
        return ranking;
    case ListOrder::Name:
        return name;
    case ListOrder::Club:
        return club;
    case ListOrder::InsertionOrder:
        break;
    }
    return insertion;
}

const std::string& fieldOf(const Competitor& c, Field f) {
    switch (f) {
    case Field::Ranking:
        return c.ranking;
    case Field::Name:
        return c.name;
    case Field::Club:
        break;
    }
    return c.club;
}

constexpr double titleY = 1000;
constexpr double headsY = 1500;
constexpr double beforeFirstRow = 1700;
constexpr double fontSize = 12;

} // namespace

bool printCompetitorList(forms::Printer& printer, const std::vector<Competitor>& list, ListOrder order) {
    const Layout& layout = layoutFor(order);
    printing::PageWriter page(printer, {300, 14500, 1500});
    page.preamble();
    page.setFont(fontSize, true);
    page.centred(titleY, layout.title);
    for (const Column& c : layout.columns)
        page.text(c.x, headsY, c.head);
    page.setBold(false);
    page.setY(beforeFirstRow);
    for (const ListItem& item : listItems(list, order)) {
        const double y = page.nextRow();
        const Competitor& competitor = list[static_cast<std::size_t>(item.entry)];
        for (const Column& c : layout.columns) {
            const std::string& text = fieldOf(competitor, c.field);
            if (!text.empty()) page.text(c.x, y, text);
        }
    }
    return page.endDoc();
}

} // namespace korvel::registration
