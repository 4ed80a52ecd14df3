#pragma once

// What a game-turn plan takes from its tournament: the groups, the encounter and the referee of a
// match, and the referees a schedule gives.

#include "state/tournament_state.h"
#include "turns/schedules.h"
#include "turns/turn_file.h"
#include "turns/turn_plan.h"

#include <string>
#include <vector>

namespace korvel::turns {

HeatShape heatShapeOf(const state::TournamentState& t);
HeatBounds heatBoundsOf(const state::TournamentState& t);

// "side 1-side 2" of match m of group g; an empty side leaves its part empty.
std::string encounterOf(const state::TournamentState& t, int group, int match);
// The names on both sides of that match.
std::pair<std::string, std::string> sidesOf(const state::TournamentState& t, int group, int match);
// The referee table's entry for match m of group g; "" when none was chosen.
std::string refereeOf(const state::TournamentState& t, int group, int match);
void setReferee(state::TournamentState& t, int group, int match, const std::string& name);

// Each match of the schedule that assigns a referee gets the name of the player it names (or none).
void writeScheduleReferees(state::TournamentState& t, const std::vector<LogicalTurn>& turns);

// The plan of these game turns on `fields` fields: every other cell empty; each placed match with its
// encounter and the referee table's entry as they stand.
void fillPlan(TurnPlan& plan, const std::vector<LogicalTurn>& gameTurns, int fields,
              const state::TournamentState& t);

// The automatic scheduling of a heat on `fields` fields, or the reason it is refused (no schedule fits
// the heat, or it needs more game turns than a plan holds); nothing is written either way.
struct AutomaticPlan {
    std::vector<LogicalTurn> logicalTurns;
    std::vector<LogicalTurn> gameTurns;
    std::string refusal; // shown with the title "ATTENTION"; empty when the plan can be made
};
AutomaticPlan planAutomatically(ScheduleFamily family, const state::TournamentState& t, int fields);

} // namespace korvel::turns
