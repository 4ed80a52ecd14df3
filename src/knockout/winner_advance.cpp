/*
 * Carries winners from a round into the seats of the next one by one of three routes, chosen in
 * advanceRound. A full round with free pairing uses fixed seats by match number. A barrage round
 * uses a first-free-seat scan. With predefined pairings before the semifinals, the next round is
 * recomputed from its pairing cells. The last two routes first clear players who no longer win and
 * seat only once every played match has a winner. Both report winners left without a seat.
 */
#include "knockout/winner_advance.h"

#include <algorithm>
#include <optional>

#include "knockout/match_rules.h"
#include "knockout/round_ladder.h"

namespace korvel::knockout {
namespace {

// Every seat of the level, side 1 and side 2 of each match in order.
std::vector<Slot> allSeats(Level level) {
    std::vector<Slot> seats;
    // Counts seats by the level's full size, not by the matches the bracket plays.
    for (int m = 1; m <= fullMatchCount(level); ++m) {
        seats.push_back({level, m, 1});
        seats.push_back({level, m, 2});
    }
    return seats;
}

bool isSeated(const Bracket& bracket, Level level, const std::string& name) {
    for (const Slot& seat : allSeats(level)) {
        const std::string* seated = slotName(bracket, seat);
        if (seated && *seated == name) return true;
    }
    return false;
}

// A player of a round who is not (or no longer) the winner of his match has no place in the next round.
void clearStaleWinners(Bracket& bracket, Level level, Level next) {
    const Round& round = bracket.round(level);
    for (int m = 1; m <= playedMatchCount(bracket, level); ++m) {
        const Match& match = round.matches[m - 1];
        // A match without both regulation scores is skipped, so a winner it seated earlier stays
        // in place.
        if (!hasBothRegulationScores(match)) continue;
        std::string winner = decideMatch(match).winner;
        for (const Slot& seat : allSeats(next)) {
            std::string* seated = slotName(bracket, seat);
            if (!seated || seated->empty() || *seated == winner) continue;
            // Only players of this match other than its winner are cleared. After a corrected
            // result the old winner leaves the next round, and when the result names no winner
            // both players leave.
            if (*seated == match.side1Name || *seated == match.side2Name) seated->clear();
        }
    }
}

// Winners of matches 1..count in match order; none while a match has no named winner.
std::optional<std::vector<std::string>> roundWinners(const Bracket& bracket, Level level) {
    const Round& round = bracket.round(level);
    std::vector<std::string> winners;
    for (int m = 1; m <= playedMatchCount(bracket, level); ++m) {
        std::string winner = decideMatch(round.matches[m - 1]).winner;
        // One undecided match stops the whole round, so the scan and table routes seat nobody
        // until every winner is known.
        if (winner.empty()) return std::nullopt;
        winners.push_back(winner);
    }
    return winners;
}

void reportUnseated(const Bracket& bracket, Level next, const std::vector<std::string>& winners,
                    AdvanceReport& report) {
    for (const std::string& winner : winners)
        if (!isSeated(bracket, next, winner)) report.unplaced.push_back(winner);
}

void seatFullRoundWinner(Bracket& bracket, Level level, Level next, int m) {
    const Match* match = bracket.match(level, m);
    if (!match || !hasBothRegulationScores(*match)) return;
    // The winner of match m goes to match (m+1)/2, with odd m on side 1: m = 5 gives match 3 side
    // 1, and m = 6 gives match 3 side 2. An empty winner empties the seat.
    std::string* seat = slotName(bracket, {next, (m + 1) / 2, m % 2 == 1 ? 1 : 2});
    if (seat) *seat = decideMatch(*match).winner;
}

AdvanceReport distributeBarrageWinners(Bracket& bracket, Level level, Level next) {
    AdvanceReport report;
    clearStaleWinners(bracket, level, next);
    auto winners = roundWinners(bracket, level);
    if (!winners) return report;
    for (int j = 1; j <= static_cast<int>(winners->size()); ++j) {
        const std::string& winner = (*winners)[j - 1];
        // A winner already seated keeps his seat, so repeating the advance after another result
        // moves nobody who already stands.
        if (isSeated(bracket, next, winner)) continue;
        for (const Slot& seat : barrageScanOrder(level, j)) {
            std::string* seated = slotName(bracket, seat);
            // Takes the first empty seat of the scan. When none is empty, the winner stays out and
            // is reported below.
            if (seated && seated->empty()) {
                *seated = winner;
                break;
            }
        }
    }
    reportUnseated(bracket, next, *winners, report);
    return report;
}

// The name a pairing cell gives; none when the cell leaves the seat as it is.
std::optional<std::string> resolveSource(const PairingSource& source, Level level,
                                         const std::vector<std::string>& winners, const GroupTable& groups) {
    int group = cellNumber(source.group);
    if (group > 0) return groupPlayer(groups, group, cellNumber(source.position));
    // A letter cell of another round leaves the seat untouched; only this round's letter reads a
    // match number.
    if (source.group != roundLetter(level)) return std::nullopt;
    // A match number of 0 or beyond the round names no player; it never reaches past the winners.
    int m = cellNumber(source.position);
    // The empty string clears the seat, unlike nullopt, which keeps the seat's current name.
    if (m < 1 || m > static_cast<int>(winners.size())) return std::string();
    return winners[m - 1];
}

AdvanceReport recomputeFromPairingTable(Bracket& bracket, const GroupTable& groups, Level level, Level next) {
    AdvanceReport report;
    clearStaleWinners(bracket, level, next);
    auto winners = roundWinners(bracket, level);
    if (!winners) return report;
    const std::vector<PairingSides> table = bracket.round(next).sources;
    // Cells beyond the level's full size are ignored, and seats beyond the table keep their names.
    int tableSize = std::min(fullMatchCount(next), static_cast<int>(table.size()));
    for (int k = 1; k <= tableSize; ++k) {
        for (int side : {1, 2}) {
            std::string* seat = slotName(bracket, {next, k, side});
            const PairingSource& cell = side == 1 ? table[k - 1].side1 : table[k - 1].side2;
            // Group cells are read from the group table as it stands now, so a changed group place
            // reseats that player too.
            auto name = resolveSource(cell, level, *winners, groups);
            if (seat && name) *seat = *name;
        }
    }
    reportUnseated(bracket, next, *winners, report);
    return report;
}

} // namespace

bool isBarrageRound(const Bracket& bracket, Level level) {
    // Reads the match count stored in the bracket rather than deriving it from a ladder; a round
    // with 0 matches is not a barrage.
    int count = bracket.round(level).matchCount;
    return count > 0 && count < fullMatchCount(level);
}

bool usesPairingTable(const Bracket& bracket, Level level) {
    // Level indexes rise toward the final, so this holds for every round before the semifinals.
    // From the semifinals on, advancing falls back to the barrage or fixed-seat routes.
    return isPredefined(bracket.definition) && levelIndex(level) < levelIndex(Level::SemiFinal);
}

AdvanceReport advanceWinner(Bracket& bracket, const GroupTable& groups, Level level, int match) {
    auto next = nextLevel(level);
    // The final has no next level, and a match number outside the played matches moves nothing.
    if (!next || match < 1 || match > playedMatchCount(bracket, level)) return {};
    // Only a full round with free pairing can seat one winner on its own. The other two routes
    // depend on every winner of the round, so the whole round is rerun.
    if (!usesPairingTable(bracket, level) && !isBarrageRound(bracket, level)) {
        seatFullRoundWinner(bracket, level, *next, match);
        return {};
    }
    return advanceRound(bracket, groups, level);
}

AdvanceReport advanceRound(Bracket& bracket, const GroupTable& groups, Level level) {
    auto next = nextLevel(level);
    if (!next) return {};
    // The pairing table is checked first, so a predefined barrage round is seated from the table,
    // not by the scan.
    if (usesPairingTable(bracket, level)) return recomputeFromPairingTable(bracket, groups, level, *next);
    if (isBarrageRound(bracket, level)) return distributeBarrageWinners(bracket, level, *next);
    for (int m = 1; m <= playedMatchCount(bracket, level); ++m)
        seatFullRoundWinner(bracket, level, *next, m);
    return {};
}

AdvanceReport advanceAll(Bracket& bracket, const GroupTable& groups) {
    AdvanceReport all;
    // Levels run from the earliest to the final, so a round's seats are filled before the next
    // round is advanced from them.
    for (Level level : kAllLevels) {
        if (level == Level::Final || bracket.round(level).matchCount <= 0) continue;
        AdvanceReport report = advanceRound(bracket, groups, level);
        // Unplaced names of all rounds are gathered in level order.
        all.unplaced.insert(all.unplaced.end(), report.unplaced.begin(), report.unplaced.end());
    }
    return all;
}

void seatFromPairingTable(Bracket& bracket, const GroupTable& groups, Level level) {
    Round& round = bracket.round(level);
    auto qualifier = [&](const PairingSource& cell) {
        return groupPlayer(groups, cellNumber(cell.group), cellNumber(cell.position));
    };
    for (int m = 1; m <= playedMatchCount(bracket, level); ++m) {
        // A match beyond the table has empty cells, which seat the empty name.
        PairingSides sides =
            m <= static_cast<int>(round.sources.size()) ? round.sources[m - 1] : PairingSides{};
        // Both side names are overwritten, so any name set before is replaced.
        round.matches[m - 1].side1Name = qualifier(sides.side1);
        round.matches[m - 1].side2Name = qualifier(sides.side2);
    }
}

} // namespace korvel::knockout
