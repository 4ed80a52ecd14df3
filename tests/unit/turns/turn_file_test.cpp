// The .tur file: its exact lines, the round trip, and damaged files refused without a change.

#include "game_turns_fixture.h"
#include "turns/turn_file.h"

#include <fstream>

namespace korvel::turns::testing {
namespace {

using Strings = std::vector<std::string>;

// The only used cell, field 1, holds group 1, match 2, an encounter text containing a comma and a
// referee containing quotes, so both need quoting in the file.
TurnPlan twoFieldsOneTurn() {
    TurnPlan plan;
    plan.fieldCount = 2;
    plan.turnCount = 1;
    plan.cell(1, 1) = {1, 2, "Rossi, A-Bianchi", "Ref \"Bomber\" X"};
    return plan;
}

TEST(TurnFile, ItsExactLinesDoubleTheQuotesOfATextAndReadBack) {
    const TurnPlan plan = twoFieldsOneTurn();
    // The file has a "fields,turns" header, then four CRLF lines per cell: group, match, quoted
    // encounter and quoted referee. An unused cell writes 0, 0 and two empty quoted texts.
    const std::string bytes = writeTurnFile(plan);
    EXPECT_EQ(bytes, "2,1\r\n"
                     "1\r\n2\r\n\"Rossi, A-Bianchi\"\r\n\"Ref \"\"Bomber\"\" X\"\r\n"
                     "0\r\n0\r\n\"\"\r\n\"\"\r\n");
    TurnPlan read;
    read.cell(3, 1).group = 7; // outside the file's fields: kept
    std::string error;
    // The second argument sets the limits that each cell's group and match are checked against.
    ASSERT_EQ(readTurnFile(bytes, {3, 3}, read, error), TurnFileRead::Taken) << error;
    EXPECT_EQ(read.fieldCount, 2);
    EXPECT_EQ(read.turnCount, 1);
    EXPECT_EQ(read.cell(1, 1), plan.cell(1, 1));
    // Field 2 was the file's empty cell, so it reads back as a default TurnCell.
    EXPECT_EQ(read.cell(2, 1), TurnCell{});
    EXPECT_EQ(read.cell(3, 1).group, 7);

    TurnPlan none;
    none.fieldCount = 3;
    // With no turns, only the header is written.
    EXPECT_EQ(writeTurnFile(none), "3,0\r\n");
    // A referee never set may stand as an empty line.
    ASSERT_EQ(readTurnFile("1,1\r\n1\r\n3\r\n\"A-B\"\r\n\r\n", {1, 1}, read, error), TurnFileRead::Taken)
        << error;
    // An empty referee line reads as an empty referee, the same as "".
    EXPECT_EQ(read.cell(1, 1), (TurnCell{1, 3, "A-B", ""}));
}

TEST(TurnPlanTest, CellsOutsideFiftyFieldsAndTurnsAreRefusedAndCopiesStandApart) {
    TurnPlan plan;
    const TurnPlan& reader = plan;
    // 50 is the top index in both directions, and the const overload reads it as well.
    EXPECT_EQ(reader.cell(50, 50), TurnCell{});
    for (const auto& [field, turn] : {std::pair{51, 1}, {1, 51}, {-1, 0}, {0, -1}}) {
        // Both overloads throw past 50 and below 0.
        EXPECT_THROW(plan.cell(field, turn), std::out_of_range) << field << ", " << turn;
        EXPECT_THROW(reader.cell(field, turn), std::out_of_range) << field << ", " << turn;
    }
    // Copies stand apart: later writes to plan reach neither empty nor copy.
    const TurnPlan empty = plan;
    plan.cell(50, 50) = {2, 1, "A-B", "C"};
    const TurnPlan copy = plan;
    plan.cell(50, 50).referee = "D";
    EXPECT_EQ(empty.cell(50, 50), TurnCell{});
    EXPECT_EQ(copy.cell(50, 50), (TurnCell{2, 1, "A-B", "C"}));
    // clearCells returns every cell to its default, so the plan equals one never written.
    plan.clearCells();
    EXPECT_EQ(plan.cells, empty.cells);
    EXPECT_FALSE(copy.cells == empty.cells);
}

// A file whose first record is not the two counts is of another kind: every list and tournament file
// begins with a single count.
TEST(TurnFile, DamagedFilesAndFilesOfAnotherKindAreRefusedAndChangeNothing) {
    const std::string cell = "\"A-B\"\r\n\"R\"\r\n";
    // Damaged is a file that breaks the turn file's own rules. OtherKind is a file whose header is
    // not exactly two counts.
    const TurnFileRead damaged = TurnFileRead::Damaged, other = TurnFileRead::OtherKind;
    const struct {
        std::string name, bytes;
        TurnFileRead read;
    } broken[] = {
        {"empty", "", damaged},
        {"51 fields", "51,1\r\n", damaged},
        {"51 turns", "1,51\r\n", damaged},
        {"negative", "-1,1\r\n", damaged},
        {"a text for a count", "\"2\",x\r\n", damaged},
        {"one count", "2\r\n", other},
        {"three counts", "1,1,1\r\n", other},
        {"a competitor list", "1\r\n\"A\",\"\",\"1\"\r\n", other},
        {"group outside the heat", "1,1\r\n4\r\n1\r\n" + cell, damaged},
        {"match 4 of a group of 3", "1,1\r\n1\r\n4\r\n" + cell, damaged},
        {"match 7 of a group of 4", "1,1\r\n3\r\n7\r\n" + cell, damaged},
        {"missing referee", "1,1\r\n1\r\n1\r\n\"A-B\"\r\n", damaged},
        {"missing cell", "2,1\r\n1\r\n1\r\n" + cell, damaged},
        {"unclosed text", "1,1\r\n1\r\n1\r\n\"A-B\r\n\"R\"\r\n", damaged},
        {"text after a quote", "1,1\r\n1\r\n1\r\n\"A\"B\r\n\"R\"\r\n", damaged},
        {"letters for a group", "1,1\r\nx\r\n1\r\n" + cell, damaged},
        {"more than the cells", "1,1\r\n1\r\n1\r\n" + cell + "1\r\n", damaged},
        {"a record after an empty line", "1,1\r\n1\r\n1\r\n" + cell + "\r\n1\r\n", damaged},
        {"two end-of-file bytes", "1,1\r\n1\r\n1\r\n" + cell + "\x1A\x1A", damaged},
        {"two end-of-file bytes on lines of their own", "1,1\r\n1\r\n1\r\n" + cell + "\x1A\r\n\x1A\r\n",
         damaged},
        {"an end-of-file byte on a line of its own before the referee",
         "1,1\r\n1\r\n1\r\n\"A-B\"\r\n\x1A\r\n\"R\"\r\n", damaged},
    };
    // Every refused read must give an error text and leave the target's field count and cells
    // untouched, wherever in the file it fails.
    const TurnPlan before = twoFieldsOneTurn();
    for (const auto& b : broken) {
        TurnPlan plan = before;
        std::string error;
        // With limits {3, 2}, group 4 is outside the heat, match 4 is too high for group 1 and
        // match 7 is too high for group 3.
        EXPECT_EQ(readTurnFile(b.bytes, {3, 2}, plan, error), b.read) << b.name;
        EXPECT_FALSE(error.empty()) << b.name;
        EXPECT_EQ(plan.fieldCount, 2) << b.name;
        EXPECT_EQ(plan.cells, before.cells) << b.name;
    }
}

TEST_F(GameTurnsTest, SaveAndOpenRestoreThePlanAndItsReferees) {
    heat(TournamentId::Open, 3, 0);
    show();
    type("txtnumcamp", "2");
    click("Command6");
    gestures.clickItem(control("combo1", 1), 4); // G2S2 referees 2.1
    files().nextAnswer("plan.tur");
    click("Command4");
    EXPECT_TRUE(takeMessages().empty());
    // Saving also sets the tournament's current file path to the chosen file.
    EXPECT_EQ(st().open.currentFilePath, path("plan.tur"));
    EXPECT_EQ(files().requests.back().filter, "Game turns (*.tur)|*.tur");
    std::ifstream in(path("plan.tur"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header is 2 fields and 6 turns. Field 1 plays match 1 of group 1 with no referee, and
    // field 2 plays match 1 of group 2 with the chosen G2S2.
    const std::string start =
        "2,6\r\n1\r\n1\r\n\"G1S1-G1S3\"\r\n\"\"\r\n2\r\n1\r\n\"G2S1-G2S3\"\r\n\"G2S2\"\r\n";
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    // One header line plus four lines for each of 2 fields times 6 turns gives 49 line ends.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1 + 4 * 2 * 6);

    // Opened in the Veteran window, the referees go into the Veteran table.
    heat(TournamentId::Veteran, 3, 0);
    show("frmTurniVE");
    files().nextAnswer("plan.tur");
    click("Command3", "frmTurniVE");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(text("txtnumcamp", -1, "frmTurniVE"), "2");
    EXPECT_EQ(text("txtnumturni", -1, "frmTurniVE"), "6");
    EXPECT_EQ(text("etcnt", -1, "frmTurniVE"), "1");
    // The opened plan equals the one saved from the Open window.
    EXPECT_EQ(window("frmTurniVE").plan().cells, window().plan().cells);
    // The referee of match 1 of group 2 is written into the Veteran table.
    EXPECT_EQ(st().veteran.groupReferees(1, 2).text(), "G2S2");
    EXPECT_EQ(text("combo1", 1, "frmTurniVE"), "G2S2");
    EXPECT_EQ(files().requests.back().fileName, "*.tur");
    // The open dialog starts on the *.tur pattern and requires an existing file.
    EXPECT_TRUE(files().requests.back().fileMustExist);

    // Cancelling either dialog changes nothing.
    files().nextAnswer(std::nullopt);
    click("Command3", "frmTurniVE");
    files().nextAnswer(std::nullopt);
    click("Command4", "frmTurniVE");
    // The path stays the one set by the earlier open.
    EXPECT_EQ(st().veteran.currentFilePath, path("plan.tur"));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(GameTurnsTest, ADamagedFileOrAFailedSaveIsToldAndChangesNothing) {
    heat(TournamentId::Open, 3, 0);
    st().open.groupReferees(1, 1) = "Kept";
    show();
    type("txtnumcamp", "3");
    click("Command6");
    const TurnPlan before = window().plan();
    {
        std::ofstream out(path("bad.tur"), std::ios::binary);
        // The second cell names group 9, outside the 3 groups, so the whole read is refused even
        // though the first cell and its referee New were valid.
        out << "3,1\r\n1\r\n1\r\n\"A-B\"\r\n\"New\"\r\n9\r\n1\r\n\"C-D\"\r\n\"\"\r\n";
    }
    files().nextAnswer("bad.tur");
    click("Command3");
    const Strings shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    // Only the start of the message is fixed; the read's own error text follows it.
    EXPECT_EQ(shown[0].rfind("The game turns were not opened: the file is damaged", 0), 0u) << shown[0];
    EXPECT_EQ(window().plan().cells, before.cells);
    EXPECT_EQ(window().plan().turnCount, 3);
    EXPECT_EQ(st().open.groupReferees(1, 1).text(), "Kept");

    // A folder that does not exist: the save says so.
    files().nextAnswer("missing/plan.tur");
    click("Command4");
    // The message names only the file, not its folder.
    EXPECT_EQ(takeMessages(),
              Strings{"The game turns were not saved: the file plan.tur could not be written."});
}

} // namespace
} // namespace korvel::turns::testing
