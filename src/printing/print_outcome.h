#pragma once

// How a printout ended, and the texts that tell the director when it did not come out.

#include "printing/page_writer.h"

#include <string_view>

namespace korvel::printing {

enum class PrintOutcome {
    Printed,
    PrinterFailed, // the printer is missing, refused the job or failed during it
    PageTooSmall,  // the printable height of the paper cannot hold one card, report or row
};

inline constexpr std::string_view kPrinterFailed =
    "The printer did not print the document. Nothing in the tournament was changed: check the printer and "
    "print again.";
inline constexpr std::string_view kPageTooSmall =
    "The paper of the printer is too short for this printout. Choose a larger paper and print again.";

// Ends the job; a job whose paper could not hold its first element is ended with nothing drawn.
PrintOutcome finish(PageWriter& page, bool pageTooSmall = false);

} // namespace korvel::printing
