// File Open of a tournament file that an editor or a DOS tool has ended with empty lines and an
// end-of-file byte, at the very end or on a line of its own: the program opens the same tournament as
// from the file without them, and saves it back the same.

#include "file_commands_fixture.h"

namespace korvel::files {
namespace {

using namespace files::testing;

TEST_F(FileCommandsTest, AnEditorsEndingOpensTheSameTournamentAndSavesItBackTheSame) {
    std::vector<TournamentFile> kinds(std::begin(everyTournamentFile), std::end(everyTournamentFile));
    std::vector<std::string> bytes;
    for (const TournamentFile& file : kinds)
        bytes.push_back(dataFile(file.name));
    // A groups-of-3 file with the block of settled ties: group 1's slot 2 put above slot 3.
    kinds.push_back({"frmGen", "groups_of_3_group_stage.tre", state::TournamentId::Open});
    bytes.push_back(bytes.front() + "1,1\r\n2,3\r\n");
    // The plain file first, then each ending.
    const std::vector<std::string> endings = {"", "\r\n\r\n\x1A", "\x1A\r\n", "\r\n\x1A\r\n\r\n"};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const TournamentFile& file = kinds[i];
        SCOPED_TRACE(file.name);
        // What the open showed (a reader's own notices among it) and the file saved back.
        std::vector<std::vector<std::string>> shown;
        std::vector<std::string> saved;
        for (std::size_t e = 0; e < endings.size(); ++e) {
            FreshProgram program;
            // A file refused leaves the Save asking for a name: cancelled, the file stays as it was.
            program.dialogs().unscripted = [](const forms::FileDialogRequest&) { return std::nullopt; };
            const std::string path = put(std::to_string(e) + "_" + file.name, bytes[i] + endings[e]);
            program.open(file.listWindow, path);
            shown.push_back(program.takeMessages());
            program.program.context().fileSave();
            saved.push_back(readWhole(path).value_or(""));
        }
        ASSERT_FALSE(saved[0].empty());
        for (std::size_t e = 1; e < endings.size(); ++e) {
            SCOPED_TRACE(::testing::PrintToString(endings[e]));
            EXPECT_EQ(shown[e], shown[0]);
            EXPECT_EQ(saved[e], saved[0]);
        }
    }
}

} // namespace
} // namespace korvel::files
