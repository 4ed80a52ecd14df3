#pragma once

// The knock-out rules work on plain brackets and group tables; these read them from one tournament's
// state and write the results back.

#include <vector>

#include "knockout/knockout_types.h"
#include "state/tournament_state.h"

namespace korvel::knockout {

// The state's arrays of a level's matches; nullptr for the final, which has single values.
state::KnockoutRound* roundCells(state::TournamentState& t, Level level);
const state::KnockoutRound* roundCells(const state::TournamentState& t, Level level);
// The stored match count of a level; nullptr for the final.
int* matchCountCell(state::TournamentState& t, Level level);

// How the knock-out pairings are fixed. The FISTF guidelines fix them only where a row of their table
// wrote the pairing cells: a heat composed plainly for want of a row leaves the cells blank, and its
// final stage is paired on its pages like a free one while the guidelines stay chosen.
state::FinalStageDefinition pairingDefinition(const state::TournamentState& t);

// Every round's matches (as far as the state's arrays reach), counts, pairing cells, finalists and mode
// (by pairingDefinition).
Bracket readBracket(const state::TournamentState& t);
// Writes the match records of every round back; cells whose text is unchanged keep their stored form.
void writeMatches(state::TournamentState& t, const Bracket& bracket);

// Groups 1..groupCount (bounded by the state's arrays): slots and places 1..5.
GroupTable readGroupTable(const state::TournamentState& t);

// The direct-elimination first stage, matches 1..firstStageMatchCount: the sides from the first-stage
// names, the results from the 32nd-final record that keeps them.
std::vector<Match> readFirstStage(const state::TournamentState& t);
// Every first-stage match the arrays hold (32, the Consolation 16), whatever the stored count.
std::vector<Match> readFirstStageArrays(const state::TournamentState& t);
// Writes the first-stage matches back: the sides into the first-stage names, the rest into the 32nd-final
// record; entries past the arrays are left out.
void writeFirstStage(state::TournamentState& t, const std::vector<Match>& matches);

// A text array as a list: entries 1..count, bounded by the array.
std::vector<std::string> cellTexts(const state::Cells& cells, int count);
// Writes the names into entries 1.. and empties the rest of the array.
void storeCellTexts(state::Cells& cells, const std::vector<std::string>& names);

// A new direct elimination: the first-stage names, byes and qualified, and the names, results and
// referees of every knock-out round are emptied; round sizes and pairing cells stay.
void clearKnockoutData(state::TournamentState& t);

// Leaving the final-stage page with annulment: the 8th finals lose their results and referees but keep
// their pairings; the quarter-finals, the semifinals and the final are emptied.
void annulFinalStage(Bracket& bracket);

} // namespace korvel::knockout
