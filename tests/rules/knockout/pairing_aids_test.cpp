/*
 * Tests pairing aids in the knockout. `automaticCalculation` seats the group qualifiers into the
 * first rounds. `updateLists` removes losers from the player lists and merges the lists.
 * `groupPlayerLists` and `eighthFinalPlayerLists` set up those lists. Brackets and groups come
 * from the fixture helpers `bracketFor` and `groupsOf`, and `seats` reads back each level's names
 * in match order.
 */
#include <gtest/gtest.h>

#include "knockout/pairing_aids.h"
#include "knockout_fixture.h"

namespace korvel::knockout {
namespace {

using namespace korvel::knockout::testing;
using L = Level;
using Names = std::vector<std::string>;

// One crossing case: the number of groups, the first level played, and the expected seats of that
// level and of the next.
struct CrossingCase {
    int groups;
    Level first;
    Names firstRound;
    Names nextRound;
};

class AutomaticCalculation : public ::testing::TestWithParam<CrossingCase> {};

// Group g's first is "<letter>1", its second "<letter>2": A1 = first(1), B2 = second(2).
TEST_P(AutomaticCalculation, CrossesNeighbouringGroups) {
    // With two qualifiers per group the bracket is built for twice as many finalists as groups.
    const CrossingCase& c = GetParam();
    Bracket b = bracketFor(2 * c.groups);
    ASSERT_EQ(automaticCalculation(b, groupsOf(c.groups), false, 2, false), AutomaticStatus::Done);
    EXPECT_EQ(seats(b, c.first), c.firstRound);
    // The final has no next level, so its empty `nextRound` is never compared.
    if (auto next = nextLevel(c.first)) {
        EXPECT_EQ(seats(b, *next), c.nextRound);
    }
}

// With 3 groups (6 finalists), B and C cross in the quarterfinals as B1-C2 and C1-B2. A1 and A2
// wait in the first and last semifinal seats.
INSTANTIATE_TEST_SUITE_P(
    Knockout, AutomaticCalculation,
    ::testing::Values(
        CrossingCase{3, L::QuarterFinal, {"B1", "C2", "C1", "B2", "", "", "", ""}, {"A1", "", "", "A2"}},
        CrossingCase{4, L::QuarterFinal, {"A1", "B2", "B1", "A2", "C1", "D2", "D1", "C2"}, {"", "", "", ""}},
        CrossingCase{5,
                     L::EighthFinal,
                     {"D1", "E2", "E1", "D2", "", "", "", "", "", "", "", "", "", "", "", ""},
                     {"A1", "B2", "B1", "A2", "C1", "", "", "C2"}},
        CrossingCase{6,
                     L::EighthFinal,
                     {"C1", "D2", "D1", "C2", "E1", "F2", "F1", "E2", "", "", "", "", "", "", "", ""},
                     {"A1", "B2", "B1", "A2", "", "", "", ""}},
        CrossingCase{7,
                     L::EighthFinal,
                     {"B1", "C2", "C1", "B2", "D1", "E2", "E1", "D2", "F1", "G2", "G1", "F2", "", "", "", ""},
                     {"A1", "", "", "A2", "", "", "", ""}},
        CrossingCase{
            8,
            L::EighthFinal,
            {"A1", "B2", "B1", "A2", "C1", "D2", "D1", "C2", "E1", "F2", "F1", "E2", "G1", "H2", "H1", "G2"},
            {"", "", "", "", "", "", "", ""}},
        CrossingCase{2, L::SemiFinal, {"A1", "B2", "B1", "A2"}, {"", ""}},
        CrossingCase{1, L::Final, {"A1", "A2"}, {}}),
    [](const auto& p) { return std::to_string(p.param.groups) + "groups"; });

// Each call hits one refusal. A predefined final stage wins over everything, then a true third
// argument (DirectElimination), then one qualifier per group. 12 groups with two qualifiers give
// NotFirstTurn.
TEST(AutomaticCalculationRules, RefusalsComeInOrder) {
    Bracket predefined = bracketFor(12, FinalStageDefinition::FistfGuidelines);
    GroupTable six = groupsOf(6);
    EXPECT_EQ(automaticCalculation(predefined, six, true, 1, true), AutomaticStatus::Predefined);
    Bracket b = bracketFor(12);
    EXPECT_EQ(automaticCalculation(b, six, true, 1, true), AutomaticStatus::DirectElimination);
    EXPECT_EQ(automaticCalculation(b, six, false, 1, true), AutomaticStatus::OneQualified);
    Bracket many = bracketFor(24);
    EXPECT_EQ(automaticCalculation(many, groupsOf(12), false, 2, true), AutomaticStatus::NotFirstTurn);
    // The refused calls left every one of the 16 eighth-final seats empty.
    EXPECT_EQ(seats(b, L::EighthFinal), Names(16, ""));
    EXPECT_EQ(automaticMessage(AutomaticStatus::NotFirstTurn),
              "This is not the first turn of the final stage. This option is not valid.");
}

// A second run without confirmation only asks and changes nothing. With confirmation it seats the
// first round again and clears the later rounds. Scores and referees on the first-round matches
// are kept.
TEST(AutomaticCalculationRules, RepeatAsksThenReseatsAndKeepsScores) {
    Bracket b = bracketFor(12);
    GroupTable six = groupsOf(6);
    ASSERT_EQ(automaticCalculation(b, six, false, 2, false), AutomaticStatus::Done);
    score(b, L::EighthFinal, 1, "3", "1");
    b.match(L::EighthFinal, 1)->referee = "Ref";
    b.match(L::SemiFinal, 1)->side1Name = "later";
    EXPECT_EQ(automaticCalculation(b, six, false, 2, false), AutomaticStatus::NeedsConfirmation);
    EXPECT_EQ(name(b, L::SemiFinal, 1, 1), "later");
    ASSERT_EQ(automaticCalculation(b, six, false, 2, true), AutomaticStatus::Done);
    EXPECT_EQ(name(b, L::EighthFinal, 1, 1), "C1");
    EXPECT_EQ(name(b, L::SemiFinal, 1, 1), "");
    EXPECT_EQ(b.match(L::EighthFinal, 1)->side1Score, "3");
    EXPECT_EQ(b.match(L::EighthFinal, 1)->referee, "Ref");
}

// Match 4 has no result yet, so the update is refused for the 8th finals and the lists stay as
// they were.
TEST(UpdateLists, RemovesTheLosersAndJoinsTheLists) {
    Bracket b = bracketFor(12);
    PlayerLists lists{Names{"A1", "B1", "C1", "D1", "E1", "F1"}, Names{"A2", "B2", "C2", "D2", "E2", "F2"}};
    seat(b, L::EighthFinal, 1, "C1", "D2");
    seat(b, L::EighthFinal, 2, "D1", "C2");
    seat(b, L::EighthFinal, 3, "E1", "F2");
    seat(b, L::EighthFinal, 4, "F1", "E2");
    score(b, L::EighthFinal, 1, "1", "0");
    score(b, L::EighthFinal, 2, "0", "1");
    score(b, L::EighthFinal, 3, "2", "2", "1", "3");
    PlayerLists before = lists;
    ListUpdateResult missing = updateLists(b, lists);
    EXPECT_EQ(missing.status, ListUpdateStatus::ResultsMissing);
    EXPECT_EQ(missing.round, L::EighthFinal);
    EXPECT_EQ(lists.list1, before.list1);
    EXPECT_TRUE(
        listUpdateMessage(missing, false).starts_with("The results of 8th finals are not all inserted."));

    score(b, L::EighthFinal, 4, "1", "1"); // level without tie-break: passes, removes nobody
    ASSERT_EQ(updateLists(b, lists).status, ListUpdateStatus::Done);
    // The losers D2, D1 and E1 (on the tie-break, 1-3) are removed. The rest of list 1 is followed
    // by the rest of list 2, and list 2 ends up empty.
    EXPECT_EQ(lists.list1, (Names{"A1", "B1", "C1", "F1", "A2", "B2", "C2", "E2", "F2"}));
    EXPECT_TRUE(lists.list2.empty());
    // Nine players still point at the 8th finals, because one barrage stayed level.
    EXPECT_EQ(updateLists(b, lists).status, ListUpdateStatus::Done);
}

// Eight players point at the quarterfinals. When the second argument is true, the message is in
// Italian.
TEST(UpdateLists, SecondPressChecksTheQuarterFinals) {
    Bracket b = bracketFor(12);
    PlayerLists lists{Names{"a", "b", "c", "d", "e", "f", "g", "h"}, {}};
    ListUpdateResult r = updateLists(b, lists);
    EXPECT_EQ(r.status, ListUpdateStatus::ResultsMissing);
    EXPECT_EQ(r.round, L::QuarterFinal);
    EXPECT_EQ(listUpdateMessage(r, true),
              "Non tutti i risultati dei Quarti di finale sono stati inseriti. Completa i "
              "risultati e poi aggiorna la tabella per sorteggiare le partite delle "
              "Semifinali.");
    // Four players give NothingToDo, and a user-defined final stage is refused as predefined.
    PlayerLists four{Names{"a", "b", "c", "d"}, {}};
    EXPECT_EQ(updateLists(b, four).status, ListUpdateStatus::NothingToDo);
    Bracket predefined = bracketFor(12, FinalStageDefinition::UserDefined);
    EXPECT_EQ(updateLists(predefined, lists).status, ListUpdateStatus::Predefined);
}

// Firsts of each group form list 1 and seconds list 2, and one qualifier leaves list 2 empty. The
// 8th-final list reads the seats in match order, side 1 before side 2.
TEST(SetupLists, FromGroupsAndFromTheEighthFinals) {
    PlayerLists two = groupPlayerLists(groupsOf(3), 2);
    EXPECT_EQ(two.list1, (Names{"A1", "B1", "C1"}));
    EXPECT_EQ(two.list2, (Names{"A2", "B2", "C2"}));
    EXPECT_TRUE(groupPlayerLists(groupsOf(3), 1).list2.empty());

    Bracket b = bracketFor(24);
    seat(b, L::EighthFinal, 1, "a", "b");
    seat(b, L::EighthFinal, 2, "c", "d");
    EXPECT_EQ(eighthFinalPlayerLists(b).list1, (Names{"a", "b", "c", "d"}));
}

} // namespace
} // namespace korvel::knockout
