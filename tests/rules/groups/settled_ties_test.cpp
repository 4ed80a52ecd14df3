// The director's settled ties and the five-goal box: a tie he settled stays his decision between two
// players whatever the box does to the figures, and the flags of a file that kept them alone are ties
// between the players they exchange on the order counted as the window opens.
#include "groups/standings.h"
#include "standings_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>

namespace korvel::groups {
namespace {

using namespace testing;

// What the box, changed after the director settled a pair, does to that pair by the figures alone.
enum class Cap {
    Keep,    // the rules still put his second player first, now ahead on the figures
    Reverse, // the rules alone now put his first player first
    Between, // another player now stands between the two
};

struct SettledPair {
    int groupSize;
    int upperPlace;          // the pair he settled: places upperPlace and upperPlace + 1
    bool settledWithCap;     // the box as it stood when he settled it
    Cap cap;                 // what changing the box does to the pair
    const char* scores;      // every match in turn, side 1 - side 2, as typed
    std::vector<int> order;  // the order he left
    std::vector<int> ticked; // the order once the box is changed
};

// Found by a search over random scores: each group size, each pair, both ways of the box; the box leaves
// no other tie.
// clang-format off
const std::vector<SettledPair> kSettledPairs = {
    {3, 1, false, Cap::Between, "7-2 1-8 0-9", {3, 2, 1}, {3, 1, 2}},
    {3, 1, false, Cap::Keep, "0-8 7-1 6-2", {3, 2, 1}, {3, 2, 1}},
    {3, 1, false, Cap::Reverse, "6-2 2-7 1-7", {3, 2, 1}, {3, 2, 1}},
    {3, 1, true, Cap::Between, "8-0 1-6 0-9", {3, 2, 1}, {2, 1, 3}},
    {3, 1, true, Cap::Keep, "2-2 0-6 8-0", {3, 1, 2}, {3, 1, 2}},
    {3, 1, true, Cap::Reverse, "2-2 1-8 7-1", {3, 1, 2}, {3, 1, 2}},
    {3, 2, false, Cap::Between, "0-9 7-2 8-1", {3, 2, 1}, {2, 3, 1}},
    {3, 2, false, Cap::Keep, "0-8 6-2 7-1", {3, 2, 1}, {3, 2, 1}},
    {3, 2, false, Cap::Reverse, "8-2 0-4 4-6", {1, 3, 2}, {1, 3, 2}},
    {3, 2, true, Cap::Between, "9-1 1-9 0-6", {3, 2, 1}, {1, 3, 2}},
    {3, 2, true, Cap::Keep, "1-6 1-9 2-2", {3, 2, 1}, {3, 2, 1}},
    {3, 2, true, Cap::Reverse, "6-1 2-7 2-8", {2, 3, 1}, {2, 3, 1}},
    {4, 1, false, Cap::Between, "2-8 3-0 1-9 1-2 0-2 7-6", {4, 3, 2, 1}, {4, 2, 3, 1}},
    {4, 1, false, Cap::Keep, "6-7 9-8 1-3 1-7 9-7 3-0", {4, 3, 1, 2}, {4, 3, 1, 2}},
    {4, 1, false, Cap::Reverse, "6-6 9-1 0-9 1-0 8-2 2-0", {3, 2, 1, 4}, {3, 2, 1, 4}},
    {4, 1, true, Cap::Between, "9-1 1-4 3-9 2-9 4-2 2-6", {4, 3, 1, 2}, {3, 1, 4, 2}},
    {4, 1, true, Cap::Keep, "0-4 3-8 0-9 8-4 0-3 0-7", {4, 3, 2, 1}, {4, 3, 2, 1}},
    {4, 1, true, Cap::Reverse, "6-1 8-1 1-9 3-4 2-3 7-0", {3, 2, 1, 4}, {3, 2, 1, 4}},
    {4, 2, false, Cap::Between, "7-3 0-9 6-1 6-0 4-0 1-8", {1, 4, 3, 2}, {1, 4, 2, 3}},
    {4, 2, false, Cap::Keep, "1-9 0-7 7-3 7-8 9-4 8-0", {3, 4, 1, 2}, {3, 4, 1, 2}},
    {4, 2, false, Cap::Reverse, "0-0 1-1 1-7 3-8 8-1 1-6", {4, 3, 1, 2}, {4, 3, 1, 2}},
    {4, 2, true, Cap::Between, "1-2 0-8 6-1 2-7 8-7 4-1", {1, 4, 3, 2}, {3, 1, 4, 2}},
    {4, 2, true, Cap::Keep, "3-8 7-7 2-2 9-1 6-0 1-1", {2, 4, 1, 3}, {2, 4, 1, 3}},
    {4, 2, true, Cap::Reverse, "9-2 8-2 8-7 1-9 1-1 1-1", {1, 4, 2, 3}, {1, 4, 2, 3}},
    {4, 3, false, Cap::Between, "7-8 3-8 4-1 1-8 2-9 2-8", {4, 3, 2, 1}, {4, 1, 3, 2}},
    {4, 3, false, Cap::Keep, "1-3 4-0 4-1 2-2 0-6 4-2", {2, 4, 3, 1}, {2, 4, 3, 1}},
    {4, 3, false, Cap::Reverse, "8-2 6-1 4-2 1-2 6-9 2-1", {2, 1, 4, 3}, {2, 1, 4, 3}},
    {4, 3, true, Cap::Between, "0-6 1-9 0-6 6-0 6-1 7-1", {3, 2, 4, 1}, {3, 4, 2, 1}},
    {4, 3, true, Cap::Keep, "0-4 0-3 0-4 9-0 8-0 1-8", {4, 3, 2, 1}, {4, 3, 2, 1}},
    {4, 3, true, Cap::Reverse, "1-2 7-1 4-2 6-4 7-7 3-0", {2, 1, 4, 3}, {2, 1, 4, 3}},
    {5, 1, false, Cap::Between, "9-2 1-2 9-4 9-9 3-0 1-6 9-4 1-1 4-1 9-2", {3, 1, 2, 4, 5}, {3, 2, 1, 4, 5}},
    {5, 1, false, Cap::Keep, "2-0 7-1 1-8 8-3 9-2 0-8 2-4 0-4 0-9 3-9", {5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
    {5, 1, false, Cap::Reverse, "8-1 4-2 2-7 9-1 3-2 2-2 3-9 8-0 2-2 0-7", {5, 1, 4, 3, 2}, {5, 1, 4, 3, 2}},
    {5, 1, true, Cap::Between, "4-7 2-2 7-2 7-1 0-2 3-3 2-2 3-1 1-9 2-6", {2, 1, 5, 4, 3}, {2, 5, 1, 4, 3}},
    {5, 1, true, Cap::Keep, "3-0 7-0 9-3 1-2 8-1 2-8 9-6 0-1 0-7 2-7", {4, 3, 1, 2, 5}, {4, 3, 1, 2, 5}},
    {5, 1, true, Cap::Reverse, "2-1 0-7 6-1 2-2 3-7 6-4 9-4 6-7 0-7 0-7", {4, 1, 5, 2, 3}, {4, 1, 5, 2, 3}},
    {5, 2, false, Cap::Between, "0-7 2-0 0-8 1-2 0-6 1-9 4-1 1-8 7-1 4-8", {3, 5, 2, 4, 1}, {3, 2, 4, 5, 1}},
    {5, 2, false, Cap::Keep, "3-1 0-3 6-1 8-4 4-0 2-6 1-7 0-4 4-2 4-1", {4, 3, 2, 1, 5}, {4, 3, 2, 1, 5}},
    {5, 2, false, Cap::Reverse, "8-7 7-0 1-1 6-6 0-7 6-0 6-9 2-8 9-0 6-1", {3, 5, 1, 2, 4}, {3, 5, 1, 2, 4}},
    {5, 2, true, Cap::Between, "0-2 6-1 0-2 9-6 9-4 7-0 3-7 0-0 2-0 0-2", {4, 3, 2, 5, 1}, {4, 2, 5, 3, 1}},
    {5, 2, true, Cap::Keep, "9-7 4-0 1-0 2-0 6-0 6-1 0-2 2-0 6-9 2-1", {1, 5, 2, 4, 3}, {1, 5, 2, 4, 3}},
    {5, 2, true, Cap::Reverse, "2-1 1-8 8-1 8-0 9-0 2-3 6-9 9-3 0-6 6-4", {1, 4, 2, 5, 3}, {1, 4, 2, 5, 3}},
    {5, 3, false, Cap::Between, "6-2 8-4 1-8 7-0 2-2 7-2 4-2 0-7 4-1 2-6", {4, 2, 3, 1, 5}, {4, 1, 2, 3, 5}},
    {5, 3, false, Cap::Keep, "2-1 8-6 7-8 1-8 4-1 0-0 4-1 1-7 0-2 6-4", {3, 4, 5, 2, 1}, {3, 4, 5, 2, 1}},
    {5, 3, false, Cap::Reverse, "7-0 6-2 8-3 8-9 9-2 7-1 3-8 0-1 4-7 8-6", {1, 4, 5, 3, 2}, {1, 4, 5, 3, 2}},
    {5, 3, true, Cap::Between, "8-1 1-9 1-0 2-7 9-2 2-8 0-2 9-1 0-6 6-1", {1, 5, 4, 3, 2}, {1, 4, 5, 3, 2}},
    {5, 3, true, Cap::Keep, "0-1 3-3 1-4 8-2 0-0 0-7 0-6 2-8 2-2 7-2", {2, 5, 4, 3, 1}, {2, 5, 4, 3, 1}},
    {5, 3, true, Cap::Reverse, "0-7 0-3 2-2 0-2 8-0 0-8 0-2 4-1 6-2 0-2", {3, 4, 5, 1, 2}, {3, 4, 5, 1, 2}},
};
// clang-format on

// "7-2 1-8" as the scores of matches 1 and 2.
Scores scoresOf(const std::string& text) {
    Scores scores;
    std::istringstream in(text);
    for (std::string match; in >> match;) {
        const std::size_t dash = match.find('-');
        scores.emplace_back(match.substr(0, dash), match.substr(dash + 1));
    }
    return scores;
}

StandingsInput groupOf(const SettledPair& row) {
    const std::vector<std::string> names = {"A", "B", "C", "D", "E"};
    const Pairing& pairing = row.groupSize == 3 ? kGroupOf3 : row.groupSize == 4 ? kGroupOf4 : kGroupOf5;
    return makeGroup({names.begin(), names.begin() + row.groupSize}, pairing, scoresOf(row.scores));
}

std::ptrdiff_t placeOf(const std::vector<int>& order, int slot) {
    return std::find(order.begin(), order.end(), slot) - order.begin();
}

TEST(SettledTies, TheBoxNeverTurnsASettledPairRound) {
    for (const SettledPair& row : kSettledPairs) {
        SCOPED_TRACE(::testing::Message()
                     << "group of " << row.groupSize << ", places " << row.upperPlace << "-"
                     << row.upperPlace + 1 << (row.settledWithCap ? ", settled capped" : ""));
        const StandingsInput group = groupOf(row);
        std::vector<int> asked;
        const ModifyOutcome settled = modifyFinalStandings(capped(group, row.settledWithCap), [&](int pair) {
            asked.push_back(pair);
            return pair == row.upperPlace;
        });
        ASSERT_EQ(asked, std::vector<int>{row.upperPlace});
        ASSERT_EQ(settled.standings.order, row.order);
        const int first = row.order[static_cast<std::size_t>(row.upperPlace - 1)];
        const int second = row.order[static_cast<std::size_t>(row.upperPlace)];

        // The row's claim about the rules alone.
        const std::vector<int> rules = computeStandings(capped(group, !row.settledWithCap)).computedOrder;
        const auto gap = placeOf(rules, second) - placeOf(rules, first);
        switch (row.cap) {
        case Cap::Keep:
            EXPECT_EQ(gap, -1) << "the row's scores";
            break;
        case Cap::Reverse:
            EXPECT_EQ(gap, 1) << "the row's scores";
            break;
        case Cap::Between:
            EXPECT_GT(std::abs(gap), 1) << "the row's scores";
            break;
        }

        Standings last = settled.standings;
        for (int change = 1; change <= 3; ++change) {
            const bool cap = change % 2 == 1 ? !row.settledWithCap : row.settledWithCap;
            last = computeStandings(recount(group, settled.exchanges, last, cap));
            EXPECT_EQ(last.order, change % 2 == 1 ? row.ticked : row.order) << "change " << change;
        }
        if (row.cap != Cap::Between)
            EXPECT_EQ(row.ticked, row.order) << "his first player stays first";
        else
            EXPECT_EQ(row.ticked, rules) << "the rules' order stands";
    }
}

TEST(SettledTies, AThreeWayTieSettledInTwoPressesOutlivesTheBox) {
    // B, C and D fully tied behind A on the full scores; the cap puts C, D, B.
    const StandingsInput group =
        makeGroup({"A", "B", "C", "D"}, kGroupOf4,
                  {{"9", "2"}, {"0", "2"}, {"9", "1"}, {"1", "0"}, {"8", "2"}, {"0", "1"}});
    ASSERT_EQ(computeStandings(group).order, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(computeStandings(capped(group)).order, (std::vector<int>{1, 3, 4, 2}));

    // First press: B below C, then below D; second press: D above C.
    const ModifyOutcome first = modifyFinalStandings(group, [](int pair) { return pair >= 2; });
    ASSERT_EQ(first.standings.order, (std::vector<int>{1, 3, 4, 2}));
    StandingsInput again = recount(group, first.exchanges, first.standings, false);
    const ModifyOutcome second = modifyFinalStandings(again, [](int pair) { return pair == 2; });
    ASSERT_EQ(second.standings.order, (std::vector<int>{1, 4, 3, 2}));
    EXPECT_EQ(second.standings.settledTies, (SettledTies{{3, 2}, {4, 2}, {4, 3}}));

    const Standings ticked = computeStandings(recount(group, second.exchanges, second.standings, true));
    EXPECT_EQ(ticked.order, (std::vector<int>{1, 4, 3, 2}));
    const Standings cleared = computeStandings(recount(group, second.exchanges, ticked, false));
    EXPECT_EQ(cleared.order, (std::vector<int>{1, 4, 3, 2}));
}

TEST(SettledTies, AnOrderNoFlagsRebuildOutlivesTheBox) {
    // B, C and D level on the full scores; the cap puts D, B, C. The director's D, C, B is an order no
    // flags rebuild: it stands both ways.
    const StandingsInput group =
        makeGroup({"A", "B", "C", "D"}, kGroupOf4,
                  {{"0", "6"}, {"8", "2"}, {"1", "3"}, {"2", "6"}, {"2", "3"}, {"8", "1"}});
    ASSERT_EQ(computeStandings(group).order, (std::vector<int>{2, 3, 4, 1}));
    ASSERT_EQ(computeStandings(capped(group)).order, (std::vector<int>{4, 2, 3, 1}));
    // As his presses left it: C above B, D above B, then D above C.
    Standings settled = computeStandings(group);
    settled.order = {4, 3, 2, 1};
    settled.settledTies = {{3, 2}, {4, 2}, {4, 3}};
    const ExchangeFlags flags{true, true, false};
    const Standings ticked = computeStandings(recount(group, flags, settled, true));
    EXPECT_EQ(ticked.order, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(computeStandings(recount(group, flags, ticked, false)).order, (std::vector<int>{4, 3, 2, 1}));
}

TEST(SettledTies, AChangedResultIsTheWindowsToForget) {
    // Ann and Bob fully tied; the director puts Bob first. With his ties forgotten, the rules decide.
    const StandingsInput tied = annBobCyd({{"2", "0"}, {"2", "0"}, {"1", "1"}});
    const ModifyOutcome settled = modifyFinalStandings(tied, [](int pair) { return pair == 1; });
    ASSERT_EQ(settled.standings.order, (std::vector<int>{2, 1, 3}));
    StandingsInput changed = recount(tied, settled.exchanges, settled.standings, false);
    changed.exchanges = {};
    changed.settledTies.clear();
    EXPECT_EQ(computeStandings(changed).order, (std::vector<int>{1, 2, 3}));
}

TEST(SettledTies, TheFlagsOfAFileThatKeptThemAloneAreTiesOnTheCountedOrder) {
    const StandingsInput tied = annBobCyd({{"1", "1"}, {"1", "1"}, {"1", "1"}});
    const StandingsInput ranked = annBobCyd({{"2", "0"}, {"2", "0"}, {"1", "0"}}); // Ann, Bob, Cyd apart
    const StandingsInput oneShort = makeGroup({"A", "B", ""}, kGroupOf3, {{"", ""}, {"", ""}, {"1", "1"}});
    struct Case {
        const char* name;
        const StandingsInput& group;
        ExchangeFlags flags;
        SettledTies ties;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {"both flags on a full tie", tied, {true, true, false}, {{2, 1}, {3, 1}}, {2, 3, 1}},
        {"whoever stands there", ranked, {true, false, false}, {{2, 1}}, {2, 1, 3}},
        {"places 2 and 3 of players apart", ranked, {false, true, false}, {{3, 2}}, {1, 3, 2}},
        {"no places 3 and 4 in a group of 3", tied, {false, false, true}, {}, {1, 2, 3}},
        {"no flag, no tie", tied, {}, {}, {1, 2, 3}},
        {"an empty slot is no party to one", oneShort, {false, true, false}, {}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandingsInput read = withFlags(c.group, c.flags);
        EXPECT_EQ(tiesOfExchangeFlags(read), c.ties);
        EXPECT_EQ(read.settledTies, c.ties);
        EXPECT_EQ(computeStandings(read).order, c.order);
    }
}

TEST(SettledTies, AReadWithTheBoxTickedKeepsTheDirectorsFirst) {
    // The director puts Bob first; with the box ticked the rules alone come to put him first, and the file
    // keeps that order and the 1-2 flag alone.
    const StandingsInput group = annBobCyd({{"6", "0"}, {"1", "5"}, {"0", "5"}});
    const ModifyOutcome settled = modifyFinalStandings(group, [](int pair) { return pair == 1; });
    ASSERT_EQ(settled.standings.order, (std::vector<int>{2, 1, 3}));
    const Standings saved = computeStandings(recount(group, settled.exchanges, settled.standings, true));
    ASSERT_EQ(saved.computedOrder, (std::vector<int>{2, 1, 3}));

    // Read, the flag exchanges places 1 and 2 of the order counted without the cap: his decision again.
    const StandingsInput read = withFlags(group, settled.exchanges);
    EXPECT_EQ(read.settledTies, settled.standings.settledTies);
    const Standings reopened = computeStandings(read);
    EXPECT_EQ(reopened.order, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(computeStandings(recount(group, settled.exchanges, reopened, true)).order,
              (std::vector<int>{2, 1, 3}));
}

TEST(SettledTies, AnEmptySlotIsNoPartyToATie) {
    StandingsInput group = makeGroup({"A", "B", ""}, kGroupOf3, {{"", ""}, {"", ""}, {"1", "1"}});
    group.settledTies = {{3, 2}, {2, 1}};
    EXPECT_EQ(computeStandings(group).order, (std::vector<int>{2, 1, 3}));
}

} // namespace
} // namespace korvel::groups
