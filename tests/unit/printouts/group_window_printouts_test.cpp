/*
 * Tests that the groups-of-3 heat windows print through their buttons. The Veteran and Open heats
 * each print their own pages. Blank reports ask how many and refuse counts out of range, and a
 * printer failure leaves the heat untouched. Each test drives the windows with clicks, typed text
 * and scripted input-box answers. It then reads the recording printer's jobs and the messages the
 * fixture collects.
 */
#include "../groups/groups3/groups3_window_fixture.h"
#include "printing/print_outcome.h"
#include "printouts/report_count.h"

namespace korvel::groups3::testing {
namespace {

// The cast holds only while the fixture's application uses a ScriptedInput; tests queue answers
// with nextAnswer and read back prompts and places from it.
forms::ScriptedInput& input(forms::Application& app) {
    return static_cast<forms::ScriptedInput&>(app.input());
}

// Twelve Veteran players give four groups of 3: the heat fits one page, and the reports take four
// pages, the last one holding group 4's third-turn match.
TEST_F(Groups3WindowTest, ThePrintButtonsPrintTheirOwnTournamentsHeat) {
    enter(TournamentId::Veteran, 12);
    show("frmGironida3VE");
    enterOpen(6);
    show("frmGironida3");
    // Showing the windows may already have recorded jobs, so the list is emptied and the job
    // indexes below start from 0.
    printer().jobs.clear();
    gestures.click(control("Command5", "frmGironida3VE"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    EXPECT_EQ(printer().jobs[0].pages.size(), 1u) << "four groups of 3";
    gestures.click(control("Command7", "frmGironida3VE"));
    ASSERT_EQ(printer().jobs.size(), 2u);
    EXPECT_EQ(printer().jobs[1].pages.size(), 4u);
    // Only the fourth report page is searched, so the title must fall on the page for group 4.
    bool veteranTitle = false;
    for (const auto& item : printer().jobs[1].pages[3].items)
        veteranTitle |= item.text == "MATCH OF THE THIRD TURN OF GROUP N.  4";
    EXPECT_TRUE(veteranTitle);
    // With no window named, the Open window's button is clicked; six Open players make two groups,
    // hence two pages.
    gestures.click(control("Command7"));
    ASSERT_EQ(printer().jobs.size(), 3u);
    EXPECT_EQ(printer().jobs[2].pages.size(), 2u) << "the Open heat of two groups";
    EXPECT_EQ(printer().jobs[2].pages[0].items[1].text, "FIELD N.");
    EXPECT_TRUE(takeMessages().empty());
}

// An answer of "4" prints one job of two pages; the prompt text and the box position are checked
// against the shared constants.
TEST_F(Groups3WindowTest, BlankReportsAskHowManyAndRefuseWhatCannotBePrinted) {
    enterOpen(6);
    show("frmGironida3");
    printer().jobs.clear();
    input(forms()).nextAnswer("4");
    gestures.click(control("Command6"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    EXPECT_EQ(printer().jobs[0].pages.size(), 2u);
    EXPECT_EQ(input(forms()).prompts.back(), std::string(printouts::kReportCountPrompt));
    EXPECT_EQ(input(forms()).places.back(), app::kInputBoxPlace);
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(std::nullopt), std::optional<std::string>("0"),
          std::optional<std::string>("500")}) {
        // Each refused answer leaves the job count at 1: a cancelled box and "0" both give the
        // too-few message, and "500" gives the too-many one, in that order.
        input(forms()).nextAnswer(answer);
        gestures.click(control("Command6"));
    }
    EXPECT_EQ(printer().jobs.size(), 1u) << "nothing more reaches the printer";
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{std::string(printouts::kTooFewReports),
                                                        std::string(printouts::kTooFewReports),
                                                        std::string(printouts::kTooManyReports)}));
    EXPECT_EQ(messages().shown.back().request.title, "ATTENTION");
}

// A score is typed first, so the scores and standings captured below are the values a print must
// leave in place.
TEST_F(Groups3WindowTest, AFailingPrinterIsReportedAndTheHeatStaysAsItWas) {
    enterOpen(9);
    show("frmGironida3");
    gestures.typeText(control("txtr11"), "2");
    const auto before = open().groupScores(11, 1).text();
    const auto order = open().groupStandingsOrder(1, 1).text();
    for (const char* button : {"Command5", "Command7"}) {
        // The failure is armed before each click, so each of the two buttons meets its own failed
        // job and reports exactly one message.
        printer().failNextJob = true;
        gestures.click(control(button));
        EXPECT_EQ(takeMessages(), std::vector<std::string>{std::string(printing::kPrinterFailed)}) << button;
    }
    EXPECT_EQ(open().groupScores(11, 1).text(), before);
    EXPECT_EQ(open().groupStandingsOrder(1, 1).text(), order);
    // The group number box still reads "1" after both failed prints.
    EXPECT_EQ(text("etcnumerogirone"), "1");
}

} // namespace
} // namespace korvel::groups3::testing
