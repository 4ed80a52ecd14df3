#pragma once

#include "forms/printer.h"
#include "registration/competitor_list.h"

#include <vector>

namespace korvel::registration {

// Prints a competitor list in an order: a centred title naming the order, the column heads and one row
// per competitor (ranking as typed, name, club), paged by the running position. Each row shows its own
// entry. False when the printer reports a failure.
bool printCompetitorList(forms::Printer& printer, const std::vector<Competitor>& list, ListOrder order);

} // namespace korvel::registration
