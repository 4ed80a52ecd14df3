// Every list and tournament file the acceptance scenarios save opens again whole in a program just
// started, refused by no reader and with the state holding together: a writer and its reader cannot disagree
// unseen.

#include "file_commands_fixture.h"
#include "files/file_kinds.h"
#include "scenario/random_gestures.h"
#include "scenario/scenario.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace korvel::files {
namespace {

using namespace files::testing;
namespace fs = std::filesystem;

// The general-data window File Open is chosen from for a file of this extension; none for a file that
// is no list or tournament file (game turns, text exports).
const char* openedFrom(const std::string& extension) {
    const std::string kind = extension.empty() ? "" : extension.substr(1);
    auto holds = [&kind](state::TournamentId id) {
        const auto& kinds = tournamentFileExtensions(id);
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    if (holds(state::TournamentId::Veteran)) return "frmGenVE";
    if (kind == "ind" || holds(state::TournamentId::Open) || holds(state::TournamentId::Consolation))
        return "frmGen";
    return nullptr;
}

// The scenarios run keeping the files the program wrote.
const scenario::ScenarioOptions kKeepWrittenFiles{.keepWrittenFiles = true, .afterStep = nullptr};

TEST_F(FileCommandsTest, EveryFileTheScenariosSaveOpensAgain) {
    std::set<std::string> kinds;
    for (const auto& entry : fs::directory_iterator(KORVEL_SCENARIO_DIR)) {
        if (entry.path().extension() != ".scn") continue;
        const std::string scenario = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const scenario::Outcome outcome = scenario::runScenario(scenario, text.str(), kKeepWrittenFiles);
        ASSERT_TRUE(outcome.passed) << outcome.failure;
        for (const auto& [name, bytes] : outcome.writtenFiles) {
            const std::string extension = fs::path(name).extension().string();
            const char* window = openedFrom(extension);
            if (window == nullptr) continue;
            SCOPED_TRACE(scenario + ": " + name);
            kinds.insert(extension);
            FreshProgram program;
            program.open(window, put("saved" + extension, bytes));
            // Other messages may come with a reading (the direct elimination's word on the FISTF box).
            for (const auto& shown : program.messages().shown)
                for (const char* damaged :
                     {"There is an error in the saved file.", "You want to open a damaged file."})
                    EXPECT_NE(shown.request.text, damaged);
            EXPECT_EQ(scenario::brokenInvariant(program.st()), "");
        }
    }
    for (const char* kind : {".ind", ".tre", ".qtr", ".cnq", ".3ve", ".4ve", ".con"})
        EXPECT_EQ(kinds.count(kind), 1u) << "no scenario saves a " << kind << " file";
}

} // namespace
} // namespace korvel::files
