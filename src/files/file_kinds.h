#pragma once

// The kinds of the list and tournament files, told by the last three characters of a path, which
// tournament each tournament file belongs to, and the name a save dialog writes.

#include "state/tournament_state.h"

#include <string>
#include <vector>

namespace korvel::files {

// Whether the path ends in the extension, compared exactly: a path ending in capitals matches none.
bool hasExtension(const std::string& path, const std::string& extension);

// The extensions of the tournament files of `id`; the competitor list's "ind" is none of them.
const std::vector<std::string>& tournamentFileExtensions(state::TournamentId id);

// The path written for a name chosen in a save dialog, the extension being the one its filter entry
// names: one ending in "." and the extension is kept as typed, every other gets it added ("Cup 14.06" ->
// "Cup 14.06.tre", "X.TRE" -> "X.TRE.tre"), since File Open knows a file only by its lower-case
// extension. The one naming rule of every save dialog, on the desktop and in the scripted runs alike. An
// empty extension keeps every name: a save of a file never opened again gives none.
std::string withExtension(const std::string& path, const std::string& extension);

} // namespace korvel::files
