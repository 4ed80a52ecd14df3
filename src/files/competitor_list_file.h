#pragma once

// The competitor-list file (.ind): the count, then one record of name, club and ranking per competitor in
// insertion order. The Open and the Veteran tournaments share the layout.

#include "files/field_codec.h"
#include "state/tournament_state.h"

#include <string>
#include <string_view>

namespace korvel::files {

// Writes the competitor-list block (the head of every Open and Veteran tournament file too).
void writeCompetitorBlock(RecordWriter& out, const state::TournamentState& t);
// Reads that block into t, entries above the count emptied. Throws FileDamaged.
void readCompetitorBlock(RecordReader& in, state::TournamentState& t);

std::string writeCompetitorListFile(const state::TournamentState& t);
// A copy of `base` with the file's list; throws FileDamaged, leaving `base` untouched.
state::TournamentState readCompetitorListFile(std::string_view bytes, const state::TournamentState& base);

} // namespace korvel::files
