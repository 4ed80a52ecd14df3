/*
 * Tests the final-stage window's print buttons. The letter answered in the input box picks which
 * round's reports print with their matches. The printed list takes its tie-break marks from the
 * page's boxes. The blank set and a failing printer are checked too. Tests type and click through
 * the fixture, then read titles from the recording printer's jobs and the collected messages.
 */
#include "../knockout/final_stage_fixture.h"
#include "printing/print_outcome.h"
#include "printouts/knockout_reports.h"
#include "printouts/report_count.h"

namespace korvel::knockout::testing {
namespace {

// The cast holds only while the fixture's application uses a ScriptedInput; answers are queued
// before each click that opens the box.
forms::ScriptedInput& input(forms::Application& app) {
    return static_cast<forms::ScriptedInput&>(app.input());
}

// Matches "MATCH" anywhere in a text, so both "FINAL MATCH" and "MATCH OF FINAL" count.
std::vector<std::string> printedTitles(const forms::RecordingPrinter::Job& job) {
    std::vector<std::string> titles;
    for (const auto& page : job.pages)
        for (const auto& item : page.items)
            if (item.text.find("MATCH") != std::string::npos) titles.push_back(item.text);
    return titles;
}

TEST_F(FinalStageTest, ReportsWithMatchesOfTheRoundTheLetterNames) {
    groupStage(TournamentId::Veteran, 4); // 8 finalists: quarter-finals, semifinals, final
    show("frmOttaviVE");
    t(TournamentId::Veteran).quarterFinal.side1Names[2] = "B1";
    t(TournamentId::Veteran).quarterFinal.referees[2] = "C3";
    printer().jobs.clear();
    // A lowercase "q" picks the quarter finals: four reports on two pages, three and one.
    input(forms()).nextAnswer("q");
    gestures.click(control("Command9", -1, "frmOttaviVE"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    const auto titles = printedTitles(printer().jobs[0]);
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(titles[1], "MATCH N.  2 OR THE QUARTER FINALS");
    EXPECT_EQ(printer().jobs[0].pages.size(), 2u);
    bool named = false;
    for (const auto& item : printer().jobs[0].pages[0].items)
        named |= item.text == "B1" && item.x == 900 && item.y == 5450 + 2100;
    EXPECT_TRUE(named);
    EXPECT_EQ(input(forms()).places.back(), app::kInputBoxPlace);

    input(forms()).nextAnswer("F");
    gestures.click(control("Command9", -1, "frmOttaviVE"));
    EXPECT_EQ(printedTitles(printer().jobs[1]), std::vector<std::string>{"FINAL MATCH"});
    input(forms()).nextAnswer("O");
    gestures.click(control("Command9", -1, "frmOttaviVE"));
    // The 8th finals answer still prints a job, but it has no titles, because eight players have
    // no 8th finals.
    EXPECT_TRUE(printedTitles(printer().jobs[2]).empty()) << "no 8th finals with 8 players";

    // Four malformed answers and one cancel add no job, so three jobs remain and five wrong-letter
    // messages follow.
    for (const char* wrong : {"", " Q", "QQ", "x"}) {
        input(forms()).nextAnswer(std::string(wrong));
        gestures.click(control("Command9", -1, "frmOttaviVE"));
    }
    input(forms()).nextAnswer(std::nullopt);
    gestures.click(control("Command9", -1, "frmOttaviVE"));
    EXPECT_EQ(printer().jobs.size(), 3u);
    EXPECT_EQ(takeMessages(), std::vector<std::string>(5, std::string(printouts::kWrongRoundLetter)));
}

TEST_F(FinalStageTest, TheListTakesItsMarksFromTheBoxesAndTheOpenFinalHasItsOwnTitle) {
    groupStage(TournamentId::Open, 1); // 2 finalists: the final alone
    show();
    // Row 14 is set level at 1-1 with a 3-2 tie-break, and Option1 is checked. The stored kind is
    // set afterwards, so the printed mark can only come from the box.
    type("txtr1", 14, "1");
    type("txtr2", 14, "1");
    type("txts1", 14, "3");
    type("txts2", 14, "2");
    gestures.click(control("Option1", 14));
    ASSERT_TRUE(page().checkBox("Option1", 14).checked());
    t().finalMatch.tiebreakKind = "2";
    printer().jobs.clear();
    gestures.click(control("Command7"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    bool marked = false;
    for (const auto& item : printer().jobs[0].pages[0].items)
        marked |= item.text == "3-2 S.D.";
    EXPECT_TRUE(marked) << "the box as the page shows it, not the stored kind";
    input(forms()).nextAnswer("f");
    gestures.click(control("Command9"));
    // The Open final's report is titled "MATCH OF FINAL", unlike the Veteran "FINAL MATCH".
    EXPECT_EQ(printedTitles(printer().jobs[1]), std::vector<std::string>{"MATCH OF FINAL"});
    gestures.click(control("Command8"));
    // The blank set prints six pages, as the fourteen-report set does.
    EXPECT_EQ(printer().jobs[2].pages.size(), 6u);
    printer().failNextJob = true;
    gestures.click(control("Command8"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{std::string(printing::kPrinterFailed)});
}

} // namespace
} // namespace korvel::knockout::testing
