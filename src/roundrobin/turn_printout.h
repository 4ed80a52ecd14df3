#pragma once

// The printouts of the single group and of the Switzerland formula: the turn pages (matches, rest and
// the standings after the turn), the referee reports of a turn and the list of one player's matches.

#include "groups/standings.h"
#include "printing/page_surface.h"
#include "printing/page_writer.h"
#include "printing/print_outcome.h"
#include "roundrobin/turns.h"

#include <functional>
#include <string>
#include <vector>

namespace korvel::roundrobin {

// The standings after the turns given (turns 1..t of the schedule).
using TurnStandings = std::function<groups::Standings(const std::vector<Turn>& turns)>;

struct TurnPagesRequest {
    std::vector<std::string> ranked; // the players by number
    std::vector<Turn> turns;         // turns 1..last
    int first = 1;                   // first turn printed; the pages run to the last turn given
    bool oddField = false;           // prints the rest line
    bool playedColumn = true;        // the standings show "G", the matches played
    double refereeHeadCentre = 9000; // "Referee" over the referee column
    double matchLastRule = 11000;    // the last vertical of a match row: 8000 leaves the referee cell open
    TurnStandings standings;
};

// The turn pages on a job already open, from the top of its current page; no new page after the last.
void drawTurnPages(printing::PageWriter& page, const TurnPagesRequest& request);

// One page per turn (more when its rows pass the bottom of the page: they continue on a new page, the
// standings heading repeated). Sends the job.
printing::PrintOutcome printTurnPages(printing::PageSurface& printer, const TurnPagesRequest& request);

// One report per match of the turn on the group windows' form with its title at the left, three to an A4
// page (fewer on a shorter page). `turnCaption` is the turn label as it reads. Sends the job.
printing::PrintOutcome printRefereeReports(printing::PageSurface& printer, const Turn& turn,
                                           const std::string& turnCaption);

// Title "The matches of NAME" and one line per turn (empty lines skipped). Sends the job.
printing::PrintOutcome printPlayerMatches(printing::PageSurface& printer, const std::string& player,
                                          const std::vector<std::string>& lines);

} // namespace korvel::roundrobin
