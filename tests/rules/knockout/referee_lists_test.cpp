#include <gtest/gtest.h>

#include "knockout/referee_lists.h"
#include "knockout_fixture.h"

namespace korvel::knockout {
namespace {

using namespace korvel::knockout::testing;
using L = Level;
using Names = std::vector<std::string>;

TEST(GroupRefereeEntries, PlacesThatDoNotGoOnGroupByGroup) {
    GroupTable groups = groupsOf(2, 4);
    groups.groups[1].memberNames[4] = ""; // group 2 has no fourth
    EXPECT_EQ(groupRefereeEntries(groups, 2), (Names{"A3", "A4", "B3"}));
    EXPECT_EQ(groupRefereeEntries(groups, 1), (Names{"A2", "A3", "A4", "B2", "B3"}));
    GroupTable five = groupsOf(1, 5);
    EXPECT_EQ(groupRefereeEntries(five, 2), (Names{"A3", "A4"}));
}

TEST(RefereeChoices, SetupEntriesThenCurrentLosersOnce) {
    Bracket b = bracketFor(16);
    RefereeLists lists;
    lists.offered[levelIndex(L::QuarterFinal)] = {"T1", "T2"};
    seat(b, L::EighthFinal, 1, "A", "B");
    seat(b, L::EighthFinal, 2, "C", "D");
    score(b, L::EighthFinal, 2, "0", "1");
    EXPECT_EQ(refereeChoices(b, lists, L::QuarterFinal), (Names{"T1", "T2", "C"}));
    // Typed 1 then 10 against 5: only the loser of the result as it stands.
    score(b, L::EighthFinal, 1, "1", "5");
    EXPECT_EQ(refereeChoices(b, lists, L::QuarterFinal), (Names{"T1", "T2", "A", "C"}));
    score(b, L::EighthFinal, 1, "10", "5");
    EXPECT_EQ(refereeChoices(b, lists, L::QuarterFinal), (Names{"T1", "T2", "B", "C"}));
    score(b, L::EighthFinal, 1, "5", "5");
    EXPECT_EQ(refereeChoices(b, lists, L::QuarterFinal), (Names{"T1", "T2", "C"}));
    // Losers of the round before the page's first round come after the copied entries.
    Bracket x24 = bracketFor(24);
    seat(x24, L::SixteenthFinal, 1, "S1", "S2");
    score(x24, L::SixteenthFinal, 1, "0", "2");
    lists.offered[levelIndex(L::EighthFinal)] = {"copied"};
    EXPECT_EQ(refereeChoices(x24, lists, L::EighthFinal), (Names{"copied", "S1"}));
}

TEST(ChooseReferee, RemovesTheNameFromTheRoundForGood) {
    Bracket b = bracketFor(16);
    RefereeLists lists;
    lists.offered[levelIndex(L::EighthFinal)] = {"X", "Y", "Z"};
    lists.offered[levelIndex(L::QuarterFinal)] = {"X", "Y", "Z"};
    chooseReferee(b, lists, L::EighthFinal, 4, "Y");
    EXPECT_EQ(b.match(L::EighthFinal, 4)->referee, "Y");
    EXPECT_EQ(refereeChoices(b, lists, L::EighthFinal), (Names{"X", "Z"}));
    // A full round leaves the next round's list alone.
    EXPECT_EQ(refereeChoices(b, lists, L::QuarterFinal), (Names{"X", "Y", "Z"}));
    chooseReferee(b, lists, L::EighthFinal, 4, "Z");
    EXPECT_EQ(b.match(L::EighthFinal, 4)->referee, "Z");
    EXPECT_EQ(refereeChoices(b, lists, L::EighthFinal), (Names{"X"}));
    // Semifinal referees are stored like the others.
    chooseReferee(b, lists, L::SemiFinal, 2, "X");
    EXPECT_EQ(b.match(L::SemiFinal, 2)->referee, "X");
}

TEST(ChooseReferee, BarrageChoiceLeavesTheNextRoundByName) {
    Bracket b = bracketFor(12);
    RefereeLists lists;
    lists.offered[levelIndex(L::EighthFinal)] = {"X", "Y", "Z"};
    lists.offered[levelIndex(L::QuarterFinal)] = {"X", "Y", "Z"};
    // The next round's list no longer stands like the barrage round's.
    chooseReferee(b, lists, L::QuarterFinal, 1, "X");
    chooseReferee(b, lists, L::EighthFinal, 2, "Z");
    EXPECT_EQ(refereeChoices(b, lists, L::EighthFinal), (Names{"X", "Y"}));
    EXPECT_EQ(refereeChoices(b, lists, L::QuarterFinal), (Names{"Y"}));
    // The final is the only list of its round.
    chooseReferee(b, lists, L::Final, 1, "Y");
    EXPECT_EQ(refereeChoices(b, lists, L::QuarterFinal), (Names{"Y"}));
    // Out of range: nothing stored, nothing read past the round.
    chooseReferee(b, lists, L::EighthFinal, 9, "Q");
    EXPECT_EQ(b.round(L::EighthFinal).matches.size(), 8u);
}

} // namespace
} // namespace korvel::knockout
