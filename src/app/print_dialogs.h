#pragma once

// What the print commands of the windows ask and tell the director: the count of blank reports, and a
// printout that did not come out.

#include "app/context.h"
#include "printing/print_outcome.h"
#include "printouts/report_count.h"

#include <optional>

namespace korvel::app {

// Asks the director; on a refusal shows it and gives none.
std::optional<int> askReportCount(Context& ctx);

// Tells the director when the printout did not come out.
void report(Context& ctx, printing::PrintOutcome outcome);

} // namespace korvel::app
