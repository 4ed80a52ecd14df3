// The standings of a group of 5: ten matches, five places, groups short of players.
#include "groups/group_matches.h"
#include "groups/standings.h"

#include <gtest/gtest.h>

namespace korvel::groups {
namespace {

// A group of five slots named as given ("" = empty slot) with the default pairings; results[m - 1] holds
// the two scores of match m as typed ("" = not entered).
StandingsInput groupOf5(const SlotNames& slots,
                        const std::vector<std::pair<std::string, std::string>>& results, bool cap = false) {
    StandingsInput input;
    input.memberNames.assign(slots.begin(), slots.end());
    input.matches = matchSides(slots, 5);
    input.scores.resize(103);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        input.scores[scoreCell(m, 1)] = results[i].first;
        input.scores[scoreCell(m, 2)] = results[i].second;
    }
    input.fiveGoalCap = cap;
    return input;
}

const SlotNames kFull{"A", "B", "C", "D", "E"};
const SlotNames kFour{"A", "B", "C", "D", ""};
const SlotNames kThree{"A", "B", "C", "", ""};

TEST(StandingsOf5, TheLastResultReordersAFullGroup) {
    // Matches 1..9 as the pairings give them (1-2, 3-4, 1-5, 2-3, 4-5, 1-3, 2-5, 1-4, 3-5), match 10 not in.
    std::vector<std::pair<std::string, std::string>> results{{"2", "3"}, {"3", "2"}, {"2", "1"}, {"3", "1"},
                                                             {"2", "0"}, {"1", "3"}, {"0", "1"}, {"3", "1"},
                                                             {"0", "2"}, {"", ""}};
    EXPECT_EQ(computeStandings(groupOf5(kFull, results)).order, (std::vector<int>{2, 1, 5, 3, 4}));
    results[9].first = "2";
    EXPECT_EQ(computeStandings(groupOf5(kFull, results)).order, (std::vector<int>{2, 1, 5, 3, 4}))
        << "one score alone does not count";
    results[9].second = "3";
    const Standings all = computeStandings(groupOf5(kFull, results));
    EXPECT_EQ(all.order, (std::vector<int>{2, 1, 4, 5, 3}));
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(all.statisticsOf(s).points, 6) << s;
        EXPECT_EQ(all.statisticsOf(s).matchesPlayed, 4) << s;
    }
    EXPECT_TRUE(fullyTied(all.statisticsOf(1), all.statisticsOf(4))) << "slot 4 stays below the equal slot 1";
    EXPECT_TRUE(allResultsEntered(groupOf5(kFull, results)));
}

TEST(StandingsOf5, TheFiveGoalCapAndTheEmptySecondPlace) {
    // 9-2 with the cap counts 7-2; the loser falls below three empty-handed slots.
    const Standings capped = computeStandings(groupOf5(kFull, {{"9", "2"}}, true));
    EXPECT_EQ(capped.statisticsOf(1).goalsFor, 7);
    EXPECT_EQ(capped.statisticsOf(2).goalsAgainst, 7);
    EXPECT_EQ(capped.statisticsOf(2).goalsFor, 2);
    EXPECT_EQ(capped.order, (std::vector<int>{1, 3, 4, 5, 2}));
    EXPECT_EQ(computeStandings(groupOf5(kFull, {{"6", "1"}}, true)).statisticsOf(1).goalsFor, 6)
        << "a margin of exactly five counts as typed";

    // A group of four: slot 1 beat 2 (3-0, match 1), 3 (2-0, match 6) and 4 (1-0, match 8). The empty
    // slot 5 sorts second and yields the place to slot 4.
    std::vector<std::pair<std::string, std::string>> r(10);
    r[0] = {"3", "0"};
    r[5] = {"2", "0"};
    r[7] = {"1", "0"};
    const Standings four = computeStandings(groupOf5(kFour, r));
    EXPECT_EQ(four.computedOrder, (std::vector<int>{1, 4, 5, 3, 2}));
    EXPECT_EQ(four.order, four.computedOrder);
}

TEST(StandingsOf5, GroupsShortOfPlayers) {
    // Slot 4 beats slot 1 in match 8 and slot 2 in match 10, both 1-0: the empty row stands third.
    std::vector<std::pair<std::string, std::string>> r(10);
    r[7] = {"0", "1"};
    r[9] = {"0", "1"};
    EXPECT_EQ(computeStandings(groupOf5(kFour, r)).order, (std::vector<int>{4, 3, 5, 1, 2}));
    r[1] = {"0", "1"}; // slot 4 also beats slot 3: the empty slot sorts second and yields
    EXPECT_EQ(computeStandings(groupOf5(kFour, r)).order, (std::vector<int>{4, 1, 5, 2, 3}));

    // A group of three: a score typed against an empty side counts for slot 5, never slot 4.
    std::vector<std::pair<std::string, std::string>> three(10);
    three[7] = {"2", "0"}; // match 8: slot 1 against the empty slot 4
    const Standings s = computeStandings(groupOf5(kThree, three));
    EXPECT_EQ(s.statisticsOf(5).matchesPlayed, 1);
    EXPECT_EQ(s.statisticsOf(4).matchesPlayed, 0);
}

TEST(StandingsOf5, ModifyNeedsAllTwentyScoresAndSkipsEmptySlots) {
    // A group of four, its six matches drawn 1-1: the four matches against the empty slot are still out.
    std::vector<std::pair<std::string, std::string>> r(10);
    for (int m : {1, 2, 4, 6, 8, 10})
        r[static_cast<std::size_t>(m - 1)] = {"1", "1"};
    std::vector<int> asked;
    auto ask = [&](int pair) { return asked.push_back(pair), true; };
    const auto refused = modifyFinalStandings(groupOf5(kFour, r), ask);
    EXPECT_TRUE(refused.refused);
    EXPECT_TRUE(asked.empty());

    for (int m : {3, 5, 7, 9})
        r[static_cast<std::size_t>(m - 1)] = {"0", "0"};
    const StandingsInput four = groupOf5(kFour, r);
    const auto outcome = modifyFinalStandings(four, ask);
    ASSERT_FALSE(outcome.refused);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(outcome.standings.order, (std::vector<int>{2, 3, 4, 1, 5}));
    StandingsInput again = four;
    again.exchanges = outcome.exchanges;
    again.settledTies = outcome.standings.settledTies;
    EXPECT_EQ(computeStandings(again).order, outcome.standings.order)
        << "the exchanges hold at the next recount";

    // A group of three, every score in: a place without a player is never offered.
    std::vector<std::pair<std::string, std::string>> t(10, {"0", "0"});
    t[0] = {"2", "0"}; // A beats B
    t[3] = {"2", "0"}; // B beats C
    t[5] = {"2", "0"}; // A beats C
    asked.clear();
    const StandingsInput three = groupOf5(kThree, t);
    const auto settled = modifyFinalStandings(three, ask);
    EXPECT_FALSE(settled.refused);
    const std::vector<int> computed = computeStandings(three).order;
    for (int pair : asked)
        for (int place : {pair, pair + 1})
            EXPECT_FALSE(
                kThree[static_cast<std::size_t>(computed[static_cast<std::size_t>(place - 1)] - 1)].empty())
                << "pair " << pair;
}

} // namespace
} // namespace korvel::groups
