#include "printouts/knockout_reports.h"

#include <algorithm>

namespace korvel::printouts {

PrintOutcome printKnockoutReports(printing::PageSurface& printer, const std::vector<ReportContent>& reports) {
    return printReports(printer, knockoutReportForm(), reports);
}

std::string knockoutReportTitle(int match, const std::string& suffix) {
    return numbered("MATCH N. ", match) + suffix;
}

PrintOutcome printFinalStageBlankReports(printing::PageSurface& printer) {
    struct Round {
        int reports;
        const char* title;
    };
    const Round rounds[] = {{8, "MATCH N.       OF 8TH FINALS"},
                            {4, "MATCH N.       OF QUARTER FINALS"},
                            {2, "MATCH N.       OF THE SEMIFINALS"}};
    printing::PageWriter page(printer, {});
    page.preamble();
    ReportPager pager(page, knockoutBlankReportForm());
    if (!pager.pageHoldsAReport()) return finish(page, true);
    for (const Round& round : rounds) {
        pager.breakPage();
        for (int k = 0; k < round.reports; ++k)
            pager.place({round.title, "", "", ""});
    }
    return finish(page);
}

PrintOutcome printBlankKnockoutReports(printing::PageSurface& printer, const std::string& title, int count) {
    return printReports(
        printer, knockoutBlankReportForm(),
        std::vector<ReportContent>(static_cast<std::size_t>(std::max(count, 0)), {title, "", "", ""}));
}

std::optional<FinalStageRound> roundOfLetter(const std::optional<std::string>& answer) {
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
