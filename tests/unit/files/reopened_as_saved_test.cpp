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

} // namespace
} // namespace korvel::files
