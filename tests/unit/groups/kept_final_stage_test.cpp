// A final-stage page kept while the director goes back to the heat goes on being the final stage: in every
// group window whose qualification can be chosen, and with each first page of the final stage as the page
// kept, the other option is refused and "Go to the next stage" brings the page back with the tournament,
// and so its file, as they were. Once the page is annulled the other number builds its own final stage.

#include "../support/finished_heat.h"
#include "scenario/window_snapshot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace korvel::groups {
namespace {

using forms::Answer;
using state::TournamentId;

const std::string kKept = "The final stage is kept with the players qualified now. To change the number of "
                          "qualified per group, annul it first: leave its pages answering No.";
const std::string kBackQuestion =
    "Have the formulation and the matches with the scores inserted in this page to rimain? If you press "
    "'NO' the page will be annulled and the inserted scores lost.";

struct KeptCase {
    const char* heat;
    TournamentId tournament;
    int players;
    int qualified; // per group when the final stage is built
    const char* page;
    const char* back; // the page's button back to the stage before it
};

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.heat << " " << c.players << " players, " << c.qualified << " qualified";
}

const KeptCase kCases[] = {
    {"frmGironida3", TournamentId::Open, 9, 1, "frmOttavi", "Command2"},
    {"frmGironida3", TournamentId::Open, 9, 2, "frmOttavi", "Command2"},
    {"frmGironida3", TournamentId::Open, 27, 2, "frm16esimi", "Command2"},
    {"frmGironida3", TournamentId::Open, 51, 2, "frm32esimi", "Command3"},
    {"frmGironida4", TournamentId::Open, 12, 2, "frmOttavi", "Command2"},
    {"frmGironida4", TournamentId::Open, 36, 2, "frm16esimi", "Command2"},
    {"frmGironida5", TournamentId::Open, 15, 2, "frmOttavi", "Command2"},
    {"frmGironida5", TournamentId::Open, 45, 2, "frm16esimi", "Command2"},
    {"frmGironi3IV", TournamentId::Consolation, 24, 2, "frmOttaviIV", "Command2"},
    {"frmGironi3IV", TournamentId::Consolation, 36, 1, "frmOttaviIV", "Command2"},
    {"frmGironi4IV", TournamentId::Consolation, 32, 2, "frmOttaviIV", "Command2"},
};

struct KeptFinalStageTest : korvel::testing::FinishedHeat, ::testing::WithParamInterface<KeptCase> {
    const KeptCase& c = GetParam();
    void SetUp() override { finishHeat(c.heat, c.tournament, c.players, c.qualified); }
    std::vector<int> counts() {
        const state::TournamentState& t = tour();
        std::vector<int> n{t.finalStagePlayerCount, t.qualifiedPerGroup};
        for (int level = 0; level < 5; ++level)
            n.push_back(t.matchCountAt(level));
        return n;
    }
};

TEST_P(KeptFinalStageTest, TheQualifiedStayWhileItsPageIsKept) {
    click(heatName, "Command3");
    ASSERT_TRUE(forms().isLoaded(c.page));
    ASSERT_EQ(tour().finalStagePlayerCount, tour().groupCount * c.qualified);
    messages().nextAnswer(Answer::Yes);
    click(c.page, c.back);
    ASSERT_EQ(takeMessages(), std::vector<std::string>{kBackQuestion});
    const std::string saved = file().bytes;
    const std::vector<int> built = counts();
    const scenario::WindowSnapshot page = scenario::snapshotOf(forms().form(c.page));

    const int other = 3 - c.qualified;
    click(heatName, optionOf(other));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{kKept});
    EXPECT_TRUE(chosen(optionOf(c.qualified))) << "the option goes back";
    EXPECT_FALSE(chosen(optionOf(other)));
    click(heatName, "Command3");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(forms().activeChild()->name(), c.page);
    EXPECT_EQ(counts(), built);
    EXPECT_TRUE(file().bytes == saved) << "the file describes the final stage being played";
    EXPECT_EQ(scenario::differences(page, scenario::snapshotOf(forms().form(c.page))),
              std::vector<std::string>{});

    // Annulled, the page gives way: the other number builds a final stage of its own.
    messages().nextAnswer(Answer::No);
    click(c.page, c.back);
    ASSERT_FALSE(forms().isLoaded(c.page));
    click(heatName, optionOf(other));
    EXPECT_EQ(tour().qualifiedPerGroup, other);
    click(heatName, "Command3");
    const int finalists = tour().groupCount * other;
    if (c.tournament == TournamentId::Consolation && finalists > 16)
        EXPECT_EQ(tour().finalStagePlayerCount, tour().groupCount * c.qualified) << "too many: refused";
    else
        EXPECT_EQ(tour().finalStagePlayerCount, finalists);
}

// The 16th-finals page annulled, the bracket page it led to kept: that page is still the final stage.
struct KeptBracketPageTest : korvel::testing::FinishedHeat {
    void SetUp() override { finishHeat("frmGironida3", TournamentId::Open, 27, 2); }
};

TEST_F(KeptBracketPageTest, TheQualifiedStayWhileAPageAfterTheFirstIsKept) {
    click(heatName, "Command3");
    ASSERT_TRUE(forms().isLoaded("frm16esimi"));
    click("frm16esimi", "Command5");
    click("frm16esimi", "Command6");
    for (int row = 0; row < tour().sixteenthFinalMatchCount; ++row) {
        gestures.typeText(dynamic_cast<forms::TextBox&>(forms().form("frm16esimi").control("txtr1", row)),
                          "2");
        gestures.typeText(dynamic_cast<forms::TextBox&>(forms().form("frm16esimi").control("txtr2", row)),
                          "0");
    }
    click("frm16esimi", "Command1");
    ASSERT_EQ(takeMessages(), std::vector<std::string>{});
    ASSERT_EQ(forms().activeChild()->name(), "frmOttavi");
    messages().nextAnswer(Answer::Yes);
    click("frmOttavi", "Command2");
    messages().nextAnswer(Answer::No);
    click("frm16esimi", "Command2");
    ASSERT_FALSE(forms().isLoaded("frm16esimi"));
    ASSERT_TRUE(forms().isLoaded("frmOttavi"));
    takeMessages();
    const std::string saved = file().bytes;

    click(heatName, "Option1");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{kKept});
    EXPECT_EQ(tour().qualifiedPerGroup, 2);
    EXPECT_TRUE(file().bytes == saved);
}

INSTANTIATE_TEST_SUITE_P(EveryQualificationChoice, KeptFinalStageTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeptCase>& param) {
                             return std::string(param.param.heat) + "_" +
                                    std::to_string(param.param.players) + "_" +
                                    std::to_string(param.param.qualified);
                         });

} // namespace
} // namespace korvel::groups
