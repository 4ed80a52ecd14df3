#pragma once

// The referee reports of the knock-out windows: one per match of a round with its players and referee,
// the blank set of the final stage, and blank reports of an early round in the number asked for.

#include "printing/print_outcome.h"
#include "printing/referee_report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::printouts {

// One report per entry, three to a page.
printing::PrintOutcome printKnockoutReports(printing::PageSurface& printer,
                                            const std::vector<printing::ReportContent>& reports);

// "MATCH N. " + number + suffix, for match 1..n of a round.
std::string knockoutReportTitle(int match, const std::string& suffix);

// The final stage's blank set: 8 reports for the 8th finals, 4 for the quarter-finals, 2 for the
// semifinals, every round from a new page.
printing::PrintOutcome printFinalStageBlankReports(printing::PageSurface& printer);

// `count` blank reports of one early round, all with its title.
printing::PrintOutcome printBlankKnockoutReports(printing::PageSurface& printer, const std::string& title,
                                                 int count);

// The round a letter names on the final-stage pages.
enum class FinalStageRound { EighthFinals, QuarterFinals, Semifinals, Final };

inline constexpr std::string_view kRoundLetterPrompt =
    "Press 'O' for the print of report of the 8th; Press 'Q' for the print of reports of the Quarter; Press "
    "'S' for the report of the Semifinals; Press 'F' for the report of the Final.";
inline constexpr std::string_view kRoundLetterTitle = "Print reports";
inline constexpr std::string_view kWrongRoundLetter =
    "It is not possible to print the reports. Insert the right letter.";

// "O", "Q", "S", "F" in either case, and nothing else (no blanks, one letter); none for Cancel.
std::optional<FinalStageRound> roundOfLetter(const std::optional<std::string>& answer);

} // namespace korvel::printouts
