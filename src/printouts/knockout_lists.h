#pragma once

// The match lists of the knock-out rounds: a round heading over one ruled row per match (number, the two
// players, the score, the tie-break with its S.D./R.S. mark, the referee). An early round prints alone;
// the final stage prints its rounds one under the other.

#include "printing/print_outcome.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::printouts {

// One match as its row shows it; texts as stored, "" prints nothing.
struct MatchRow {
    std::string side1Name, side2Name;
    std::string side1Score, side2Score;       // regulation goals
    std::string side1Tiebreak, side2Tiebreak; // S.D./R.S. goals
    bool suddenDeath = false;                 // " S.D." after the tie-break
    bool rowShots = false;                    // " R.S." after it
    std::string referee;
};

inline constexpr double kRoundHeadingHeight = 800;
inline constexpr double kMatchRowHeight = 400;

// The heading with its top at y: the title centred, "Referee" over its column, the rule under both.
// Gives the y below it.
double drawRoundHeading(printing::PageWriter& page, double y, const std::string& title);
// One row with its top at y; `separator` stands between the two tie-break scores. Gives the y below it.
double drawMatchRow(printing::PageWriter& page, double y, int number, const MatchRow& row,
                    const std::string& separator);
// The tie-break cell: empty unless the regulation scores are level by their leading numbers.
std::string tiebreakText(const MatchRow& row, const std::string& separator);

// One round of a list: its heading (when it has one) and its rows.
struct RoundBlock {
    bool heading = true;
    std::string title;
    std::vector<MatchRow> rows;
};

// Draws the blocks from the top of the page, `gap` twips after each but the last. A row that would
// cross the printable height goes to a new page under its round's heading again.
void drawRoundBlocks(printing::PageWriter& page, const std::vector<RoundBlock>& blocks, double gap,
                     const std::string& separator);

// The list of one round (first stage, 32nd or 16th finals).
printing::PrintOutcome printRoundMatchList(printing::PageSurface& printer, const RoundBlock& round,
                                           const std::string& separator);

// The final stage: x the players who entered it; the 8th finals, quarter-finals and semifinals (each at
// most its full size) and the final.
struct FinalStageList {
    int finalists = 0;
    std::array<std::vector<MatchRow>, 3> rounds; // 8th finals, quarter-finals, semifinals
    MatchRow final;
};
// Which headings stand and what they read, by x alone.
std::vector<RoundBlock> finalStageBlocks(const FinalStageList& list);
printing::PrintOutcome printFinalStageList(printing::PageSurface& printer, const FinalStageList& list);

} // namespace korvel::printouts
