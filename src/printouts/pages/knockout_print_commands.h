#pragma once

// The print buttons of the knock-out windows (Command7, Command8 and Command9 of the final-stage page and
// of the early pages): each reads the state as it stands at the click and prints on the program's printer.

#include "app/context.h"
#include "printouts/knockout_printouts.h"

#include <string>

namespace korvel::printouts {

// Command7 of a final-stage page: its rounds with the marks as its boxes show them.
void printFinalStageListOf(app::Context& ctx, state::TournamentId tournament, const BracketMarks& marks);
// Command8 of a final-stage page.
void printFinalStageBlankReportsOf(app::Context& ctx);
// Command9 of a final-stage page: asks for the round's letter.
void printFinalStageReportsOf(app::Context& ctx, state::TournamentId tournament,
                              const std::string& quarterFinalSuffix, const std::string& finalTitle);

// Command7, Command8 and Command9 of an early page.
void printEarlyRoundListOf(app::Context& ctx, state::TournamentId tournament, EarlyRound round,
                           const EarlyRoundTexts& texts);
void printEarlyRoundBlankReportsOf(app::Context& ctx, const EarlyRoundTexts& texts);
void printEarlyRoundReportsOf(app::Context& ctx, state::TournamentId tournament, EarlyRound round,
                              const EarlyRoundTexts& texts);

} // namespace korvel::printouts
