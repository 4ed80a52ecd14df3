/*
 * Ends the job before anything else, so a printer failure outranks a too-small page in the
 * outcome.
 */
#include "printing/print_outcome.h"

namespace korvel::printing {

PrintOutcome finish(PageWriter& page, bool pageTooSmall) {
    const bool sent = page.endDoc();
    if (!sent) return PrintOutcome::PrinterFailed;
    return pageTooSmall ? PrintOutcome::PageTooSmall : PrintOutcome::Printed;
}

} // namespace korvel::printing
