#pragma once

// The Consolation tournament file (.con), one kind for its three formulas: the count and the ranked
// names, the formula, then the sections of a group file or of a direct-elimination file.

#include "files/elimination_file.h"
#include "files/group_file.h"

namespace korvel::files {

// `lists` are the referee combos of the first-stage window: three for groups of 3 (written twice), six
// for groups of 4; `page` the lists of the direct-elimination page.
std::string writeConsolationFile(const state::TournamentState& t, const StoredRefereeLists& lists,
                                 const EliminationPageLists& page = {});
// A copy of `base` holding the file; throws FileDamaged, leaving `base` untouched.
StagedTournament readConsolationFile(std::string_view bytes, const state::TournamentState& base);

} // namespace korvel::files
