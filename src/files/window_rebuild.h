#pragma once

// The windows of a tournament rebuilt from the state a file reader has put in place, under the loading
// guard, apart from the parsing.

#include "app/context.h"
#include "files/group_file.h"

namespace korvel::files {

// The general-data window shown on the competitor list just read: the list refilled in the ticked order,
// the entry boxes emptied, the count shown.
void showReadCompetitorList(app::Context& ctx, state::TournamentId id);

// The general-data window of a tournament file: list in ranking order, ranked names, formula and FISTF
// box as stored. Nothing of the state read changes.
void rebuildGeneralData(app::Context& ctx, state::TournamentId id);

// The groups-of-3 window on group 1 (its groups-of-4 twin loaded, not shown, for a mixed composition):
// band lists, squares, match labels, scores with their standings, referee combos from the stored lists.
void rebuildGroupsOf3(app::Context& ctx, state::TournamentId id, const RefereeLists& lists);

// The knock-out pages the stored stage reached, each once the pairings it opens with are complete.
// Returns whether the final-stage page was shown.
bool rebuildKnockoutPages(app::Context& ctx, state::TournamentId id);

} // namespace korvel::files
