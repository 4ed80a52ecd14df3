/*
 * Tests the knockout draws. drawList1 seats list 1, or a single list of everyone, into the first
 * round that fits and its byes; drawList2 seats list 2 on side 2. Script feeds fixed values in
 * place of random numbers and counts how often the draw asks for one, so tests can fix which
 * player each pick takes. Other cases check that every refusal leaves the bracket untouched, that
 * seating a new round empties the later rounds, and that drawMessage gives the texts for each
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "../../rules/knockout/knockout_fixture.h"
#include "forms/services.h"
#include "knockout/bracket_draws.h"

namespace korvel::knockout {
namespace {

using namespace korvel::knockout::testing;
using L = Level;
using Names = std::vector<std::string>;

// Plays back the given values, then repeats the last one; counts the calls.
struct Script {
    std::vector<double> values;
    int calls = 0;
    // The lambda captures this, so the Script must outlive every source it hands out; values needs
    // at least one entry, since the index is capped at values.size() - 1.
    RandomSource source() {
        return [this] {
            double v = values[std::min<std::size_t>(calls, values.size() - 1)];
            ++calls;
            return v;
        };
    }
};

Names players(const std::string& prefix, int count) {
    Names out;
    for (int i = 1; i <= count; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

// Covers every match of the level's full count, so byes and unseated places show up as empty
// strings.
Names sideOf(const Bracket& b, Level level, int side) {
    Names out;
    for (int m = 1; m <= fullMatchCount(level); ++m)
        out.push_back(name(b, level, m, side));
    return out;
}

TEST(DrawOfList1, TwoListsSeatSide1AndTheByes) {
    Bracket b = bracketFor(12);
    // 0.0 always takes the first remaining name, so the list is seated in its own order.
    Script first{{0.0}};
    DrawResult r = drawList1(b, {players("F", 6), players("S", 6)}, first.source(), false);
    ASSERT_EQ(r.status, DrawStatus::Done);
    EXPECT_EQ(r.round, L::EighthFinal);
    // Six players of list 1 on twelve places: four fill side 1 of the eighth finals and the other
    // two go straight to side 1 of the quarter finals.
    EXPECT_EQ(sideOf(b, L::EighthFinal, 1), (Names{"F1", "F2", "F3", "F4", "", "", "", ""}));
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 1), (Names{"F5", "F6", "", ""}));
    EXPECT_EQ(first.calls, 5); // the last place left needs no pick

    // 0.999 always takes the last remaining name, so list 2 comes out reversed.
    Script last{{0.999}};
    r = drawList2(b, {players("F", 6), players("S", 6)}, 2, last.source(), false);
    ASSERT_EQ(r.status, DrawStatus::Done);
    EXPECT_EQ(sideOf(b, L::EighthFinal, 2), (Names{"S6", "S5", "S4", "S3", "", "", "", ""}));
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 2), (Names{"S2", "S1", "", ""}));
    // Drawing list 2 must leave list 1's quarter-final seats as they were.
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 1), (Names{"F5", "F6", "", ""}));
}

TEST(DrawOfList1, OneListOfNineFillsByesSide1ThenSide2) {
    Bracket b = bracketFor(9);
    Script s{{0.0}};
    // With one list, the single eighth final takes both sides first, then the quarter finals fill
    // side 1 and then side 2, leaving one bye seat empty.
    ASSERT_EQ(drawList1(b, {players("P", 9), {}}, s.source(), false).status, DrawStatus::Done);
    EXPECT_EQ(name(b, L::EighthFinal, 1, 1), "P1");
    EXPECT_EQ(name(b, L::EighthFinal, 1, 2), "P2");
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 1), (Names{"P3", "P4", "P5", "P6"}));
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 2), (Names{"P7", "P8", "P9", ""}));
}

TEST(DrawOfList1, ThreePlayersTheByeIsNotPicked) {
    Bracket b = bracketFor(3);
    // A stale name in the final must be cleared by the draw.
    b.match(L::Final, 1)->side2Name = "stale";
    // Of three names 0.5 takes b and then 0.0 takes a; c takes the bye seat in the final without a
    // call, so two calls in all.
    Script s{{0.5, 0.0}};
    ASSERT_EQ(drawList1(b, {Names{"a", "b", "c"}, {}}, s.source(), false).status, DrawStatus::Done);
    EXPECT_EQ(s.calls, 2);
    EXPECT_EQ(name(b, L::SemiFinal, 1, 1), "b");
    EXPECT_EQ(name(b, L::SemiFinal, 1, 2), "a");
    EXPECT_EQ(name(b, L::Final, 1, 1), "c");
    EXPECT_EQ(name(b, L::Final, 1, 2), "");
}

TEST(DrawOfList1, TheFinalIsSeatedInListOrderWithoutPicks) {
    Bracket two = bracketFor(2);
    Script s{{0.7}};
    ASSERT_EQ(drawList1(two, {Names{"f"}, Names{"s"}}, s.source(), false).status, DrawStatus::Done);
    ASSERT_EQ(drawList2(two, {Names{"f"}, Names{"s"}}, 2, s.source(), false).status, DrawStatus::Done);
    EXPECT_EQ(sideOf(two, L::Final, 1), Names{"f"});
    EXPECT_EQ(sideOf(two, L::Final, 2), Names{"s"});
    Bracket one = bracketFor(2);
    // A single list on the final seats both sides in list order, again without drawing.
    ASSERT_EQ(drawList1(one, {Names{"x", "y"}, {}}, s.source(), false).status, DrawStatus::Done);
    EXPECT_EQ(name(one, L::Final, 1, 1), "x");
    EXPECT_EQ(name(one, L::Final, 1, 2), "y");
    EXPECT_EQ(s.calls, 0);
}

TEST(DrawOfList1, AlwaysEndsAndSeatsEveryPlaceOnce) {
    // Duplicate and empty entries, and sources that keep giving one value or values out of range.
    const Names list{"Rossi", "Rossi", "", "Verdi", "Neri", "Blu", "Gialli", "Viola", "Rosa"};
    // Covers values at both ends of the range, past them, below zero and NaN; each must still give
    // a complete draw.
    for (double stuck : {0.0, 0.5, 0.999999, 1.0, -3.0, std::nan("")}) {
        Bracket b = bracketFor(9);
        Script s{{stuck}};
        ASSERT_EQ(drawList1(b, {list, {}}, s.source(), false).status, DrawStatus::Done);
        // Nine entries need eight picks, whatever the source returns.
        EXPECT_EQ(s.calls, 8);
        Names seated;
        for (Level level : {L::EighthFinal, L::QuarterFinal})
            for (int side : {1, 2})
                for (const auto& n : sideOf(b, level, side))
                    seated.push_back(n);
        std::map<std::string, int> counts;
        for (const auto& n : seated)
            ++counts[n];
        // Both copies of a duplicate name are seated, so entries are treated as places, not as
        // distinct names.
        EXPECT_EQ(counts["Rossi"], 2);
        EXPECT_EQ(counts["Verdi"], 1);
        EXPECT_EQ(counts["Rosa"], 1);
    }
}

TEST(DrawOfList1, RandomDrawSeatsEachPlayerExactlyOnce) {
    // Seeding with the round number makes each of the 20 draws repeatable.
    forms::MersenneRandom generator;
    for (int round = 0; round < 20; ++round) {
        Bracket b = bracketFor(14);
        Names list = players("P", 14);
        generator.seed(static_cast<std::uint64_t>(round));
        const RandomSource random = [&generator] { return generator.next(); };
        ASSERT_EQ(drawList1(b, {list, {}}, random, true).status, DrawStatus::Done);
        Names seated;
        for (int side : {1, 2}) {
            for (const auto& n : sideOf(b, L::EighthFinal, side))
                if (!n.empty()) seated.push_back(n);
            for (const auto& n : sideOf(b, L::QuarterFinal, side))
                if (!n.empty()) seated.push_back(n);
        }
        std::sort(seated.begin(), seated.end());
        std::sort(list.begin(), list.end());
        EXPECT_EQ(seated, list);
    }
}

TEST(DrawOfList1, RefusalsInOrderAndNothingChanges) {
    Script s{{0.0}};
    // The bracket is taken by value and copied first, so each refusal is checked against its own
    // starting state.
    auto refused = [&](Bracket b, const PlayerLists& lists) {
        Bracket before = b;
        DrawResult r = drawList1(b, lists, s.source(), false);
        EXPECT_EQ(sideOf(b, L::EighthFinal, 1), sideOf(before, L::EighthFinal, 1));
        return r.status;
    };
    PlayerLists twelve{players("F", 6), players("S", 6)};
    Bracket predefined = bracketFor(12, FinalStageDefinition::UserDefined);
    // A user-defined final stage with a result refuses as Predefined, ahead of the result checks.
    score(predefined, L::EighthFinal, 1, "1", "0");
    EXPECT_EQ(refused(predefined, twelve), DrawStatus::Predefined);

    Bracket partial = bracketFor(12);
    score(partial, L::EighthFinal, 2, "1", "0");
    EXPECT_EQ(refused(partial, twelve), DrawStatus::ResultsPartial);
    Bracket allIn = bracketFor(12);
    for (int m = 1; m <= 4; ++m)
        score(allIn, L::EighthFinal, m, "1", "0");
    EXPECT_EQ(refused(allIn, twelve), DrawStatus::ResultsAllIn);

    EXPECT_EQ(refused(bracketFor(12), {{}, {}}), DrawStatus::EmptyList);
    // Four in list 1 against five in list 2 refuses as ListsOutOfStep.
    EXPECT_EQ(refused(bracketFor(9), {players("F", 4), players("S", 5)}), DrawStatus::ListsOutOfStep);
    // Twenty players have no first round in a bracket built for twelve.
    EXPECT_EQ(refused(bracketFor(12), {players("F", 20), {}}), DrawStatus::NoRound);

    Bracket seated = bracketFor(12);
    seated.match(L::EighthFinal, 1)->side1Name = "already";
    EXPECT_EQ(refused(seated, twelve), DrawStatus::NeedsConfirmation);
    // No refusal, including the call that needs confirmation, asked the source for a value.
    EXPECT_EQ(s.calls, 0);
    // Confirming lets the draw overwrite the seated name.
    EXPECT_EQ(drawList1(seated, twelve, s.source(), true).status, DrawStatus::Done);
}

TEST(DrawOfList1, SecondRoundFromUpdatedListsEmptiesTheLaterRounds) {
    Bracket b = bracketFor(12);
    seat(b, L::QuarterFinal, 1, "old", "old");
    seat(b, L::SemiFinal, 2, "old", "old");
    b.match(L::Final, 1)->side2Name = "old";
    Script s{{0.0}};
    // Eight players start at the quarter finals; the old semi-final and final names must be
    // emptied, since they came from the earlier draw.
    ASSERT_EQ(drawList1(b, {players("Q", 8), {}}, s.source(), false).status, DrawStatus::Done);
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 1), (Names{"Q1", "Q2", "Q3", "Q4"}));
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 2), (Names{"Q5", "Q6", "Q7", "Q8"}));
    EXPECT_EQ(sideOf(b, L::SemiFinal, 2), (Names{"", ""}));
    EXPECT_EQ(name(b, L::Final, 1, 2), "");
}

TEST(DrawOfList2, IgnoresResultsAndChecksItsOwnBox) {
    Bracket b = bracketFor(6);
    seat(b, L::QuarterFinal, 1, "keep", "old");
    score(b, L::QuarterFinal, 1, "2", "1");
    Script s{{0.0}};
    PlayerLists lists{players("F", 3), players("S", 3)};
    // List 2 ignores results in the bracket but asks for confirmation because its own side 2 seat
    // is already filled.
    EXPECT_EQ(drawList2(b, lists, 2, s.source(), false).status, DrawStatus::NeedsConfirmation);
    ASSERT_EQ(drawList2(b, lists, 2, s.source(), true).status, DrawStatus::Done);
    // Side 1's name and the match score stay; only side 2 seats are replaced.
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 2), (Names{"S1", "S2", "", ""}));
    EXPECT_EQ(sideOf(b, L::SemiFinal, 2), (Names{"S3", ""}));
    EXPECT_EQ(name(b, L::QuarterFinal, 1, 1), "keep");
    EXPECT_EQ(b.match(L::QuarterFinal, 1)->side1Score, "2");

    // Each call passes confirmation, so what it checks is the empty list 2, the single qualified
    // per group and the predefined final stage.
    EXPECT_EQ(drawList2(b, {players("F", 3), {}}, 2, s.source(), true).status, DrawStatus::EmptyList);
    EXPECT_EQ(drawList2(b, lists, 1, s.source(), true).status, DrawStatus::OneQualified);
    Bracket predefined = bracketFor(6, FinalStageDefinition::FistfGuidelines);
    EXPECT_EQ(drawList2(predefined, lists, 2, s.source(), true).status, DrawStatus::Predefined);
}

TEST(DrawOfList2, ShortList2SeatsWhatItHasAndNeverReadsPastIt) {
    Bracket b = bracketFor(12); // six groups, but list 2 holds only three
    Script s{{0.999}};
    ASSERT_EQ(drawList2(b, {players("F", 6), players("S", 3)}, 2, s.source(), false).status,
              DrawStatus::Done);
    // Only three of the six side 2 seats are taken, in reverse order because of 0.999; the
    // quarter-final side 2 seats stay empty.
    EXPECT_EQ(sideOf(b, L::EighthFinal, 2), (Names{"S3", "S2", "S1", "", "", "", "", ""}));
    EXPECT_EQ(sideOf(b, L::QuarterFinal, 2), (Names{"", "", "", ""}));
}

TEST(DrawMessages, VeteranTextsWhereTheyDiffer) {
    DrawResult partial{DrawStatus::ResultsPartial, L::EighthFinal, {}};
    // The second argument picks the veteran text; partial results are one case where the two
    // differ.
    EXPECT_TRUE(drawMessage(partial, false).starts_with("The results of 8th finals are not all inserted."));
    EXPECT_TRUE(drawMessage(partial, true).starts_with("Non tutti i risultati degli Ottavi di finale"));
    DrawResult semis{DrawStatus::ResultsAllIn, L::SemiFinal, {}};
    EXPECT_EQ(drawMessage(semis, false),
              "The risults od Semifinals are inserted. A draw is not needed for the Final.");
    DrawResult predefined{DrawStatus::Predefined, L::Final, {}};
    EXPECT_EQ(drawMessage(predefined, true), kPredefinedRefusalText);
    // For an empty list the veteran text is the same English one.
    EXPECT_EQ(drawMessage({DrawStatus::EmptyList, L::Final, {}}, true), "There aren't players in the list.");
    // A finished draw has no message.
    EXPECT_EQ(drawMessage({DrawStatus::Done, L::Final, {}}, false), "");
}

} // namespace
} // namespace korvel::knockout
