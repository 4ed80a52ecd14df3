// The turn pages of a single group and of the Switzerland formula in the whole-tournament printout.

#include "printouts/whole_tournament.h"

#include "registration/competitor_list.h"
#include "roundrobin/turn_printout.h"
#include "roundrobin/turn_standings.h"

namespace korvel::printouts {

void drawTurnsSection(printing::PageWriter& page, state::TournamentState& t, TurnsSection section) {
    const bool swiss = section.swiss, fiveGoalCap = section.fiveGoalCap;
    const roundrobin::TurnTableLayout layout =
        swiss ? roundrobin::kSwissLayout : roundrobin::kSingleGroupLayout;
    roundrobin::TurnPagesRequest request;
    request.ranked = registration::rankedNameList(t);
    // A Switzerland tournament prints the turns drawn so far, a single group every turn of its schedule.
    request.turns = roundrobin::readTurns(t, swiss ? t.turnsGenerated : t.turnCount, layout);
    request.oddField = t.playerCount % 2 != 0;
    request.playedColumn = !swiss;
    request.refereeHeadCentre = 9500;
    request.matchLastRule = 8000;
    const std::vector<std::string>& ranked = request.ranked;
    request.standings = [&ranked, swiss, fiveGoalCap](const std::vector<roundrobin::Turn>& turns) {
        return swiss ? roundrobin::swissStandings(ranked, turns)
                     : roundrobin::singleGroupStandings(ranked, turns, fiveGoalCap);
    };
    roundrobin::drawTurnPages(page, request);
    // The standings screens find the totals of every turn printed until they count again.
    roundrobin::storeStandings(t, request.standings(request.turns), layout);
}

} // namespace korvel::printouts
