/*
 * Prints the referee reports of the knock-out rounds through the shared printing::printReports and
 * ReportPager, with the filled or the blank form, and reads the letter that picks a final-stage
 * round. Filled reports take their titles from knockoutReportTitle; blank ones carry a title with
 * empty players and referee.
 */
#include "printouts/knockout_reports.h"

#include <algorithm>

namespace korvel::printouts {

printing::PrintOutcome printKnockoutReports(printing::PageSurface& printer,
                                            const std::vector<printing::ReportContent>& reports) {
    return printing::printReports(printer, printing::knockoutReportForm(), reports);
}

std::string knockoutReportTitle(int match, const std::string& suffix) {
    return printing::numbered("MATCH N. ", match) + suffix;
}

printing::PrintOutcome printFinalStageBlankReports(printing::PageSurface& printer) {
    struct Round {
        int reports;
        const char* title;
    };
    const Round rounds[] = {{8, "MATCH N.       OF 8TH FINALS"},
                            {4, "MATCH N.       OF QUARTER FINALS"},
                            {2, "MATCH N.       OF THE SEMIFINALS"}};
    printing::PageWriter page(printer, {});
    page.preamble();
    printing::ReportPager pager(page, printing::knockoutBlankReportForm());
    // When the page cannot hold even one report the job is finished at once and nothing is placed.
    if (!pager.pageHoldsAReport()) return printing::finish(page, true);
    for (const Round& round : rounds) {
        // Breaking before each round keeps the three rounds on separate pages.
        pager.breakPage();
        for (int k = 0; k < round.reports; ++k)
            pager.place({round.title, "", "", ""});
    }
    return printing::finish(page);
}

printing::PrintOutcome printBlankKnockoutReports(printing::PageSurface& printer, const std::string& title,
                                                 int count) {
    return printing::printReports(printer, printing::knockoutBlankReportForm(),
                                  std::vector<printing::ReportContent>(
                                      static_cast<std::size_t>(std::max(count, 0)), {title, "", "", ""}));
}

std::optional<FinalStageRound> roundOfLetter(const std::optional<std::string>& answer) {
    // Cancel gives no answer; "", "QQ" or "q " are refused as well, since only a single character
    // is read.
    if (!answer || answer->size() != 1) return std::nullopt;
    switch ((*answer)[0]) {
    case 'O':
    case 'o':
        return FinalStageRound::EighthFinals;
    case 'Q':
    case 'q':
        return FinalStageRound::QuarterFinals;
    case 'S':
    case 's':
        return FinalStageRound::Semifinals;
    case 'F':
    case 'f':
        return FinalStageRound::Final;
    default:
        return std::nullopt;
    }
}

} // namespace korvel::printouts
