#include "printing/print_outcome.h"

namespace korvel::printouts {

PrintOutcome finish(printing::PageWriter& page, bool pageTooSmall) {
    const bool sent = page.endDoc();
    if (!sent) return PrintOutcome::PrinterFailed;
    return pageTooSmall ? PrintOutcome::PageTooSmall : PrintOutcome::Printed;
}

} // namespace korvel::printouts
