// The scenario runner's own checks: what a line accepts and what makes it fail.
#include "scenario/scenario.h"

#include <gtest/gtest.h>

namespace korvel::scenario {
namespace {

TEST(ScenarioRunner, AnyMessageTakesWhateverWordsAndChecksOnlyTheTitle) {
    struct Case {
        const char* check;
        bool passes;
    };
    // File New with no tournament chosen answers in an "ATTENTION" box.
    for (const Case& k :
         {Case{"expect-message any", true}, Case{"expect-message any title \"ATTENTION\"", true},
          Case{"expect-message any title \"Exit confirmation\"", false},
          Case{"expect-message \"any\"", false}}) {
        const Outcome o = runScenario("any", std::string("menu mnunuovo\n") + k.check + "\n");
        EXPECT_EQ(o.passed, k.passes) << k.check << ": " << o.failure;
    }
    // A bare any still needs a box to have been shown.
    const Outcome none = runScenario("none", "expect-message any\n");
    EXPECT_FALSE(none.passed);
    EXPECT_NE(none.failure.find("none shown"), std::string::npos) << none.failure;
}

} // namespace
} // namespace korvel::scenario
