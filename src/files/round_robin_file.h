#pragma once

// The single-group file (.uni) and the Switzerland-formula file (.svi): the list, the formula, the turn
// and match counts (and the turns paired so far), then every turn with its rest, sides, scores and
// referees.

#include "files/group_file.h"

#include <string>
#include <string_view>

namespace korvel::files {

std::string writeRoundRobinFile(const state::TournamentState& t, bool swiss);
// A copy of `base` holding the file; turns the file does not hold are emptied. Throws FileDamaged.
StagedTournament readRoundRobinFile(std::string_view bytes, bool swiss, const state::TournamentState& base);

} // namespace korvel::files
