// File Print's printer outputs: each opens the job with the list page or continues it with the
// tournament's sections, and tells the director when the printer did not print.

#include "printouts/pages/whole_tournament_commands.h"

#include "app/print_dialogs.h"
#include "app/window_catalogue.h"
#include "printouts/whole_tournament.h"
#include "registration/list_printout.h"
#include "roundrobin/pages/single_group_window.h"

namespace korvel::printouts {

namespace {

using state::TournamentFormula;
using state::TournamentId;

// The tournament's sections after its list page, then the end of the job.
void printSections(app::Context& ctx, TournamentId id,
                   const std::function<void(printing::PageWriter&, state::TournamentState&)>& sections) {
    // The list page printed first by printCompetitorListPage leaves the job open; this starts a
    // fresh page for the sections and ends the job with finish, whose outcome is reported.
    app::PrinterSurface printer(ctx.forms.printer());
    printing::PageWriter page(printer, {});
    page.newPage();
    page.preamble();
    sections(page, ctx.state.tournament(id));
    app::report(ctx, printing::finish(page));
}

// False whenever the single-group window is not open.
bool fiveGoalCapOf(app::Context& ctx) {
    const auto* single =
        dynamic_cast<const roundrobin::SingleGroupWindow*>(ctx.forms.find(app::kOpenWindows.singleGroup));
    return single && single->fiveGoalCap();
}

} // namespace

void registerWholeTournamentPrintouts(app::Context& ctx) {
    auto& outputs = ctx.tournamentOutputs;
    // The list page follows the active tournament, not the Open one, and does not finish the job:
    // the output that follows, or filePrint's endDoc, ends it.
    outputs.printCompetitorListPage = [&ctx] {
        const TournamentId id = ctx.state.activeTournament;
        app::PrinterSurface printer(ctx.forms.printer());
        printing::PageWriter page = registration::listPageWriter(printer);
        drawCompetitorListSection(page, ctx.state.tournament(id), id);
    };
    // Binds a section-drawing lambda to the Open tournament; the lambda is copied into the
    // command.
    const auto open = [&ctx](auto sections) {
        return [&ctx, sections] { printSections(ctx, TournamentId::Open, sections); };
    };
    // Groups of 3 and 4 print their cards, then the knock-out section for a non-direct-elimination
    // tournament.
    outputs.printGroupsOf3And4 = open([](printing::PageWriter& page, state::TournamentState& t) {
        drawGroupCardsSection(page, t);
        drawKnockoutSection(page, t, openKnockoutSection(false));
    });
    outputs.printGroupsOf5 = open([](printing::PageWriter& page, state::TournamentState& t) {
        drawGroupsOf5Section(page, t);
        drawKnockoutSection(page, t, openKnockoutSection(false));
    });
    outputs.printDirectElimination = open([](printing::PageWriter& page, state::TournamentState& t) {
        drawKnockoutSection(page, t, openKnockoutSection(true));
    });
    // The cap is read at each click from the single-group window, not at registration.
    outputs.printSingleGroup = [&ctx] {
        const bool cap = fiveGoalCapOf(ctx);
        printSections(ctx, TournamentId::Open, [cap](printing::PageWriter& page, state::TournamentState& t) {
            drawTurnsSection(page, t, {.fiveGoalCap = cap});
        });
    };
    outputs.printSwiss = open([](printing::PageWriter& page, state::TournamentState& t) {
        drawTurnsSection(page, t, {.swiss = true});
    });
    // The Veteran and Consolation tournaments print their cards unless they play a direct elimination.
    for (TournamentId id : {TournamentId::Veteran, TournamentId::Consolation}) {
        auto& slot = id == TournamentId::Veteran ? outputs.printVeteranGroupsOf3And4
                                                 : outputs.printConsolationGroupsOf3And4;
        // The formula is read at the click: a direct elimination skips the cards and asks for the
        // elimination form of its tournament's knock-out section.
        slot = [&ctx, id] {
            printSections(ctx, id, [id](printing::PageWriter& page, state::TournamentState& t) {
                const bool elimination = t.tournamentFormula == TournamentFormula::DirectElimination;
                if (!elimination) drawGroupCardsSection(page, t);
                drawKnockoutSection(page, t,
                                    id == TournamentId::Veteran ? veteranKnockoutSection(elimination)
                                                                : consolationKnockoutSection(elimination));
            });
        };
    }
}

} // namespace korvel::printouts
