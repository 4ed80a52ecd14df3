/*
 * Tests the group standings count and the "Modify final standings" command. A table of small
 * groups, built with the fixture's helpers, is run through computeStandings and checked for the
 * order of slots, some slots' statistics and invariants that hold for every count. The
 * modifyFinalStandings tests answer each pair question through a Director, either from a fixed
 * list of answers or towards a target order, and record which pairs were offered. The flags and
 * ties each press leaves are then fed back through withFlags or settled and counted again, to
 * check that the order holds on the next recount, with and without the cap. The last tests check
 * the score-change test, the question text and the number of pairs offered.
 */
#include "groups/standings.h"
#include "standings_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

namespace korvel::groups {
namespace {

using namespace testing;

// {points, played, won, drawn, lost, scored, suffered}
SlotStatistics stats(int p, int g, int w, int d, int l, long s, long f) {
    // The braced return fills SlotStatistics in the order listed above, so stats(3, 2, 1, 0, 1, 4,
    // 5) means 3 points from 2 played, 1 won, 1 lost, 4 scored and 5 suffered.
    return {p, g, w, d, l, s, f};
}

// One row of the table: a group as the window would hand it over, and what its count must give.
struct StandingsCase {
    const char* name;
    StandingsInput input;
    std::vector<int> order;                            // expected slot at each place
    // Only the slots listed are checked; an empty list checks the order alone.
    std::vector<std::pair<int, SlotStatistics>> slots; // expected statistics of some slots
};

// Lets a case put a name outside the group, an empty name or a member twice on the sides of a
// match; match is 1-based, and any side other than 1 renames side 2.
StandingsInput renamedSide(StandingsInput in, int match, int side, const char* name) {
    auto& sides = in.matches[static_cast<std::size_t>(match - 1)];
    (side == 1 ? sides.side1Name : sides.side2Name) = name;
    // Returns the changed copy, so the case's group is built in one expression.
    return in;
}

std::vector<StandingsCase> standingsCases() {
    // Each slot plays two 1-1 draws, which gives each one stats(2, 2, 0, 2, 0, 2, 2).
    const Scores allDrawn = {{"1", "1"}, {"1", "1"}, {"1", "1"}};
    // With kGroupOf3 this is Ann 9-0 Cyd, Bob 0-1 Cyd, Ann 0-4 Bob; all three end on 3 points.
    // Full goals give Ann +5, Bob +3 and Cyd -8; capping 9-0 to 5-0 gives Ann +1, so Bob goes
    // first.
    const Scores capTurnsOrder = {{"9", "0"}, {"0", "1"}, {"0", "4"}};
    // Ann and Bob fully tied on 3 points, 6 scored, 5 suffered; the cap separates them.
    const Scores tieBrokenByCap = {{"1", "5"}, {"6", "0"}, {"5", "0"}};
    // Cases built with withFlags also carry the ties their flags make on the uncapped order, as a
    // group read from a file would.
    return {
        {"no score", annBobCyd({}), {1, 2, 3}, {{1, stats(0, 0, 0, 0, 0, 0, 0)}}},
        {"one box of a match empty", annBobCyd({{"3", ""}}), {1, 2, 3}, {{1, stats(0, 0, 0, 0, 0, 0, 0)}}},
        {"zero against zero is a draw",
         annBobCyd({{"0", "0"}}),
         {1, 3, 2},
         {{3, stats(1, 1, 0, 1, 0, 0, 0)}}},
        {"level on points, goal difference decides",
         annBobCyd({{"3", "1"}, {"0", "2"}, {"1", "4"}}),
         {2, 3, 1},
         {{1, stats(3, 2, 1, 0, 1, 4, 5)}, {2, stats(3, 2, 1, 0, 1, 4, 3)}, {3, stats(3, 2, 1, 0, 1, 3, 3)}}},
        {"level on difference, goals scored decide",
         annBobCyd({{"1", "1"}, {"3", "3"}, {"2", "2"}}),
         {2, 3, 1},
         {}},
        {"level in everything keeps slot order",
         annBobCyd(allDrawn),
         {1, 2, 3},
         {{2, stats(2, 2, 0, 2, 0, 2, 2)}}},
        {"scores compare as numbers",
         annBobCyd({{"10", "9"}, {"07", "7"}}),
         {1, 2, 3},
         {{1, stats(3, 1, 1, 0, 0, 10, 9)}, {2, stats(1, 1, 0, 1, 0, 7, 7)}}},
        {"cap: 9 to 0 counts 5",
         capped(annBobCyd({{"9", "0"}})),
         {1, 2, 3},
         {{1, stats(3, 1, 1, 0, 0, 5, 0)}, {3, stats(0, 1, 0, 0, 1, 0, 5)}}},
        {"cap: a margin of 5 counts in full",
         capped(annBobCyd({{"7", "2"}})),
         {1, 2, 3},
         {{1, stats(3, 1, 1, 0, 0, 7, 2)}}},
        {"cap: a draw is never capped",
         capped(annBobCyd({{"7", "7"}})),
         {1, 3, 2},
         {{1, stats(1, 1, 0, 1, 0, 7, 7)}, {3, stats(1, 1, 0, 1, 0, 7, 7)}}},
        {"cap: a win by exactly 5 counts in full",
         capped(annBobCyd({{"6", "1"}})),
         {1, 2, 3},
         {{1, stats(3, 1, 1, 0, 0, 6, 1)}, {3, stats(0, 1, 0, 0, 1, 1, 6)}}},
        {"cap: 8 to 2 counts 7",
         capped(annBobCyd({{"8", "2"}})),
         {1, 2, 3},
         {{3, stats(0, 1, 0, 0, 1, 2, 7)}}},
        {"cap: side 2 winning",
         capped(annBobCyd({{"2", "8"}})),
         {3, 2, 1},
         {{1, stats(0, 1, 0, 0, 1, 2, 7)}, {3, stats(3, 1, 1, 0, 0, 7, 2)}}},
        {"cap off: order by full goals",
         annBobCyd(capTurnsOrder),
         {1, 2, 3},
         {{1, stats(3, 2, 1, 0, 1, 9, 4)}}},
        {"cap on reorders the group",
         capped(annBobCyd(capTurnsOrder)),
         {2, 1, 3},
         {{1, stats(3, 2, 1, 0, 1, 5, 4)}, {3, stats(3, 2, 1, 0, 1, 1, 5)}}},
        {"empty slot 3 never stands second",
         makeGroup({"Ann", "Bob", ""}, kGroupOf3, {{}, {}, {"0", "2"}}),
         {2, 1, 3},
         {{3, stats(0, 0, 0, 0, 0, 0, 0)}}},
        {"a side naming no member leaves its match out",
         renamedSide(annBobCyd({{"3", "0"}, {"1", "0"}}), 1, 1, "Dan"),
         {2, 1, 3},
         {{1, stats(0, 0, 0, 0, 0, 0, 0)}, {3, stats(0, 1, 0, 0, 1, 0, 1)}}},
        {"an empty side in a full group names no member",
         renamedSide(annBobCyd({{"3", "0"}}), 1, 2, ""),
         {1, 2, 3},
         {{1, stats(0, 0, 0, 0, 0, 0, 0)}}},
        {"two members with one name: the higher slot counts",
         makeGroup({"Ann", "Ann", "Cyd"}, kGroupOf3, {{"2", "0"}}),
         {2, 1, 3},
         {{1, stats(0, 0, 0, 0, 0, 0, 0)}, {2, stats(3, 1, 1, 0, 0, 2, 0)}}},
        {"both exchanges on a full tie", withFlags(annBobCyd({}), {true, true, false}), {2, 3, 1}, {}},
        {"exchange kept while tied",
         withFlags(annBobCyd(tieBrokenByCap), {true, false, false}),
         {2, 1, 3},
         {}},
        {"exchange made again once the cap separates the pair",
         withFlags(capped(annBobCyd(tieBrokenByCap)), {true, false, false}),
         {2, 1, 3},
         {{2, stats(3, 2, 1, 0, 1, 5, 5)}}},
        // The window forgets the exchanges when a result changes; flags that stand are made again.
        {"exchange made again whatever the results",
         withFlags(annBobCyd({{"3", "1"}, {"0", "2"}, {"1", "4"}}), {true, false, false}),
         {3, 2, 1},
         {}},
        {"group of 4: cap on 8 to 2",
         capped(makeGroup({"A", "B", "C", "D"}, kGroupOf4, {{}, {}, {}, {}, {"8", "2"}})),
         {1, 3, 4, 2},
         {{1, stats(3, 1, 1, 0, 0, 7, 2)}, {2, stats(0, 1, 0, 0, 1, 2, 7)}}},
        {"group of 4: empty slot 2 without scores",
         makeGroup({"A", "", "C", "D"}, kGroupOf4, {}),
         {1, 3, 2, 4},
         {}},
        {"group of 4: empty slot 4 moved to place 3",
         makeGroup({"A", "B", "C", ""}, kGroupOf4, {{}, {}, {"3", "1"}, {}, {"2", "0"}}),
         {1, 3, 4, 2},
         {}},
        {"group of 4: all tied, three exchanges",
         withFlags(makeGroup({"A", "B", "C", "D"}, kGroupOf4, {}), {true, true, true}),
         {2, 3, 4, 1},
         {}},
        {"group of 4: the cap reorders the group",
         capped(makeGroup({"A", "B", "C", "D"}, kGroupOf4, {{"9", "0"}, {"6", "1"}})),
         {2, 1, 3, 4},
         {{1, stats(3, 1, 1, 0, 0, 5, 0)}, {2, stats(3, 1, 1, 0, 0, 6, 1)}, {4, stats(0, 1, 0, 0, 1, 0, 5)}}},
        {"group of 4: without the cap the same scores keep A first",
         makeGroup({"A", "B", "C", "D"}, kGroupOf4, {{"9", "0"}, {"6", "1"}}),
         {1, 2, 3, 4},
         {}},
        {"group of 4: level in everything keeps slot order though D beat A",
         makeGroup({"A", "B", "C", "D"}, kGroupOf4,
                   {{"0", "1"}, {"1", "0"}, {"0", "0"}, {"0", "0"}, {"1", "0"}, {"1", "0"}}),
         {1, 2, 3, 4},
         {{1, stats(4, 3, 1, 1, 1, 1, 1)}, {4, stats(4, 3, 1, 1, 1, 1, 1)}}},
        {"group of 4: one player on both sides of a match gets both",
         renamedSide(makeGroup({"A", "B", "C", "D"}, kGroupOf4, {{"2", "1"}}), 1, 2, "A"),
         {1, 2, 3, 4},
         {{1, stats(3, 2, 1, 0, 1, 3, 3)}, {4, stats(0, 0, 0, 0, 0, 0, 0)}}},
        {"group of 4: a side naming no square credits nobody",
         renamedSide(makeGroup({"A", "B", "C", "D"}, kGroupOf4, {{}, {}, {}, {}, {"3", "0"}}), 5, 2, "Z"),
         {1, 2, 3, 4},
         {{1, stats(0, 0, 0, 0, 0, 0, 0)}, {2, stats(0, 0, 0, 0, 0, 0, 0)}}},
        {"group of 4: exchange 3-4 kept while tied",
         withFlags(makeGroup({"A", "B", "C", "D"}, kGroupOf4,
                             {{"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}}),
                   {false, false, true}),
         {1, 2, 4, 3},
         {}},
        {"group of 5: cap on 9 to 2",
         capped(makeGroup({"A", "B", "C", "D", "E"}, kGroupOf5, {{"9", "2"}})),
         {1, 3, 4, 5, 2},
         {{1, stats(3, 1, 1, 0, 0, 7, 2)}}},
        {"group of 5: empty slot 5 moved to place 3",
         makeGroup({"A", "B", "C", "D", ""}, kGroupOf5,
                   {{"3", "0"}, {}, {}, {}, {}, {"2", "0"}, {}, {"1", "0"}}),
         {1, 4, 5, 3, 2},
         {}},
        {"group of 5: a beaten player stands below the empty slot",
         makeGroup({"A", "B", "C", "D", ""}, kGroupOf5,
                   {{"1", "1"}, {"2", "0"}, {}, {"1", "1"}, {}, {"1", "1"}, {}, {"2", "0"}, {}, {"1", "0"}}),
         {1, 3, 2, 5, 4},
         {{4, stats(0, 3, 0, 0, 3, 0, 5)}}},
    };
}

TEST(GroupStandings, TableOfCases) {
    for (const auto& c : standingsCases()) {
        // Names the failing case, since every case runs inside this one test.
        SCOPED_TRACE(c.name);
        const Standings result = computeStandings(c.input);
        EXPECT_EQ(result.order, c.order);
        // Only the slots a case lists are compared; the rest are covered by the invariants below.
        for (const auto& [slot, expected] : c.slots)
            EXPECT_EQ(result.statisticsOf(slot), expected) << "slot " << slot;

        // Invariants every reader relies on.
        ASSERT_EQ(result.slots.size(), c.input.memberNames.size());
        for (const auto& s : result.slots) {
            // Points come only from wins at 3 and draws at 1, and played counts every decided and
            // drawn match.
            EXPECT_EQ(s.points, 3 * s.wins + s.draws);
            EXPECT_EQ(s.matchesPlayed, s.wins + s.draws + s.losses);
        }
        // Sorting a copy of the order and comparing it with 1..n proves each slot stands at
        // exactly one place.
        auto places = result.order;
        std::sort(places.begin(), places.end());
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_EQ(places[i], static_cast<int>(i) + 1);
    }
}

TEST(GroupStandings, ScoresPastTheGivenCellsAreNotEntered) {
    StandingsInput input = annBobCyd({{"3", "1"}});
    // Cutting the cells short places matches 2 and 3 past the end, and they must count as not
    // entered rather than be read.
    input.scores.resize(13); // match 1 only
    // Ann's 3-1 over Cyd leaves Bob on 0 with difference 0 ahead of Cyd on -2.
    EXPECT_EQ(computeStandings(input).order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(allResultsEntered(input));
}

TEST(GroupStandings, RealScoreChanges) {
    // The pairs show that scores compare as numbers ("07" to "7", "0" to "00" are no change),
    // while going between empty and any number, even "0", is a change.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"", "3", true},   {"3", "31", true}, {"3", "", true},    {"07", "7", false},
        {"3", "3", false}, {"", "", false},   {"0", "00", false}, {"0", "", true},
    };
    for (const auto& [before, after, real] : cases)
        EXPECT_EQ(isRealScoreChange(before, after), real) << '"' << before << "\" -> \"" << after << '"';
}

// Answers the questions in turn and records which pairs were offered.
struct Director {
    // Answers are consumed by question number, not by pair number.
    explicit Director(std::vector<bool> answersInTurn) : answers(std::move(answersInTurn)) {}
    std::vector<bool> answers;
    std::vector<int> asked;
    AskExchange ask() {
        // The lambda captures this, so the Director must outlive every call to the returned
        // AskExchange and must not be copied or moved while it is in use.
        return [this](int pair) {
            asked.push_back(pair);
            // The nth question gets answers[n - 1]; questions beyond the list get false, so an
            // empty list refuses every exchange.
            return asked.size() <= answers.size() && answers[asked.size() - 1];
        };
    }
};

TEST(ModifyFinalStandings, RefusesWhileAResultIsMissing) {
    Director director{{true, true}};
    // Match 3 has only one score, so the press must refuse, ask nothing and hand back these stored
    // flags unchanged.
    const ExchangeFlags stored{true, false, false};
    const auto outcome = modifyFinalStandings(
        withFlags(annBobCyd({{"1", "1"}, {"1", "1"}, {"1", ""}}), stored), director.ask());
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(director.asked.empty());
    EXPECT_EQ(outcome.exchanges, stored);
}

TEST(ModifyFinalStandings, AnswersOnAThreeWayTieAndRecomputationAgrees) {
    // On a full three-way tie, pairs 1 and 2 are asked in turn: yes then yes turns 1, 2, 3 into 2,
    // 1, 3 and then 2, 3, 1.
    const std::vector<std::tuple<std::vector<bool>, std::vector<int>, ExchangeFlags>> cases = {
        {{true, true}, {2, 3, 1}, {true, true, false}},
        {{true, false}, {2, 1, 3}, {true, false, false}},
        {{false, true}, {1, 3, 2}, {false, true, false}},
        {{false, false}, {1, 2, 3}, {}},
    };
    const StandingsInput tied = annBobCyd({{"1", "1"}, {"1", "1"}, {"1", "1"}});
    for (const auto& [answers, order, flags] : cases) {
        Director director{answers};
        const auto outcome = modifyFinalStandings(tied, director.ask());
        EXPECT_FALSE(outcome.refused);
        EXPECT_EQ(director.asked, (std::vector<int>{1, 2}));
        EXPECT_EQ(outcome.standings.order, order);
        EXPECT_EQ(outcome.exchanges, flags);
        // The flags alone, read as a file would give them, must rebuild the order the answers
        // made.
        EXPECT_EQ(computeStandings(withFlags(tied, outcome.exchanges)).order, order);
    }
}

TEST(ModifyFinalStandings, PressingAgainUndoesTheExchange) {
    // Ann and Bob each draw 2-2 with Cyd and 0-0 with each other, so all have 2 points, but Cyd
    // has scored 4 to their 2; only places 2-3 are fully tied.
    const StandingsInput tied =
        annBobCyd({{"2", "2"}, {"2", "2"}, {"0", "0"}}); // Ann and Bob tied, Cyd ahead
    ASSERT_EQ(computeStandings(tied).order, (std::vector<int>{3, 1, 2}));

    Director first{{true}};
    const auto exchanged = modifyFinalStandings(tied, first.ask());
    EXPECT_EQ(first.asked, (std::vector<int>{2}));
    EXPECT_EQ(exchanged.standings.order, (std::vector<int>{3, 2, 1}));

    Director second{{true}};
    // A second yes on the same pair undoes the first one, and the flags go back to none.
    const auto undone = modifyFinalStandings(withFlags(tied, exchanged.exchanges), second.ask());
    EXPECT_EQ(second.asked, (std::vector<int>{2}));
    EXPECT_EQ(undone.standings.order, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(undone.exchanges, ExchangeFlags{});
    EXPECT_EQ(computeStandings(withFlags(tied, undone.exchanges)).order, (std::vector<int>{3, 1, 2}));
}

TEST(ModifyFinalStandings, EveryFullyTiedPairIsAskedOnEveryPress) {
    // Order 1, 3, 2 left by the director: exchanging places 1 and 2 gives an order no flags can rebuild.
    const StandingsInput tied = annBobCyd({{"1", "1"}, {"1", "1"}, {"1", "1"}});
    // Asked pairs 1 and 2, false then true leaves 1, 3, 2 for the second press to start from.
    Director first{{false, true}};
    const StandingsInput left = settled(tied, modifyFinalStandings(tied, first.ask()));
    ASSERT_EQ(computeStandings(left).order, (std::vector<int>{1, 3, 2}));
    Director director{{true, true}};
    const auto outcome = modifyFinalStandings(left, director.ask());
    EXPECT_EQ(director.asked, (std::vector<int>{1, 2}));
    // Starting from 1, 3, 2, yes on pair 1 gives 3, 1, 2 and yes on pair 2 gives 3, 2, 1.
    EXPECT_EQ(outcome.standings.order, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(outcome.exchanges, (ExchangeFlags{true, true, false})) << "both pairs hold a moved place";
    EXPECT_EQ(computeStandings(settled(tied, outcome)).order, (std::vector<int>{3, 2, 1}));

    // Back to the computed order: no exchange stands, whatever flags stood before.
    Director back{{true, false}};
    const auto undone = modifyFinalStandings(left, back.ask());
    EXPECT_EQ(undone.standings.order, (std::vector<int>{3, 1, 2}));
    // Stale flags next to the stored ties: false then true reaches 1, 2, 3 only if the press
    // starts from 1, 3, 2, so the ties, not the flags, give the starting order.
    StandingsInput staleFlags = left;
    staleFlags.exchanges = {true, true, false};
    Director again{{false, true}};
    const auto computed = modifyFinalStandings(staleFlags, again.ask());
    EXPECT_EQ(computed.standings.order, (std::vector<int>{1, 2, 3}));
    // Once the order is back to the computed one, no flag survives.
    EXPECT_EQ(computed.exchanges, ExchangeFlags{});
}

// A director who wants the places in `target` order: each answer moves a player towards his place.
struct TargetDirector {
    std::vector<int> target;
    // Must start as the order the press starts from; the director swaps it on each yes, and the
    // test compares it with the command's result.
    std::vector<int> order; // as it stands, followed answer by answer
    AskExchange ask() {
        return [this](int upperPlace) {
            // The 0-based index of the upper place; the lower place is u + 1.
            const auto u = static_cast<std::size_t>(upperPlace - 1);
            auto rank = [&](int slot) {
                return std::find(target.begin(), target.end(), slot) - target.begin();
            };
            // Yes only when the lower player comes earlier in the target, so each press works like
            // one bubble-sort pass towards it.
            const bool yes = rank(order[u + 1]) < rank(order[u]);
            if (yes) std::swap(order[u], order[u + 1]);
            return yes;
        };
    }
};

TEST(ModifyFinalStandings, EveryOrderOfATieIsReachedAndKept) {
    struct Tie {
        StandingsInput group;
        // For five players only places 1 to 4 are offered, because pairs 1 to 3 are the only ones
        // asked.
        int movable; // places the command can reach: 1..movable
    };
    const std::vector<Tie> ties = {
        {annBobCyd({{"1", "1"}, {"1", "1"}, {"1", "1"}}), 3},
        {makeGroup({"A", "B", "C", "D"}, kGroupOf4, Scores(6, {"2", "2"})), 4},
        {makeGroup({"A", "B", "C", "D", "E"}, kGroupOf5, Scores(10, {"0", "0"})), 4}, // never places 4-5
    };
    for (const Tie& tie : ties) {
        // Every permutation of the first movable places is tried as a target, beginning with the
        // computed order 1..n.
        const int n = static_cast<int>(tie.group.memberNames.size());
        std::vector<int> target(static_cast<std::size_t>(n));
        std::iota(target.begin(), target.end(), 1);
        const std::vector<int> computed = target;
        do {
            SCOPED_TRACE(::testing::PrintToString(target));
            StandingsInput input = tie.group;
            // At most n - 1 adjacent-swap passes sort n players, so n presses are enough; the loop
            // stops once the count gives the target.
            for (int press = 0; press < n && computeStandings(input).order != target; ++press) {
                TargetDirector director{target, computeStandings(input).order};
                const auto outcome = modifyFinalStandings(input, director.ask());
                ASSERT_EQ(outcome.standings.order, director.order);
                // Stores the flags and ties as the window would, so the next press and the final
                // recounts start from them.
                input = settled(input, outcome);
                // The flags are empty exactly when the order equals the computed one.
                EXPECT_EQ(outcome.exchanges == ExchangeFlags{}, outcome.standings.order == computed);
            }
            EXPECT_EQ(computeStandings(input).order, target);
            // These ties are all draws, which the cap never touches, yet the settled order must
            // also survive the recount with the box ticked.
            EXPECT_EQ(computeStandings(capped(input)).order, target);
        } while (std::next_permutation(target.begin(), target.begin() + tie.movable));
    }
}

TEST(ModifyFinalStandings, AsksOnlyAboutFullyTiedPairs) {
    // Everybody on 2 points and difference 0, but with different goals scored.
    Director director{{true, true}};
    // Ann scores 3, Bob 5 and Cyd 4 on equal points and difference, so no pair is fully tied and
    // the outcome is not even looked at.
    modifyFinalStandings(annBobCyd({{"1", "1"}, {"3", "3"}, {"2", "2"}}), director.ask());
    EXPECT_TRUE(director.asked.empty());
}

TEST(ModifyFinalStandings, GroupsOf4And5OfferThreePairsAtMost) {
    Scores draws4(6, {"0", "0"});
    Director four{{true, true, true}};
    const auto outcome4 =
        modifyFinalStandings(makeGroup({"A", "B", "C", "D"}, kGroupOf4, draws4), four.ask());
    // Four players drawing 0-0 throughout: three yes answers carry slot 1 from the top to place 4,
    // giving 2, 3, 4, 1.
    EXPECT_EQ(four.asked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(outcome4.standings.order, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(outcome4.exchanges, (ExchangeFlags{true, true, true}));

    Scores draws5(10, {"0", "0"});
    // An empty list refuses everything, so only the questions asked are checked: places 4-5 of a
    // group of five are never offered.
    Director five{std::vector<bool>{}};
    modifyFinalStandings(makeGroup({"A", "B", "C", "D", "E"}, kGroupOf5, draws5), five.ask());
    EXPECT_EQ(five.asked, (std::vector<int>{1, 2, 3}));
}

TEST(ModifyFinalStandings, QuestionsAndExchangeableSlots) {
    // The question names the two places in words, upperPlace and the one below it.
    EXPECT_EQ(exchangeQuestion(1), "Do I modify the positions between first and second?");
    EXPECT_EQ(exchangeQuestion(3), "Do I modify the positions between third and fourth?");
    // Three players offer two pairs, five offer three.
    EXPECT_EQ(exchangeablePairCount(3), 2);
    EXPECT_EQ(exchangeablePairCount(5), 3);
}

} // namespace
} // namespace korvel::groups
