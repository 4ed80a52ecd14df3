// A tournament file reopened shows what the tournament showed when it was saved: every qualified name, the
// referee lists as stored, the general-data window as the director left it. And a file that is refused or
// cannot be read leaves the current file where it was.

#include "file_commands_fixture.h"
#include "files/consolation_file.h"
#include "files/elimination_file.h"
#include "files/group_file.h"
#include "files/round_robin_file.h"

namespace korvel::files {
namespace {

using namespace files::testing;
using state::Capacity;
using state::TournamentId;
using state::TournamentState;

using Names = std::vector<std::string>;

TEST(ConsolationFile, GroupsOfThreeHoldTheirThreeListsTwice) {
    TournamentState t(Capacity::consolation());
    fillGroupStageOfThree(t);
    const std::string bytes = writeConsolationFile(t, {{"Anna"}, {"Bruno", "Carla"}, {}});
    const std::string once = "1\r\n\"Anna\"\r\n2\r\n\"Bruno\"\r\n\"Carla\"\r\n0\r\n";
    EXPECT_NE(bytes.find(once + once), std::string::npos);
}

// Only the formula's option is ticked: the FISTF box keeps what it showed, and nothing is told.
TEST_F(FileCommandsTest, ASingleGroupOrSwissFileLeavesTheFistfBoxAlone) {
    const std::pair<const char*, std::string> files[] = {
        {"one.uni", dataFile("single_group_of_four.uni")},
        {"swiss.svi", writeRoundRobinFile(swissOfSeven(5, 2), true)}};
    for (const auto& [name, bytes] : files) {
        // Opened first thing: the general-data window was never shown before.
        app::KorvelApp fresh(forms::Services::headless());
        fresh.start();
        const auto path = put(name, bytes);
        static_cast<forms::ScriptedFileDialog&>(fresh.forms().files()).nextAnswer(path);
        fresh.context().fileOpen();
        EXPECT_TRUE(static_cast<forms::ScriptedMessages&>(fresh.forms().messages()).shown.empty()) << name;
        ASSERT_TRUE(fresh.forms().isLoaded("frmGen")) << name;
        EXPECT_TRUE(fresh.forms().form("frmGen").checkBox("Check1").checked()) << name;
    }
}

TEST_F(FileCommandsTest, ADirectEliminationFileUnticksTheFistfBox) {
    TournamentState t = semifinalsOfSix();
    t.finalStageDefinition = state::FinalStageDefinition::FistfGuidelines;
    openFrom("frmGen", put("de.edi", writeEliminationFile(t, {{}, 3})));
    EXPECT_EQ(
        takeMessages(),
        std::vector<std::string>{"For the tournament with direct elimination there aren't FISTF Guidelines"});
    EXPECT_FALSE(forms().form("frmGen").checkBox("Check1").checked());
}

// The next plain Save must not write the tournament on screen over a file it was refused, or could not
// read.
TEST_F(FileCommandsTest, ARefusedOrFailedOpenKeepsTheCurrentFile) {
    const auto running = put("running.uni", dataFile("single_group_of_four.uni"));
    openFrom("frmGen", running);
    ASSERT_TRUE(forms().isShown("frmGironeU"));
    TournamentState other(Capacity::open());
    fillGroupStageOfThree(other);
    const std::string otherBytes = writeGroupFile(other, treLayout(), {});
    TournamentState veteran(Capacity::veteran());
    fillGroupStageOfThree(veteran);
    const std::string veteranBytes = writeGroupFile(veteran, veteranLayout(3), {});
    const struct {
        const char* window;
        const char* file;
        std::string bytes;
        const char* message;
    } refusals[] = {
        {"frmGironeU", "other.tre", otherBytes,
         "An Open tournament is already open. Close it before opening another."},
        {"frmGironeU", "list.ind", "0\r\n",
         "An Open tournament is already open. Close it before opening another."},
        {"frmGironeU", "cut.con", writeConsolationFile(other, {}).substr(0, 40),
         "There is an error in the saved file."},
        {"frmGenVE", "cut.3ve", veteranBytes.substr(0, veteranBytes.size() / 2),
         "There is an error in the saved file."},
        {"frmGenVE", "cut.ind", "3\r\n\"Anna\",\"\",\"1\"\r\n", "There is an error in the saved file."}};
    for (const auto& refusal : refusals) {
        const auto path = put(refusal.file, refusal.bytes);
        openFrom(refusal.window, path);
        EXPECT_EQ(takeMessages(), std::vector<std::string>{refusal.message}) << refusal.file;
        EXPECT_EQ(st().currentFilePath, running) << refusal.file;
    }
    forms().show("frmGironeU");
    program.context().fileSave();
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"The tournament is been saved in the file:: " + running});
    EXPECT_EQ(readWhole((folder / "other.tre").string()), otherBytes);

    // A file of no kind the command reads is only chosen.
    const auto notes = put("notes.txt", "");
    openFrom("frmGironeU", notes);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(st().currentFilePath, notes);
}

} // namespace
} // namespace korvel::files
