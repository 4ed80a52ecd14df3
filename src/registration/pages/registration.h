#pragma once

#include "app/context.h"
#include "registration/pages/general_data_window.h"

#include <string>
#include <vector>

namespace korvel::registration {

// Registers frmGen and frmGenVE.
void registerRegistrationWindows(app::Context& ctx);

// The general-data window of a tournament: frmGen (Open, and the Consolation tournament, whose options
// live there) or frmGenVE.
std::string generalDataWindowName(state::TournamentId tournament);

// The first window of a formula in the Open or Veteran tournament; "" when the tournament has none.
std::string firstWindowName(state::TournamentId tournament, state::TournamentFormula formula);

// That window when it is loaded, else null. Look it up at each use: windows come and go.
GeneralDataWindow* generalDataWindow(app::Context& ctx, state::TournamentId tournament);

// The seeds option a group draw of this tournament follows: true for "To draw lots also for seeds",
// false for "Number of seed=Number of group" (also when the window is not loaded, as at its start).
bool seedsDrawn(app::Context& ctx, state::TournamentId tournament);

// The Consolation formula option of frmGen: true for "with groups of 3", false for "with direct
// elimination" (also when frmGen is not loaded).
bool consolationWithGroups(app::Context& ctx);

} // namespace korvel::registration
