#pragma once

#include "app/context.h"
#include "state/codes.h"

#include <string>

namespace korvel::printouts {

// The print target ticked in the Modify menu.
enum class PrintTarget { Printer, TextFile, Excel };

// Which whole-tournament output File Print makes after the competitor-list page.
enum class TournamentPrintout {
    ListOnly, // the printer job ends after the list page; the text target writes nothing
    GroupsOf3And4,
    GroupsOf5,
    DirectElimination,
    SingleGroup,
    Swiss,
    Veteran,
    Consolation,
};

// File Print's decision: a refusal message, or the output to make.
struct PrintDecision {
    std::string refusal; // shown with the title "ATTENTION"; empty when the output is made
    TournamentPrintout printout = TournamentPrintout::ListOnly;
};

// openKind is the Open tournament's kind; playerCount that of the active tournament.
PrintDecision decidePrint(PrintTarget target, state::TournamentId active, state::TournamentKind openKind,
                          int playerCount);

// The target whose Modify-menu entry is ticked.
PrintTarget tickedPrintTarget(const app::Context& ctx);

// File Print (menu "Print" and the toolbar image).
void filePrint(app::Context& ctx);

} // namespace korvel::printouts
