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

void report(app::Context& ctx, PrintOutcome outcome) {
    switch (outcome) {
    case PrintOutcome::Printed:
        return;
    case PrintOutcome::PrinterFailed:
        // A printer that explains its own failures (a cancelled dialog, a refused job) is not echoed.
        if (!ctx.forms.printer().reportsFailures()) ctx.attention(std::string(kPrinterFailed));
        return;
    case PrintOutcome::PageTooSmall:
        ctx.attention(std::string(kPageTooSmall));
        return;
    }
}

} // namespace korvel::printouts
