// A tie the director settled in a group window, then the five-goal box putting his first player first by
// the figures alone: every group window, Open, Veteran and Consolation, keeps his choice both ways of the
// box and through paging, and stores it for the gate.

#include "../support/program_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace korvel::groups {
namespace {

using forms::Answer;
using state::TournamentId;

struct GroupWindowCase {
    const char* window;
    TournamentId tournament;
    int players;                     // two groups of the window's size
    std::vector<std::string> scores; // the shown group's matches as typed, side 1 then side 2
    std::vector<int> settled;        // [place - 1] = slot, once the director settles places 1 and 2
};

void PrintTo(const GroupWindowCase& c, std::ostream* out) {
    *out << c.window;
}

// Slots 2 and 3 fully tied at the top (3 over 2 once settled); the box alone puts slot 3 first.
const std::vector<std::string> kScoresOf3 = {"6", "2", "2", "7", "1", "7"};
const std::vector<std::string> kScoresOf4 = {"6", "6", "9", "1", "0", "9", "1", "0", "8", "2", "2", "0"};
// Slots 1 and 5 fully tied at the top (5 over 1 once settled); the box alone puts slot 5 first.
const std::vector<std::string> kScoresOf5 = {"8", "1", "4", "2", "2", "7", "9", "1", "3", "2",
                                             "2", "2", "3", "9", "8", "0", "2", "2", "0", "7"};

const GroupWindowCase kCases[] = {
    {"frmGironida3", TournamentId::Open, 6, kScoresOf3, {3, 2, 1}},
    {"frmGironida3VE", TournamentId::Veteran, 6, kScoresOf3, {3, 2, 1}},
    {"frmGironi3IV", TournamentId::Consolation, 6, kScoresOf3, {3, 2, 1}},
    {"frmGironida4", TournamentId::Open, 8, kScoresOf4, {3, 2, 1, 4}},
    {"frmGironida4VE", TournamentId::Veteran, 8, kScoresOf4, {3, 2, 1, 4}},
    {"frmGironi4IV", TournamentId::Consolation, 8, kScoresOf4, {3, 2, 1, 4}},
    {"frmGironida5", TournamentId::Open, 10, kScoresOf5, {5, 1, 4, 3, 2}},
};

struct SettledTieWindowTest : korvel::testing::ProgramTest, ::testing::WithParamInterface<GroupWindowCase> {
    const std::string window = GetParam().window;
    int size() const { return static_cast<int>(GetParam().settled.size()); }
    state::TournamentState& tour() { return st().tournament(GetParam().tournament); }
    forms::Control& control(const std::string& ref) { return forms().form(window).control(ref); }
    std::string text(const std::string& ref) { return control(ref).displayText(); }
    void click(const std::string& ref) { gestures.click(control(ref)); }

    void SetUp() override {
        auto& t = tour();
        t.playerCount = GetParam().players;
        for (int p = 1; p <= t.playerCount; ++p)
            t.playerNames[p] = t.rankedNames[p] = "P" + std::to_string(p);
        forms::Application::EventScope scope(forms());
        forms().show(window);
    }
    std::vector<std::string> places() {
        std::vector<std::string> names;
        for (int p = 1; p <= size(); ++p)
            names.push_back(text("etcclass" + std::to_string(p)));
        return names;
    }
    std::vector<std::string> namesOf(const std::vector<int>& slots) {
        std::vector<std::string> names;
        for (int slot : slots)
            names.push_back(text("etc" + std::to_string(slot)));
        return names;
    }
};

TEST_P(SettledTieWindowTest, TheFiveGoalBoxNeverTurnsTheSettledPairRound) {
    const int g = static_cast<int>(state::leadingNumber(text("etcnumerogirone")));
    const std::vector<std::string> settled = namesOf(GetParam().settled);
    for (std::size_t i = 0; i < GetParam().scores.size(); ++i)
        gestures.typeText(
            dynamic_cast<forms::TextBox&>(control("txtr" + std::to_string(10 * (i / 2 + 1) + i % 2 + 1))),
            GetParam().scores[i]);
    ASSERT_EQ(places()[0], settled[1]) << "the rules put the other player of the tie first";
    messages().nextAnswer(Answer::Yes);
    click("Command9");
    ASSERT_EQ(takeMessages(),
              std::vector<std::string>{"Do I modify the positions between first and second?"});
    ASSERT_EQ(places(), settled);

    click("Check1");
    EXPECT_EQ(places(), settled) << "box ticked";
    EXPECT_EQ(tour().groupStandingsOrder(1, g).number(), GetParam().settled[0]) << "what the gate seats";
    click("Command1");
    click("Command2");
    EXPECT_EQ(places(), settled) << "paging with the box ticked";
    click("Check1");
    EXPECT_EQ(places(), settled) << "box cleared";
    click("Check1");
    EXPECT_EQ(places(), settled) << "box ticked again";
    EXPECT_EQ(tour().groupStandingsOrder(1, g).number(), GetParam().settled[0]);
}

INSTANTIATE_TEST_SUITE_P(EveryGroupWindow, SettledTieWindowTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GroupWindowCase>& param) {
                             return std::string(param.param.window);
                         });

} // namespace
} // namespace korvel::groups
