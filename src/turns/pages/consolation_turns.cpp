/*
 * Prints the Consolation tournament's game turns. It asks for a number of playing fields, plans
 * the groups-of-3 turns on them and sends the plan to the printer. At any step that fails, it
 * shows a message and stops.
 */
#include "turns/pages/consolation_turns.h"

#include "state/state_value.h"
#include "turns/plan_sources.h"
#include "turns/turn_printout.h"

#include <memory>

namespace korvel::turns {

void printConsolationGameTurns(app::Context& ctx, state::TournamentState& consolation) {
    const auto answer = ctx.forms.input().ask("Write the number of available playing-fields.",
                                              "Print turn of game.", "", app::kInputBoxPlace);
    // The leading number of the answer; "3.7" plans on 3 fields, letters or a cancel on none.
    const long fields = answer ? state::leadingNumber(*answer) : 0;
    if (fields <= 0) {
        ctx.attention("Write the number of available playing-fields.");
        return;
    }
    if (fields > kMaxFields) {
        ctx.attention("Number too high. Maximum number of playing-fields: 50.");
        return;
    }
    // When planAutomatically returns a non-empty refusal text, that text is shown as is and
    // nothing is written.
    const AutomaticPlan automatic =
        planAutomatically(ScheduleFamily::GroupsOf3Window, consolation, static_cast<int>(fields));
    if (!automatic.refusal.empty()) {
        ctx.attention(automatic.refusal);
        return;
    }
    // The referees are written into the Consolation state before the plan is filled, so they stay
    // even when printing then fails.
    writeScheduleReferees(consolation, automatic.logicalTurns);
    auto plan = std::make_unique<TurnPlan>();
    fillPlan(*plan, automatic.gameTurns, static_cast<int>(fields), consolation);
    app::PrinterSurface printer(ctx.forms.printer());
    if (!printGameTurns(printer, "TURN OF GAME N.", printedTurns(*plan, consolation)))
        ctx.attention("The printer did not print the game turns.");
}

} // namespace korvel::turns
