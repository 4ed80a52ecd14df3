/*
 * Each group-window button reads the tournament, builds its printout data, prints on the forms'
 * printer and hands the outcome to app::report.
 */
#include "printouts/pages/group_window_printouts.h"

#include "app/print_dialogs.h"
#include "printouts/heat_printouts.h"

namespace korvel::printouts {

void printHeatOf(app::Context& ctx, state::TournamentId tournament) {
    const HeatCards heat = heatCards(ctx.state.tournament(tournament));
    app::PrinterSurface printer(ctx.forms.printer());
    app::report(ctx, printPreliminaryHeat(printer, heat));
}

void printReportsWithMatchesOf(app::Context& ctx, state::TournamentId tournament, const TurnTitles& titles) {
    const auto groups = heatMatchLists(ctx.state.tournament(tournament));
    app::PrinterSurface printer(ctx.forms.printer());
    app::report(ctx, printRefereeReportsWithMatches(printer, groups, titles));
}

void printEmptyReports(app::Context& ctx) {
    // Cancelling the count prompt prints nothing and shows nothing.
    if (const auto count = app::askReportCount(ctx)) {
        app::PrinterSurface printer(ctx.forms.printer());
        app::report(ctx, printEmptyRefereeReports(printer, *count));
    }
}

} // namespace korvel::printouts
