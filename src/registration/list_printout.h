#pragma once

// The printed competitor list: a centred title, the column heads and one row per competitor, paged by
// the running position. The general-data window prints it as a job of its own; File Print prints it as
// the first page of the whole tournament with its own titles.

#include "printing/page_surface.h"
#include "printing/page_writer.h"
#include "registration/competitor_list.h"

#include <string>
#include <vector>

namespace korvel::registration {

enum class ListField { Ranking, Name, Club };

struct ListColumn {
    std::string head;
    double x = 0; // the left edge of the head and of the column's texts
    ListField field = ListField::Name;
};

// What a list page says in one order.
struct ListPageLayout {
    std::string title;
    std::vector<ListColumn> columns;
};

// The general-data window's own layout of an order.
ListPageLayout windowListLayout(ListOrder order);

// A page writer whose rows run 300 apart from 2000 and go on from 1500 on the next page, never below the
// printable height of the printer's page.
printing::PageWriter listPageWriter(printing::PageSurface& printer);

// Opens the page and draws the title, the heads and the list in the order; each row shows its own entry.
void drawListPage(printing::PageWriter& page, const std::vector<Competitor>& list, ListOrder order,
                  const ListPageLayout& layout);

// The window's job. False when the printer reports a failure.
bool printCompetitorList(printing::PageSurface& printer, const std::vector<Competitor>& list,
                         ListOrder order);

} // namespace korvel::registration
