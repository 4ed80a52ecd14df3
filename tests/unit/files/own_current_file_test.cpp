// Each tournament saves into its own file only: a file the Open command does not read, a file read into
// another tournament, or a save that failed never becomes the file a tournament's plain Save writes into.

#include "file_commands_fixture.h"

namespace korvel::files {
namespace {

using namespace files::testing;

using state::TournamentId;

// Files of a kind that File Open does not read: the other tournaments' kinds, endings it does not know.
// The Open command is the Open and Consolation windows'; the Veteran command the Veteran windows'.
const struct {
    TournamentId command;
    const char* name;
} unreadFiles[] = {{TournamentId::Open, "other.3ve"},    {TournamentId::Open, "other.4ve"},
                   {TournamentId::Open, "other.eve"},    {TournamentId::Open, "notes.txt"},
                   {TournamentId::Open, "X.TRE"},        {TournamentId::Open, "X.CON"},
                   {TournamentId::Veteran, "other.tre"}, {TournamentId::Veteran, "other.qtr"},
                   {TournamentId::Veteran, "other.cnq"}, {TournamentId::Veteran, "other.edi"},
                   {TournamentId::Veteran, "other.uni"}, {TournamentId::Veteran, "other.svi"},
                   {TournamentId::Veteran, "other.con"}, {TournamentId::Veteran, "X.3VE"},
                   {TournamentId::Veteran, "notes.txt"}};

// A plain Save from the window writes straight into the path, unasked.
void expectStraightSave(FreshProgram& program, const std::string& window, const std::string& path,
                        const std::string& context) {
    program.gestures.activate(window);
    const std::size_t asked = program.dialogs().requests.size();
    program.program.context().fileSave();
    EXPECT_EQ(program.dialogs().requests.size(), asked) << context;
    ASSERT_FALSE(program.messages().shown.empty()) << context;
    const auto& last = program.messages().shown.back().request;
    EXPECT_EQ(last.title, "Save of tournament OK") << context;
    EXPECT_EQ(last.text.substr(last.text.size() - std::min(path.size(), last.text.size())), path) << context;
}

TEST_F(FileCommandsTest, AFileNoCommandReadsLeavesEveryTournamentItsOwnFile) {
    for (const TournamentFile& file : everyTournamentFile) {
        FreshProgram program;
        program.dialogs().unscripted = [](const forms::FileDialogRequest&) { return std::nullopt; };
        const auto path = put(file.name, dataFile(file.name));
        const std::string window = program.open(file.listWindow, path);
        for (const auto& unread : unreadFiles) {
            const std::string context = std::string(file.name) + " after " + unread.name;
            const auto other = put(unread.name, "junk\r\n");
            // From the tournament's own window where its command is the one; a general-data window of its
            // own would make the list its current stage.
            const bool ownCommand =
                (unread.command == TournamentId::Veteran) == (file.id == TournamentId::Veteran);
            program.gestures.activate(ownCommand                                ? window
                                      : unread.command == TournamentId::Veteran ? "frmGenVE"
                                                                                : "frmGen");
            program.dialogs().nextAnswer(other);
            program.program.context().fileOpen();
            expectStraightSave(program, window, path, context);
            EXPECT_EQ(readWhole(other), "junk\r\n") << context;
        }
    }
}

TEST_F(FileCommandsTest, AConsolationFileOpenedFromAnOpenWindowIsTheConsolationsOwn) {
    FreshProgram program;
    program.dialogs().unscripted = [](const forms::FileDialogRequest&) { return std::nullopt; };
    const auto heat = put("heat.tre", dataFile("groups_of_3_group_stage.tre"));
    const std::string heatWindow = program.open("frmGen", heat);
    const auto consolation = put("cons.con", dataFile("consolation_groups_of_3_lists_twice.con"));
    const std::string consolationWindow = program.open("frmGen", consolation);
    expectStraightSave(program, heatWindow, heat, "the Open heat");
    expectStraightSave(program, consolationWindow, consolation, "the Consolation");
}

TEST_F(FileCommandsTest, ASaveThatCouldNotBeWrittenLeavesTheCurrentFile) {
    forms().show("frmGen");
    const auto good = (folder / "good.ind").string();
    dialogs().nextAnswer(good);
    program.context().fileSave();
    const auto bad = (folder / "bad.ind").string();
    std::filesystem::create_directories(folder / "bad.ind.saving");
    dialogs().nextAnswer(bad);
    program.context().fileSaveAs();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"It was not possible to save the file: " + bad +
                                                       ". The file already there is kept as it was."});
    program.context().fileSave();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The list is been saved in the file: " + good});
}

} // namespace
} // namespace korvel::files
