// The reopen check of the robustness runs: what the program would save opens whole in a program just
// started and saves back the same, and a file its own reader refuses is named.

#include "app/top/korvel_app.h"
#include "scenario/reopen_check.h"
#include "scenario/scenario.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvel::scenario {
namespace {

namespace fs = std::filesystem;

// A running groups-of-3 heat of the Open with its list, and a Veteran list.
const char* const kHeats = "menu mnucoord\n"
                           "register-players frmGen 6\n"
                           "click frmGen.Command3\n"
                           "type frmGironida3.txtr11 \"2\"\n"
                           "type frmGironida3.txtr12 \"1\"\n"
                           "menu mnuveteran\n"
                           "register-players frmGenVE 4 \"Vet \"\n";

// The check run on the program at the end of the scenario, after `change` if given.
std::string checkAtEnd(const std::function<void(state::ProgramState&)>& change) {
    std::string failure = "not run";
    std::vector<std::string> kinds;
    ScenarioOptions options;
    options.afterStep = [&](const Line& line, app::KorvelApp& program, const fs::path& folder) {
        if (line.words.front() != "register-players" || line.words[1] != "frmGenVE") return;
        for (const SavedFile& file : filesToSave(program))
            kinds.push_back(std::to_string(static_cast<int>(file.tournament)) + "." + file.extension);
        if (change) change(program.state());
        const fs::path aside = folder.string() + "-aside";
        fs::create_directories(aside);
        failure = reopenFailure(program, aside);
        fs::remove_all(aside);
    };
    const Outcome outcome = runScenario("reopen", kHeats, options);
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(kinds, (std::vector<std::string>{"1.ind", "1.tre", "2.ind"}));
    return failure;
}

TEST(ReopenCheck, EveryTournamentAndListThatHoldsDataOpensAgainAndSavesBackTheSame) {
    EXPECT_EQ(checkAtEnd(nullptr), "");
}

TEST(ReopenCheck, AFileItsOwnReaderRefusesIsNamed) {
    const std::string failure = checkAtEnd(
        [](state::ProgramState& st) { st.open.groupMatchSideNames[2][2][1] = std::string("Nobody"); });
    EXPECT_EQ(failure,
              "the Open .tre file opened in a program just started: it was refused as damaged: \"There "
              "is an error in the saved file.\"");
}

// Two groups of 3 of the Open played with the five-goal box ticked. In each, slot 1 wins 8-0, slot 2 wins
// 1-0 and slot 3 wins 4-0: the box puts slot 3 first, the full scores put slot 1 first.
const char* const kCappedGroups = "menu mnucoord\n"
                                  "register-players frmGen 6\n"
                                  "click frmGen.Command3\n"
                                  "click frmGironida3.Check1\n"
                                  "type frmGironida3.txtr11 \"0\"\n"
                                  "type frmGironida3.txtr12 \"4\"\n"
                                  "type frmGironida3.txtr21 \"1\"\n"
                                  "type frmGironida3.txtr22 \"0\"\n"
                                  "type frmGironida3.txtr31 \"8\"\n"
                                  "type frmGironida3.txtr32 \"0\"\n"
                                  "click frmGironida3.Command1\n"
                                  "type frmGironida3.txtr11 \"0\"\n"
                                  "type frmGironida3.txtr12 \"4\"\n"
                                  "type frmGironida3.txtr21 \"1\"\n"
                                  "type frmGironida3.txtr22 \"0\"\n"
                                  "type frmGironida3.txtr31 \"8\"\n"
                                  "type frmGironida3.txtr32 \"0\"\n";

std::vector<long> orderOf(const state::TournamentState& t, int group) {
    std::vector<long> order;
    for (int p = 1; p <= 3; ++p)
        order.push_back(t.groupStandingsOrder(p, group).number());
    return order;
}

// A read that leaves the program just started holding something else than the saving program: what the
// check says of it.
struct ReadFault {
    const char* name;
    std::function<void(state::TournamentState& reopened, const state::TournamentState& saved)> make;
    const char* named; // "" = nothing differs
};

const ReadFault kReadFaults[] = {
    {"None", [](state::TournamentState&, const state::TournamentState&) {}, ""},
    // Group 2 is not shown: its order is the one stored, not the one its scores give.
    {"AGroupNotShownCountedAgain",
     [](state::TournamentState& t, const state::TournamentState&) {
         for (int p = 1; p <= 3; ++p)
             t.groupStandingsOrder(p, 2) = std::vector<int>{1, 3, 2}[static_cast<std::size_t>(p - 1)];
     },
     "was \"3\", now \"1\""},
    {"AGroupNotShownWithItsPlacesExchanged",
     [](state::TournamentState& t, const state::TournamentState&) {
         const state::StateValue first = t.groupStandingsOrder(1, 2);
         t.groupStandingsOrder(1, 2) = t.groupStandingsOrder(2, 2);
         t.groupStandingsOrder(2, 2) = first;
     },
     "was \"3\", now \"1\""},
    {"AGoalsFigureOfAGroupNotShown",
     [](state::TournamentState& t, const state::TournamentState&) {
         t.groupGoalsFor(1, 2) = t.groupGoalsFor(1, 2).number() + 1;
     },
     "was \"5\", now \"6\""},
    // Group 1 is shown: it is counted again without the box, not kept as the saving program counted it.
    {"TheShownGroupKeptWithTheCap",
     [](state::TournamentState& t, const state::TournamentState& saved) {
         for (int p = 1; p <= 3; ++p) {
             t.groupStandingsOrder(p, 1) = saved.groupStandingsOrder(p, 1);
             t.groupGoalsFor(p, 1) = saved.groupGoalsFor(p, 1);
         }
     },
     "was \"8\", now \"5\""},
};

void PrintTo(const ReadFault& fault, std::ostream* out) {
    *out << fault.name;
}

class ReopenedStateTest : public ::testing::TestWithParam<ReadFault> {};

TEST_P(ReopenedStateTest, ADifferenceFromTheSavingProgramIsNamedButTheShownGroupCountedWithoutTheCap) {
    std::string difference = "not run";
    const std::string text = kCappedGroups;
    const int lastLine = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    ScenarioOptions options;
    options.afterStep = [&](const Line& line, app::KorvelApp& program, const fs::path& folder) {
        if (line.number != lastLine) return;
        const auto& open = program.state().open;
        // The saving program holds both groups as the box orders them.
        ASSERT_EQ(orderOf(open, 1), (std::vector<long>{3, 1, 2}));
        ASSERT_EQ(orderOf(open, 2), (std::vector<long>{3, 1, 2}));
        for (const SavedFile& file : filesToSave(program)) {
            if (file.extension != "tre") continue;
            const fs::path path = folder / "capped.tre";
            std::ofstream(path, std::ios::binary) << file.bytes;
            const Reopened reopened = openInNewProgram(file, path);
            ASSERT_EQ(reopened.failure, "");
            auto& held = reopened.program->state().open;
            EXPECT_EQ(orderOf(held, 1), (std::vector<long>{1, 3, 2}));
            EXPECT_EQ(orderOf(held, 2), (std::vector<long>{3, 1, 2}));
            GetParam().make(held, open);
            difference = reopenedDifference(*reopened.program, file);
        }
    };
    const Outcome outcome = runScenario("capped", text, options);
    ASSERT_TRUE(outcome.passed) << outcome.failure;
    if (std::string(GetParam().named).empty()) {
        EXPECT_EQ(difference, "");
    } else {
        EXPECT_THAT(difference, ::testing::StartsWith("saved back, it differs from what the saving program "
                                                      "holds: line "));
        EXPECT_THAT(difference, ::testing::EndsWith(GetParam().named));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReadFault, ReopenedStateTest, ::testing::ValuesIn(kReadFaults),
                         [](const ::testing::TestParamInfo<ReadFault>& param) { return param.param.name; });

} // namespace
} // namespace korvel::scenario
