/*
 * Plans and settles the first stage of a direct-elimination tournament, which comes before the
 * first full round. firstStagePlan takes the match counts from the ladder, and firstStageLists
 * splits the ranked names into two lists. drawFirstStageList and seatFiller then seat each list on
 * its side of the matches or among the byes. qualifyFirstStage checks the results, the seats and
 * the byes, in that order, and lists who goes on; firstStageRefusalText turns a refusal into its
 * message.
 */
#include "knockout/first_stage.h"

#include <algorithm>

#include "knockout/match_rules.h"

namespace korvel::knockout {

std::optional<FirstStagePlan> firstStagePlan(int competitors) {
    FirstStagePlan plan;
    plan.competitors = competitors;
    // Set before the early return, so a plan for two competitors still has its single final.
    plan.counts[levelIndex(Level::Final)] = 1;
    // With N = 2 there is no first-stage match: matchCount stays 0 and nextRound stays the final.
    if (competitors == 2) return plan; // the two meet in the final
    auto ladder = directEliminationLadder(competitors);
    // When the ladder has no entry for this count, there is no plan.
    if (!ladder) return std::nullopt;
    plan.matchCount = ladder->firstStageMatchCount;
    // The ladder's counts replace the whole array, the final's count included.
    plan.counts = ladder->matchCounts;
    plan.nextRound = ladder->firstRound;
    return plan;
}

PlayerLists firstStageLists(const std::vector<std::string>& rankedNames) {
    // half rounds down, so with an odd count list 2 gets the extra name: 7 names split into 3 and
    // 4.
    const auto half = static_cast<std::ptrdiff_t>(rankedNames.size() / 2);
    return {{rankedNames.begin(), rankedNames.begin() + half},
            {rankedNames.begin() + half, rankedNames.end()}};
}

FirstStageListDraw drawFirstStageList(const std::vector<std::string>& list, int matchCount,
                                      const RandomSource& random) {
    FirstStageListDraw draw;
    // The number of seats on the matches' side is matchCount, never below 0 and never above the
    // list size. For example, 5 names and 3 matches give 3 sides and 2 byes.
    const std::size_t sides = std::min(list.size(), static_cast<std::size_t>(std::max(matchCount, 0)));
    // Names are taken in the order lotOrder gives. The first `sides` of them fill the matches and
    // the rest become byes.
    for (std::size_t i : lotOrder(list.size(), list.size(), random))
        (draw.sides.size() < sides ? draw.sides : draw.byes).push_back(list[i]);
    return draw;
}

int seatFiller(std::vector<std::string>& side2, std::vector<std::string>& byes2) {
    auto playing = std::find(side2.begin(), side2.end(), kFillerName);
    // The filler already plays, so its 1-based match number is returned and nothing moves.
    if (playing != side2.end()) return static_cast<int>(playing - side2.begin()) + 1;
    auto bye = std::find(byes2.begin(), byes2.end(), kFillerName);
    // With no filler among the byes, or no side-2 seat to swap with, the result is 0.
    if (bye == byes2.end() || side2.empty()) return 0;
    // Example: side2 {A, B, C} and byes2 {empty, D} become {A, B, empty} and {C, D}, and 3 is
    // returned.
    std::swap(*bye, side2.back());
    return static_cast<int>(side2.size());
}

std::vector<std::string> byesOf(const std::vector<std::string>& list, const std::vector<std::string>& side) {
    std::vector<std::string> byes;
    // Each entry is searched for on the side. A name that appears twice in the list and stands on
    // no side is kept twice.
    for (const std::string& name : list)
        if (std::find(side.begin(), side.end(), name) == side.end()) byes.push_back(name);
    return byes;
}

namespace {

std::vector<std::string> sideNames(const std::vector<Match>& matches, int side) {
    std::vector<std::string> names;
    for (const Match& m : matches)
        names.push_back(side == 1 ? m.side1Name : m.side2Name);
    return names;
}

bool filled(const std::vector<std::string>& byes, std::size_t count) {
    // True only with exactly count byes and no empty name among them.
    return byes.size() == count &&
           std::none_of(byes.begin(), byes.end(), [](const std::string& n) { return n.empty(); });
}

} // namespace

FirstStageOutcome qualifyFirstStage(const FirstStageInput& in) {
    FirstStageOutcome out;
    // Results are checked first, so an undecided match is reported before an empty side.
    out.results = checkResults(in.matches);
    if (out.results.gap != ResultGap::None) {
        out.refusal = FirstStageRefusal::Result;
        return out;
    }
    for (std::size_t i = 0; i < in.matches.size(); ++i) {
        if (in.matches[i].side1Name.empty() || in.matches[i].side2Name.empty()) {
            out.refusal = FirstStageRefusal::EmptySide;
            // The match number in the message counts from 1.
            out.match = static_cast<int>(i) + 1;
            return out;
        }
    }
    // With no match there is nothing to draw: every player passes by bye.
    const bool recompute = in.manualPlacement || in.matches.empty();
    // After placement by hand the stored byes can disagree with the seats, so they are recomputed
    // from the lists and the names standing on the matches.
    out.byes1 = recompute ? byesOf(in.lists.list1, sideNames(in.matches, 1)) : in.byes1;
    out.byes2 = recompute ? byesOf(in.lists.list2, sideNames(in.matches, 2)) : in.byes2;
    // Each list seats exactly its own players: m on its side, the others as byes.
    const std::size_t m = in.matches.size();
    for (int list : {1, 2}) {
        const auto& entries = list == 1 ? in.lists.list1 : in.lists.list2;
        const auto& byes = list == 1 ? out.byes1 : out.byes2;
        // The list needs its size minus m byes, floored at 0. Example: 5 entries and 3 matches
        // need 2 byes. If one player stands on two matches, the recomputed byes number 3, and the
        // list is refused.
        if (!filled(byes, entries.size() >= m ? entries.size() - m : 0)) {
            out.refusal = FirstStageRefusal::ByesOutOfStep;
            out.list = list;
            return out;
        }
    }
    // The qualified come in this order: the winners of matches 1..m as decideMatch decides them,
    // then the list-1 byes, then the list-2 byes.
    for (const Match& match : in.matches)
        out.qualified.push_back(decideMatch(match).winner);
    out.qualified.insert(out.qualified.end(), out.byes1.begin(), out.byes1.end());
    out.qualified.insert(out.qualified.end(), out.byes2.begin(), out.byes2.end());
    return out;
}

std::string firstStageRefusalText(const FirstStageOutcome& out) {
    switch (out.refusal) {
    case FirstStageRefusal::Result:
        return std::string(resultGapText(out.results.gap));
    case FirstStageRefusal::EmptySide:
        return "A player is missing in match " + std::to_string(out.match) +
               ". It is not possible to go to the following stage.";
    case FirstStageRefusal::ByesOutOfStep:
        return "The players of list " + std::to_string(out.list) +
               " are not all in a match or among the byes, or one stands twice. Draw the list or place its "
               "players by hand. It is not possible to go to the following stage.";
    // No refusal gives an empty text.
    case FirstStageRefusal::None:
        break;
    }
    return "";
}

} // namespace korvel::knockout
