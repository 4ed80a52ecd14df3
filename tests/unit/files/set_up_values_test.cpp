// A tournament saved right after its set-up writes what the set-up gives: exchange flags of 0 for every
// group, and empty texts in the turns of a single group created by hand, as in a drawn one.

#include "file_commands_fixture.h"

#include <sstream>

namespace korvel::files {
namespace {

using namespace files::testing;
using state::TournamentId;

std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> records;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);)
        records.push_back(line.substr(0, line.find('\r')));
    return records;
}

// Players P1..Pn in ranking order, no club.
void enter(state::TournamentState& t, int n) {
    t.playerCount = n;
    for (int p = 1; p <= n; ++p)
        t.playerNames[p] = t.rankedNames[p] = "P" + std::to_string(p);
}

TEST_F(FileCommandsTest, AGroupFileSavedRightAfterTheSetUpWritesEveryExchangeFlagAsZero) {
    const struct {
        TournamentId id;
        const char* window;
        int players;
        const char* file;
    } setUps[] = {
        {TournamentId::Open, "frmGironida3", 9, "open.tre"},
        {TournamentId::Open, "frmGironida4", 8, "open.qtr"},
        {TournamentId::Open, "frmGironida5", 10, "open.cnq"},
        {TournamentId::Veteran, "frmGironida3VE", 9, "veteran.3ve"},
        {TournamentId::Veteran, "frmGironida4VE", 8, "veteran.4ve"},
        {TournamentId::Consolation, "frmGironi3IV", 9, "of3.con"},
        {TournamentId::Consolation, "frmGironi4IV", 8, "of4.con"},
    };
    for (const auto& setUp : setUps) {
        FreshProgram program;
        auto& t = program.st().tournament(setUp.id);
        enter(t, setUp.players);
        program.forms().show(setUp.window);
        ASSERT_EQ(program.st().activeTournament, setUp.id) << setUp.file;
        const auto path = (folder / setUp.file).string();
        program.dialogs().nextAnswer(path);
        program.program.context().fileSave();
        const auto bytes = readWhole(path);
        ASSERT_TRUE(bytes) << setUp.file;
        const std::vector<std::string> records = lines(*bytes);
        const std::size_t flags = 3 * static_cast<std::size_t>(t.groupCount);
        ASSERT_GT(t.groupCount, 1) << setUp.file;
        ASSERT_GE(records.size(), flags) << setUp.file;
        EXPECT_EQ(std::vector<std::string>(records.end() - static_cast<std::ptrdiff_t>(flags), records.end()),
                  std::vector<std::string>(flags, "0"))
            << setUp.file;
    }
}

// The turns of a single group hold empty texts from the set-up on, drawn or created by hand.
TEST_F(FileCommandsTest, ASingleGroupSavedRightAfterTheSetUpWritesItsEmptyTurnsAsEmptyTexts) {
    for (const int manual : {0, 1}) {
        FreshProgram program;
        auto& t = program.st().open;
        enter(t, 4);
        t.manualGroupsFlag = manual;
        program.forms().show("frmGironeU");
        const auto path = (folder / ("single" + std::to_string(manual) + ".uni")).string();
        program.dialogs().nextAnswer(path);
        program.program.context().fileSave();
        const auto bytes = readWhole(path);
        ASSERT_TRUE(bytes);
        const std::vector<std::string> records = lines(*bytes);
        // The list, the formula, 3 turns and 2 matches a turn; each turn its rest, then of each match the
        // sides, the scores and the referee.
        ASSERT_EQ(records.size(), 5u + 3u + 3u * 7u) << manual;
        for (int turn = 0; turn < 3; ++turn) {
            const std::size_t at = 8 + 7 * static_cast<std::size_t>(turn);
            EXPECT_EQ(records[at], "\"\"") << manual;
            for (std::size_t m = 0; m < 2; ++m) {
                EXPECT_EQ(records[at + 2 + 3 * m], "\"\",\"\"") << manual << " turn " << turn + 1;
                EXPECT_EQ(records[at + 3 + 3 * m], "\"\"") << manual << " turn " << turn + 1;
            }
        }
    }
}

} // namespace
} // namespace korvel::files
