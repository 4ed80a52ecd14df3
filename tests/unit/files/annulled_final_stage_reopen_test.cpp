// A final stage annulled and built again for fewer qualified per group: the annulled page leaves the counts
// of rounds the new finalists do not play, and the file still reopens onto the page being played, as it
// was, in every group window whose qualification can be chosen and from each first page of a final stage.

#include "../support/finished_heat.h"
#include "files/file_store.h"
#include "scenario/window_snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace korvel::files {
namespace {

using forms::Answer;
using state::TournamentId;

struct AnnulledCase {
    const char* heat;
    TournamentId tournament;
    int players;
    const char* annulled; // built for two qualified per group, then annulled
    const char* back;     // its button back to the heat
    const char* played;   // built for one qualified per group, its first round drawn from list 1
};

void PrintTo(const AnnulledCase& c, std::ostream* out) {
    *out << c.heat << " " << c.players << " players";
}

const AnnulledCase kCases[] = {
    {"frmGironida3", TournamentId::Open, 9, "frmOttavi", "Command2", "frmOttavi"},
    {"frmGironida3", TournamentId::Open, 27, "frm16esimi", "Command2", "frmOttavi"},
    {"frmGironida3", TournamentId::Open, 51, "frm32esimi", "Command3", "frm16esimi"},
    {"frmGironida4", TournamentId::Open, 12, "frmOttavi", "Command2", "frmOttavi"},
    {"frmGironida5", TournamentId::Open, 15, "frmOttavi", "Command2", "frmOttavi"},
    {"frmGironi3IV", TournamentId::Consolation, 24, "frmOttaviIV", "Command2", "frmOttaviIV"},
    {"frmGironi4IV", TournamentId::Consolation, 32, "frmOttaviIV", "Command2", "frmOttaviIV"},
};

struct AnnulledFinalStageTest : korvel::testing::FinishedHeat, ::testing::WithParamInterface<AnnulledCase> {
    const AnnulledCase& c = GetParam();
    void SetUp() override { finishHeat(c.heat, c.tournament, c.players, 2); }
};

// What a page shows but for the referees it offers, which no file keeps.
scenario::WindowSnapshot shownButReferees(const forms::Form& page) {
    scenario::WindowSnapshot lines = scenario::snapshotOf(page);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("cmbarbitro", 0) == 0; }),
                lines.end());
    return lines;
}

TEST_P(AnnulledFinalStageTest, FewerQualifiedReopenOntoThePageBeingPlayed) {
    click(heatName, "Command3");
    ASSERT_TRUE(forms().isLoaded(c.annulled));
    messages().nextAnswer(Answer::No);
    click(c.annulled, c.back);
    ASSERT_FALSE(forms().isLoaded(c.annulled));
    click(heatName, "Option1");
    click(heatName, "Command3");
    ASSERT_EQ(forms().activeChild()->name(), c.played);
    click(c.played, "Command5");
    const scenario::WindowSnapshot played = shownButReferees(forms().form(c.played));

    const scenario::SavedFile saved = file();
    const auto path =
        std::filesystem::temp_directory_path() /
        ("korvel_annulled_" + std::string(c.heat) + std::to_string(c.players) + "." + saved.extension);
    ASSERT_TRUE(saveReplacing(path.string(), saved.bytes));
    const scenario::Reopened reopened = scenario::openInNewProgram(saved, path);
    std::filesystem::remove(path);
    ASSERT_EQ(reopened.failure, "");
    const forms::Form* page = reopened.program->forms().find(c.played);
    ASSERT_NE(page, nullptr) << "the page being played is not rebuilt";
    EXPECT_EQ(scenario::differences(played, shownButReferees(*page)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryQualificationChoice, AnnulledFinalStageTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AnnulledCase>& param) {
                             return std::string(param.param.heat) + "_" + std::to_string(param.param.players);
                         });

} // namespace
} // namespace korvel::files
