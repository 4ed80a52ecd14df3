/*
 * Checks readReportCount, which turns the answer to the report-count prompt into a count or a
 * refusal. Blanks anywhere are dropped. The leading number is read with its sign, fraction and an
 * exponent written as e or D, then truncated. Below 1, no number, or a cancelled prompt gives
 * kTooFewReports; above 200, including overflow, gives kTooManyReports. Both refusals set the
 * count to 0.
 */
#include "printouts/report_count.h"

#include <gtest/gtest.h>

namespace korvel::printouts {
namespace {

TEST(ReportCount, AnswersReadByTheirLeadingNumberAndBounded) {
    const std::string tooFew(kTooFewReports), tooMany(kTooManyReports);
    struct Case {
        std::optional<std::string> answer;
        int count;
        std::string refusal;
    };
    const Case cases[] = {
        {"3", 3, ""},
        {"2.9", 2, ""},
        {"1.5", 1, ""},
        {" 5 reports", 5, ""},
        {"1 2", 12, ""}, // blanks anywhere are skipped
        {"+4", 4, ""},
        {"2e1", 20, ""},
        {"1D2", 100, ""},
        {"200", 200, ""},
        {"200.9", 200, ""},
        {"0.5", 0, tooFew},
        {"0", 0, tooFew},
        {"-5", 0, tooFew},
        {"-0.5", 0, tooFew},
        {"", 0, tooFew},
        {"abc", 0, tooFew},
        {".", 0, tooFew},
        {std::nullopt, 0, tooFew}, // Cancel
        {"201", 0, tooMany},
        {"1e300", 0, tooMany},
        {"99999999999999999999999999", 0, tooMany},
    };
    for (const Case& c : cases) {
        const ReportCount read = readReportCount(c.answer);
        EXPECT_EQ(read.count, c.count) << c.answer.value_or("(cancel)");
        EXPECT_EQ(read.refusal, c.refusal) << c.answer.value_or("(cancel)");
    }
}

} // namespace
} // namespace korvel::printouts
