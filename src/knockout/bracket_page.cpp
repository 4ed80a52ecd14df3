/*
 * Works out what the final-stage page shows when it opens and how its focus moves between rows.
 * pageSetUp chooses one of three set-ups by how the players arrived: from the 16th-finals page,
 * from a direct elimination, or from groups. Each set-up fills a PageSetUp with lists, hidden
 * rows, stored counts, referee offers and the seats to clear. seatFreshPage applies those seats,
 * clearing names before seating from the pairing table. restrictToPage zeroes the counts of
 * earlier rounds, and nextRow and previousRow walk the rows the remaining counts use.
 */
#include "knockout/bracket_page.h"

#include <algorithm>

#include "knockout/match_rules.h"
#include "knockout/pairing_aids.h"
#include "knockout/referee_lists.h"
#include "knockout/round_ladder.h"
#include "knockout/winner_advance.h"

namespace korvel::knockout {
namespace {

constexpr std::array<Level, 4> kPageLevels{Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal,
                                           Level::Final};

// Hides the rows of matches fromMatch through the level's full size. A fromMatch past the full
// size hides nothing, and values below 1 start at match 1.
void hideMatches(PageSetUp& s, Level level, int fromMatch) {
    for (int m = std::max(fromMatch, 1); m <= fullMatchCount(level); ++m)
        s.rowVisible[bracketRow(level, m)] = false;
}

void hideLevelsBefore(PageSetUp& s, Level first) {
    for (Level level : kPageLevels)
        if (levelIndex(level) < levelIndex(first)) hideMatches(s, level, 1);
}

// Entered from the 16th finals: the sixteen 8th-finalists are seated already.
void afterSixteenthFinals(const PageSetUpInput& in, const Bracket& bracket, PageSetUp& s) {
    s.lists = eighthFinalPlayerLists(bracket);
    // The 8th finals are left out of the emptied range, so the pairings the 16th-finals page
    // seated stay.
    s.freshSeats.firstUnseated = Level::QuarterFinal;
    s.counts[levelIndex(Level::EighthFinal)] = 8;
    // Referee offers carry over only after a group stage with 17 to 31 finalists; with 32 or more,
    // or after a direct elimination, the 8th finals start with none.
    if (!in.directElimination && in.finalists < 32)
        s.refereeOffers[levelIndex(Level::EighthFinal)] = in.sixteenthPageReferees;
}

// Entered from a direct elimination of up to 32: the counts it left choose the first round here.
void afterDirectElimination(const PageSetUpInput& in, const Bracket& bracket, PageSetUp& s) {
    auto count = [&](Level level) { return bracket.round(level).matchCount; };
    Level first = Level::EighthFinal;
    std::size_t listed = 16;
    // The checks run in order, and each later match overrides the earlier ones. For example, 8th
    // count 0, quarter count 0 and semi count 2 end on the semifinals with 4 listed players.
    if (count(Level::EighthFinal) == 0 && count(Level::QuarterFinal) == 4)
        first = Level::QuarterFinal, listed = 8;
    if (count(Level::QuarterFinal) == 0) first = Level::SemiFinal, listed = 4;
    if (count(Level::SemiFinal) == 0) first = Level::Final, listed = 2;
    hideLevelsBefore(s, first);
    const auto& qualified = in.firstStageQualified;
    // Takes the first listed qualified names, or all of them when fewer went on.
    s.lists.list1.assign(qualified.begin(), qualified.begin() + std::min(listed, qualified.size()));
    for (const Match& match : in.firstStage) {
        std::string loser = decideMatch(match).loser;
        // Each first-stage match with a loser offers that loser as a referee of the page's first
        // round; matches with no loser add nothing.
        if (!loser.empty()) s.refereeOffers[levelIndex(first)].push_back(loser);
    }
}

void afterGroups(const PageSetUpInput& in, const Bracket& bracket, PageSetUp& s) {
    s.backToPreliminaryHeat = true;
    // One finalist or none plays no match either: the page holds the final alone.
    const RoundLadder ladder = *roundLadder(std::clamp(in.finalists, kMinFinalists, 16));
    const Level first = ladder.firstRound;
    hideLevelsBefore(s, first);
    if (first != Level::Final) {
        // Stores the ladder's counts from the first round up to, but not including, the final; the
        // final's count is not set here.
        for (int i = levelIndex(first); i < levelIndex(Level::Final); ++i)
            s.counts[i] = ladder.matchCounts[i];
        // Hides the first round's rows past the ladder's count: a first round of 3 matches hides
        // the rows from match 4 on.
        hideMatches(s, first, ladder.matchCount(first) + 1);
        if (isPredefined(bracket.definition)) s.freshSeats.fromPairingTable = first;
    }
    s.lists = groupPlayerLists(in.groups, in.qualifiedPerGroup);
    const std::vector<std::string> entries = groupRefereeEntries(in.groups, in.qualifiedPerGroup);
    s.refereeOffers[levelIndex(first)] = entries;
    // The byes' round takes the same entries as the barrages before it.
    if (ladder.byeCount > 0) s.refereeOffers[levelIndex(*nextLevel(first))] = entries;
}

// The rows the stored counts use, in page order.
std::vector<int> usedRows(const Bracket& bracket) {
    std::vector<int> rows;
    for (Level level : kPageLevels)
        for (int m = 1; m <= playedMatchCount(bracket, level); ++m)
            rows.push_back(bracketRow(level, m));
    return rows;
}

} // namespace

std::optional<Level> barrageRound(bool directElimination, int finalists) {
    if (directElimination || finalists > 16) return std::nullopt;
    const RoundLadder ladder = *roundLadder(std::clamp(finalists, kMinFinalists, 16));
    if (!ladder.isBarrage(ladder.firstRound)) return std::nullopt;
    return ladder.firstRound;
}

PageSetUp pageSetUp(const PageSetUpInput& in, const Bracket& bracket) {
    PageSetUp s;
    s.rowVisible.fill(true);
    // A group stage past 16 finalists, or any stage past 32, came through the 16th-finals page; so
    // the direct-elimination branch only sees up to 32 finalists.
    if (in.finalists > 32 || (in.finalists > 16 && !in.directElimination))
        afterSixteenthFinals(in, bracket, s);
    else if (in.directElimination)
        afterDirectElimination(in, bracket, s);
    else
        afterGroups(in, bracket, s);
    s.barrageHeading = barrageRound(in.directElimination, in.finalists);
    return s;
}

void seatFreshPage(Bracket& bracket, const FreshSeats& seats, const GroupTable& groups) {
    emptyNamesFrom(bracket, seats.firstUnseated, Sides::Both, seats.lastUnseated);
    if (seats.fromPairingTable) seatFromPairingTable(bracket, groups, *seats.fromPairingTable);
}

FreshSeats roundPageSeats(Level round, state::FinalStageDefinition definition) {
    return {round, round, isPredefined(definition) ? std::optional(round) : std::nullopt};
}

void restrictToPage(Bracket& bracket, bool directElimination) {
    const int x = bracket.finalists;
    const bool fromSixteenthFinals = x > 32 || (x > 16 && !directElimination);
    Level first = Level::EighthFinal;
    if (!directElimination && !fromSixteenthFinals)
        first = roundLadder(std::clamp(x, kMinFinalists, 16))->firstRound;
    for (Level level : kAllLevels) {
        // Relies on kAllLevels running in levelIndex order, so the loop can stop at the page's
        // first round.
        if (levelIndex(level) >= levelIndex(first)) break;
        if (!(fromSixteenthFinals && level == Level::SixteenthFinal)) bracket.round(level).matchCount = 0;
    }
}

std::optional<int> nextRow(const Bracket& bracket, int row) {
    const std::vector<int> rows = usedRows(bracket);
    // A row outside the used rows, such as a hidden one, has no neighbour.
    auto it = std::find(rows.begin(), rows.end(), row);
    if (it == rows.end() || it + 1 == rows.end()) return std::nullopt;
    return *(it + 1);
}

std::optional<int> previousRow(const Bracket& bracket, int row) {
    const std::vector<int> rows = usedRows(bracket);
    auto it = std::find(rows.begin(), rows.end(), row);
    if (it == rows.end() || it == rows.begin()) return std::nullopt;
    return *(it - 1);
}

} // namespace korvel::knockout
