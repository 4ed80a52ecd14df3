/*
 * Each knock-out button reads the tournament as it stands at the click, builds its data with the
 * knock-out printout functions, prints on the forms' printer and hands the outcome to app::report,
 * which tells the director when nothing came out.
 */
#include "printouts/pages/knockout_print_commands.h"

#include "app/print_dialogs.h"

namespace korvel::printouts {

void printFinalStageListOf(app::Context& ctx, state::TournamentId tournament, const BracketMarks& marks) {
    app::PrinterSurface printer(ctx.forms.printer());
    app::report(ctx,
                printFinalStageList(printer, markedFinalStageList(ctx.state.tournament(tournament), marks)));
}

void printFinalStageBlankReportsOf(app::Context& ctx) {
    app::PrinterSurface printer(ctx.forms.printer());
    app::report(ctx, printFinalStageBlankReports(printer));
}

void printFinalStageReportsOf(app::Context& ctx, state::TournamentId tournament,
                              const std::string& quarterFinalSuffix, const std::string& finalTitle) {
    // The prompt opens empty at kInputBoxPlace; its answer is empty when the director cancels.
    const auto answer = ctx.forms.input().ask(std::string(kRoundLetterPrompt), std::string(kRoundLetterTitle),
                                              "", app::kInputBoxPlace);
    const std::optional<FinalStageRound> round = roundOfLetter(answer);
    // A Cancel and a wrong letter both get the same message, and nothing is printed.
    if (!round) {
        ctx.attention(std::string(kWrongRoundLetter));
        return;
    }
    const auto reports =
        finalStageReports(ctx.state.tournament(tournament), *round, quarterFinalSuffix, finalTitle);
    // The reports are built before the printer is taken, so a round without matches still goes
    // through printKnockoutReports with an empty list.
    app::PrinterSurface printer(ctx.forms.printer());
    app::report(ctx, printKnockoutReports(printer, reports));
}

void printEarlyRoundListOf(app::Context& ctx, state::TournamentId tournament, EarlyRound round,
                           const EarlyRoundTexts& texts) {
    const RoundBlock block = earlyRoundBlock(ctx.state.tournament(tournament), round, texts);
    app::PrinterSurface printer(ctx.forms.printer());
    app::report(ctx, printRoundMatchList(printer, block, texts.separator));
}

void printEarlyRoundBlankReportsOf(app::Context& ctx, const EarlyRoundTexts& texts) {
    // Cancelling the count prompt prints nothing.
    if (const auto count = app::askReportCount(ctx)) {
        app::PrinterSurface printer(ctx.forms.printer());
        app::report(ctx, printBlankKnockoutReports(printer, texts.blankReportTitle, *count));
    }
}

void printEarlyRoundReportsOf(app::Context& ctx, state::TournamentId tournament, EarlyRound round,
                              const EarlyRoundTexts& texts) {
    app::PrinterSurface printer(ctx.forms.printer());
    app::report(ctx, printKnockoutReports(printer,
                                          earlyRoundReports(ctx.state.tournament(tournament), round, texts)));
}

} // namespace korvel::printouts
