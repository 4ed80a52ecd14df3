#include "printouts/print_outcome.h"

namespace korvel::printouts {

PrintOutcome finish(printing::PageWriter& page, bool pageTooSmall) {
    const bool sent = page.endDoc();
    if (!sent) return PrintOutcome::PrinterFailed;
    return pageTooSmall ? PrintOutcome::PageTooSmall : PrintOutcome::Printed;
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
