#pragma once

// The referee report: one sheet-third for the referee of one match, three to a page. The group windows
// and the knock-out windows print the same form with two differences, given by ReportForm.

#include "printing/print_outcome.h"

#include <string>
#include <vector>

namespace korvel::printing {

// What differs between the forms.
struct ReportForm {
    double refereeY = 3000;       // "Referee", its box (100 higher) and the referee's name, below the top
    bool tiebreakBoxes = false;   // S.D./R.S. goal boxes and the "S.D." and "R.S." squares
    bool fixedTitle = false;      // title at X 800 with an empty box beside it, instead of centred
    bool separatorAlways = false; // the rule under the report also below the third report of a page
};

// The group windows' form, and the knock-out windows'.
ReportForm groupReportForm();
ReportForm groupBlankReportForm();
ReportForm knockoutReportForm();
ReportForm knockoutBlankReportForm();

// What one report says; an empty text prints nothing.
struct ReportContent {
    std::string title;
    std::string side1Name;
    std::string side2Name;
    std::string referee;
};

inline constexpr double kReportPitch = 5450;    // the band of one report; its separator closes it
inline constexpr double kReportBottom = 4800;   // the lowest mark of a report without its separator
inline constexpr double kLastReportTop = 10900; // the third place of a page

// Draws one report with its top at `top`; the separator at top + 5450 when `separator`.
void drawRefereeReport(PageWriter& page, double top, const ReportContent& content, const ReportForm& form,
                       bool separator);

// Places reports three to a page, at 0, 5450 and 10900; a report that would cross the printable height
// of the page goes to the next one, and so does the separator under it.
class ReportPager {
  public:
    ReportPager(PageWriter& page, ReportForm form) : page_(page), form_(form) {}

    // Whether the page holds one report at all.
    bool pageHoldsAReport() const { return page_.fits(kReportBottom); }
    void place(const ReportContent& content);
    // The next report begins a page; nothing happens on a page still empty.
    void breakPage();

  private:
    PageWriter& page_;
    ReportForm form_;
    double top_ = 0;
    bool pageUsed_ = false;
};

// One job of reports, three to a page.
PrintOutcome printReports(PageSurface& printer, const ReportForm& form,
                          const std::vector<ReportContent>& reports);

// "MATCH N. " with a number gets it after a blank, where a sign would stand.
std::string numbered(const std::string& text, int number);

} // namespace korvel::printing
