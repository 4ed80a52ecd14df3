/*
 * Tests of printDefinition, which draws the final-stage definition onto a RecordingSurface. Sheet
 * turns a group count and a qualified count into sizes with definitionSizes and default pairings
 * over an open-capacity tournament state. It prints them and returns the pages of the last
 * recorded job. The helpers read those pages back by font: size-18 texts are round titles, bold
 * size-12 texts are match numbers, and itemAt finds an item at exact coordinates. The tests check
 * how rounds split into pages, that everything stays inside the page, what a row prints, and that
 * a failed job returns false.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/recording_surface.h"
#include "knockout/final_stage_definition_printout.h"

namespace korvel::knockout {
namespace {

using L = Level;
using Page = forms::RecordingPrinter::Page;

struct Sheet {
    korvel::testing::RecordingSurface printer;
    state::TournamentState t{state::Capacity::open()};

    // Each print must succeed. The returned pages belong to the sheet's printer and stay valid
    // only while the sheet lives.
    const std::vector<Page>& print(int groups, int qualified = 2) {
        const DefinitionSizes sizes = definitionSizes(groups, qualified);
        EXPECT_TRUE(printDefinition(printer, sizes, defaultPairings(sizes), t));
        return printer.jobs.back().pages;
    }
};

std::vector<std::string> titles(const Page& page) {
    std::vector<std::string> out;
    for (const auto& item : page.items)
        if (item.font.size == 18) out.push_back(item.text);
    return out;
}

// The match numbers are the only bold texts of size 12.
int rows(const Page& page) {
    int n = 0;
    for (const auto& item : page.items)
        n += item.font.size == 12 && item.font.bold;
    return n;
}

// Coordinates are compared exactly, so a test must give the position the printout computes. The
// first item found there is returned, or null if there is none.
const forms::RecordingPrinter::Item* itemAt(const Page& page, double x, double y) {
    for (const auto& item : page.items)
        if (item.x == x && item.y == y) return &item;
    return nullptr;
}

// Each row gives groups and qualified, then the titles and the match-number count expected on each
// page. E.g. 20 × 2 = 40 finalists: 8 barrages, then 16 sixteenth-finals, then the last page with
// 8 + 4 + 2 + 1.
TEST(DefinitionPrintout, PagesAndTitlesFollowTheFinalistCount) {
    struct Row {
        int groups, qualified;
        std::vector<std::vector<std::string>> titles;
        std::vector<int> rows;
    };
    const Row table[] = {
        {20,
         2,
         {{"BARRAGES"},
          {"SEDICESIMI DI FINALE"},
          {"OTTAVI DI FINALE", "QUARTI DI FINALE", "SEMIFINALI", "FINALE"}},
         {8, 16, 8 + 4 + 2 + 1}},
        {32,
         2,
         {{"TRENTADUESIMI DI FINALE"},
          {"SEDICESIMI DI FINALE"},
          {"OTTAVI DI FINALE", "QUARTI DI FINALE", "SEMIFINALI", "FINALE"}},
         {32, 16, 15}},
        {10, 2, {{"BARRAGES"}, {"OTTAVI DI FINALE", "QUARTI DI FINALE", "SEMIFINALI", "FINALE"}}, {4, 15}},
        {16,
         2,
         {{"SEDICESIMI DI FINALE"}, {"OTTAVI DI FINALE", "QUARTI DI FINALE", "SEMIFINALI", "FINALE"}},
         {16, 15}},
        {8, 2, {{"OTTAVI DI FINALE", "QUARTI DI FINALE", "SEMIFINALI", "FINALE"}}, {15}},
        {6, 2, {{"BARRAGES", "QUARTI DI FINALE", "SEMIFINALI", "FINALE"}}, {4 + 4 + 2 + 1}},
        {3, 2, {{"BARRAGES", "SEMIFINALI", "FINALE"}}, {2 + 2 + 1}},
        {3, 1, {{"BARRAGES", "FINALE"}}, {1 + 1}},
        {2, 1, {{"FINALE"}}, {1}},
    };
    for (const Row& row : table) {
        Sheet sheet;
        const auto& pages = sheet.print(row.groups, row.qualified);
        // The page count must match before the pages are indexed against the table.
        ASSERT_EQ(pages.size(), row.titles.size()) << row.groups;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(titles(pages[p]), row.titles[p]) << row.groups << " page " << p + 1;
            EXPECT_EQ(rows(pages[p]), row.rows[p]) << row.groups << " page " << p + 1;
        }
        EXPECT_TRUE(sheet.printer.jobs.back().ended);
    }
}

// Every size from 1 to 32 groups, with one or two qualified, is checked. The approximate text box
// of each item and the lower end of each line must fit the printer's page size.
TEST(DefinitionPrintout, NothingPassesThePrintableArea) {
    for (int groups = 1; groups <= 32; ++groups)
        for (int qualified : {1, 2}) {
            Sheet sheet;
            for (const Page& page : sheet.print(groups, qualified)) {
                for (const auto& item : page.items) {
                    EXPECT_LE(item.y + forms::approximateTextHeight(item.font), sheet.printer.pageHeight)
                        << groups;
                    EXPECT_LE(item.x + forms::approximateTextWidth(item.text, item.font),
                              sheet.printer.pageWidth)
                        << groups << " " << item.text;
                }
                for (const auto& line : page.lines)
                    EXPECT_LE(std::max(line.y1, line.y2), sheet.printer.pageHeight) << groups;
            }
        }
}

// Three groups with two qualified give six finalists; quarter-final 1 gets a 3–1 score and a
// referee.
TEST(DefinitionPrintout, RowsShowTheSourcesTheScoreAndTheReferee) {
    Sheet sheet;
    sheet.t.quarterFinal.side1Scores[1] = "3";
    sheet.t.quarterFinal.side2Scores[1] = "1";
    sheet.t.quarterFinal.referees[1] = "Rossi";
    const Page& page = sheet.print(3).front(); // quarter-finals 2 = (2, 1) v (3, 2), (3, 1) v (2, 2)
    // Six finalists: the quarter-finals start after the empty 8th finals' gap.
    const auto heading = std::find_if(page.items.begin(), page.items.end(),
                                      [](const auto& item) { return item.font.size == 18; });
    ASSERT_NE(heading, page.items.end());
    EXPECT_EQ(heading->text, "BARRAGES");
    EXPECT_EQ(heading->y, 700);
    // Heading at 700, first match row at 500 + 800 + 50 = 1350. Side 1's source prints at x 750,
    // side 2's at 3550 and the referee at 8050, with rows 400 apart.
    const double row1 = 500 + 800 + 50;
    ASSERT_NE(itemAt(page, 750, row1), nullptr);
    EXPECT_EQ(itemAt(page, 750, row1)->text, " 2 - 1");
    EXPECT_EQ(itemAt(page, 3550, row1)->text, " 3 - 2");
    EXPECT_EQ(itemAt(page, 8050, row1)->text, "Rossi");
    const double row2 = row1 + 400;
    EXPECT_EQ(itemAt(page, 750, row2)->text, " 3 - 1");
    // Quarter-final 2 has no referee, so nothing is printed in that column.
    EXPECT_EQ(itemAt(page, 8050, row2), nullptr);
    std::vector<std::string> scores;
    // Texts holding " - " between x 6000 and 7000 are the score column.
    for (const auto& item : page.items)
        if (item.text.find(" - ") != std::string::npos && item.x > 6000 && item.x < 7000)
            scores.push_back(item.text);
    // Both quarter-finals and both semifinals; the final prints no score.
    EXPECT_EQ(scores, (std::vector<std::string>{"3 - 1", " - ", " - ", " - "}));
    // The semifinal slots left for the quarter-final winners print empty.
    const double semi1 = 500 + 800 + 2 * 400 + 500 + 800 + 50;
    // Semifinal 1's side 1 comes from group 1, place 1; side 2 waits for a quarter-final winner
    // and prints " - ".
    EXPECT_EQ(itemAt(page, 750, semi1)->text, " 1 - 1");
    EXPECT_EQ(itemAt(page, 3550, semi1)->text, " - ");
}

TEST(DefinitionPrintout, AFailingPrinterIsReported) {
    Sheet sheet;
    // Only the next job fails: the same call returns false once, then true.
    sheet.printer.failNextJob = true;
    const DefinitionSizes sizes = definitionSizes(4, 2);
    EXPECT_FALSE(printDefinition(sheet.printer, sizes, defaultPairings(sizes), sheet.t));
    EXPECT_TRUE(printDefinition(sheet.printer, sizes, defaultPairings(sizes), sheet.t));
}

} // namespace
} // namespace korvel::knockout
