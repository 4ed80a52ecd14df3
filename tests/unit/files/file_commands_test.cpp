// File Open and Save through the frame for the three tournaments, and the readers under mutated files.

#include "file_commands_fixture.h"
#include "files/consolation_file.h"
#include "files/elimination_file.h"
#include "files/file_store.h"
#include "files/group_file.h"
#include "files/round_robin_file.h"
#include "turns/turn_file.h"

#include <functional>
#include <memory>

#include <filesystem>
#include <random>

namespace korvel::files {
namespace {

using namespace files::testing;
using state::TournamentId;

// The veteran groups-of-3 file is built here rather than read from the data folder. It is written
// from a filled state and opened through File Open from frmGenVE. The checks cover the group
// window shown, its captions, the referee combo, the competitor count on frmGenVE and the loading
// flag once the open is over.
TEST_F(FileCommandsTest, AVeteranGroupsOf3FileReopensOnTheVeteranWindows) {
    state::TournamentState t(state::Capacity::veteran());
    fillGroupStageOfThree(t);
    // One list of referee names per group; only the first list holds a name, so "Bruno" is the
    // sole entry expected in cmbarbitro1 below.
    const auto path = put("vet.3ve", writeGroupFile(t, veteranLayout(3), {{"Bruno"}, {}, {}}));
    forms().show("frmGenVE");
    dialogs().nextAnswer(path);
    program.context().fileOpen();
    // No message at all: a clean open gives no reader notice and no error.
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(forms().isShown("frmGironida3VE"));
    EXPECT_EQ(st().veteran.tournamentKind, state::TournamentKind::GroupsOf3);
    EXPECT_EQ(caption("frmGironida3VE", "etc1"), "Anna");
    EXPECT_EQ(caption("frmGironida3VE", "txtr11"), "2");
    EXPECT_EQ(forms().form("frmGironida3VE").comboBox("cmbarbitro1").texts(),
              std::vector<std::string>{"Bruno"});
    EXPECT_EQ(caption("frmGenVE", "etcnumero"), "3");
    // The flag must be back at 0 once the open returns, as the damaged-file test also checks after
    // a refused read.
    EXPECT_EQ(st().loadingFlag, 0);
}

TEST_F(FileCommandsTest, AConsolationFileReopensWhatTheOpenTournamentLeavesAlone) {
    state::TournamentState t(state::Capacity::consolation());
    fillGroupStageOfThree(t);
    // Slots 1 to 3 get ranked names equal to their player names before the consolation file is
    // written from this state.
    for (int i = 1; i <= 3; ++i)
        t.rankedNames[i] = t.playerNames[i];
    const auto path = put("cons.con", writeConsolationFile(t, {}));
    forms().show("frmGen");
    dialogs().nextAnswer(path);
    program.context().fileOpen();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(forms().isShown("frmGironi3IV"));
    EXPECT_EQ(st().consolation.tournamentKind, state::TournamentKind::GroupsOf3);
    EXPECT_EQ(caption("frmGironi3IV", "etc2"), "Bruno");
    // The consolation file fills only the consolation tournament, so the open tournament's count
    // stays 0.
    EXPECT_EQ(st().open.playerCount, 0);
    // A second Consolation file cannot load over those windows.
    dialogs().nextAnswer(path);
    program.context().fileOpen();
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{
                  "A consolation tournament is already open. Close it before opening another."});
}

TEST_F(FileCommandsTest, ADamagedTournamentFileChangesNothing) {
    forms().show("frmGen");
    // A count of 0 beforehand makes any partial read show up as a change in the check after the
    // open.
    st().open.playerCount = 0;
    const auto path = put("bad.tre", dataFile("broken/shifted.tre"));
    dialogs().nextAnswer(path);
    program.context().fileOpen();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"There is an error in the saved file."});
    EXPECT_EQ(st().open.playerCount, 0);
    // No group window is loaded, so the refused file also leaves the windows untouched.
    EXPECT_FALSE(forms().isLoaded("frmGironida3"));
    EXPECT_EQ(st().loadingFlag, 0);
}

TEST_F(FileCommandsTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    forms().show("frmGen");
    const auto kept = put("list.ind", "0\r\n");
    // A folder is put at "list.ind.saving", and with it in place the save is expected to fail.
    std::filesystem::create_directories(folder / "list.ind.saving");
    // With a current file set, the plain Save writes unasked, so no dialog answer is scripted.
    st().open.currentFilePath = kept;
    program.context().fileSave();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"It was not possible to save the file: " + kept +
                                                       ". The file already there is kept as it was."});
    // The old content "0\r\n" must survive the failed save.
    EXPECT_EQ(readWhole(kept), "0\r\n");
}

TEST_F(FileCommandsTest, AFileOfTheQuarterFinalsReopensTheFinalStagePage) {
    state::TournamentState t(state::Capacity::open());
    fillGroupStageOfThree(t);
    // Eight players reach the final stage, in four quarter-final matches.
    t.finalStagePlayerCount = 8;
    t.quarterFinalMatchCount = 4;
    for (int i = 1; i <= 4; ++i) {
        t.quarterFinal.side1Names[i] = "A" + std::to_string(i);
        t.quarterFinal.side2Names[i] = "B" + std::to_string(i);
    }
    // Match 1 is left level at 2-2, with tiebreak scores 1-0 and a tiebreak kind of "1".
    t.quarterFinal.side1Scores[1] = "2";
    t.quarterFinal.side2Scores[1] = "2";
    t.quarterFinal.side1TiebreakScores[1] = "1";
    t.quarterFinal.side2TiebreakScores[1] = "0";
    t.quarterFinal.tiebreakKinds[1] = "1";
    t.quarterFinal.referees[1] = "Carla";
    const auto path = put("ko.tre", writeGroupFile(t, treLayout(), {}));
    forms().show("frmGen");
    dialogs().nextAnswer(path);
    program.context().fileOpen();
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_TRUE(forms().isShown("frmOttavi"));
    auto& page = forms().form("frmOttavi");
    // Slot 0 stays hidden. Match i appears at index 7 + i, so match 1 is at 8 and match 4 at 11,
    // which is why "B4" is checked at etcg2 index 11.
    EXPECT_FALSE(page.control("etcg1", 0).visible());
    EXPECT_EQ(caption("frmOttavi", "etcg1", 8), "A1");
    EXPECT_EQ(caption("frmOttavi", "etcg2", 11), "B4");
    EXPECT_EQ(caption("frmOttavi", "txts1", 8), "1");
    EXPECT_TRUE(page.checkBox("Option1", 8).checked());
    EXPECT_EQ(page.comboBox("cmbarbitro", 8).text(), "Carla");
    EXPECT_EQ(caption("frmOttavi", "Command2"), "To the preliminary heat");
    // The state itself holds the name too, not only the window.
    EXPECT_EQ(st().open.quarterFinal.side1Names[1].text(), "A1");
}

// Whatever bytes a file holds, a reader takes it whole or refuses it: never a crash, never a half read.
TEST(FileReaders, MutatedFilesAreReadWholeOrRefused) {
    using state::Capacity;
    using state::TournamentState;
    // The groups-of-3 fill with its formula switched to groups of 4, written below with the qtr
    // layout.
    const TournamentState of4 = [] {
        TournamentState t(Capacity::open());
        fillGroupStageOfThree(t);
        t.tournamentFormula = state::TournamentFormula::GroupsOf4;
        return t;
    }();
    TournamentState consolationDe = semifinalsOfSix(Capacity::consolation());
    using Reader = std::function<void(const std::string&, Capacity)>;
    // Shared by both consolation goldens; whatever the bytes, at most 16 first-stage matches may
    // come out.
    const Reader readConsolation = [](const std::string& b, Capacity) {
        const auto staged = readConsolationFile(b, TournamentState(Capacity::consolation()));
        EXPECT_LE(staged.state.firstStageMatchCount, 16);
    };
    const struct {
        std::string golden;
        Reader read;
    } kinds[] = {
        {dataFile("groups_of_3_group_stage.tre"),
         [](const std::string& b, Capacity c) {
             const auto staged = readGroupFile(b, treLayout(), TournamentState(c));
             EXPECT_LE(staged.state.groupCount, c.maxGroups);
             EXPECT_LE(staged.state.playerCount, c.maxPlayers);
             // The tre bytes also go to the consolation reader. Its result is unused; it only has
             // to return or throw FileDamaged.
             readConsolationFile(b, TournamentState(Capacity::consolation()));
         }},
        {writeGroupFile(of4, qtrLayout(), {{"Anna"}, {}, {}, {}, {}, {"Bruno"}}),
         [](const std::string& b, Capacity c) {
             const auto staged = readGroupFile(b, qtrLayout(), TournamentState(c));
             // Fewer groups of 3 than groups: with 5 groups at most 4 can be of 3, and with 0
             // groups the max makes the bound 1, so none.
             EXPECT_LT(staged.state.groupsOf3Count, std::max(staged.state.groupCount, 1));
         }},
        {dataFile("groups_of_5_group_stage.cnq"),
         [](const std::string& b, Capacity c) {
             const auto staged = readGroupFile(b, cnqLayout(), TournamentState(c));
             EXPECT_LE(staged.state.groupCount, c.maxGroups);
         }},
        {dataFile("direct_elimination_semifinals.edi"),
         [](const std::string& b, Capacity c) {
             const auto staged = readEliminationFile(b, TournamentState(c));
             EXPECT_LE(staged.state.firstStageMatchCount, c.firstStageMatches);
         }},
        {writeConsolationFile(consolationDe, {}, {{"Anna"}, 3}),
         [](const std::string& b, Capacity) {
             readConsolationFile(b, TournamentState(Capacity::consolation()));
         }},
        {dataFile("single_group_of_four.uni"),
         [](const std::string& b, Capacity c) {
             const auto staged = readRoundRobinFile(b, false, TournamentState(c));
             // Half the players play each turn: 4 players give 2 matches, and 7 give 3.
             EXPECT_EQ(staged.state.matchesPerTurn, staged.state.playerCount / 2);
         }},
        {writeRoundRobinFile(swissOfSeven(5, 3), true),
         [](const std::string& b, Capacity c) {
             const auto staged = readRoundRobinFile(b, true, TournamentState(c));
             EXPECT_LE(staged.state.turnsGenerated, 6);
         }},
        {dataFile("veteran_groups_of_3_semifinals.3ve"),
         [](const std::string& b, Capacity c) {
             const auto staged = readGroupFile(b, veteranLayout(3), TournamentState(c));
             EXPECT_LE(staged.state.groupCount, c.maxGroups);
         }},
        {dataFile("veteran_groups_of_4_fistf_semifinals_defined.4ve"),
         [](const std::string& b, Capacity c) { readGroupFile(b, veteranLayout(4), TournamentState(c)); }},
        {dataFile("direct_elimination_of_eight_without_byes.eve"),
         [](const std::string& b, Capacity c) { readEliminationFile(b, TournamentState(c)); }},
        {dataFile("consolation_groups_of_3_lists_twice.con"), readConsolation},
        {dataFile("consolation_direct_elimination_with_byes.con"), readConsolation},
        {dataFile("game_turns_of_two_groups_on_three_fields.tur"),
         [](const std::string& b, Capacity) {
             auto plan = std::make_unique<turns::TurnPlan>();
             std::string error;
             // Either the plan is taken or the reader leaves an error text, never a silent
             // refusal.
             EXPECT_TRUE(turns::readTurnFile(b, {6, 4}, *plan, error) == turns::TurnFileRead::Taken ||
                         !error.empty());
         }},
    };
    // A fixed seed repeats the same mutations on every run, so a failure can be reproduced.
    std::mt19937 random(17);
    for (const auto& kind : kinds) {
        for (int round = 0; round < 200; ++round) {
            std::string bytes = kind.golden;
            // Each round makes 1 to 4 edits to a fresh copy of the golden bytes.
            const int edits = 1 + static_cast<int>(random() % 4);
            for (int e = 0; e < edits; ++e) {
                // The position is always inside the string, since the string is never empty when
                // this line runs.
                const std::size_t at = random() % bytes.size();
                // There are four kinds of edit. One overwrites a byte with any value, one erases 1
                // to 40 bytes (clipped at the end), one inserts 1 to 3 copies of one character,
                // and one cuts the string at the position.
                switch (random() % 4) {
                case 0:
                    bytes[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    bytes.erase(at, 1 + random() % 40);
                    break;
                case 2:
                    // The 14 characters are the ten digits, a quote, a comma, CR and LF, the bytes
                    // these formats are made of.
                    bytes.insert(at, std::string(1 + random() % 3, "0123456789\",\r\n"[random() % 14]));
                    break;
                default:
                    bytes.resize(at);
                    break;
                }
                // An edit at position 0 can empty the string; "9" refills it so the next modulo
                // never divides by zero.
                if (bytes.empty()) bytes = "9";
            }
            // Every mutation is read under both open and veteran capacity; readers that fix their
            // own capacity ignore the one given.
            for (const auto& capacity : {Capacity::open(), Capacity::veteran()}) {
                // FileDamaged is the only accepted refusal; any other exception escapes the loop
                // and fails the test.
                try {
                    kind.read(bytes, capacity);
                } catch (const FileDamaged&) {
                }
            }
        }
    }
}

} // namespace
} // namespace korvel::files
