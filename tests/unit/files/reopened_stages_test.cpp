// Files of the groups of 4, the direct elimination, the single group and the Switzerland formula opened
// through the frame: the windows of the stored stage rebuilt, the tournament's window in the Window menu,
// and a Save straight back into the file that holds the same tournament.

#include "file_commands_fixture.h"
#include "files/consolation_file.h"
#include "files/elimination_file.h"
#include "files/group_file.h"
#include "files/round_robin_file.h"

#include <random>

namespace korvel::files {
namespace {

using namespace files::testing;
using state::Capacity;
using state::TournamentId;
using state::TournamentState;

// Fourteen players: two groups of 3, then two groups of 4; no result yet.
TournamentState groupsOf4WithTwoOf3(Capacity capacity) {
    // Fourteen names go into two groups of 3 followed by two groups of 4, with one match of group
    // 3 already entered so that the reopened window has a name, a score and a referee to show.
    TournamentState t(capacity);
    std::vector<std::string> names;
    for (int i = 1; i <= 14; ++i)
        names.push_back("P" + std::to_string(i));
    fillPlayers(t, names);
    t.tournamentFormula = state::TournamentFormula::GroupsOf4;
    t.groupCount = 4;
    t.groupsOf3Count = 2;
    t.groupsOf4Count = 2;
    for (int g = 1; g <= 4; ++g)
        for (int p = 1; p <= (g <= 2 ? 3 : 4); ++p) {
            // Places 1 to 3 are filled across the groups in order: P1, P5 and P9 go to group 1,
            // and P3, P7 and P11 go to group 3. Fourth places are filled only in groups 3 and 4,
            // from names[12] and names[13], so P13 and P14 are the band-4 list that the first test
            // expects.
            t.groupMemberNames(p, g) = names[static_cast<std::size_t>(p < 4 ? (p - 1) * 4 + g - 1 : 9 + g)];
            t.groupStandingsOrder(p, g) = p;
        }
    // Match 1 of group 3, the first group of 4, is P3 against P7, scored 2 to 1 with P1 as
    // referee. The first test reads these values back as etc1, etc11, txtr11 and cmbarbitro1.
    t.groupMatchSideNames[1][1][3] = "P3";
    t.groupMatchSideNames[1][2][3] = "P7";
    t.groupScores(11, 3) = "2";
    t.groupScores(12, 3) = "1";
    t.groupReferees(1, 3) = "P1";
    return t;
}

// There is one stored referee list for each of the six referee combos. The third list is empty, so
// an empty combo list also goes through the file and is compared.
const StoredRefereeLists sixLists = {{"P1", "P2"}, {"P5"}, {}, {"P9", "P10", "P11"}, {"P6"}, {"P2"}};

// The mixed heat reopens on group 3, the first group of 4. The groups-of-3 window is loaded as its
// hidden twin but is not shown.
TEST_F(FileCommandsTest, AGroupsOf4FileReopensOnTheFirstGroupOf4) {
    const auto path =
        put("mixed.qtr", writeGroupFile(groupsOf4WithTwoOf3(Capacity::open()), qtrLayout(), sixLists));
    // The file is opened from the Open general-data window.
    openFrom("frmGen", path);
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_TRUE(forms().isShown("frmGironida4"));
    EXPECT_TRUE(forms().isLoaded("frmGironida3"));
    EXPECT_FALSE(forms().isShown("frmGironida3"));
    EXPECT_EQ(caption("frmGironida4", "etcnumerogirone"), "3");
    // etcnumgir shows the number of groups, 2 of 3 plus 2 of 4.
    EXPECT_EQ(caption("frmGironida4", "etcnumgir"), "4");
    EXPECT_EQ(caption("frmGironida4", "etc1"), "P3");
    EXPECT_EQ(caption("frmGironida4", "etc11"), "P3");
    EXPECT_EQ(caption("frmGironida4", "txtr11"), "2");
    auto& window = forms().form("frmGironida4");
    // Each of the six combos must list exactly the referees stored for it, in order.
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(window.comboBox("cmbarbitro" + std::to_string(k + 1)).texts(), sixLists[k]) << k;
    EXPECT_EQ(window.comboBox("cmbarbitro1").text(), "P1");
    EXPECT_EQ(dynamic_cast<forms::ItemList&>(window.control("lstElenco4")).texts(),
              (std::vector<std::string>{"P13", "P14"}));
    EXPECT_EQ(st().open.tournamentKind, state::TournamentKind::GroupsOf4);
    EXPECT_EQ(st().open.currentWindow, state::code(state::StageWindow::GroupsOf4));
    // The loading flag is back at 0, so the read has finished its guarded phase.
    EXPECT_EQ(st().loadingFlag, 0);
    // A second file cannot load over these windows.
    dialogs().nextAnswer(path);
    program.context().fileOpen();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{
                                  "An Open tournament is already open. Close it before opening another."});
}

// A groups-of-5 heat reopens on group 1 from a stored data file. Save then writes back into the
// same path without asking, and the test reads the file again to check a referee list and a score.
TEST_F(FileCommandsTest, AGroupsOf5FileReopensOnGroup1) {
    const auto path = put("five.cnq", dataFile("groups_of_5_group_stage.cnq"));
    openFrom("frmGen", path);
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_TRUE(forms().isShown("frmGironida5"));
    EXPECT_EQ(caption("frmGironida5", "etcnumerogirone"), "1");
    EXPECT_EQ(caption("frmGironida5", "etc5"), "Elsa");
    EXPECT_EQ(caption("frmGironida5", "txtr12"), "1");
    auto& window = forms().form("frmGironida5");
    EXPECT_EQ(window.comboBox("cmbarbitro1").texts(), (std::vector<std::string>{"Carla", "Dario"}));
    EXPECT_EQ(window.comboBox("cmbarbitro1").text(), "Elsa");
    EXPECT_TRUE(window.comboBox("cmbarbitro10").texts().empty());
    EXPECT_EQ(st().open.tournamentKind, state::TournamentKind::GroupsOf5);
    EXPECT_EQ(st().open.currentWindow, state::code(state::StageWindow::GroupsOf5));
    EXPECT_EQ(st().open.groupCount, 1);

    // No dialog answer is queued, because Save goes back to the file the tournament was opened
    // from.
    program.context().fileSave();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The tournament is been saved in the file:: " + path});
    // The file is read again with the layout of its own kind, into a fresh Open-capacity state.
    const auto read = readGroupFile(*readWhole(path), cnqLayout(), TournamentState(Capacity::open()));
    EXPECT_EQ(read.refereeLists[0], (std::vector<std::string>{"Carla", "Dario"}));
    EXPECT_EQ(read.state.groupScores(11, 1).text(), "2");
}

// The same heat, written with the Veteran layout and then as a consolation file, reopens on each
// tournament's own groups-of-4 window. The Veteran file is opened from frmGenVE and the
// consolation file from frmGen.
TEST_F(FileCommandsTest, VeteranAndConsolationGroupsOf4FilesReopenOnTheirWindows) {
    const auto vet =
        put("vet.4ve", writeGroupFile(groupsOf4WithTwoOf3(Capacity::veteran()), veteranLayout(4), sixLists));
    openFrom("frmGenVE", vet);
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_TRUE(forms().isShown("frmGironida4VE"));
    EXPECT_EQ(caption("frmGironida4VE", "etcnumerogirone"), "3");
    // sixLists[3] is the fourth stored list, P9, P10 and P11, so cmbarbitro4 checks a list taken
    // from the middle of the records.
    EXPECT_EQ(forms().form("frmGironida4VE").comboBox("cmbarbitro4").texts(), sixLists[3]);
    EXPECT_EQ(st().veteran.tournamentKind, state::TournamentKind::GroupsOf4);

    const auto cons =
        put("cons.con", writeConsolationFile(groupsOf4WithTwoOf3(Capacity::consolation()), sixLists));
    openFrom("frmGen", cons);
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_TRUE(forms().isShown("frmGironi4IV"));
    EXPECT_TRUE(forms().isLoaded("frmGironi3IV"));
    EXPECT_EQ(caption("frmGironi4IV", "etc2"), "P7");
    EXPECT_EQ(forms().form("frmGironi4IV").comboBox("cmbarbitro6").texts(), sixLists[5]);
    EXPECT_EQ(st().consolation.currentWindow, state::code(state::ConsolationStageWindow::GroupsOf4));
}

// Five players in two groups of 4, the second one short: band 3 holds place 5 and an empty place 6, as
// the window itself lists it after the draw.
TournamentState fivePlayersInGroupsOf4(Capacity capacity) {
    // Five players are split over two groups of 4 and only three places are filled. Group 1 takes
    // players 1, 3 and 5, and group 2 takes 2 and 4. A 0 in the slot table skips place 3 of group
    // 2, so band 3 ends up with P5 and one empty entry.
    TournamentState t(capacity);
    const std::vector<std::string> names = {"P1", "P2", "P3", "P4", "P5"};
    fillPlayers(t, names);
    t.tournamentFormula = state::TournamentFormula::GroupsOf4;
    t.groupCount = 2;
    t.groupsOf4Count = 2;
    const int slots[2][3] = {{1, 3, 5}, {2, 4, 0}};
    for (int g = 1; g <= 2; ++g)
        for (int p = 1; p <= 3; ++p)
            if (const int player = slots[g - 1][p - 1]) {
                t.groupMemberNames(p, g) = names[static_cast<std::size_t>(player - 1)];
                t.groupStandingsOrder(p, g) = p;
            }
    return t;
}

TEST_F(FileCommandsTest, AReopenedGroupsOf4FileListsAnEmptyPlaceInTheThirdBand) {
    // Six empty referee lists are used, so only the band lists differ from case to case.
    const StoredRefereeLists noLists(6);
    struct Kind {
        const char* file;
        std::string text;
        const char* general;
        const char* window;
    };
    // Each kind holds the same five players written in that tournament's group-file format, and
    // the window that format must reopen on.
    const Kind kinds[] = {
        {"five.qtr", writeGroupFile(fivePlayersInGroupsOf4(Capacity::open()), qtrLayout(), noLists), "frmGen",
         "frmGironida4"},
        {"five.4ve", writeGroupFile(fivePlayersInGroupsOf4(Capacity::veteran()), veteranLayout(4), noLists),
         "frmGenVE", "frmGironida4VE"},
        {"five.con", writeConsolationFile(fivePlayersInGroupsOf4(Capacity::consolation()), noLists), "frmGen",
         "frmGironi4IV"},
    };
    for (const Kind& kind : kinds) {
        openFrom(kind.general, put(kind.file, kind.text));
        EXPECT_TRUE(takeMessages().empty()) << kind.file;
        ASSERT_TRUE(forms().isShown(kind.window)) << kind.file;
        // The band lambda reads the items of lstElenco<b> from the window of the current kind.
        const auto band = [&](int b) {
            return dynamic_cast<forms::ItemList&>(
                       forms().form(kind.window).control("lstElenco" + std::to_string(b)))
                .texts();
        };
        EXPECT_EQ(band(1), (std::vector<std::string>{"P1", "P2"})) << kind.file;
        // The empty string is the unfilled place 6 and must be kept as a list entry.
        EXPECT_EQ(band(3), (std::vector<std::string>{"P5", ""})) << kind.file;
    }
}

// The final-stage page of a direct elimination is shown over its loaded first-stage window. Save
// then writes back a tournament equal to the one that was shown.
TEST_F(FileCommandsTest, ADirectEliminationFileReopensUpToTheSemifinals) {
    const auto path = put("de.edi", dataFile("direct_elimination_semifinals.edi"));
    // The only message is the one that comes from unticking the FISTF box. The test does not
    // expect any error from reading.
    openFrom("frmGen", path);
    // The general-data window's FISTF box, ticked as it opens, is unticked for the direct elimination.
    EXPECT_EQ(
        takeMessages(),
        std::vector<std::string>{"For the tournament with direct elimination there aren't FISTF Guidelines"});
    ASSERT_TRUE(forms().isLoaded("frmElimin"));
    auto& first = forms().form("frmElimin");
    EXPECT_EQ(caption("frmElimin", "etcg1", 0), "Carla");
    EXPECT_EQ(caption("frmElimin", "txts2", 1), "5");
    EXPECT_TRUE(first.checkBox("Option2", 1).checked());
    // First-stage row 2 is hidden, so the first stage holds only two matches.
    EXPECT_FALSE(first.control("etcg1", 2).visible());
    ASSERT_TRUE(forms().isShown("frmOttavi"));
    auto& page = forms().form("frmOttavi");
    // On the bracket page, row 11 is hidden and rows 12 and 13 are seated, so the page starts at
    // the semifinals.
    EXPECT_FALSE(page.control("etcg1", 11).visible());
    EXPECT_EQ(caption("frmOttavi", "etcg1", 12), "Anna");
    EXPECT_EQ(caption("frmOttavi", "etcg2", 13), "Carla");
    EXPECT_EQ(page.comboBox("cmbarbitro", 13).text(), "Anna");
    EXPECT_EQ(dynamic_cast<forms::ItemList&>(page.control("lstElenco1")).texts(),
              (std::vector<std::string>{"Anna", "Bruno", "Carla", "Elsa"}));
    // Below 32 finalists the page leads back to the first stage with this caption. The table of
    // expected differences relies on the same rule.
    EXPECT_EQ(caption("frmOttavi", "Command2"), "To the preliminary heat");
    EXPECT_EQ(st().open.tournamentKind, state::TournamentKind::DirectElimination);
    EXPECT_EQ(st().open.currentWindow, state::code(state::StageWindow::FinalStage));
    EXPECT_EQ(st().loadingFlag, 0);

    // Save writes the tournament back into its file.
    const TournamentState shown = st().open;
    program.context().fileSave();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The tournament is been saved in the file:: " + path});
    expectSameTournament(readEliminationFile(*readWhole(path), TournamentState(Capacity::open())).state,
                         shown);
}

TEST_F(FileCommandsTest, AnUndecidedFirstStageReopensAlone) {
    // The record the test calls the tiebreak is blanked, which leaves the first stage undecided.
    // If that record is not in the data, find returns npos and replace throws std::out_of_range,
    // which fails the test.
    std::string bytes = dataFile("direct_elimination_semifinals.edi");
    const std::string tiebreak = "\"4\",\"5\"\r\n";
    bytes.replace(bytes.find(tiebreak), tiebreak.size(), "\"\",\"\"\r\n");
    const auto path = put("de.edi", bytes);
    openFrom("frmGen", path);
    takeMessages();
    EXPECT_TRUE(forms().isShown("frmElimin"));
    // The final-stage page is not loaded at all, although the state still holds its rounds, as the
    // last check shows.
    EXPECT_FALSE(forms().isLoaded("frmOttavi"));
    EXPECT_EQ(st().open.currentWindow, state::code(state::StageWindow::DirectElimination));
    EXPECT_EQ(st().open.semiFinal.side1Names[1].text(), "Anna") << "the rounds stay in the state";
}

TEST_F(FileCommandsTest, VeteranAndConsolationDirectEliminationsReopen) {
    const auto vet = put("vet.eve", writeEliminationFile(semifinalsOfSix(Capacity::veteran()), {{}, 3}));
    openFrom("frmGenVE", vet);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(forms().isLoaded("frmEliminVE"));
    EXPECT_TRUE(forms().isShown("frmOttaviVE"));
    EXPECT_EQ(st().veteran.tournamentKind, state::TournamentKind::DirectElimination);

    // The consolation file is written with finalStagePlayerCount set to 0. The reopened state must
    // then show 4, a count that the reading takes from the first stage.
    TournamentState c = semifinalsOfSix(Capacity::consolation());
    c.finalStagePlayerCount = 0;
    const auto cons = put("cons.con", writeConsolationFile(c, {}, {{}, 3}));
    openFrom("frmGen", cons);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(forms().isLoaded("frmEliminIV"));
    ASSERT_TRUE(forms().isShown("frmOttaviIV"));
    EXPECT_EQ(st().consolation.finalStagePlayerCount, 4) << "the players the first stage sends on";
    EXPECT_EQ(caption("frmOttaviIV", "etcg2", 12), "Elsa");
    EXPECT_EQ(st().consolation.currentWindow, state::code(state::ConsolationStageWindow::FinalStage));
}

// A single group reopens on turn 1. Saving it back must reproduce the data file byte for byte.
TEST_F(FileCommandsTest, ASingleGroupFileReopensOnTurn1) {
    const auto path = put("one.uni", dataFile("single_group_of_four.uni"));
    openFrom("frmGen", path);
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_TRUE(forms().isShown("frmGironeU"));
    EXPECT_EQ(caption("frmGironeU", "etc11", 0), "Anna");
    EXPECT_EQ(caption("frmGironeU", "etc12", 1), "Carla");
    EXPECT_EQ(caption("frmGironeU", "txtr11", 0), "2");
    EXPECT_EQ(forms().form("frmGironeU").comboBox("cmbarbitro", 0).text(), "Bruno");
    EXPECT_FALSE(forms().form("frmGironeU").control("etcriposa").visible());
    EXPECT_EQ(st().open.tournamentKind, state::TournamentKind::SingleGroup);
    EXPECT_EQ(st().open.currentWindow, state::code(state::StageWindow::SingleGroup));

    const TournamentState shown = st().open;
    program.context().fileSave();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The tournament is been saved in the file:: " + path});
    // The comparison is of the whole file text, so any change in field order or line ending on
    // write fails it.
    EXPECT_EQ(readWhole(path), dataFile("single_group_of_four.uni"));
}

// The Swiss window reopens with 6 turns announced and 2 generated. The warning appears because the
// number of turns is neither 4 nor 5.
TEST_F(FileCommandsTest, ASwissFileReopensOnTurn1WithItsPairedTurns) {
    const auto path = put("swiss.svi", writeRoundRobinFile(swissOfSeven(6, 2), true));
    openFrom("frmGen", path);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Usually the turns in a tournament are 4 or 5."});
    ASSERT_TRUE(forms().isShown("frmSvizzera"));
    EXPECT_EQ(caption("frmSvizzera", "etc11", 2), "S1 13");
    EXPECT_EQ(caption("frmSvizzera", "txtr12", 1), "2");
    EXPECT_EQ(caption("frmSvizzera", "etcriposa"), "A");
    EXPECT_EQ(caption("frmSvizzera", "txtnturni"), "6");
    EXPECT_EQ(st().open.turnsGenerated, 2);
    EXPECT_EQ(st().open.currentWindow, state::code(state::StageWindow::Switzerland));

    program.context().fileSave();
    takeMessages();
    const auto read = readRoundRobinFile(*readWhole(path), true, TournamentState(Capacity::open()));
    EXPECT_EQ(read.state.turnsGenerated, 2);
    // The name is read back with its comma and quotes intact, so the writer and reader escape
    // quoted fields in a way that round-trips.
    EXPECT_EQ(read.state.turnSide2Names(3, 2).text(), "S2, \"3\"");
}

// Each damaged file gives the read-error message and leaves the Open tournament empty, with
// neither new window loaded.
TEST_F(FileCommandsTest, DamagedFilesOfEveryNewKindChangeNothing) {
    forms().show("frmGen");
    for (const char* name : {"truncated.edi", "wrong_match_count.uni"}) {
        const std::string file = name;
        // The target name keeps the source extension: "truncated.edi" becomes "bad.edi". That way
        // the reader of the right kind is chosen.
        const auto path = put("bad" + file.substr(file.find('.')), dataFile("broken/" + file));
        dialogs().nextAnswer(path);
        program.context().fileOpen();
        EXPECT_EQ(takeMessages(), std::vector<std::string>{"There is an error in the saved file."}) << name;
        EXPECT_EQ(st().open.playerCount, 0) << name;
        EXPECT_FALSE(forms().isLoaded("frmElimin"));
        EXPECT_FALSE(forms().isLoaded("frmGironeU"));
    }
}

// Mutated files that still read whole are rebuilt on their windows without a failure escaping: the guard
// is down afterwards and the program goes on.
TEST(FileRebuilding, MutatedFilesThatReadAreRebuiltOrRefusedCleanly) {
    // A private temporary folder is used, because this test runs without the FileCommandsTest
    // fixture.
    const auto folder = std::filesystem::temp_directory_path() / "korvel_files_rebuilding";
    std::filesystem::create_directories(folder);
    const std::pair<std::string, std::string> kinds[] = {
        {"edi", dataFile("direct_elimination_semifinals.edi")},
        {"uni", dataFile("single_group_of_four.uni")},
        {"cnq", dataFile("groups_of_5_group_stage.cnq")},
        {"qtr", writeGroupFile(groupsOf4WithTwoOf3(Capacity::open()), qtrLayout(), sixLists)},
        {"svi", writeRoundRobinFile(swissOfSeven(5, 2), true)},
        {"qtr", dataFile("groups_of_4_with_a_group_of_3.qtr")},
        {"svi", dataFile("swiss_of_seven_two_turns_paired.svi")},
        {"con", dataFile("consolation_groups_of_3_lists_twice.con")},
        {"con", dataFile("consolation_direct_elimination_with_byes.con")}};
    // The fixed seed makes the mutations the same on every run, so a failing round can be replayed
    // by its number.
    std::mt19937 random(5);
    for (const auto& [extension, golden] : kinds) {
        // There are 40 mutations of each golden file, and each round starts from the untouched
        // bytes.
        for (int round = 0; round < 40; ++round) {
            std::string bytes = golden;
            // Digits changed in place keep the records whole and move the counts and the names.
            for (int e = 0; e < 3; ++e) {
                // A pick that lands on a non-digit leaves the byte as it is, so a round can change
                // from zero to three digits, or reproduce the golden file.
                const std::size_t at = random() % bytes.size();
                if (bytes[at] >= '0' && bytes[at] <= '9') bytes[at] = static_cast<char>('0' + random() % 10);
            }
            // Every round of a kind overwrites the same path, so only the latest mutation is on
            // disk.
            const auto path = (folder / ("mutated." + extension)).string();
            ASSERT_TRUE(saveReplacing(path, bytes));
            // A new headless program is started in each round so that nothing loaded by an earlier
            // round can block or colour the next Open.
            app::KorvelApp program(forms::Services::headless());
            program.start();
            program.forms().show("frmGen");
            // The cast treats the headless file dialog as the scripted one, so that the path can
            // be queued as the answer that Open reads.
            static_cast<forms::ScriptedFileDialog&>(program.forms().files()).nextAnswer(path);
            // A refused read is allowed. The only requirements are that nothing escapes fileOpen
            // and that the loading guard is lowered.
            EXPECT_NO_THROW(program.context().fileOpen()) << extension << " round " << round;
            EXPECT_EQ(program.state().loadingFlag, 0);
        }
    }
    // The folder is removed only if the loop finishes. An ASSERT failure returns before this line
    // and leaves the folder behind.
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace korvel::files
