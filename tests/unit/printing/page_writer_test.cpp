/*
 * Checks PageWriter against a recording surface: the preamble opens one job and resets the font,
 * centred text is placed by its measured width, and rows move down the page and wrap onto a new
 * page.
 */
#include "../support/recording_surface.h"
#include "printing/page_writer.h"

#include <gtest/gtest.h>

namespace korvel::printing {
namespace {

TEST(PageWriter, PreambleOpensTheJobInTimesNewRoman8WithoutBoldOrUnderline) {
    korvel::testing::RecordingSurface printer;
    // Bold and underline are switched on first, so the test shows that the preamble clears them
    // and does not just start from defaults.
    printer.font.bold = true;
    printer.font.underline = true;
    PageWriter page(printer, {});
    page.preamble();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.font.name, "Times New Roman");
    EXPECT_EQ(printer.font.size, 8);
    EXPECT_FALSE(printer.font.bold);
    EXPECT_FALSE(printer.font.underline);
    EXPECT_EQ(page.pageWidth(), printer.pageWidth);
}

TEST(PageWriter, TitleCentredByItsWidthInTheCurrentFont) {
    korvel::testing::RecordingSurface printer;
    printer.pageWidth = 12000;
    PageWriter page(printer, {});
    page.preamble();
    page.setFont(12, true);
    page.centred(1000, "TITLE");
    // The expected width is measured in the font set just above, 12 bold; the centre is half of
    // 12000, so x = 6000 - width / 2.
    const double width = forms::approximateTextWidth("TITLE", {"Times New Roman", 12, true, false, false});
    const auto& item = printer.jobs[0].pages[0].items.back();
    EXPECT_DOUBLE_EQ(item.x, 6000 - width / 2);
    EXPECT_DOUBLE_EQ(item.y, 1000);
    EXPECT_TRUE(item.font.bold);
}

TEST(PageWriter, TextsStayWhereTheyArePutAndRowsBreakPastTheBottomLimit) {
    korvel::testing::RecordingSurface printer;
    // The rows below show what the three numbers do: a step of 300, a bottom limit of 1000, and a
    // restart at 200 on a new page.
    PageWriter page(printer, {300, 1000, 200});
    page.preamble();
    page.setY(400);
    std::vector<double> ys;
    for (int i = 0; i < 5; ++i) {
        ys.push_back(page.nextRow());
        page.text(100, ys.back(), "row");
        page.text(900, ys.back(), "club");
    }
    // 400 + 300 = 700, then 1000 stays on the page because it equals the limit, 1300 would pass it
    // so the row restarts at 200 on page two, then 500 and 800.
    EXPECT_EQ(ys, (std::vector<double>{700, 1000, 200, 500, 800}));
    ASSERT_EQ(printer.jobs[0].pages.size(), 2u);
    EXPECT_EQ(page.pages(), 2);
    const auto& second = printer.jobs[0].pages[1].items;
    // Three rows of two texts land on page two; item 1 is the first row's club text, kept at the x
    // and y it was given.
    ASSERT_EQ(second.size(), 6u);
    EXPECT_DOUBLE_EQ(second[1].x, 900);
    EXPECT_DOUBLE_EQ(second[1].y, 200);
    EXPECT_TRUE(page.endDoc());
    EXPECT_TRUE(printer.jobs[0].ended);
}

} // namespace
} // namespace korvel::printing
