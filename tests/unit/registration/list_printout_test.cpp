/*
 * Checks printCompetitorList against a recording surface, which keeps each print job as pages of
 * positioned text items, so the tests read the printout back by its x and y. The tests cover how a
 * long list breaks across pages, how the list order picks the title and the column positions, and
 * what each row holds.
 */
#include "../support/recording_surface.h"
#include "registration/list_printout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel::registration {
namespace {

using Page = forms::RecordingPrinter::Page;

// Builds n competitors numbered from 1: names P1, P2 and so on, clubs C1, C2 and so on, rankings
// "1", "2" and so on. The fields go in name, club, ranking order, as the row test below shows.
std::vector<Competitor> numbered(int n) {
    std::vector<Competitor> list;
    for (int i = 1; i <= n; ++i)
        list.push_back({"P" + std::to_string(i), "C" + std::to_string(i), std::to_string(i)});
    return list;
}

// The items of a page at one x, top to bottom, without the preamble's empty line.
std::vector<const forms::RecordingPrinter::Item*> column(const Page& page, double x) {
    std::vector<const forms::RecordingPrinter::Item*> out;
    for (const auto& item : page.items)
        if (item.x == x && !item.text.empty()) out.push_back(&item);
    return out;
}

// In ranking order the names stand at x 3000. Row r of the first page lies at 1700 + 300·r, so row
// 1 is at 2000 and row 42 at 14300. Row 43 opens the second page at 1500, the height the first
// page gave to its bold column head.
TEST(ListPrintout, FortyFiveRowsFillTheFirstPageAndContinueWithoutTitle) {
    korvel::testing::RecordingSurface printer;
    ASSERT_TRUE(printCompetitorList(printer, numbered(45), ListOrder::Ranking));
    ASSERT_EQ(printer.jobs.size(), 1u);
    const auto& job = printer.jobs[0];
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 2u);

    const auto first = column(job.pages[0], 3000); // names, after the head
    ASSERT_EQ(first.size(), 43u);
    EXPECT_EQ(first[0]->text, "Name of the player");
    EXPECT_DOUBLE_EQ(first[0]->y, 1500);
    EXPECT_TRUE(first[0]->font.bold);
    for (int r = 1; r <= 42; ++r) {
        EXPECT_EQ(first[r]->text, "P" + std::to_string(r));
        EXPECT_DOUBLE_EQ(first[r]->y, 1700 + 300 * r);
        EXPECT_FALSE(first[r]->font.bold);
        EXPECT_EQ(first[r]->font.size, 12);
    }
    EXPECT_DOUBLE_EQ(first[42]->y, 14300);

    const auto second = column(job.pages[1], 3000);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0]->text, "P43");
    EXPECT_DOUBLE_EQ(second[0]->y, 1500);
    EXPECT_DOUBLE_EQ(second[1]->y, 1800);
    EXPECT_DOUBLE_EQ(second[2]->y, 2100);
    // Three rows times three columns (name, ranking, club) give nine items, so no title, head or
    // blank line is drawn on a continuation page.
    EXPECT_EQ(job.pages[1].items.size(), 9u) << "the second page holds only rows";
}

TEST(ListPrintout, TitleAndColumnsFollowTheOrder) {
    struct Case {
        ListOrder order;
        std::string title;
        double nameX, rankingX, clubX;
    };
    const Case cases[] = {
        {ListOrder::Ranking, "LIST OF COMPETITORS TO THE TOURNAMENT SET IN ORDER FOR RANKING", 3000, 1000,
         7000},
        {ListOrder::Name, "LIST OF COMPETITORS TO THE TOURNAMENT SET IN ALPHABETICAL ORDER", 1000, 5000,
         7000},
        {ListOrder::InsertionOrder, "LIST OF COMPETITORS TO THE TOURNAMENT", 1000, 5000, 7000},
        {ListOrder::Club, "LIST OF COMPETITORS TO THE TOURNAMENT SET IN ORDER FOR CLUB", 5000, 9000, 1000},
    };
    for (const auto& c : cases) {
        korvel::testing::RecordingSurface printer;
        // With a page width of 11000 the title is centred on 5500, and the first row lies at y
        // 2000.
        printer.pageWidth = 11000;
        printCompetitorList(printer, {{"Delta", "Red", "12"}}, c.order);
        const auto& items = printer.jobs[0].pages[0].items;
        const auto title =
            std::find_if(items.begin(), items.end(), [](const auto& i) { return i.y == 1000; });
        ASSERT_NE(title, items.end());
        EXPECT_EQ(title->text, c.title);
        // The expected x is half the page width minus half the title's approximate width, using
        // the same width measure as the printout.
        EXPECT_DOUBLE_EQ(title->x, 5500 - forms::approximateTextWidth(c.title, title->font) / 2);
        auto at = [&](double x) {
            for (const auto& i : items)
                if (i.y == 2000 && i.x == x) return i.text;
            return std::string("(none)");
        };
        EXPECT_EQ(at(c.nameX), "Delta") << c.title;
        EXPECT_EQ(at(c.rankingX), "12") << c.title;
        EXPECT_EQ(at(c.clubX), "Red") << c.title;
    }
}

TEST(ListPrintout, EachRowShowsItsOwnEntryAndAnUnrankedPlayerHasNoRanking) {
    korvel::testing::RecordingSurface printer;
    printCompetitorList(printer, {{"Delta", "Red", "12"}, {"Delta", "Blue", "30"}, {"Echo", "", ""}},
                        ListOrder::Name);
    std::vector<std::string> rows;
    // Everything from y 2000 down is rows, so the title and the head, which lie above, are left
    // out.
    for (const auto& i : printer.jobs[0].pages[0].items)
        if (i.y >= 2000) rows.push_back(std::to_string(static_cast<int>(i.x)) + ":" + i.text);
    // Items follow row order, each row written as name, ranking, club, and rows keep the order
    // they were given. Echo's empty club and ranking produce no items, only its name.
    EXPECT_EQ(rows, (std::vector<std::string>{"1000:Delta", "5000:12", "7000:Red", "1000:Delta", "5000:30",
                                              "7000:Blue", "1000:Echo"}));
}

} // namespace
} // namespace korvel::registration
