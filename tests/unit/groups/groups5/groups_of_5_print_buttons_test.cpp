// The print buttons of frmGironida5 on the recording printer.
#include "groups5_window_fixture.h"

#include "printing/print_outcome.h"
#include "printouts/report_count.h"

namespace korvel::groups5::testing {
namespace {

// Adds access to the scripted input box and a search of one recorded print job for an exact text
// item.
struct Groups5PrintTest : Groups5WindowTest {
    forms::ScriptedInput& input() { return static_cast<forms::ScriptedInput&>(forms().input()); }
    // True if any page of the given job holds an item whose text equals the given text. jobs.at
    // throws if that job was never recorded.
    bool printed(std::size_t job, const std::string& text) {
        for (const auto& page : printer().jobs.at(job).pages)
            for (const auto& item : page.items)
                if (item.text == text) return true;
        return false;
    }
};

TEST_F(Groups5PrintTest, TheHeatAndTheProgrammedMatchesOfEveryGroup) {
    enter(14, false);
    show();
    gestures.click(control("Command2")); // the shown group makes no difference
    // Clears jobs recorded while the window opened, so job 0 is the heat printout.
    printer().jobs.clear();
    gestures.click(control("Command5"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    EXPECT_EQ(printer().jobs[0].pages.size(), 2u) << "three groups, two to a page";
    EXPECT_TRUE(printed(0, "GROUP N. 3"));
    gestures.click(control("Command7"));
    ASSERT_EQ(printer().jobs.size(), 2u);
    // Command7 prints the programmed matches of all three groups, regardless of the shown group.
    EXPECT_EQ(printer().jobs[1].pages.size(), 12u);
    EXPECT_TRUE(printed(1, "MATCH OF FIFTH TURN OF GROUP N.  3"));
    EXPECT_TRUE(takeMessages().empty());
    // Printing leaves the window on group 1.
    EXPECT_EQ(text("etcnumerogirone"), "1");
}

TEST_F(Groups5PrintTest, BlankReportsAreCountedAsTheAnswerReads) {
    enter(10, false);
    show();
    printer().jobs.clear();
    // Each answer is paired with the page count its printout should have. Loose forms such as a
    // decimal, leading spaces or trailing words still print.
    const std::vector<std::pair<std::optional<std::string>, std::size_t>> printedCounts = {
        {"2.9", 1}, {"  7", 3}, {"5 reports", 2}, {"4", 2}};
    for (const auto& [answer, pages] : printedCounts) {
        input().nextAnswer(answer);
        gestures.click(control("Command6"));
        ASSERT_FALSE(printer().jobs.empty());
        EXPECT_EQ(printer().jobs.back().pages.size(), pages) << *answer;
    }
    // The prompt and input-box position checked are those of the last request.
    EXPECT_EQ(input().prompts.back(), std::string(printouts::kReportCountPrompt));
    EXPECT_EQ(input().places.back(), app::kInputBoxPlace);
    const std::size_t jobs = printer().jobs.size();
    // The answers are cancel, zero, negative, non-numeric and over-limit. The first four get the
    // too-few message, 201 gets the too-many one, and none of them prints.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(std::nullopt), std::optional<std::string>("0"),
          std::optional<std::string>("-3"), std::optional<std::string>("abc"),
          std::optional<std::string>("201")}) {
        input().nextAnswer(answer);
        gestures.click(control("Command6"));
    }
    EXPECT_EQ(printer().jobs.size(), jobs) << "nothing more reaches the printer";
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{std::string(printouts::kTooFewReports),
                                                        std::string(printouts::kTooFewReports),
                                                        std::string(printouts::kTooFewReports),
                                                        std::string(printouts::kTooFewReports),
                                                        std::string(printouts::kTooManyReports)}));
}

TEST_F(Groups5PrintTest, AFailingPrinterIsToldAndTheHeatStaysAsItWas) {
    enter(10, false);
    show();
    // A score typed before the failing prints must survive them, both in the state and in its box.
    gestures.typeText(box(1, 1), "2");
    for (const char* button : {"Command5", "Command7"}) {
        // Fails only the next job, so each button meets its own failure.
        printer().failNextJob = true;
        gestures.click(control(button));
        EXPECT_EQ(takeMessages(), std::vector<std::string>{std::string(printing::kPrinterFailed)}) << button;
    }
    EXPECT_EQ(tour().groupScores(11, 1), "2");
    EXPECT_EQ(text("txtr11"), "2");
}

} // namespace
} // namespace korvel::groups5::testing
