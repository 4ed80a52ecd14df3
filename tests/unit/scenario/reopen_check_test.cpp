// The reopen check of the robustness runs: what the program would save opens whole in a program just
// started and saves back the same, and a file its own reader refuses is named.

#include "app/top/korvel_app.h"
#include "scenario/reopen_check.h"
#include "scenario/scenario.h"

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

} // namespace
} // namespace korvel::scenario
