#pragma once

// The windows of a tournament rebuilt from the state a file reader has put in place, under the loading
// guard, apart from the parsing.

#include "app/context.h"
#include "files/group_file.h"
#include "files/rebuilt_final_stage.h"

namespace korvel::files {

// The general-data window shown on the competitor list just read: the list refilled in the ticked order,
// the entry boxes emptied, the count shown.
void showReadCompetitorList(app::Context& ctx, state::TournamentId id);

// The general-data window of a tournament file: list in ranking order, ranked names, formula and FISTF
// box as stored. Nothing of the state read changes.
void rebuildGeneralData(app::Context& ctx, state::TournamentId id);

// The group window of the formula read (its twin of the other size loaded, not shown, for a mixed
// composition), on group 1 or on the first group of 4: band lists, squares, match labels, scores with
// their standings, referee combos from the stored lists.
void rebuildGroupStage(app::Context& ctx, state::TournamentId id, const StoredRefereeLists& lists);
// The group the group window of a tournament just read shows and counts: the first group of 4 of a
// groups-of-4 heat, after the groups of 3 of a mixed composition, group 1 of the other heats; 0 for a
// tournament whose first stage has no groups.
int groupShownOnReading(const state::TournamentState& t);

// The pages of the rounds before its final stage that the tournament has.
EarlyRoundPages earlyRoundPagesOf(state::TournamentId id);
// The knock-out pages the stored stage reached, as far as the reading's rule shows them again.
void rebuildKnockoutPages(app::Context& ctx, state::TournamentId id);

// The direct-elimination page with the referee list its file stored, then the 16th-finals and final-stage
// pages as far as the rounds before them are complete.
void rebuildDirectElimination(app::Context& ctx, state::TournamentId id, const StoredRefereeLists& lists);
// The single-group or Switzerland-formula turn window on turn 1.
void rebuildRoundRobin(app::Context& ctx, state::TournamentId id);
// Every window of a tournament just read, by its formula: the general-data window (Open, Veteran), the
// first stage, the pages its rounds reached.
void rebuildTournament(app::Context& ctx, state::TournamentId id, const StoredRefereeLists& lists);

// The Window menu of a tournament read back: its own entry ticked, every other one unticked.
void tickOnlyEntryOf(app::Context& ctx, state::TournamentId id);

} // namespace korvel::files
