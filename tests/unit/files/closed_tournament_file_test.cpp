// File Close takes the closed tournament's file with it, whatever its kind: the next plain Save asks for a
// name. A tournament still running keeps writing straight into its own file.

#include "file_commands_fixture.h"

namespace korvel::files {
namespace {

using namespace files::testing;
using state::TournamentId;

TEST_F(FileCommandsTest, FileCloseOfEveryKindLeavesTheNextSaveAskingForAName) {
    for (const TournamentFile& file : everyTournamentFile) {
        FreshProgram program;
        const std::string golden = dataFile(file.name);
        const auto path = put(file.name, golden);
        const std::string window = program.open(file.listWindow, path);
        auto& st = program.st();
        const auto kind = st.tournament(file.id).tournamentKind;
        program.closeWith(window);
        EXPECT_EQ(st.tournament(file.id).currentFilePath, "") << file.name;
        // A tournament of the same kind: the plain Save asks, and a cancelled dialog writes nothing.
        st.activeTournament = file.id;
        st.tournament(file.id).tournamentKind = kind;
        const std::size_t asked = program.dialogs().requests.size();
        const std::size_t shown = program.messages().shown.size();
        program.dialogs().nextAnswer(std::nullopt);
        program.program.context().fileSave();
        ASSERT_EQ(program.dialogs().requests.size(), asked + 1) << file.name;
        EXPECT_TRUE(program.dialogs().requests.back().save) << file.name;
        EXPECT_EQ(program.messages().shown.size(), shown) << file.name;
        EXPECT_EQ(readWhole(path), golden) << file.name;
    }
}

TEST_F(FileCommandsTest, FileCloseLeavesTheRunningTournamentItsFile) {
    const struct {
        TournamentFile closed, running;
    } cases[] = {
        {everyTournamentFile[0], everyTournamentFile[6]},
        {everyTournamentFile[6], everyTournamentFile[9]},
        {everyTournamentFile[9], everyTournamentFile[0]},
    };
    for (const auto& c : cases) {
        FreshProgram program;
        const std::string closedWindow =
            program.open(c.closed.listWindow, put(c.closed.name, dataFile(c.closed.name)));
        const auto path = put(c.running.name, dataFile(c.running.name));
        const std::string runningWindow = program.open(c.running.listWindow, path);
        program.closeWith(closedWindow);
        EXPECT_EQ(program.st().tournament(c.running.id).currentFilePath, path) << c.running.name;
        program.gestures.activate(runningWindow);
        program.program.context().fileSave();
        const auto& last = program.messages().shown.back().request;
        EXPECT_EQ(last.title, "Save of tournament OK") << c.running.name;
        EXPECT_EQ(last.text.substr(last.text.size() - path.size()), path) << c.running.name;
    }
}

} // namespace
} // namespace korvel::files
