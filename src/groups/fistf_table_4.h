#pragma once

// The FISTF final-stage table of the groups-of-4 heats (Open, Veteran and Consolation alike).

#include "groups/fistf_table.h"

namespace korvel::groups {

// Row G of the groups-of-4 table for G = 2..32, nullptr for any other G. It is the groups-of-3 table but
// for the barrage pairings of 6, 7, 13 and 15 groups. Rows live for the whole run.
const FistfRow* fistfRowOf4(int groupCount);

// One round's matches written as the tables are printed: "5/1-6/2 O1-4/1" is place 1 of group 5 against
// place 2 of group 6, then the winner of match 1 of the 8th finals against the winner of group 4.
std::vector<PredefinedMatch> parsePairings(std::string_view text);

} // namespace korvel::groups
