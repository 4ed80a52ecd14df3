// The robustness runs: random gestures replay as scenarios, and the state's invariants are checked.

#include "scenario/random_gestures.h"
#include "scenario/scenario.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvel::scenario {
namespace {

// Puts a newline after every line, including the last, so an appended command starts on its own
// line.
std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& l : lines)
        out << l << "\n";
    return out.str();
}

// Selects mnucoord, registers 9 players on frmGen and clicks its Command3 before the random
// gestures begin.
const char* const kGroupsStart = "menu mnucoord\n"
                                 "register-players frmGen 9\n"
                                 "click frmGen.Command3\n";

TEST(RandomGestures, ARunIsDrawnFromItsSeedAndReplaysAsAScenario) {
    // Seed 7 with 400 gestures must replay identically on a second run, give over 300 replay
    // lines, and differ from seed 8.
    const RandomRun run{"groups", kGroupsStart, 7, 400};
    const RandomOutcome first = runRandomGestures(run);
    const RandomOutcome again = runRandomGestures(run);
    ASSERT_TRUE(first.passed) << first.failure;
    EXPECT_EQ(first.replay, again.replay);
    EXPECT_GT(first.replay.size(), 300u);
    EXPECT_NE(first.replay, runRandomGestures({"groups", kGroupsStart, 8, 400}).replay);

    // The replay, followed by check-invariants, must also pass as an ordinary scenario.
    const Outcome replayed = runScenario("replay", joined(first.replay) + "check-invariants\n");
    EXPECT_TRUE(replayed.passed) << replayed.failure;
}

TEST(RandomGestures, AFailingStartIsReportedAsSuch) {
    // A start that clicks a form that does not exist fails before any gesture, and the failure
    // says so.
    const RandomOutcome outcome = runRandomGestures({"broken", "click frmNowhere.Command1\n", 1, 10});
    EXPECT_FALSE(outcome.passed);
    EXPECT_NE(outcome.failure.find("the start scenario failed"), std::string::npos) << outcome.failure;
}

TEST(RandomGestures, BrokenInvariantsAreNamed) {
    state::ProgramState st;
    // An empty string means no broken invariant, and a default state has none.
    EXPECT_EQ(brokenInvariant(st), "");

    st.open.playerCount = 2;
    st.open.playerNames[1] = std::string("Rossi");
    st.open.rankedNames[1] = std::string("Rossi");
    st.open.playerNames[2] = std::string("Bianchi");
    st.open.rankedNames[2] = std::string("Bianchi");
    st.open.groupCount = 1;
    st.open.groupMemberNames(1, 1) = std::string("Rossi");
    // Verdi is put in group 1 but is not one of the two registered players.
    st.open.groupMemberNames(2, 1) = std::string("Verdi");
    EXPECT_EQ(brokenInvariant(st), "Open group 1 holds \"Verdi\", who is not a competitor");
    st.open.groupMemberNames(2, 1) = std::string("Bianchi");
    EXPECT_EQ(brokenInvariant(st), "");

    struct Case {
        std::function<void(state::ProgramState&)> breakIt;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](auto& s) { s.loadingFlag = 1; }, "the loading guard stayed raised"},
        {[](auto& s) { s.veteran.playerCount = 65; }, "Veteran player count 65 beyond its capacity"},
        {[](auto& s) { s.consolation.groupCount = 17; }, "Consolation group count 17 beyond its capacity"},
        {[](auto& s) { s.open.finalStagePlayerCount = 65; }, "Open finalist count 65 out of range"},
        {[](auto& s) { s.open.eighthFinalMatchCount = 9; }, "Open knock-out match count 9 beyond its round"},
    };
    // Each case starts from a fresh default state and breaks one field, so the message names only
    // that field.
    for (const Case& c : cases) {
        state::ProgramState broken;
        c.breakIt(broken);
        EXPECT_EQ(brokenInvariant(broken), c.expected);
    }
}

TEST(RandomGestures, ScenarioTextsAreQuotedForReplay) {
    // quoted escapes each quote and backslash with a backslash and wraps the text in quotes.
    // tokenize reads it back as the third word, CR LF included.
    EXPECT_EQ(quoted("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(tokenize("type W.C " + quoted("a\"b\\c\r\n"), 1).words.at(2), "a\"b\\c\r\n");
}

} // namespace
} // namespace korvel::scenario
