#pragma once

// A tournament's current file: the file its plain Save writes into without asking. Every command that
// takes a file from a dialog reads or writes it through here, so a file becomes its tournament's own only
// once it was read whole or written whole. A refusal, a damaged or missing file, one of another kind or a
// write that failed leaves the current file as it was: no later Save writes over a file the tournament
// never held, nor asks for a name it already has.

#include "state/tournament_state.h"

#include <functional>
#include <string>

namespace korvel::files {

// Writes the bytes as saveReplacing does; once all of them are in place, `path` is `t`'s current file.
bool writeOwnFile(state::TournamentState& t, const std::string& path, const std::string& bytes);

// How the read of a chosen file ended.
enum class ReadEnd { Unreadable, Refused, Taken };

// Reads the whole file and gives its bytes to `take`, which returns whether it took them in whole (it may
// put the tournament read in the place of `t`). Only then is `path` `t`'s current file; an exception out
// of `take` leaves it as it was too.
ReadEnd readOwnFile(state::TournamentState& t, const std::string& path,
                    const std::function<bool(const std::string&)>& take);

// Once the tournament `id` has been closed, its tournament file is no longer its current file: a plain
// Save of its next tournament of that kind asks for a name instead of writing over it. A list file stays.
void forgetTournamentFile(state::ProgramState& st, state::TournamentId id);

} // namespace korvel::files
