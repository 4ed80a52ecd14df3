/*
 * Connects the game-turn plan to the tournament's tables: it derives the heat's shape and bounds,
 * looks up and sets the encounter and referee of a match by group and match number, and turns a
 * schedule into plan cells. planAutomatically only reads the tournament, so the caller can still
 * refuse; writeScheduleReferees then fillPlan write the referee table and the plan.
 */
#include "turns/plan_sources.h"

namespace korvel::turns {

HeatShape heatShapeOf(const state::TournamentState& t) {
    return {t.playerCount, t.groupCount, t.groupsOf3Count, t.groupsOf4Count};
}

HeatBounds heatBoundsOf(const state::TournamentState& t) {
    return {t.groupCount, t.groupsOf3Count};
}

std::pair<std::string, std::string> sidesOf(const state::TournamentState& t, int group, int match) {
    // Only matches 1 to 6 and groups in range of the side-name table get names; otherwise both
    // sides are empty and encounterOf gives just "-".
    if (match < 1 || match > 6 || !t.groupMatchSideNames[1][1].inRange(group)) return {};
    const auto& sides = t.groupMatchSideNames[static_cast<std::size_t>(match)];
    return {sides[1][group].text(), sides[2][group].text()};
}

std::string encounterOf(const state::TournamentState& t, int group, int match) {
    const auto [side1, side2] = sidesOf(t, group, match);
    return side1 + "-" + side2;
}

std::string refereeOf(const state::TournamentState& t, int group, int match) {
    // The referee table is indexed by match first, then group, the reverse of the parameters.
    return t.groupReferees.inRange(match, group) ? t.groupReferees(match, group).text() : std::string();
}

void setReferee(state::TournamentState& t, int group, int match, const std::string& name) {
    if (t.groupReferees.inRange(match, group)) t.groupReferees(match, group) = name;
}

void writeScheduleReferees(state::TournamentState& t, const std::vector<LogicalTurn>& turns) {
    for (const LogicalTurn& turn : turns)
        for (const ScheduledMatch& m : turn) {
            if (!m.assignsReferee) continue;
            std::string name;
            // Slot 0 or a slot outside the member table writes an empty name, clearing any referee
            // the match had.
            if (m.refereeSlot > 0 && t.groupMemberNames.inRange(m.refereeSlot, m.refereeGroup))
                name = t.groupMemberNames(m.refereeSlot, m.refereeGroup).text();
            setReferee(t, m.group, m.match, name);
        }
}

void fillPlan(TurnPlan& plan, const std::vector<LogicalTurn>& gameTurns, int fields,
              const state::TournamentState& t) {
    plan.clearCells();
    plan.fieldCount = fields;
    plan.turnCount = static_cast<int>(gameTurns.size());
    for (std::size_t turn = 0; turn < gameTurns.size(); ++turn)
        for (std::size_t k = 0; k < gameTurns[turn].size(); ++k) {
            const ScheduledMatch& m = gameTurns[turn][k];
            // Match k of a game turn goes on field k + 1, so a game turn of 3 matches fills fields
            // 1 to 3 and leaves the rest empty.
            TurnCell& cell = plan.cell(static_cast<int>(k) + 1, static_cast<int>(turn) + 1);
            cell = {m.group, m.match, encounterOf(t, m.group, m.match), refereeOf(t, m.group, m.match)};
        }
}

AutomaticPlan planAutomatically(ScheduleFamily family, const state::TournamentState& t, int fields) {
    AutomaticPlan plan;
    const auto logicalTurns = automaticTurns(family, heatShapeOf(t));
    if (!logicalTurns) {
        plan.refusal = "I cannot make automatic turns for these groups. Insert the game turns by hand.";
        return plan;
    }
    // Each logical turn starts a new game turn: 3 logical turns of 5 matches on 2 fields become 3
    // times 3 = 9 game turns.
    plan.gameTurns = cutIntoGameTurns(*logicalTurns, fields);
    if (static_cast<int>(plan.gameTurns.size()) > kMaxGameTurns) {
        plan.gameTurns.clear();
        plan.refusal = "The game turns would be more than 50. Insert more playing-fields.";
        return plan;
    }
    plan.logicalTurns = *logicalTurns;
    return plan;
}

} // namespace korvel::turns
