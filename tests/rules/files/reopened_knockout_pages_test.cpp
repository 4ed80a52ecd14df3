// The knock-out pages a file's reading shows again, by the rounds before each as the file holds them.

#include "../../unit/files/file_test_support.h"
#include "files/rebuilt_final_stage.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel::files {
namespace {

using namespace testing;
using state::Capacity;
using state::TournamentId;
using state::TournamentState;

// Seats `matches` matches of the round, each won by its first side when `decided`.
void seat(state::KnockoutRound& r, int& count, int matches, const std::string& prefix, bool decided) {
    // The round's match count is set to exactly the matches seated, so later rounds read only
    // these.
    count = matches;
    for (int i = 1; i <= matches; ++i) {
        // Each match gets its own pair of names, e.g. prefix "E", i = 3 gives "E5" against "E6";
        // no name repeats within a round.
        const std::string side1 = prefix + std::to_string(2 * i - 1), side2 = prefix + std::to_string(2 * i);
        setMatch(r, i,
                 {side1.c_str(), side2.c_str(), decided ? "3" : "", decided ? "1" : "", "", "", "", ""});
    }
}

// Twenty finalists after groups of 3: four 16th finals, then the 8th finals, every seat taken.
TournamentState twentyFromGroups() {
    TournamentState t(Capacity::open());
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    t.finalStagePlayerCount = 20;
    // After groups these matches are left without scores; the cases expect the 16th-finals page
    // open all the same.
    seat(t.sixteenthFinal, t.sixteenthFinalMatchCount, 4, "S", false);
    seat(t.eighthFinal, t.eighthFinalMatchCount, 8, "E", false);
    return t;
}

// The same after a direct elimination whose first stage is decided, the 16th finals decided too.
TournamentState twentyFromDirectElimination() {
    TournamentState t = semifinalsOfSix();
    t.finalStagePlayerCount = 20;
    // Deciding the 16th finals is what lets the final-stage page open here; undoing one score in
    // the case below closes only that page.
    seat(t.sixteenthFinal, t.sixteenthFinalMatchCount, 4, "S", true);
    seat(t.eighthFinal, t.eighthFinalMatchCount, 8, "E", false);
    return t;
}

// Forty finalists after groups: eight 32nd finals before the 16th.
TournamentState fortyFromGroups() {
    TournamentState t = twentyFromGroups();
    t.finalStagePlayerCount = 40;
    // The 16th finals are seated again with 16 matches, replacing the four from the twenty-player
    // build.
    seat(t.thirtySecondFinal, t.thirtySecondFinalMatchCount, 8, "T", false);
    seat(t.sixteenthFinal, t.sixteenthFinalMatchCount, 16, "S", false);
    return t;
}

// One empty 32nd-final seat. The Open case expects every page closed, while the Veteran case,
// which omits the first early page, keeps the later pages open.
TournamentState fortyWithA32ndSeatEmpty() {
    TournamentState t = fortyFromGroups();
    t.thirtySecondFinal.side2Names[1] = "";
    return t;
}

// Six finalists of a Consolation after groups of 4: its two quarter-final barrages seated.
TournamentState consolationSixFromGroups() {
    TournamentState t(Capacity::consolation());
    t.tournamentFormula = state::TournamentFormula::GroupsOf4;
    t.finalStagePlayerCount = 6;
    seat(t.quarterFinal, t.quarterFinalMatchCount, 2, "Q", false);
    // The semi-final count is set but no semi-final is seated; the case still expects the
    // final-stage page.
    t.semiFinalMatchCount = 2;
    return t;
}

// One row per scenario. The state is built fresh on each call, the id and pages are passed as
// given, and shown holds the expected finalists and three page flags.
struct Case {
    const char* what;
    std::function<TournamentState()> tournament;
    TournamentId id;
    EarlyRoundPages pages;
    ReopenedKnockoutPages shown;
};

// Both early pages are present. The Consolation cases pass value-initialised pages instead.
const EarlyRoundPages kOpenPages{true, true};

const Case kCases[] = {
    {"a direct elimination up to its semifinals",
     [] { return semifinalsOfSix(); },
     TournamentId::Open,
     kOpenPages,
     {6, false, false, true}},
    {"a first stage undecided holds every page back",
     [] {
         TournamentState t = semifinalsOfSix();
         // Blanking one 32nd-final tiebreak score is enough to close every page, the final stage
         // included.
         t.thirtySecondFinal.side2TiebreakScores[2] = "";
         return t;
     },
     TournamentId::Open,
     kOpenPages,
     {6, false, false, false}},
    {"a seat empty in the page's first round",
     [] {
         TournamentState t = semifinalsOfSix();
         t.semiFinal.side2Names[1] = "";
         return t;
     },
     TournamentId::Open,
     kOpenPages,
     {6, false, false, false}},
    {"a Consolation direct elimination counts the qualified its file holds",
     [] {
         TournamentState t = semifinalsOfSix(Capacity::consolation());
         // The stored count is zeroed, yet 4 finalists are expected, so the count comes from the
         // qualified the file holds.
         t.finalStagePlayerCount = 0;
         return t;
     },
     TournamentId::Consolation,
     {},
     {4, false, false, true}},
    {"a direct elimination's 16th finals decided",
     twentyFromDirectElimination,
     TournamentId::Open,
     kOpenPages,
     {20, false, true, true}},
    {"a direct elimination's 16th final undecided keeps the final stage back",
     [] {
         TournamentState t = twentyFromDirectElimination();
         t.sixteenthFinal.side1Scores[3] = "";
         return t;
     },
     TournamentId::Open,
     kOpenPages,
     {20, false, true, false}},
    {"after groups the 16th finals need only their pairings",
     twentyFromGroups,
     TournamentId::Open,
     kOpenPages,
     {20, false, true, true}},
    {"after groups a 16th-final seat empty holds both pages back",
     [] {
         TournamentState t = twentyFromGroups();
         // Seats are indexed as setMatch numbers them, from 1, so this blanks a seat of the fourth
         // 16th final.
         t.sixteenthFinal.side1Names[4] = "";
         return t;
     },
     TournamentId::Open,
     kOpenPages,
     {20, false, false, false}},
    {"after groups an 8th-final seat empty",
     [] {
         TournamentState t = twentyFromGroups();
         // Index 8 is the last of the eight 8th finals; only the final-stage page closes.
         t.eighthFinal.side2Names[8] = "";
         return t;
     },
     TournamentId::Open,
     kOpenPages,
     {20, false, true, false}},
    {"no finalists, no page",
     [] {
         TournamentState t = twentyFromGroups();
         // Zero finalists close every page even though every round is seated.
         t.finalStagePlayerCount = 0;
         return t;
     },
     TournamentId::Open,
     kOpenPages,
     {0, false, false, false}},
    {"forty finalists open on the 32nd finals",
     fortyFromGroups,
     TournamentId::Open,
     kOpenPages,
     {40, true, true, true}},
    {"a 32nd-final seat empty holds every later page back",
     fortyWithA32ndSeatEmpty,
     TournamentId::Open,
     kOpenPages,
     {40, false, false, false}},
    {"a tournament without a 32nd-finals page does not wait for that round",
     fortyWithA32ndSeatEmpty,
     TournamentId::Veteran,
     {false, true},
     {40, false, true, true}},
    {"a Consolation after groups opens on its final stage once its first round is seated",
     consolationSixFromGroups,
     TournamentId::Consolation,
     {},
     {6, false, false, true}},
    {"a Consolation after groups with a quarter-final seat empty",
     [] {
         TournamentState t = consolationSixFromGroups();
         t.quarterFinal.side1Names[2] = "";
         return t;
     },
     TournamentId::Consolation,
     {},
     {6, false, false, false}},
    {"a Consolation still in its groups",
     [] {
         TournamentState t = consolationSixFromGroups();
         t.finalStagePlayerCount = 0;
         return t;
     },
     TournamentId::Consolation,
     {},
     {0, false, false, false}},
};

// Each field is compared separately with EXPECT, tagged with the case's text, so one failing case
// does not stop the rest.
TEST(ReopenedKnockoutPages, EachPageOnceTheRoundsBeforeItAllow) {
    for (const Case& c : kCases) {
        const ReopenedKnockoutPages shown = reopenedKnockoutPages(c.tournament(), c.id, c.pages);
        EXPECT_EQ(shown.finalists, c.shown.finalists) << c.what;
        EXPECT_EQ(shown.thirtySecondFinals, c.shown.thirtySecondFinals) << c.what;
        EXPECT_EQ(shown.sixteenthFinals, c.shown.sixteenthFinals) << c.what;
        EXPECT_EQ(shown.finalStage, c.shown.finalStage) << c.what;
    }
}

} // namespace
} // namespace korvel::files
