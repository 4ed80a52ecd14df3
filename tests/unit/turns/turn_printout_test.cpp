// The game-turn printout of the game-turn windows and of the Consolation groups-of-3 window, on the
// recording printer.

#include "../support/recording_surface.h"
#include "game_turns_fixture.h"

namespace korvel::turns::testing {
namespace {

using Strings = std::vector<std::string>;
using Page = forms::RecordingPrinter::Page;

// Returns the first recorded item whose y equals the given value exactly and whose x lies in the
// half-open range [xFrom, xTo), or null if none does; callers therefore pass the exact row offsets
// the printout uses.
const forms::RecordingPrinter::Item* itemAt(const Page& page, double y, double xFrom, double xTo) {
    for (const auto& item : page.items)
        if (item.y == y && item.x >= xFrom && item.x < xTo) return &item;
    return nullptr;
}

// Gives an empty string both for a missing item and for an empty text, so expecting "" passes in
// either case.
std::string textAt(const Page& page, double y, double xFrom, double xTo) {
    const auto* item = itemAt(page, y, xFrom, xTo);
    return item ? item->text : "";
}

// Nothing stands or is drawn below the printable height.
void expectWithinHeight(const forms::RecordingPrinter::Job& job, double height) {
    // Checks every page of the job, so a continuation sheet that runs past the printable height
    // fails too.
    for (const Page& page : job.pages) {
        for (const auto& item : page.items)
            EXPECT_LE(item.y + 350, height); // a row's texts stand 50 below its top, 400 high
        for (const auto& line : page.lines)
            EXPECT_LE(std::max(line.y1, line.y2), height);
    }
}

// Checks the two refusals first: no field count, then no turn count, and that neither starts a
// print job.
TEST_F(GameTurnsTest, OnePageForEachGameTurnWithARuledRowForEachField) {
    heat(TournamentId::Open, 2, 1);
    show();
    click("Command5");
    EXPECT_EQ(takeMessages(), Strings{"Insert the number of available playing-field."});
    type("txtnumcamp", "3");
    click("Command5");
    EXPECT_EQ(takeMessages(), Strings{"Insert the number of game turns to print."});
    EXPECT_TRUE(printer().jobs.empty());

    type("txtnumturni", "2");
    // The last argument picks the plan row, so rows 0 and 1 get group 3 with matches 1 and 6.
    type("txtngirone", "3", 0);
    type("txtnpartita", "1", 0);
    type("txtngirone", "3", 1);
    type("txtnpartita", "6", 1);
    // A referee chosen in the group window after the plan prints as chosen.
    st().open.groupReferees(6, 3) = "Later";
    // With both counts and two plan rows filled in, this click prints; the referee set just above
    // must show on the second row.
    click("Command5");
    ASSERT_EQ(printer().jobs.size(), 1u);
    const auto& job = printer().jobs.back();
    EXPECT_TRUE(job.ended);
    // One page for each of the two game turns asked for in txtnumturni.
    ASSERT_EQ(job.pages.size(), 2u);
    const Page& page = job.pages[0];
    const auto* title = itemAt(page, 200, 0, 11000);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "GAME TURN N.  1");
    EXPECT_EQ(title->font.size, 18);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.name, "Times New Roman");
    EXPECT_EQ(textAt(page, 550, 400, 401), "Group");
    EXPECT_EQ(textAt(page, 550, 7000, 8000), "Referee");
    EXPECT_EQ(textAt(page, 550, 9000, 10000), "Field");
    // Rows at 800, 1200 and 1600: group, encounter (" - " for match 1, "-" for match 6), referee, field.
    EXPECT_EQ(textAt(page, 850, 400, 700), " 3");
    EXPECT_EQ(textAt(page, 850, 750, 751), "G3S1 - G3S4");
    EXPECT_EQ(textAt(page, 1250, 750, 751), "G3S3-G3S4");
    EXPECT_EQ(textAt(page, 1250, 6350, 6351), "Later");
    EXPECT_EQ(textAt(page, 1250, 9500, 11000), " 2");
    // The third field has no match in turn 1, so its row shows group 0, leaves the encounter and
    // referee columns blank, and still gives the field number.
    EXPECT_EQ(textAt(page, 1650, 400, 700), " 0");
    EXPECT_EQ(textAt(page, 1650, 700, 9500), "");
    EXPECT_EQ(textAt(page, 1650, 9500, 11000), " 3");
    // One rule plus six rules for each of the three field rows.
    EXPECT_EQ(page.lines.size(), 1u + 3 * 6);
    EXPECT_EQ(textAt(job.pages[1], 200, 0, 11000), "GAME TURN N.  2");
    // The plan is read, not changed.
    EXPECT_EQ(window().plan().cell(2, 1).referee, "");
}

TEST_F(GameTurnsTest, AGameTurnWithMoreFieldsThanASheetHoldsGoesOnOverTheNext) {
    heat(TournamentId::Open, 16, 0);
    show();
    type("txtnumcamp", "50");
    click("Command6");
    click("Command5");
    const auto& job = printer().jobs.back();
    const double height = printer().scaleHeight();
    // Rows that fit below the 800 header in rows of 400; for a height of 15000 this is (15000 -
    // 800) / 400 = 35.5, truncated to 35.
    const int rowsPerSheet = static_cast<int>((height - 800) / 400);
    ASSERT_LT(rowsPerSheet, 50);
    // Rounds up: with 35 rows per sheet, (50 + 34) / 35 = 2 sheets per turn, so three turns make 6
    // pages.
    const int sheetsPerTurn = (50 + rowsPerSheet - 1) / rowsPerSheet;
    ASSERT_EQ(job.pages.size(), static_cast<std::size_t>(3 * sheetsPerTurn));
    expectWithinHeight(job, height);
    // The second sheet of game turn 1 repeats its title and goes on with the next field.
    const Page& next = job.pages[1];
    EXPECT_EQ(textAt(next, 200, 0, 11000), "GAME TURN N.  1");
    // The next sheet starts with the field after the last one that fit, e.g. field 36 when 35 rows
    // fit.
    EXPECT_EQ(textAt(next, 850, 9500, 11000), " " + std::to_string(rowsPerSheet + 1));
    EXPECT_EQ(textAt(job.pages[static_cast<std::size_t>(sheetsPerTurn)], 200, 0, 11000), "GAME TURN N.  2");
}

TEST_F(GameTurnsTest, AFailingPrinterIsToldInAMessage) {
    heat(TournamentId::Open, 2, 0);
    show();
    type("txtnumcamp", "2");
    click("Command6");
    // Makes the recording printer fail the next job, so the click must report the failure in a
    // message.
    printer().failNextJob = true;
    click("Command5");
    EXPECT_EQ(takeMessages(), Strings{"The printer did not print the game turns."});
}

struct ConsolationTurnsTest : GameTurnsTest {
    // Loads the window once, then presses Command8 inside an event scope, so any messages and
    // print jobs are recorded before the test checks them.
    void press() {
        forms::Application::EventScope scope(forms());
        if (!forms().isLoaded("frmGironi3IV")) {
            // The window composes and draws its own heat on load; the heat under test is written after.
            forms().show("frmGironi3IV");
        }
        gestures.click(forms().form("frmGironi3IV").control("Command8"));
    }
};

// Zero, a non-number, an empty answer and a cancelled box (nullopt) each get the same request for
// a field count.
TEST_F(ConsolationTurnsTest, TheAnswerIsAFieldCountFrom1To50) {
    heat(TournamentId::Consolation, 7, 0);
    for (const std::optional<std::string>& answer :
         std::vector<std::optional<std::string>>{"0", "abc", "", std::nullopt}) {
        input().nextAnswer(answer);
        press();
        EXPECT_EQ(takeMessages(), Strings{"Write the number of available playing-fields."});
    }
    // The heat is written again after the window's own load has drawn its heat, so the answer 51
    // is tested on this heat.
    heat(TournamentId::Consolation, 7, 0);
    input().nextAnswer("51");
    press();
    EXPECT_EQ(takeMessages(), Strings{"Number too high. Maximum number of playing-fields: 50."});
    EXPECT_TRUE(printer().jobs.empty());
    EXPECT_EQ(input().prompts.back(), "Write the number of available playing-fields.");
    // The prompt stands at the application's fixed input-box place.
    EXPECT_EQ(input().places.back(), app::kInputBoxPlace);
}

TEST_F(ConsolationTurnsTest, SevenGroupsOf3OnThreeFieldsPrintNineTurns) {
    // The first press only loads the window; its message is discarded and the heat under test is
    // written afterwards.
    input().nextAnswer("1");
    press();
    takeMessages();
    heat(TournamentId::Consolation, 7, 0);
    st().consolation.groupReferees(1, 7) = "Chosen";
    printer().jobs.clear();
    // "3.7" raises no message; the nine pages match three fields.
    input().nextAnswer("3.7");
    press();
    EXPECT_TRUE(takeMessages().empty());
    const auto& job = printer().jobs.back();
    // Each round puts 7 matches on 3 fields, making turns of 3, 3 and 1, so three rounds give 9
    // turns.
    ASSERT_EQ(job.pages.size(), 9u);
    EXPECT_EQ(textAt(job.pages[0], 200, 0, 11000), "TURN OF GAME N.  1");
    EXPECT_EQ(textAt(job.pages[0], 850, 750, 751), "G1S1 - G1S3");
    const Page& third = job.pages[2];
    EXPECT_EQ(textAt(third, 850, 750, 751), "G7S1 - G7S3");
    EXPECT_EQ(textAt(third, 850, 6350, 6351), "Chosen");
    // The third turn of a round holds only group 7, so its second row shows group 0.
    EXPECT_EQ(textAt(third, 1250, 400, 700), " 0");
    EXPECT_EQ(textAt(job.pages[6], 850, 750, 751), "G1S1-G1S2");
    EXPECT_EQ(textAt(job.pages[8], 850, 750, 751), "G7S1-G7S2");
}

TEST_F(ConsolationTurnsTest, SeventeenPlayersTakeTheTableAndItsEmptyReferee) {
    input().nextAnswer("1");
    press();
    takeMessages();
    heat(TournamentId::Consolation, 3, 2);
    st().consolation.groupReferees(2, 5) = "Before";
    printer().jobs.clear();
    input().nextAnswer("6");
    press();
    EXPECT_TRUE(takeMessages().empty());
    const auto& job = printer().jobs.back();
    ASSERT_EQ(job.pages.size(), 4u);
    // The sixth row stands at 2800 + 50; its referee prints empty even though group 5 had "Before"
    // set.
    EXPECT_EQ(textAt(job.pages[0], 2850, 750, 751), "G5S2 - G5S3");
    EXPECT_EQ(textAt(job.pages[0], 2850, 6350, 6351), "");
    // Printing rewrites the referees from the table, so "Before" is cleared and group 1 gets
    // "G3S3".
    EXPECT_EQ(st().consolation.groupReferees(2, 5).text(), "");
    EXPECT_EQ(st().consolation.groupReferees(1, 1).text(), "G3S3");

    // Group counts of an earlier composition without a table: refused, nothing written.
    st().consolation.playerCount = 8;
    // Set as a marker, so the check below shows that the refused press wrote nothing.
    st().consolation.groupReferees(1, 1) = "Kept";
    input().nextAnswer("6");
    press();
    EXPECT_EQ(takeMessages(),
              Strings{"I cannot make automatic turns for these groups. Insert the game turns by hand."});
    EXPECT_EQ(st().consolation.groupReferees(1, 1).text(), "Kept");
}

} // namespace
} // namespace korvel::turns::testing
