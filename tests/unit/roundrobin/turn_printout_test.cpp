/*
 * Checks the turn printouts against a recording surface that keeps each job's pages with their
 * text items and lines, measured in twips. A request builder ranks players P1 upward, pairs P m
 * with P(n+1-m) in every turn, scores only turn 1 and rests player t in turn t when the field is
 * odd. It also supplies either the Swiss or the single-group standings function. hasText and
 * lowest read a page back, and comparing lowest with the page height shows whether anything was
 * drawn past the page. Referee reports, a player's list of matches and a failing printer are
 * covered too.
 */
#include "../support/recording_surface.h"
#include "roundrobin/turn_printout.h"
#include "roundrobin/turn_standings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel::roundrobin {
namespace {

using Page = forms::RecordingPrinter::Page;

bool hasText(const Page& page, const std::string& text) {
    return std::any_of(page.items.begin(), page.items.end(), [&](const auto& i) { return i.text == text; });
}

// y grows down the page, so the largest y of any item or line end is the lowest point. An empty
// page gives 0.
double lowest(const Page& page) {
    double y = 0;
    for (const auto& i : page.items)
        y = std::max(y, i.y);
    for (const auto& l : page.lines)
        y = std::max({y, l.y1, l.y2});
    return y;
}

std::vector<std::string> players(int n) {
    std::vector<std::string> names;
    for (int p = 1; p <= n; ++p)
        names.push_back("P" + std::to_string(p));
    return names;
}

TurnPagesRequest request(int n, int turns, bool swiss) {
    TurnPagesRequest r;
    r.ranked = players(n);
    for (int t = 1; t <= turns; ++t) {
        Turn turn;
        // Turn t rests ranked[t-1], so turns must not outnumber players: 7 players over 3 turns
        // rest P1, P2, P3.
        turn.resting = n % 2 == 1 ? r.ranked[static_cast<std::size_t>(t - 1)] : "";
        for (int m = 1; m <= n / 2; ++m)
            turn.matches.push_back({"P" + std::to_string(m), "P" + std::to_string(n + 1 - m),
                                    t == 1 ? "3" : "", t == 1 ? "1" : "", "Ref"});
        r.turns.push_back(turn);
    }
    r.oddField = n % 2 == 1;
    r.playedColumn = !swiss;
    // A copy of the ranked names is captured by value, so each standings lambda keeps its own list
    // after r is returned.
    const auto names = r.ranked;
    if (swiss)
        r.standings = [names](const std::vector<Turn>& t) { return swissStandings(names, t); };
    else
        r.standings = [names](const std::vector<Turn>& t) { return singleGroupStandings(names, t, false); };
    return r;
}

TEST(TurnPages, OnePagePerTurnWithMatchesRestAndTheStandingsAfterIt) {
    korvel::testing::RecordingSurface printer;
    ASSERT_EQ(printTurnPages(printer, request(7, 3, false)), printing::PrintOutcome::Printed);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const auto& pages = printer.jobs[0].pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(hasText(pages[0], "TURN N. 1"));
    EXPECT_TRUE(hasText(pages[2], "TURN N. 3"));
    // Turn 2 of an odd field rests P2, the second ranked player.
    EXPECT_TRUE(hasText(pages[1], "Rest in this turn: P2"));
    EXPECT_TRUE(hasText(pages[0], "3 - 1"));
    // Turns after the first have empty scores, printed as " - ".
    EXPECT_TRUE(hasText(pages[1], " - "));
    EXPECT_TRUE(hasText(pages[0], "G"));
    // Bottom of the last standings row: 1200 + 400 x (M + N) + 400 for the rest line.
    EXPECT_DOUBLE_EQ(lowest(pages[0]), 1200 + 400 * (3 + 7) + 400);
}

TEST(TurnPages, ShownTurnOnlyAndTheSwissColumns) {
    korvel::testing::RecordingSurface printer;
    auto r = request(8, 2, true);
    // first = 2 starts printing at turn 2, so 2 turns give one page.
    r.first = 2;
    ASSERT_EQ(printTurnPages(printer, r), printing::PrintOutcome::Printed);
    const auto& pages = printer.jobs[0].pages;
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(hasText(pages[0], "TURN N. 2"));
    // The Swiss request turns off playedColumn, so no "G" heading is printed. With 8 players there
    // is no rest line.
    EXPECT_FALSE(hasText(pages[0], "G"));
    EXPECT_FALSE(hasText(pages[0], "Rest in this turn: "));
}

TEST(TurnPages, RowsPastThePageContinueOnANewPageWithTheStandingsHeading) {
    korvel::testing::RecordingSurface printer;
    // 50 Swiss players: 1200 + 400 x 75 twips for one turn, past any page.
    ASSERT_EQ(printTurnPages(printer, request(50, 1, true)), printing::PrintOutcome::Printed);
    const auto& pages = printer.jobs[0].pages;
    // 75 rows are 25 matches plus 50 standings rows: 1200 + 30000 = 31200 twips.
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages)
        EXPECT_LE(lowest(page), printer.pageHeight);
    // The continuation page repeats the standings heading and carries the last rank as " 50", with
    // a leading space.
    EXPECT_TRUE(hasText(pages[1], "Final standings"));
    EXPECT_TRUE(hasText(pages[1], " 50"));
}

TEST(RefereeReports, ThreeToAPageWithSeparatorsUnderTheFirstTwoSlots) {
    // Each case gives ceil(matches / 3) pages: 10 matches give 4, 25 give 9.
    for (auto [matches, pageCount] : {std::pair{1, 1}, {3, 1}, {10, 4}, {25, 9}}) {
        korvel::testing::RecordingSurface printer;
        Turn turn;
        for (int m = 1; m <= matches; ++m)
            turn.matches.push_back({"A" + std::to_string(m), "B", "", "", ""});
        ASSERT_EQ(printRefereeReports(printer, turn, "1"), printing::PrintOutcome::Printed);
        const auto& pages = printer.jobs[0].pages;
        ASSERT_EQ(static_cast<int>(pages.size()), pageCount) << matches;
        EXPECT_TRUE(hasText(pages[0], "MATCH N. 1 OF THE TURN N.1"));
        for (const auto& page : pages)
            EXPECT_LE(lowest(page), printer.pageHeight);
        // A separator is a full-width line from x 0 to 11400. The first page has one under each of
        // its first two filled slots, so 1 match gives 1 and more give 2.
        const auto separators = std::count_if(pages[0].lines.begin(), pages[0].lines.end(),
                                              [](const auto& l) { return l.x1 == 0 && l.x2 == 11400; });
        EXPECT_EQ(separators, std::min(matches, 2));
    }
}

TEST(RefereeReports, AShorterPageTakesFewerReports) {
    korvel::testing::RecordingSurface printer;
    // On a page 14000 twips high, four reports still take 2 pages and stay inside it.
    printer.pageHeight = 14000;
    Turn turn;
    turn.matches.assign(4, TurnMatch{"A", "B", "", "", "R"});
    ASSERT_EQ(printRefereeReports(printer, turn, " 2"), printing::PrintOutcome::Printed);
    ASSERT_EQ(printer.jobs[0].pages.size(), 2u);
    for (const auto& page : printer.jobs[0].pages)
        EXPECT_LE(lowest(page), printer.pageHeight);
}

TEST(PlayerMatches, OneLineEvery500TwipsEmptyTurnsLeftBlank) {
    korvel::testing::RecordingSurface printer;
    ASSERT_EQ(printPlayerMatches(printer, "P1", {"Turn n. 1: P1-P2", "", "Turn n. 3: rest"}),
              printing::PrintOutcome::Printed);
    const auto& page = printer.jobs[0].pages[0];
    EXPECT_TRUE(hasText(page, "The matches of P1"));
    const auto rest = std::find_if(page.items.begin(), page.items.end(),
                                   [](const auto& i) { return i.text == "Turn n. 3: rest"; });
    ASSERT_NE(rest, page.items.end());
    // Entries are 500 twips apart and the empty second entry keeps its slot, so the third lands at
    // 2500 (the first at 1500).
    EXPECT_DOUBLE_EQ(rest->y, 2500);
    EXPECT_DOUBLE_EQ(rest->x, 2000);
}

TEST(TurnPrintouts, AFailingPrinterIsReported) {
    korvel::testing::RecordingSurface printer;
    // The failed job makes printTurnPages return PrinterFailed instead of Printed.
    printer.failNextJob = true;
    EXPECT_EQ(printTurnPages(printer, request(4, 1, false)), printing::PrintOutcome::PrinterFailed);
}

} // namespace
} // namespace korvel::roundrobin
