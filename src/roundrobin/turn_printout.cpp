/*
 * Draws a round-robin printout on a PageWriter. Each turn gets a title, one ruled row per match,
 * an optional rest line and the standings counted over the turns up to that one. Two simpler
 * printouts are also here: one referee report per match, and the list of one player's matches.
 * Every row helper reads the writer's current y, draws relative to it and then moves y on by one
 * row, so the helpers must run in page order. breakBefore is the shared page-break check, and when
 * it fires inside the standings the heading is drawn again on the new page.
 */
#include "roundrobin/turn_printout.h"

#include "printing/page_writer.h"
#include "printing/referee_report.h"

#include <algorithm>
#include <array>

namespace korvel::roundrobin {

namespace {

using printing::PageWriter;

// Height of every table row; each row helper moves y on by exactly this much.
constexpr double kRow = 400;
// Offset from a row's top to where its text is placed.
constexpr double kTextDrop = 50;
constexpr double kContinuedTop = 200; // first row of a page a turn runs on to
constexpr double kTableRight = 10500;
// Match row verticals: number cell 400-700, side 1 700-3500, side 2 3500-6300, score 6300-7000;
// the referee cell after 7000 is closed by the request's matchLastRule.
constexpr std::array<double, 5> kMatchColumns{400, 700, 3500, 6300, 7000}; // then the request's last rule
// Standings verticals from 1000 to kTableRight; the points and statistics texts are centred inside
// these cells.
constexpr std::array<double, 10> kStandingsColumns{1000, 6000, 6500, 7000, 7500,
                                                   8000, 8500, 9000, 9750, 10500};

struct Column {
    const char* head;
    double centre;
    bool bold;
};

// Starts a new page when a row of this height would pass the bottom; true when it did.
bool breakBefore(PageWriter& page, double height) {
    // Example: y at 10400 with a 400 row on a page 10700 high reaches 10800, past the bottom, so
    // the row moves to kContinuedTop of a new page. A row ending exactly at the bottom still fits.
    if (page.y() + height <= page.pageHeight()) return false;
    page.newPage();
    page.setY(kContinuedTop);
    return true;
}

// Draws one row-high rule at each of the count x positions, starting at y.
void verticals(PageWriter& page, const double* xs, std::size_t count, double y) {
    for (std::size_t i = 0; i < count; ++i)
        page.line(xs[i], y, xs[i], y + kRow);
}

void matchRow(PageWriter& page, int number, const TurnMatch& m, double lastRule) {
    // A break here repeats no heading. The row draws only its bottom rule; its top comes from the
    // previous row or from the rule under the page title.
    breakBefore(page, kRow);
    const double y = page.y();
    page.line(400, y + kRow, 11000, y + kRow);
    verticals(page, kMatchColumns.data(), kMatchColumns.size(), y);
    page.line(lastRule, y, lastRule, y + kRow);
    page.setFont(12, true);
    // signedNumber puts a blank before a non-negative number; the number is bold and the rest of
    // the row regular.
    page.centredAt(550, y + kTextDrop, signedNumber(number));
    page.setFont(12, false);
    page.text(750, y + kTextDrop, m.side1);
    page.text(3550, y + kTextDrop, m.side2);
    // Scores as typed: "3" and "1" give "3 - 1", two empty scores give " - ".
    page.centredAt(6650, y + kTextDrop, m.score1 + " - " + m.score2);
    page.text(8050, y + kTextDrop, m.referee);
    page.setY(y + kRow);
}

// The heading draws its own top rule, because a fresh page, or the rest line above it, leaves
// none.
void standingsHeading(PageWriter& page, bool playedColumn) {
    breakBefore(page, kRow);
    const double y = page.y();
    verticals(page, kStandingsColumns.data(), kStandingsColumns.size(), y);
    page.line(1000, y, kTableRight, y);
    page.line(1000, y + kRow, kTableRight, y + kRow);
    page.setFont(14, true);
    page.centredAt(3700, y + kTextDrop, "Final standings");
    page.setFont(12, true);
    page.centredAt(6250, y + kTextDrop, "P");
    page.setFont(12, false);
    // When playedColumn is false the G cell is still ruled but left blank.
    if (playedColumn) page.centredAt(7250, y + kTextDrop, "G");
    for (const Column& c : {Column{"W", 7750, false}, Column{"D", 8250, false}, Column{"L", 8750, false},
                            Column{"S", 9350, false}, Column{"F", 10100, false}})
        page.centredAt(c.centre, y + kTextDrop, c.head);
    page.setY(y + kRow);
}

void standingsRow(PageWriter& page, int place, const std::string& name, const groups::SlotStatistics& s,
                  bool playedColumn) {
    // After a break the heading is repeated first; its own breakBefore does not fire again because
    // y was just reset to kContinuedTop.
    if (breakBefore(page, kRow)) standingsHeading(page, playedColumn);
    const double y = page.y();
    // Extra rule parting the place number (1000-1200) from the name cell.
    page.line(1200, y, 1200, y + kRow);
    verticals(page, kStandingsColumns.data(), kStandingsColumns.size(), y);
    page.line(1000, y + kRow, kTableRight, y + kRow);
    page.setFont(12, true);
    page.centredAt(1100, y + kTextDrop, signedNumber(place));
    page.setFont(12, false);
    page.text(1250, y + kTextDrop, name);
    // Points in the 6000-6500 cell, matches played in 7000-7500 when shown.
    page.centredAt(6250, y + kTextDrop, std::to_string(s.points));
    if (playedColumn) page.centredAt(7250, y + kTextDrop, std::to_string(s.matchesPlayed));
    page.centredAt(7750, y + kTextDrop, std::to_string(s.wins));
    page.centredAt(8250, y + kTextDrop, std::to_string(s.draws));
    page.centredAt(8750, y + kTextDrop, std::to_string(s.losses));
    page.centredAt(9350, y + kTextDrop, std::to_string(s.goalsFor));
    page.centredAt(10100, y + kTextDrop, std::to_string(s.goalsAgainst));
    page.setY(y + kRow);
}

void turnPage(PageWriter& page, const TurnPagesRequest& r, int t) {
    // Turns are numbered from 1, so turn t is element t-1; drawTurnPages keeps t within
    // 1..turns.size().
    const Turn& turn = r.turns[static_cast<std::size_t>(t - 1)];
    page.setFont(18, true);
    page.centred(200, "TURN N." + signedNumber(t));
    page.setFont(12, false);
    page.centredAt(r.refereeHeadCentre, 550, "Referee");
    page.line(500, 800, 11000, 800);
    // Match rows start right under the rule at 800.
    page.setY(800);
    for (std::size_t m = 0; m < turn.matches.size(); ++m)
        matchRow(page, static_cast<int>(m) + 1, turn.matches[m], r.matchLastRule);
    if (r.oddField) {
        breakBefore(page, kRow);
        page.setFont(12, false);
        page.text(2000, page.y() + kTextDrop, "Rest in this turn: " + turn.resting);
        page.setY(page.y() + kRow);
    }
    // Only turns 1..t go to the standings function, so each page shows the standings as they stood
    // after its own turn: for t = 3 the first three turns count.
    const std::vector<Turn> counted(r.turns.begin(), r.turns.begin() + t);
    const groups::Standings standings = r.standings(counted);
    standingsHeading(page, r.playedColumn);
    for (int place = 1; place <= static_cast<int>(standings.order.size()); ++place) {
        // slotAt maps a place to a player number, which indexes ranked from 1.
        const int player = standings.slotAt(place);
        standingsRow(page, place, r.ranked[static_cast<std::size_t>(player - 1)],
                     standings.statisticsOf(player), r.playedColumn);
    }
}

} // namespace

void drawTurnPages(PageWriter& page, const TurnPagesRequest& request) {
    const int last = static_cast<int>(request.turns.size());
    // Pages start at first, raised to 1 when lower; a first past the last turn draws nothing.
    for (int t = std::max(request.first, 1); t <= last; ++t) {
        // A new page comes before every turn but the first, so the caller's current page takes the
        // first turn and none is opened after the last.
        if (t > std::max(request.first, 1)) page.newPage();
        turnPage(page, request, t);
    }
}

printing::PrintOutcome printTurnPages(printing::PageSurface& printer, const TurnPagesRequest& request) {
    // Opens the job, writes the preamble, draws, then finish sends it.
    PageWriter page(printer, {});
    page.preamble();
    drawTurnPages(page, request);
    return printing::finish(page);
}

printing::PrintOutcome printRefereeReports(printing::PageSurface& printer, const Turn& turn,
                                           const std::string& turnCaption) {
    std::vector<printing::ReportContent> reports;
    for (std::size_t k = 0; k < turn.matches.size(); ++k) {
        const TurnMatch& m = turn.matches[k];
        reports.push_back(
            {"MATCH N." + signedNumber(static_cast<long>(k) + 1) + " OF THE TURN N." + turnCaption, m.side1,
             m.side2, m.referee});
    }
    return printing::printReports(printer, printing::groupBlankReportForm(), reports);
}

printing::PrintOutcome printPlayerMatches(printing::PageSurface& printer, const std::string& player,
                                          const std::vector<std::string>& lines) {
    PageWriter page(printer, {});
    page.preamble();
    page.setFont(12, true);
    page.centred(1000, "The matches of " + player);
    // Line spacing: lines start one step below the title at 1000, so the first sits at 1500.
    constexpr double step = 500;
    double y = 1000;
    for (const std::string& line : lines) {
        // y moves on before the empty check, so an empty line prints nothing but still leaves its
        // gap.
        y += step;
        if (line.empty()) continue;
        // A line whose next step would pass the bottom goes to a new page, where lines restart at
        // 1000 and the title is not repeated.
        if (y + step > page.pageHeight()) {
            page.newPage();
            y = 1000;
        }
        page.text(2000, y, line);
    }
    return printing::finish(page);
}

} // namespace korvel::roundrobin
