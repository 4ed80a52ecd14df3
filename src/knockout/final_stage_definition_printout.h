#pragma once

// "Print definition of Final Stage": the pairing sheet of the final stage, one table a round from the
// 32nd finals to the final, with the results and referees entered so far.

#include "knockout/final_stage_definition.h"
#include "printing/page_surface.h"
#include "state/tournament_state.h"

namespace korvel::knockout {

// Prints the rows as the window shows them (nothing is written into the definition tables), with the
// regulation scores and referees of the tournament's rounds. False when the printer failed.
bool printDefinition(printing::PageSurface& printer, const DefinitionSizes& sizes,
                     const DefinitionRounds& rows, const state::TournamentState& t);

} // namespace korvel::knockout
