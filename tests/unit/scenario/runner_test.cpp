// The scenario runner's own checks: what a line accepts and what makes it fail.
#include "scenario/scenario.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

// A byte no key types reaches a file through a string's \x escape, written after the lines of write-file.
TEST(ScenarioRunner, WriteFileEndsWithTheStringAfterItsName) {
    EXPECT_EQ(tokenize("input \"a\\x1A\\x7e\\x7Eb\"", 1).words.at(1), "a\x1A~~b");
    for (const char* bad : {"input \"\\x1\"", "input \"\\xg0\"", "input \"\\x"})
        EXPECT_THROW(tokenize(bad, 1), std::runtime_error) << bad;

    const std::filesystem::path folder = makeFolder("write_file_after");
    {
        Runner runner(folder);
        runner.run({"write-file \"ended.tre\" \"\\x1A\\r\\n\"", "1", "\"A\"", "END",
                    "write-file \"plain.tre\"", "1", "END"});
    }
    const auto bytes = [&folder](const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytes("ended.tre"), "1\r\n\"A\"\r\n\x1A\r\n");
    EXPECT_EQ(bytes("plain.tre"), "1\r\n");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace korvel::scenario
