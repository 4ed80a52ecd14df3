/*
 * Two helpers the windows' print commands share. One asks the director for the count of blank
 * reports through an input box and turns a refused answer into an ATTENTION message; the other
 * turns a print outcome into a message, or none.
 */
#include "app/print_dialogs.h"

namespace korvel::app {

std::optional<int> askReportCount(Context& ctx) {
    const auto answer = ctx.forms.input().ask(std::string(printouts::kReportCountPrompt),
                                              std::string(printouts::kReportCountTitle),
                                              std::string(printouts::kReportCountDefault), kInputBoxPlace);
    const printouts::ReportCount read = printouts::readReportCount(answer);
    if (!read.refusal.empty()) {
        ctx.attention(read.refusal);
        return std::nullopt;
    }
    return read.count;
}

void report(Context& ctx, printing::PrintOutcome outcome) {
    switch (outcome) {
    // Printed needs no message, while PageTooSmall is shown whatever the printer reports.
    case printing::PrintOutcome::Printed:
        return;
    case printing::PrintOutcome::PrinterFailed:
        // A printer that explains its own failures (a cancelled dialog, a refused job) is not echoed.
        if (!ctx.forms.printer().reportsFailures()) ctx.attention(std::string(printing::kPrinterFailed));
        return;
    case printing::PrintOutcome::PageTooSmall:
        ctx.attention(std::string(printing::kPageTooSmall));
        return;
    }
}

} // namespace korvel::app
