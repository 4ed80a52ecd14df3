/*
 * File Print: decidePrint chooses a refusal or one TournamentPrintout, and filePrint calls the
 * std::function outputs other modules store in ctx.tournamentOutputs, found through outputPairs.
 * On the printer the competitor-list page opens the job and the chosen output continues it; with
 * no output the command ends the document itself. The text target runs only the chosen export.
 */
#include "printouts/pages/print_command.h"

#include "app/print_dialogs.h"

namespace korvel::printouts {

using printing::TournamentOutputs;
using state::TournamentId;
using state::TournamentKind;

// The checks run in order: Excel is refused before anything else, then no active tournament, then
// fewer than 2 players. Veteran and Consolation are chosen by the active id whatever openKind
// says; only the other ids go by the Open kind.
PrintDecision decidePrint(PrintTarget target, TournamentId active, TournamentKind openKind, int playerCount) {
    if (target == PrintTarget::Excel) return {"The print in excel file is not yet inserted"};
    if (active == TournamentId::None) return {"There are not printing to do."};
    if (playerCount < 2)
        return {"There aren't players for a tournament. It's strange that you want the print."};
    switch (active) {
    case TournamentId::Veteran:
        return {"", TournamentPrintout::Veteran};
    case TournamentId::Consolation:
        return {"", TournamentPrintout::Consolation};
    default:
        break;
    }
    switch (openKind) {
    case TournamentKind::GroupsOf3:
    case TournamentKind::GroupsOf4:
        return {"", TournamentPrintout::GroupsOf3And4};
    case TournamentKind::GroupsOf5:
        return {"", TournamentPrintout::GroupsOf5};
    case TournamentKind::DirectElimination:
        return {"", TournamentPrintout::DirectElimination};
    case TournamentKind::SingleGroup:
        return {"", TournamentPrintout::SingleGroup};
    case TournamentKind::Switzerland:
        return {"", TournamentPrintout::Swiss};
    default:
        return {"", TournamentPrintout::ListOnly};
    }
}

// Without a main frame the printer is used; when both entries are ticked, Excel wins.
PrintTarget tickedPrintTarget(const app::Context& ctx) {
    const forms::Form* frame = ctx.forms.frame();
    if (!frame) return PrintTarget::Printer;
    if (frame->menu("mnustampaexcel").checked()) return PrintTarget::Excel;
    if (frame->menu("mnustampatesto").checked()) return PrintTarget::TextFile;
    return PrintTarget::Printer;
}

namespace {

using Output = std::function<void()>;

// The printer procedure and the text export of each printout.
struct OutputPair {
    TournamentPrintout printout;
    // Member pointers let one table serve both targets: outputFor picks the field and reads it
    // from the TournamentOutputs it is given.
    Output TournamentOutputs::*print;
    Output TournamentOutputs::*text;
};

const OutputPair outputPairs[] = {
    {TournamentPrintout::GroupsOf3And4, &TournamentOutputs::printGroupsOf3And4,
     &TournamentOutputs::exportGroupsOf3And4Text},
    {TournamentPrintout::GroupsOf5, &TournamentOutputs::printGroupsOf5,
     &TournamentOutputs::exportGroupsOf5Text},
    {TournamentPrintout::DirectElimination, &TournamentOutputs::printDirectElimination,
     &TournamentOutputs::exportDirectEliminationText},
    {TournamentPrintout::SingleGroup, &TournamentOutputs::printSingleGroup,
     &TournamentOutputs::exportSingleGroupText},
    {TournamentPrintout::Swiss, &TournamentOutputs::printSwiss, &TournamentOutputs::exportSwissText},
    {TournamentPrintout::Veteran, &TournamentOutputs::printVeteranGroupsOf3And4,
     &TournamentOutputs::exportVeteranText},
    {TournamentPrintout::Consolation, &TournamentOutputs::printConsolationGroupsOf3And4,
     &TournamentOutputs::exportConsolationText},
};

// The connected output of a printout for a target; empty for ListOnly.
const Output& outputFor(const TournamentOutputs& o, TournamentPrintout p, PrintTarget target) {
    // The static empty function is returned by reference for ListOnly or an unconnected output;
    // callers test it before calling.
    static const Output none;
    for (const OutputPair& pair : outputPairs)
        if (pair.printout == p) return o.*(target == PrintTarget::TextFile ? pair.text : pair.print);
    return none;
}

} // namespace

void filePrint(app::Context& ctx) {
    const auto& st = ctx.state;
    const PrintTarget target = tickedPrintTarget(ctx);
    // No active tournament counts as 0 players, though decidePrint refuses it first by its id.
    const int players =
        st.activeTournament == TournamentId::None ? 0 : ctx.state.tournament(st.activeTournament).playerCount;
    const PrintDecision decision = decidePrint(target, st.activeTournament, st.open.tournamentKind, players);
    if (!decision.refusal.empty()) {
        ctx.attention(decision.refusal);
        return;
    }
    const TournamentOutputs& outputs = ctx.tournamentOutputs;
    if (target == PrintTarget::TextFile) {
        // The text target has nothing to write for a list alone.
        if (decision.printout == TournamentPrintout::ListOnly) return;
        if (const Output& write = outputFor(outputs, decision.printout, target)) write();
        return;
    }
    // An unconnected list page is skipped, and the chosen output then runs on its own.
    if (outputs.printCompetitorListPage) outputs.printCompetitorListPage();
    const Output& rest = outputFor(outputs, decision.printout, target);
    if (rest) {
        rest();
        return;
    }
    // A competitor list alone: the command ends the job itself.
    if (!ctx.forms.printer().endDoc()) app::report(ctx, printing::PrintOutcome::PrinterFailed);
}

} // namespace korvel::printouts
