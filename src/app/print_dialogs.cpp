#include "app/print_dialogs.h"

namespace korvel::printouts {

std::optional<int> askReportCount(app::Context& ctx) {
    const auto answer = ctx.forms.input().ask(std::string(kReportCountPrompt), std::string(kReportCountTitle),
                                              std::string(kReportCountDefault), app::kInputBoxPlace);
    const ReportCount read = readReportCount(answer);
    if (!read.refusal.empty()) {
        ctx.attention(read.refusal);
        return std::nullopt;
    }
    return read.count;
}

void report(app::Context& ctx, printing::PrintOutcome outcome) {
    switch (outcome) {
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

} // namespace korvel::printouts
