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

// Both ends are inclusive, and from > to gives an empty list. For example, ("P", 7, 10) gives P7,
// P8, P9, P10.
Names numbered(const std::string& prefix, int from, int to) {
    Names names;
    for (int i = from; i <= to; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

// The players the first stage of twenty sends on: its winners, then the byes of list 1 and of list 2.
Names qualifiedOf20() {
    // 4 winners plus 6 and 6 byes make 16 names, the eighth finals' full field, in this order.
    Names names = numbered("P", 7, 10);
    for (const auto& bye : numbered("P", 1, 6))
        names.push_back(bye);
    for (const auto& bye : numbered("P", 11, 16))
        names.push_back(bye);
    return names;
}

// Twenty players: four first-stage matches won by P7..P10, twelve byes, the 8th finals seated.
TournamentState directEliminationOf20(Capacity capacity) {
    // Twenty players: the first stage pairs P7–P10 against P17–P20, and side 1 wins each match
    // 2–0. Those scores sit in thirtySecondFinal with its names left as the state created them.
    TournamentState t(capacity);
    fillPlayers(t, numbered("P", 1, 20));
    t.tournamentFormula = state::TournamentFormula::DirectElimination;
    t.finalStagePlayerCount = 20;
    t.qualifiedPerGroup = 1;
    t.firstStageMatchCount = 4;
    t.eighthFinalMatchCount = 8;
    t.quarterFinalMatchCount = 4;
    t.semiFinalMatchCount = 2;
    for (int i = 1; i <= 4; ++i) {
        t.firstStageSide1Names[i] = "P" + std::to_string(6 + i);
        t.firstStageSide2Names[i] = "P" + std::to_string(16 + i);
        setMatch(t.thirtySecondFinal, i, {"", "", "2", "0", "", "", "", ""});
    }
    for (int i = 1; i <= 6; ++i) {
        t.firstStageList1ByeNames[i] = "P" + std::to_string(i);
        t.firstStageList2ByeNames[i] = "P" + std::to_string(10 + i);
    }
    const Names qualified = qualifiedOf20();
    for (int i = 1; i <= 16; ++i)
        t.firstStageQualifiedNames[i] = qualified[static_cast<std::size_t>(i - 1)];
    // The first name meets the last. Match 1 is P7 against P16, and match 8 is qualified[7] P4
    // against qualified[8] P5.
    for (int i = 1; i <= 8; ++i) {
        t.eighthFinal.side1Names[i] = qualified[static_cast<std::size_t>(i - 1)];
        t.eighthFinal.side2Names[i] = qualified[static_cast<std::size_t>(16 - i)];
    }
    return t;
}

// Ten groups of 3, two players of each going on: four barrages in the 16th finals, decided, then the 8th
// finals seated. The referee of the first barrage is a player placed third.
TournamentState twentyFinalistsFromGroups(Capacity capacity) {
    TournamentState t(capacity);
    const Names names = numbered("P", 1, 30);
    fillPlayers(t, names);
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    t.groupCount = 10;
    t.groupsOf3Count = 10;
    t.groupsOf4Count = 0;
    for (int g = 1; g <= 10; ++g)
        for (int p = 1; p <= 3; ++p) {
            // Group g holds P(3g-2) to P(3g) with standings 1, 2 and 3, so the thirds are P3, P6
            // up to P30.
            t.groupMemberNames(p, g) = names[static_cast<std::size_t>(3 * (g - 1) + p - 1)];
            t.groupStandingsOrder(p, g) = p;
        }
    t.qualifiedPerGroup = 2;
    t.finalStagePlayerCount = 20;
    t.sixteenthFinalMatchCount = 4;
    t.eighthFinalMatchCount = 8;
    t.quarterFinalMatchCount = 4;
    t.semiFinalMatchCount = 2;
    // Ten groups sending two players each make 20 finalists. Four barrages, W1–W4 winning 3–1 over
    // L1–L4, leave 4 winners and 12 direct qualifiers for the eight eighth-final matches.
    for (int i = 1; i <= 4; ++i) {
        t.sixteenthFinal.side1Names[i] = "W" + std::to_string(i);
        t.sixteenthFinal.side2Names[i] = "L" + std::to_string(i);
        t.sixteenthFinal.side1Scores[i] = "3";
        t.sixteenthFinal.side2Scores[i] = "1";
    }
    t.sixteenthFinal.referees[1] = "P3";
    for (int i = 1; i <= 8; ++i) {
        t.eighthFinal.side1Names[i] = "E" + std::to_string(i);
        t.eighthFinal.side2Names[i] = "F" + std::to_string(i);
    }
    return t;
}

std::vector<std::string> itemsOf(forms::Form& window, const std::string& control, int index = -1) {
    // The dynamic_cast to a reference throws std::bad_cast when the control is not an ItemList,
    // which ends that test with an error.
    return dynamic_cast<forms::ItemList&>(window.control(control, index)).texts();
}

struct DirectEliminationKind {
    TournamentId id;
    const char* file;
    const char* generalData; // the window File Open is used from
    const char* firstStage;
    const char* finalStage;
    Capacity capacity;
};

// Consolation is opened from frmGen like Open but rebuilds into its own windows, with its own
// capacity.
const DirectEliminationKind directEliminationKinds[] = {
    {TournamentId::Open, "de.edi", "frmGen", "frmElimin", "frmOttavi", Capacity::open()},
    {TournamentId::Veteran, "de.eve", "frmGenVE", "frmEliminVE", "frmOttaviVE", Capacity::veteran()},
    {TournamentId::Consolation, "de.con", "frmGen", "frmEliminIV", "frmOttaviIV", Capacity::consolation()}};

std::string directEliminationFile(const DirectEliminationKind& kind, const TournamentState& t,
                                  const EliminationPageLists& page) {
    // Consolation goes through writeConsolationFile with an empty first list argument. The other
    // two kinds go through writeEliminationFile, and the page lists travel with every kind.
    return kind.id == TournamentId::Consolation ? writeConsolationFile(t, {}, page)
                                                : writeEliminationFile(t, page);
}

StagedTournament readDirectEliminationFile(const DirectEliminationKind& kind, const std::string& path) {
    // A missing file records a failure and parses "" against a base state of the kind's capacity.
    const auto bytes = readWhole(path);
    EXPECT_TRUE(bytes.has_value()) << path;
    const TournamentState base(kind.capacity);
    return kind.id == TournamentId::Consolation ? readConsolationFile(bytes.value_or(""), base)
                                                : readEliminationFile(bytes.value_or(""), base);
}

TEST_F(FileCommandsTest, AReopenedDirectEliminationListsEveryQualifiedName) {
    for (const auto& kind : directEliminationKinds) {
        // {{}, 10} carries no referee lists in the page data.
        const auto path =
            put(kind.file, directEliminationFile(kind, directEliminationOf20(kind.capacity), {{}, 10}));
        openFrom(kind.generalData, path);
        // The messages of opening are drained here, so they do not appear in later checks.
        takeMessages();
        ASSERT_TRUE(forms().isShown(kind.finalStage)) << kind.file;
        // The final-stage window's lstElenco1 must list all 16 qualified names in qualifiedOf20's
        // order: winners first, then the list-1 byes, then the list-2 byes.
        EXPECT_EQ(itemsOf(forms().form(kind.finalStage), "lstElenco1"), qualifiedOf20()) << kind.file;
    }
}

// A referee typed in its box stays on offer: the page keeps the list it had, and so does the file.
TEST_F(FileCommandsTest, AReopenedFirstStageOffersTheRefereeListItsFileStored) {
    const Names stored = {"Anna", "Bruno"};
    for (const auto& kind : directEliminationKinds) {
        TournamentState t = semifinalsOfSix(kind.capacity);
        // For Consolation only, finalStagePlayerCount is set to 0 before writing.
        if (kind.id == TournamentId::Consolation) t.finalStagePlayerCount = 0;
        // {stored, 3} puts Anna and Bruno as referee list 0 into the file.
        const auto path = put(kind.file, directEliminationFile(kind, t, {stored, 3}));
        openFrom(kind.generalData, path);
        takeMessages();
        ASSERT_TRUE(forms().isShown(kind.finalStage)) << kind.file;
        auto& page = forms().form(kind.firstStage);
        // Rows 0 and 1 are the two first-stage matches. Both offer the stored list, and row 0
        // shows Anna, match 1's referee in thirtySecondFinal.
        for (int row : {0, 1})
            EXPECT_EQ(page.comboBox("cmbarbitro", row).texts(), stored) << kind.file << " row " << row;
        EXPECT_EQ(page.comboBox("cmbarbitro", 0).text(), "Anna");

        // A plain Save writes back into the opened file. Reading it again must give the same list
        // 0, so the list survives a round trip of open and save.
        program.context().fileSave();
        EXPECT_EQ(takeMessages().size(), 1u) << kind.file;
        EXPECT_EQ(readDirectEliminationFile(kind, path).refereeLists.at(0), stored) << kind.file;
    }
}

// Every player placed third referees in the barrages, the one who already did included; the final-stage
// rows offer that list again with the barrages' losers after it.
TEST_F(FileCommandsTest, ReopenedKnockoutPagesOfferEveryGroupCandidate) {
    const struct {
        const char* file;
        const char* generalData;
        const char* sixteenth;
        const char* finalStage;
        Capacity capacity;
        GroupFileLayout layout;
    } kinds[] = {
        {"ko.tre", "frmGen", "frm16esimi", "frmOttavi", Capacity::open(), treLayout()},
        {"ko.3ve", "frmGenVE", "frm16esimiVE", "frmOttaviVE", Capacity::veteran(), veteranLayout(3)}};
    // Each group's third by standings order is P(3g), which gives ten names from P3 to P30.
    Names thirds;
    for (int g = 1; g <= 10; ++g)
        thirds.push_back("P" + std::to_string(3 * g));
    // The ten thirds followed by L1 to L4 make 14 names.
    Names withLosers = thirds;
    for (const auto& loser : numbered("L", 1, 4))
        withLosers.push_back(loser);
    for (const auto& kind : kinds) {
        const auto path =
            put(kind.file, writeGroupFile(twentyFinalistsFromGroups(kind.capacity), kind.layout, {}));
        openFrom(kind.generalData, path);
        // This open must show no message at all, unlike the other opens, whose messages are only
        // drained.
        EXPECT_TRUE(takeMessages().empty()) << kind.file;
        ASSERT_TRUE(forms().isShown(kind.finalStage)) << kind.file;
        auto& sixteenth = forms().form(kind.sixteenth);
        // All four barrage rows offer the ten thirds, P3 included, even though P3 already referees
        // row 0.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(sixteenth.comboBox("cmbarbitro", row).texts(), thirds) << kind.file << " row " << row;
        EXPECT_EQ(sixteenth.comboBox("cmbarbitro", 0).text(), "P3");
        auto& finalStage = forms().form(kind.finalStage);
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(finalStage.comboBox("cmbarbitro", row).texts(), withLosers)
                << kind.file << " row " << row;
    }
}

// Every golden file opened and saved again is the same file: the reader, the windows it rebuilds and the
// writer keep every value and every list as the file has it.
TEST_F(FileCommandsTest, EveryGoldenFileOpenedAndSavedAgainIsTheSameFile) {
    // Veteran files are opened from frmGenVE and all the others from frmGen.
    const std::pair<const char*, const char*> files[] = {
        {"frmGen", "competitor_list.ind"},
        {"frmGen", "groups_of_3_group_stage.tre"},
        {"frmGen", "groups_of_4_with_a_group_of_3.qtr"},
        {"frmGen", "groups_of_5_group_stage.cnq"},
        {"frmGen", "direct_elimination_semifinals.edi"},
        {"frmGen", "single_group_of_four.uni"},
        {"frmGen", "swiss_of_seven_two_turns_paired.svi"},
        {"frmGen", "consolation_groups_of_3_lists_twice.con"},
        {"frmGen", "consolation_direct_elimination_with_byes.con"},
        {"frmGenVE", "veteran_groups_of_3_semifinals.3ve"},
        {"frmGenVE", "veteran_groups_of_4_fistf_semifinals_defined.4ve"},
        {"frmGenVE", "direct_elimination_of_eight_without_byes.eve"}};
    for (const auto& [window, name] : files) {
        // A fresh headless program for each file means no current file or tournament carries over
        // from the previous one.
        app::KorvelApp fresh(forms::Services::headless());
        fresh.start();
        const std::string golden = dataFile(name);
        const auto path = put(name, golden);
        fresh.forms().show(window);
        // The scripted dialog answers the coming File Open with the golden copy's path.
        static_cast<forms::ScriptedFileDialog&>(fresh.forms().files()).nextAnswer(path);
        fresh.context().fileOpen();
        EXPECT_EQ(fresh.state().loadingFlag, 0) << name;
        fresh.context().fileSave();
        const auto& shown = static_cast<forms::ScriptedMessages&>(fresh.forms().messages()).shown;
        ASSERT_FALSE(shown.empty()) << name;
        // The last message ending with the path shows that Save wrote straight into the file
        // opened, without asking for a name.
        EXPECT_EQ(shown.back().request.text.substr(shown.back().request.text.size() - path.size()), path)
            << name << ": saved straight into the file opened";
        // Equality byte for byte, "\r\n" included, because dataFile reads in binary mode.
        EXPECT_EQ(readWhole(path), golden) << name;
    }
}

TEST(ConsolationFile, GroupsOfThreeHoldTheirThreeListsTwice) {
    TournamentState t(Capacity::consolation());
    fillGroupStageOfThree(t);
    const std::string bytes = writeConsolationFile(t, {{"Anna"}, {"Bruno", "Carla"}, {}});
    // Each list is written as its count, then one quoted name per line, each ending in "\r\n". The
    // run of all three lists must appear twice in a row.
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
        // After the open, frmGen must be loaded with Check1 ticked, and no message may have been
        // shown.
        EXPECT_TRUE(fresh.forms().form("frmGen").checkBox("Check1").checked()) << name;
    }
}

TEST_F(FileCommandsTest, ADirectEliminationFileUnticksTheFistfBox) {
    TournamentState t = semifinalsOfSix();
    // The FistfGuidelines definition in a direct-elimination file brings exactly one message, and
    // Check1 ends up unticked.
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
    // running.uni becomes the Open tournament's current file. Every refusal below must leave it in
    // place.
    const auto running = put("running.uni", dataFile("single_group_of_four.uni"));
    openFrom("frmGen", running);
    ASSERT_TRUE(forms().isShown("frmGironeU"));
    TournamentState other(Capacity::open());
    fillGroupStageOfThree(other);
    const std::string otherBytes = writeGroupFile(other, treLayout(), {});
    TournamentState veteran(Capacity::veteran());
    fillGroupStageOfThree(veteran);
    const std::string veteranBytes = writeGroupFile(veteran, veteranLayout(3), {});
    // Two opens are refused because an Open tournament is running, one of them a list file. Three
    // files are cut short: the first 40 bytes of a consolation file, half of a veteran file, and a
    // list that claims three players but holds one row.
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
        // After each refusal, Open's current path is still running.uni, and Veteran and
        // Consolation still have none.
        EXPECT_EQ(st().open.currentFilePath, running) << refusal.file;
        EXPECT_EQ(st().veteran.currentFilePath, "") << refusal.file;
        EXPECT_EQ(st().consolation.currentFilePath, "") << refusal.file;
    }
    forms().show("frmGironeU");
    // A plain Save from frmGironeU writes into running.uni, and the refused other.tre keeps its
    // bytes.
    program.context().fileSave();
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"The tournament is been saved in the file:: " + running});
    EXPECT_EQ(readWhole((folder / "other.tre").string()), otherBytes);

    // Nor does a file of no kind the command reads.
    const auto notes = put("notes.txt", "");
    // An empty file of no kind the command reads brings no message and changes no current path.
    openFrom("frmGironeU", notes);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(st().open.currentFilePath, running);
}

} // namespace
} // namespace korvel::files
