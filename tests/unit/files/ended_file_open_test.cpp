// File Open of a tournament file that an editor has ended with empty lines and an end-of-file byte: the
// program opens the same tournament as from the file without them, and saves it back the same.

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
    const std::string ending = "\r\n\r\n\x1A";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const TournamentFile& file = kinds[i];
        SCOPED_TRACE(file.name);
        // What the open showed (a reader's own notices among it) and the file saved back.
        std::vector<std::string> shown[2];
        std::string saved[2];
        for (int ended = 0; ended < 2; ++ended) {
            FreshProgram program;
            // A file refused leaves the Save asking for a name: cancelled, the file stays as it was.
            program.dialogs().unscripted = [](const forms::FileDialogRequest&) { return std::nullopt; };
            const std::string path =
                put(std::to_string(ended) + "_" + file.name, bytes[i] + (ended ? ending : ""));
            program.open(file.listWindow, path);
            shown[ended] = program.takeMessages();
            program.program.context().fileSave();
            saved[ended] = readWhole(path).value_or("");
        }
        ASSERT_FALSE(saved[0].empty());
        EXPECT_EQ(shown[1], shown[0]);
        EXPECT_EQ(saved[1], saved[0]);
    }
}

} // namespace
} // namespace korvel::files
