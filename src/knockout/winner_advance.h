#pragma once

#include <string>
#include <vector>

#include "knockout/knockout_types.h"

namespace korvel::knockout {

struct AdvanceReport {
    // Winners of the round who stand in no seat of the next round after the advance: no free seat was
    // left for them, or the pairing table names no seat for them. They are to be seated by hand.
    std::vector<std::string> unplaced;
};

// The round is played with fewer matches than its full size.
bool isBarrageRound(const Bracket& bracket, Level level);
// The next round of `level` comes from the pairing table: predefined pairings, up to the quarter-finals.
bool usesPairingTable(const Bracket& bracket, Level level);

// Call after the result of match `match` of `level` changed with both regulation scores present.
// - Full round, free pairing: the winner takes its seat (winner of 2k-1 side 1, of 2k side 2 of match k);
//   an undecided result empties that seat.
// - Barrage round, free pairing: players of the round who are no longer winners leave the next round;
//   once every match has a winner, each winner not yet seated takes the first free seat of its scan.
// - Pairing table: players who are no longer winners leave the next round; once every match has a
//   winner the next round is recomputed from the table (group places read as they stand now).
// Only the next round changes. Matches out of range and the final change nothing.
AdvanceReport advanceWinner(Bracket& bracket, const GroupTable& groups, Level level, int match);

// The same for every match of the round at once: the current winners take their seats.
AdvanceReport advanceRound(Bracket& bracket, const GroupTable& groups, Level level);

// Every played round in ladder order, so that corrections reach the later rounds too.
AdvanceReport advanceAll(Bracket& bracket, const GroupTable& groups);

// Seats matches 1..matchCount of `level` from their pairing cells: a group and place give that group
// qualifier, any other cell the empty name. The set-up of the first round in predefined mode.
void seatFromPairingTable(Bracket& bracket, const GroupTable& groups, Level level);

} // namespace korvel::knockout
