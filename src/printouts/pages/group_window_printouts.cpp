#include "printouts/pages/group_window_printouts.h"

#include "printouts/heat_printouts.h"
#include "app/print_dialogs.h"

namespace korvel::printouts {

void printHeatOf(app::Context& ctx, state::TournamentId tournament, bool fiveGoalCap) {
    const HeatCards heat = heatCards(ctx.state.tournament(tournament), fiveGoalCap);
    report(ctx, printPreliminaryHeat(ctx.forms.printer(), heat));
}

void printReportsWithMatchesOf(app::Context& ctx, state::TournamentId tournament, const TurnTitles& titles) {
    const auto groups = heatMatchLists(ctx.state.tournament(tournament));
    report(ctx, printRefereeReportsWithMatches(ctx.forms.printer(), groups, titles));
}

void printEmptyReports(app::Context& ctx) {
    if (const auto count = askReportCount(ctx))
        report(ctx, printEmptyRefereeReports(ctx.forms.printer(), *count));
}

} // namespace korvel::printouts
