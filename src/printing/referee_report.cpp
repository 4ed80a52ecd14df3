/*
 * Draws referee reports and stacks them down the pages of one job. The form factories give each
 * window's differences, drawRefereeReport draws one report at a given top, and ReportPager keeps
 * the running top and whether the current page holds anything, which decide page breaks and
 * separators. printReports runs a whole job: preamble, a check that one report fits, each report
 * placed in order, then finish.
 */
#include "printing/referee_report.h"

namespace korvel::printing {

ReportForm groupReportForm() {
    // Referee line at 3000, no tiebreak boxes, a centred title and no rule under a page's third
    // report.
    return {3000, false, false, false};
}

ReportForm groupBlankReportForm() {
    return {3000, false, true, false};
}

ReportForm knockoutReportForm() {
    // The referee line drops to 3400 so its box, 3300 to 3900, clears the tiebreak boxes that end
    // at 3200.
    return {3400, true, false, true};
}

ReportForm knockoutBlankReportForm() {
    return {3400, true, false, false};
}

std::string numbered(const std::string& text, int number) {
    // For example ("GROUP N.", 7) gives "GROUP N. 7".
    return text + " " + std::to_string(number);
}

void drawRefereeReport(PageWriter& page, double top, const ReportContent& content, const ReportForm& form,
                       bool separator) {
    page.setFont(18, true);
    page.text(4000, top + 400, "FIELD N.");
    page.box(6000, top + 300, 7000, top + 800);
    page.setFont(12, true);
    if (form.fixedTitle) {
        page.text(800, top + 1000, content.title);
        page.box(8500, top + 900, 9500, top + 1300);
    } else {
        page.centred(top + 1000, content.title);
    }
    page.setFont(14, true);
    page.text(800, top + 1700, "Player 1");
    page.text(6000, top + 1700, "Player 2");
    page.box(800, top + 2000, 4200, top + 2600);
    page.box(4500, top + 2000, 5200, top + 2600);
    page.box(6000, top + 2000, 9400, top + 2600);
    page.box(9700, top + 2000, 10400, top + 2600);
    if (form.tiebreakBoxes) {
        page.box(4500, top + 2650, 5200, top + 3200);
        page.box(9700, top + 2650, 10400, top + 3200);
        page.setFont(14, false);
        page.box(6000, top + 2750, 6300, top + 3000);
        page.text(6350, top + 2750, "S.D.");
        page.box(7500, top + 2750, 7800, top + 3000);
        page.text(7850, top + 2750, "R.S.");
    }
    page.setFont(14, true);
    page.text(4000, top + form.refereeY, "Referee");
    page.box(5000, top + form.refereeY - 100, 8000, top + form.refereeY + 500);
    page.setFont(12, false);
    page.text(800, top + 4100, "Notes");
    page.line(1500, top + 4300, 10000, top + 4300);
    page.line(800, top + 4800, 10000, top + 4800);
    if (separator) page.line(0, top + kReportPitch, 11400, top + kReportPitch);
    // Names last, over their empty boxes.
    page.setFont(12, true);
    if (!content.side1Name.empty()) page.text(900, top + 2100, content.side1Name);
    if (!content.side2Name.empty()) page.text(6100, top + 2100, content.side2Name);
    if (!content.referee.empty()) page.text(5100, top + form.refereeY, content.referee);
}

void ReportPager::place(const ReportContent& content) {
    // A page still empty always takes the report, so one too tall is drawn rather than breaking
    // again; after three reports top_ is 16350, past 10900, and the fourth starts a page.
    if (pageUsed_ && (top_ > kLastReportTop || !page_.fits(top_ + kReportBottom))) {
        page_.newPage();
        top_ = 0;
    }
    // The rule goes under the reports at 0 and 5450, under the one at 10900 only with
    // separatorAlways, and only where its height still fits.
    const bool separator =
        (form_.separatorAlways || top_ < kLastReportTop) && page_.fits(top_ + kReportPitch);
    drawRefereeReport(page_, top_, content, form_, separator);
    top_ += kReportPitch;
    pageUsed_ = true;
}

PrintOutcome printReports(PageSurface& printer, const ReportForm& form,
                          const std::vector<ReportContent>& reports) {
    PageWriter page(printer, {});
    page.preamble();
    ReportPager pager(page, form);
    // Checked before anything is drawn; an empty list skips the check.
    if (!reports.empty() && !pager.pageHoldsAReport()) return finish(page, true);
    for (const ReportContent& report : reports)
        pager.place(report);
    return finish(page);
}

void ReportPager::breakPage() {
    // Clearing pageUsed_ makes a second call before any place do nothing, so two breaks in a row
    // never leave a blank page.
    if (!pageUsed_) return;
    page_.newPage();
    top_ = 0;
    pageUsed_ = false;
}

} // namespace korvel::printing
