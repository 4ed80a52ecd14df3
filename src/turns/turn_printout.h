#pragma once

// The game-turn printout: one page for each game turn (more when its fields do not fit one sheet), a
// ruled row for each playing-field with the group, the encounter, the referee and the field number.

#include "printing/page_surface.h"
#include "state/tournament_state.h"
#include "turns/turn_plan.h"

#include <string>
#include <vector>

namespace korvel::turns {

struct PrintedRow {
    int group = 0;         // 0: no match on the field
    std::string encounter; // "" for no match
    std::string referee;
};
// Field f of a printed game turn is [f - 1].
using PrintedTurn = std::vector<PrintedRow>;

// The rows of game turns 1..T, fields 1..F: encounters and referees as the tournament holds them now.
std::vector<PrintedTurn> printedTurns(const TurnPlan& plan, const state::TournamentState& t);

// "GAME TURN N." or "TURN OF GAME N." is the title; false when the printer did not print.
bool printGameTurns(printing::PageSurface& printer, const std::string& title,
                    const std::vector<PrintedTurn>& turns);

} // namespace korvel::turns
