/*
 * Tests creationRefusal, which takes a tournament window and a request of formula, FISTF flag,
 * player count and a fourth flag. It returns an empty string when creation is allowed, or else the
 * message of the first check that fails. The first test sweeps every count from 0 to 330 for each
 * table row and compares only whether the result is empty. The second test pins the exact message
 * for chosen requests, showing which check wins when several fail.
 */
#include "registration/creation_checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel::registration {
namespace {

using F = state::TournamentFormula;
using state::TournamentId;

// The accepted player counts of each window and formula, FISTF mode on and off.
struct Accepted {
    // Open and Veteran windows have different limits, as the table rows show.
    TournamentId tournament;
    F formula;
    bool fistf;
    // Returns true exactly for the counts where creationRefusal must return an empty string.
    std::function<bool(int)> accepts;
};

// Inclusive on both ends, so in(n, 3, 20) accepts 3 and 20.
bool in(int n, int lo, int hi) {
    return n >= lo && n <= hi;
}

TEST(CreationChecks, AcceptedCountsOfEveryFormulaAndMode) {
    // In Open, FISTF halves each group formula's maximum: 192 to 96, 256 to 128, and 320 to 160.
    // FISTF also bars counts that must use other group shapes, such as 4, 5 and 8 for groups of 3
    // and 9 for groups of 4. Veteran groups of 3 with FISTF bar 4 and 8 but accept 5. Direct
    // elimination accepts even counts from 2 to 64 in both modes.
    const Accepted table[] = {
        {TournamentId::Open, F::GroupsOf3, true,
         [](int n) { return in(n, 3, 96) && n != 4 && n != 5 && n != 8; }},
        {TournamentId::Open, F::GroupsOf3, false, [](int n) { return in(n, 3, 192); }},
        {TournamentId::Open, F::GroupsOf4, true, [](int n) { return in(n, 4, 128) && n != 9; }},
        {TournamentId::Open, F::GroupsOf4, false, [](int n) { return in(n, 4, 256) && n != 9; }},
        {TournamentId::Open, F::GroupsOf5, true, [](int n) { return in(n, 5, 160); }},
        {TournamentId::Open, F::GroupsOf5, false, [](int n) { return in(n, 5, 320); }},
        {TournamentId::Open, F::DirectElimination, true, [](int n) { return in(n, 2, 64) && n % 2 == 0; }},
        {TournamentId::Open, F::DirectElimination, false, [](int n) { return in(n, 2, 64) && n % 2 == 0; }},
        {TournamentId::Open, F::SingleGroup, true, [](int n) { return in(n, 3, 20); }},
        {TournamentId::Open, F::SingleGroup, false, [](int n) { return in(n, 3, 20); }},
        {TournamentId::Open, F::Switzerland, true, [](int n) { return in(n, 7, 50); }},
        {TournamentId::Open, F::Switzerland, false, [](int n) { return in(n, 7, 50); }},
        {TournamentId::Veteran, F::GroupsOf3, true, [](int n) { return in(n, 3, 48) && n != 4 && n != 8; }},
        {TournamentId::Veteran, F::GroupsOf3, false, [](int n) { return in(n, 3, 48); }},
        {TournamentId::Veteran, F::GroupsOf4, true, [](int n) { return in(n, 4, 64) && n != 9; }},
        {TournamentId::Veteran, F::DirectElimination, false,
         [](int n) { return in(n, 2, 64) && n % 2 == 0; }},
    };
    for (const auto& row : table)
        for (int n = 0; n <= 330; ++n) {
            // The fourth flag is false throughout the sweep, so it never causes a refusal here.
            const std::string refusal = creationRefusal(row.tournament, {row.formula, row.fistf, n, false});
            // The refusal text is streamed into the failure output so a wrong acceptance shows
            // which check fired.
            EXPECT_EQ(refusal.empty(), row.accepts(n))
                << "tournament " << state::code(row.tournament) << " formula " << state::code(row.formula)
                << " fistf " << row.fistf << " N " << n << ": " << refusal;
        }
}

// Orders matter where several checks fail at once. 193 players in groups of 3 with FISTF on give
// the plain 192 limit and not the FISTF 96 one. Switzerland with 6 players and the fourth flag set
// gives the manual-turns message instead of the too-small one. Groups of 3 and direct elimination
// with the same flag set still reach their count checks.
TEST(CreationChecks, FirstFailedCheckGivesItsMessage) {
    struct Case {
        TournamentId tournament;
        CreationRequest request;
        std::string message;
    };
    // Shared by every formula's lower bound except Switzerland's, which has its own wording.
    const std::string small = "Number of competitors too small.";
    // Expected for odd counts under direct elimination, in both windows, for example 7 and 9.
    const std::string odd =
        "Il numbers of competitors is odd. Add in the list a player called 'empty'. Who plays "
        "with 'empty' win the match for 3-0.";
    // Only the Open window reaches this FISTF limit. Veteran's plain maximum of 48 lies below it
    // and fires first.
    const std::string fistf3 = "With this program, with FISTF Guidelines it isn't possible to use, for "
                               "groups of 3, more than 96 players.";
    // The Open GroupsOf3 rows with 4, 5 and 8 players give a separate FISTF message for each
    // count, and the fourth flag set with 5 players does not change it.
    const Case cases[] = {
        {TournamentId::Open, {F::GroupsOf3, true, 0, false}, small},
        {TournamentId::Open, {F::GroupsOf3, true, 4, false}, "With FISTF Guidelines make a group of 4."},
        {TournamentId::Open, {F::GroupsOf3, true, 5, true}, "With FISTF Guidelines make a group of 5."},
        {TournamentId::Open, {F::GroupsOf3, true, 8, false}, "With FISTF Guidelines make 2 groups of 4."},
        {TournamentId::Open, {F::GroupsOf3, true, 97, false}, fistf3},
        // The plain limit comes before the FISTF one.
        {TournamentId::Open,
         {F::GroupsOf3, true, 193, false},
         "For the tournament with groups of 3 can be maximum 192 players."},
        {TournamentId::Open,
         {F::GroupsOf3, false, 193, true},
         "For the tournament with groups of 3 can be maximum 192 players."},
        {TournamentId::Open, {F::GroupsOf4, true, 3, false}, small},
        {TournamentId::Open, {F::GroupsOf4, false, 9, false}, "With nine competitors use groups of 3."},
        {TournamentId::Open,
         {F::GroupsOf4, true, 129, false},
         "With this program, with FISTF Guidelines it isn't possible to use, for groups of 4, more than 128 "
         "players."},
        {TournamentId::Open,
         {F::GroupsOf4, true, 257, false},
         "For the tournament with groups of 4 can be maximum 256 players."},
        {TournamentId::Open, {F::GroupsOf5, true, 4, false}, small},
        {TournamentId::Open,
         {F::GroupsOf5, true, 161, false},
         "With this program, with FISTF Guidelines it isn't possible to use, for groups of 5, more than 160 "
         "players."},
        {TournamentId::Open,
         {F::GroupsOf5, false, 321, false},
         "For the tournament with groups of 5 can be maximum 320 players."},
        {TournamentId::Open, {F::DirectElimination, true, 1, false}, small},
        {TournamentId::Open, {F::DirectElimination, false, 7, true}, odd},
        {TournamentId::Open,
         {F::DirectElimination, false, 65, false},
         "For the tournament with direct elimination can be maximum 64 players."},
        {TournamentId::Open, {F::SingleGroup, false, 2, false}, small},
        {TournamentId::Open,
         {F::SingleGroup, false, 21, true},
         "For the tournament with single group can be maximum 20 players."},
        {TournamentId::Open,
         {F::Switzerland, false, 0, false},
         "Number of competitors too small for the switzerland formula. The single group is better."},
        {TournamentId::Open,
         {F::Switzerland, false, 51, false},
         "For the tournament with switzerland formula can be maximum 50 players."},
        {TournamentId::Open,
         {F::Switzerland, false, 6, true},
         "For the tournament with switzerland formula you cannot define the turns in manual way."},
        {TournamentId::Open,
         {F::Switzerland, false, 20, true},
         "For the tournament with switzerland formula you cannot define the turns in manual way."},
        {TournamentId::Veteran, {F::GroupsOf3, true, 2, false}, small},
        {TournamentId::Veteran, {F::GroupsOf3, true, 5, false}, ""},
        {TournamentId::Veteran,
         {F::GroupsOf3, true, 49, false},
         "For the tournament with groups of 3 can be maximum 48 players."},
        {TournamentId::Veteran, {F::GroupsOf3, true, 8, false}, "With FISTF Guidelines make 2 groups of 4."},
        {TournamentId::Veteran,
         {F::GroupsOf4, true, 65, false},
         "For the tournament with groups of 4 can be maximum 64 players."},
        {TournamentId::Veteran, {F::DirectElimination, false, 9, false}, odd},
    };
    // On failure, the formula code and player count identify the case.
    for (const auto& c : cases)
        EXPECT_EQ(creationRefusal(c.tournament, c.request), c.message)
            << "formula " << state::code(c.request.formula) << " N " << c.request.players;
}

} // namespace
} // namespace korvel::registration
