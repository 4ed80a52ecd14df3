/*
 * Tests the first stage of a knockout draw: how many matches each level gets for an entry count,
 * how one list splits into match sides and byes, where a drawn "empty" bye goes, and who goes on
 * once the results are in. The draw gets its randomness from a RandomSource, so `constant` makes
 * it predictable and counts its calls. `qualifyFirstStage` checks the results and the byes in a
 * `FirstStageInput` before it fills `qualified`. Several tests start from `sixPlayers` and change
 * one field, so each refusal has a single cause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "knockout/first_stage.h"
#include "knockout/match_rules.h"

namespace korvel::knockout {
namespace {

using Names = std::vector<std::string>;
using L = Level;

// Makes "prefix1" to "prefixN" in that order, so players("P", 3) gives P1, P2, P3; a count below 1
// gives an empty list.
Names players(const std::string& prefix, int count) {
    Names out;
    for (int i = 1; i <= count; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

// Each call returns r and, when `calls` is given, adds one to it, so a test can count the picks a
// draw made; the pointed-to int must outlive the lambda.
RandomSource constant(double r, int* calls = nullptr) {
    return [r, calls] {
        if (calls) ++*calls;
        return r;
    };
}

TEST(FirstStagePlan, LadderOverTheCounts) {
    struct Row {
        int n, m, sixteenth, eighth, quarter, semi;
        Level next;
    };
    // Each row is n entries, m first-stage matches, the match counts from 16th finals to
    // semifinals, and the round the first stage feeds. For n = 34, m = 2, and 34 - 2 = 32 players
    // fill the 16 matches of the 16th finals.
    for (const Row& r :
         {Row{2, 0, 0, 0, 0, 0, L::Final}, Row{4, 2, 0, 0, 0, 0, L::Final},
          Row{6, 2, 0, 0, 0, 2, L::SemiFinal}, Row{8, 4, 0, 0, 0, 2, L::SemiFinal},
          Row{10, 2, 0, 0, 4, 2, L::QuarterFinal}, Row{16, 8, 0, 0, 4, 2, L::QuarterFinal},
          Row{20, 4, 0, 8, 4, 2, L::EighthFinal}, Row{34, 2, 16, 8, 4, 2, L::SixteenthFinal},
          Row{40, 8, 16, 8, 4, 2, L::SixteenthFinal}, Row{64, 32, 16, 8, 4, 2, L::SixteenthFinal}}) {
        // Tags any failure with the row's entry count.
        SCOPED_TRACE(r.n);
        auto plan = firstStagePlan(r.n);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->matchCount, r.m);
        EXPECT_EQ(plan->counts[levelIndex(L::ThirtySecondFinal)], 0) << "never a 32nd-finals round";
        EXPECT_EQ(plan->counts[levelIndex(L::SixteenthFinal)], r.sixteenth);
        EXPECT_EQ(plan->counts[levelIndex(L::EighthFinal)], r.eighth);
        EXPECT_EQ(plan->counts[levelIndex(L::QuarterFinal)], r.quarter);
        EXPECT_EQ(plan->counts[levelIndex(L::SemiFinal)], r.semi);
        EXPECT_EQ(plan->counts[levelIndex(L::Final)], 1);
        EXPECT_EQ(plan->nextRound, r.next);
        // The winners and the byes fill the next round exactly.
        EXPECT_EQ(r.n - r.m, 2 * fullMatchCount(r.next));
    }
    // Neither 1 entry nor 65 entries gets a plan.
    EXPECT_FALSE(firstStagePlan(1));
    EXPECT_FALSE(firstStagePlan(65));
}

TEST(FirstStageDraw, EveryEntryOnceSidesThenByes) {
    const Names list = players("P", 17); // N = 34: m = 2, 15 byes a list
    int calls = 0;
    // With r just below 1, each pick lands at the end of what is left. That is why the sides are
    // P17 then P16 and the last bye is P1. 17 entries make 17 places, but only 16 picks are made.
    const FirstStageListDraw draw = drawFirstStageList(list, 2, constant(0.999, &calls));
    EXPECT_EQ(draw.sides, (Names{"P17", "P16"}));
    EXPECT_EQ(draw.byes.size(), 15u);
    EXPECT_EQ(draw.byes.back(), "P1");
    EXPECT_EQ(calls, 16) << "the last place left needs no pick";
    // Sides plus byes, sorted, must equal the sorted list, so every entry is placed exactly once.
    Names all = draw.sides;
    all.insert(all.end(), draw.byes.begin(), draw.byes.end());
    std::sort(all.begin(), all.end());
    Names sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(all, sorted);

    // N = 2: no match, the single entry is a bye.
    const FirstStageListDraw two = drawFirstStageList({"A"}, 0, constant(0.5));
    // With 0 matches the draw gives no sides and leaves the single entry as a bye.
    EXPECT_TRUE(two.sides.empty());
    EXPECT_EQ(two.byes, Names{"A"});
}

TEST(FirstStageFiller, ADrawnByeChangesPlacesWithTheLastMatch) {
    Names side2{"B1", "B2"}, byes{"B3", "empty", "B4"};
    // The filler at bye index 1 swaps with the second side of the last match, and the call returns
    // that match number, 2. A filler already playing returns its match, 1. With no matches it
    // returns 0 and leaves the byes unchanged.
    EXPECT_EQ(seatFiller(side2, byes), 2);
    EXPECT_EQ(side2, (Names{"B1", "empty"}));
    EXPECT_EQ(byes, (Names{"B3", "B2", "B4"}));

    Names playing{"empty", "B2"}, none{"B3"};
    EXPECT_EQ(seatFiller(playing, none), 1);
    Names noMatch, alone{"empty"};
    EXPECT_EQ(seatFiller(noMatch, alone), 0) << "with no first-stage match the filler stays a bye";
    EXPECT_EQ(alone, Names{"empty"});
}

// Builds a Match with only names and scores set; the tie-break scores default to empty.
Match played(std::string a, std::string b, std::string s1, std::string s2, std::string t1 = "",
             std::string t2 = "") {
    Match m;
    m.side1Name = std::move(a);
    m.side2Name = std::move(b);
    m.side1Score = std::move(s1);
    m.side2Score = std::move(s2);
    m.side1TiebreakScore = std::move(t1);
    m.side2TiebreakScore = std::move(t2);
    return m;
}

// N = 6: list 1 A1-A3, list 2 B1-B3, two matches and one bye a list.
FirstStageInput sixPlayers() {
    FirstStageInput in;
    in.lists = {{"A1", "A2", "A3"}, {"B1", "B2", "B3"}};
    // Match 2 is level at 03 against 3, and the tie-break of 1 against 4 sends B1 on.
    in.matches = {played("A2", "B3", "10", "9"), played("A1", "B1", "03", "3", "1", "4")};
    in.byes1 = {"A3"};
    in.byes2 = {"B2"};
    return in;
}

TEST(FirstStageNext, WinnersThenTheByesOfEachList) {
    const FirstStageOutcome out = qualifyFirstStage(sixPlayers());
    ASSERT_EQ(out.refusal, FirstStageRefusal::None);
    // Winners come first in match order, then list 1's byes, then list 2's.
    EXPECT_EQ(out.qualified, (Names{"A2", "B1", "A3", "B2"}));
}

TEST(FirstStageNext, TwoPlayersGoToTheFinalWithoutADraw) {
    FirstStageInput in;
    in.lists = {{"A"}, {"B"}};
    // With no matches, the empty bye entries are accepted and each list's only entry goes on.
    in.byes1 = in.byes2 = {""};
    const FirstStageOutcome out = qualifyFirstStage(in);
    ASSERT_EQ(out.refusal, FirstStageRefusal::None);
    EXPECT_EQ(out.qualified, (Names{"A", "B"}));
}

TEST(FirstStageNext, ResultChecksStopAtTheFirstFailingMatch) {
    struct Case {
        Match second;
        const char* message;
    };
    // Only match 2 changes and match 1 stays valid, so each refusal names match 2. The last case
    // is level at 2-2, and its tie-break of 4 against 04 is equal too.
    for (const Case& c : {Case{played("A1", "B1", "2", ""),
                               "You have to insert all the results. It is not possible to go to the "
                               "following stage."},
                          Case{played("A1", "B1", "2", "2"),
                               "A score is in a draw, but you have to insert the information S.D. "
                               "or R.S. It is not possible to go to the following stage."},
                          Case{played("A1", "B1", "2", "2", "3", ""),
                               "A score is in a draw, but you have to insert the "
                               "information S.D. or R.S. It is not possible to go to the "
                               "following stage."},
                          Case{played("A1", "B1", "2", "2", "4", "04"),
                               "It is not possible there is a draw to the S.D. or R.S."}}) {
        FirstStageInput in = sixPlayers();
        in.matches[1] = c.second;
        const FirstStageOutcome out = qualifyFirstStage(in);
        EXPECT_EQ(out.refusal, FirstStageRefusal::Result);
        EXPECT_EQ(out.results.match, 2);
        EXPECT_EQ(firstStageRefusalText(out), c.message);
        // A refusal leaves `qualified` empty.
        EXPECT_TRUE(out.qualified.empty());
    }
}

// With manual placement the byes are worked out again from each list minus the seated players, so
// the stale bye A3 becomes A2.
TEST(FirstStageNext, HandPlacementRecomputesTheByes) {
    FirstStageInput in = sixPlayers();
    in.manualPlacement = true;
    in.matches[0].side1Name = "A3"; // A2 taken out, A3 placed instead
    in.byes1 = {"A3"};              // as the draw left it
    const FirstStageOutcome out = qualifyFirstStage(in);
    ASSERT_EQ(out.refusal, FirstStageRefusal::None);
    EXPECT_EQ(out.byes1, Names{"A2"});
    EXPECT_EQ(out.qualified, (Names{"A3", "B1", "A2", "B2"}));
}

TEST(FirstStageNext, NoPlayerVanishesAndNoEmptyNameGoesOn) {
    // An emptied side.
    FirstStageInput empty = sixPlayers();
    empty.matches[1].side2Name = "";
    FirstStageOutcome out = qualifyFirstStage(empty);
    EXPECT_EQ(out.refusal, FirstStageRefusal::EmptySide);
    EXPECT_EQ(firstStageRefusalText(out),
              "A player is missing in match 2. It is not possible to go to the following "
              "stage.");
    // No draw of list 2: its bye is not there.
    FirstStageInput undrawn = sixPlayers();
    // An empty bye string where list 2 needs one bye counts as an undrawn list.
    undrawn.byes2 = {""};
    out = qualifyFirstStage(undrawn);
    EXPECT_EQ(out.refusal, FirstStageRefusal::ByesOutOfStep);
    EXPECT_EQ(out.list, 2);
    // One player placed by hand in two matches: another of his list would vanish.
    FirstStageInput twice = sixPlayers();
    twice.manualPlacement = true;
    // A2 now sits in both matches and A1 in neither, so list 1's byes cannot match.
    twice.matches[1].side1Name = "A2";
    out = qualifyFirstStage(twice);
    EXPECT_EQ(out.refusal, FirstStageRefusal::ByesOutOfStep);
    EXPECT_EQ(out.list, 1);
    // A list-2 player placed on side 1 would play and be a list-1 bye at once... and A2 would vanish.
    FirstStageInput crossed = sixPlayers();
    crossed.manualPlacement = true;
    // B2 sits on side 1, and A2 is neither seated nor a bye.
    crossed.matches[0].side1Name = "B2";
    out = qualifyFirstStage(crossed);
    EXPECT_EQ(out.refusal, FirstStageRefusal::ByesOutOfStep);
}

} // namespace
} // namespace korvel::knockout
