#include "printouts/pages/knockout_print_commands.h"

#include "app/print_dialogs.h"

namespace korvel::printouts {

void printFinalStageListOf(app::Context& ctx, state::TournamentId tournament, const BracketMarks& marks) {
    report(ctx, printFinalStageList(ctx.forms.printer(),
                                    markedFinalStageList(ctx.state.tournament(tournament), marks)));
}

void printFinalStageBlankReportsOf(app::Context& ctx) {
    report(ctx, printFinalStageBlankReports(ctx.forms.printer()));
}

void printFinalStageReportsOf(app::Context& ctx, state::TournamentId tournament,
                              const std::string& quarterFinalSuffix, const std::string& finalTitle) {
    const auto answer = ctx.forms.input().ask(std::string(kRoundLetterPrompt), std::string(kRoundLetterTitle),
                                              "", app::kInputBoxPlace);
    const std::optional<FinalStageRound> round = roundOfLetter(answer);
    if (!round) {
        ctx.attention(std::string(kWrongRoundLetter));
        return;
    }
    const auto reports =
        finalStageReports(ctx.state.tournament(tournament), *round, quarterFinalSuffix, finalTitle);
    report(ctx, printKnockoutReports(ctx.forms.printer(), reports));
}

void printEarlyRoundListOf(app::Context& ctx, state::TournamentId tournament, EarlyRound round,
                           const EarlyRoundTexts& texts) {
    const RoundBlock block = earlyRoundBlock(ctx.state.tournament(tournament), round, texts);
    report(ctx, printRoundMatchList(ctx.forms.printer(), block, texts.separator));
}

void printEarlyRoundBlankReportsOf(app::Context& ctx, const EarlyRoundTexts& texts) {
    if (const auto count = askReportCount(ctx))
        report(ctx, printBlankKnockoutReports(ctx.forms.printer(), texts.blankReportTitle, *count));
}

void printEarlyRoundReportsOf(app::Context& ctx, state::TournamentId tournament, EarlyRound round,
                              const EarlyRoundTexts& texts) {
    report(ctx, printKnockoutReports(ctx.forms.printer(),
                                     earlyRoundReports(ctx.state.tournament(tournament), round, texts)));
}

} // namespace korvel::printouts
