#pragma once

#include <functional>

namespace korvel::printing {

// The whole-tournament printouts and text exports that File Print chooses among. Each is connected by
// the module that builds it. None takes arguments: each reads the tournament state (and the single
// group's five-goal option from its window).
struct TournamentOutputs {
    // Starts the printer job with the active tournament's competitor list and leaves it open.
    std::function<void()> printCompetitorListPage;

    // Each continues the job the list page opened, from a new page, and ends it.
    std::function<void()> printGroupsOf3And4, printGroupsOf5, printDirectElimination, printSingleGroup,
        printSwiss, printVeteranGroupsOf3And4, printConsolationGroupsOf3And4;

    // Each asks for its own file, writes the competitor list and the tournament as text, and closes it.
    std::function<void()> exportGroupsOf3And4Text, exportGroupsOf5Text, exportDirectEliminationText,
        exportSingleGroupText, exportSwissText, exportVeteranText, exportConsolationText;
};

} // namespace korvel::printing
