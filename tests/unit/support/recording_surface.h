#pragma once

// The headless recording printer as the page surface the printouts draw on, for tests that call a
// printout directly and read its recorded jobs.

#include "app/printer_surface.h"
#include "forms/printer.h"

namespace korvel::testing {

struct RecordingSurface : forms::RecordingPrinter, app::PrinterSurface {
    RecordingSurface() : app::PrinterSurface(static_cast<forms::RecordingPrinter&>(*this)) {}

    // A test reads the printer's own measures.
    using forms::RecordingPrinter::endDoc;
    using forms::RecordingPrinter::line;
    using forms::RecordingPrinter::newPage;
    using forms::RecordingPrinter::scaleHeight;
    using forms::RecordingPrinter::scaleWidth;
    using forms::RecordingPrinter::textHeight;
    using forms::RecordingPrinter::textWidth;
};

} // namespace korvel::testing
