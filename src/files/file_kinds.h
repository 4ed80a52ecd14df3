#pragma once

// The kinds of the list and tournament files, told by the last three characters of a path, and which
// tournament each tournament file belongs to.

#include "state/tournament_state.h"

#include <string>
#include <vector>

namespace korvel::files {

// Whether the path ends in the extension, compared exactly: a path ending in capitals matches none.
bool hasExtension(const std::string& path, const std::string& extension);

// The extensions of the tournament files of `id`; the competitor list's "ind" is none of them.
const std::vector<std::string>& tournamentFileExtensions(state::TournamentId id);

// Once the tournament `id` has been closed, its file is no longer the current file: a plain Save of the
// next tournament of that kind asks for a name instead of writing over it. Any other current file stays.
void forgetTournamentFile(state::ProgramState& st, state::TournamentId id);

} // namespace korvel::files
