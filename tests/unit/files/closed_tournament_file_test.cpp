// File Close takes the closed tournament's file with it, whatever its kind: the next plain Save asks for a
// name. A tournament still running keeps writing straight into its own file.

#include "file_commands_fixture.h"

namespace korvel::files {
namespace {

using namespace files::testing;
using state::TournamentId;

struct TournamentFile {
    const char* listWindow; // where File Open is chosen
    const char* name;       // a golden file
    TournamentId id;
};

const TournamentFile everyKind[] = {
    {"frmGen", "groups_of_3_group_stage.tre", TournamentId::Open},
    {"frmGen", "groups_of_4_with_a_group_of_3.qtr", TournamentId::Open},
    {"frmGen", "groups_of_5_group_stage.cnq", TournamentId::Open},
    {"frmGen", "direct_elimination_semifinals.edi", TournamentId::Open},
    {"frmGen", "single_group_of_four.uni", TournamentId::Open},
    {"frmGen", "swiss_of_seven_two_turns_paired.svi", TournamentId::Open},
    {"frmGenVE", "veteran_groups_of_3_semifinals.3ve", TournamentId::Veteran},
    {"frmGenVE", "veteran_groups_of_4_fistf_semifinals_defined.4ve", TournamentId::Veteran},
    {"frmGenVE", "direct_elimination_of_eight_without_byes.eve", TournamentId::Veteran},
    {"frmGen", "consolation_groups_of_3_lists_twice.con", TournamentId::Consolation},
    {"frmGen", "consolation_direct_elimination_with_byes.con", TournamentId::Consolation}};

TEST_F(FileCommandsTest, FileCloseOfEveryKindLeavesTheNextSaveAskingForAName) {
    for (const TournamentFile& file : everyKind) {
        FreshProgram program;
        const std::string golden = dataFile(file.name);
        const auto path = put(file.name, golden);
        const std::string window = program.open(file.listWindow, path);
        auto& st = program.app.state();
        const auto kind = st.tournament(file.id).tournamentKind;
        program.closeWith(window);
        EXPECT_EQ(st.currentFilePath, "") << file.name;
        // A tournament of the same kind: the plain Save asks, and a cancelled dialog writes nothing.
        st.activeTournament = file.id;
        st.tournament(file.id).tournamentKind = kind;
        const std::size_t asked = program.dialogs().requests.size();
        const std::size_t shown = program.messages().shown.size();
        program.dialogs().nextAnswer(std::nullopt);
        program.app.context().fileSave();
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
        {everyKind[0], everyKind[6]},
        {everyKind[6], everyKind[9]},
        {everyKind[9], everyKind[0]},
    };
    for (const auto& c : cases) {
        FreshProgram program;
        const std::string closedWindow =
            program.open(c.closed.listWindow, put(c.closed.name, dataFile(c.closed.name)));
        const auto path = put(c.running.name, dataFile(c.running.name));
        const std::string runningWindow = program.open(c.running.listWindow, path);
        program.closeWith(closedWindow);
        EXPECT_EQ(program.app.state().currentFilePath, path) << c.running.name;
        program.gestures.activate(runningWindow);
        program.app.context().fileSave();
        const auto& last = program.messages().shown.back().request;
        EXPECT_EQ(last.title, "Save of tournament OK") << c.running.name;
        EXPECT_EQ(last.text.substr(last.text.size() - path.size()), path) << c.running.name;
    }
}

} // namespace
} // namespace korvel::files
