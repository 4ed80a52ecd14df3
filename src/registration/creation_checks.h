#pragma once

#include "state/codes.h"

#include <string>

namespace korvel::registration {

// A press of a creation button, as the player-count checks see it.
struct CreationRequest {
    state::TournamentFormula formula = state::TournamentFormula::GroupsOf3; // the selected option
    bool fistf = false;  // FISTF mode: the tournament's finalStageDefinition is FistfGuidelines
    int players = 0;     // N
    bool manual = false; // "Manual creation of groups" (Open only)
};

// The message of the first failed player-count check, or "" when the first stage can be created.
std::string openCreationRefusal(const CreationRequest& request);
std::string veteranCreationRefusal(const CreationRequest& request);
std::string creationRefusal(state::TournamentId tournament, const CreationRequest& request);

} // namespace korvel::registration
