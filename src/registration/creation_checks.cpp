/*
 * Decides whether a creation button press may build the first stage by running a table of
 * player-count checks. Veteran has its own table; every other tournament uses the open table. Each
 * check names its formula, a test on the request, the message to show, and whether it concerns
 * automatic creation, manual creation or both. firstFailure walks the chosen table in order, skips
 * checks for other formulas or creations, and returns the first failing message; an empty string
 * lets creation go ahead. A formula with no rows in a table, such as groups of 5 in the Veteran
 * table, passes every count.
 */
#include "registration/creation_checks.h"

#include <vector>

namespace korvel::registration {

using state::TournamentFormula;
using state::TournamentId;

namespace {

// The creations a check applies to: "Automatic creation of groups", "Manual creation of groups" or both.
enum class Creation { Both, AutomaticOnly, ManualOnly };

// Both always applies; otherwise the check applies when being ManualOnly matches the press. For
// example, an AutomaticOnly check with a manual press gives false == true, which is false, so the
// check is skipped.
bool appliesTo(Creation creation, bool manual) {
    return creation == Creation::Both || (creation == Creation::ManualOnly) == manual;
}

// One player-count check: it fails when `fails` holds for the request.
struct Check {
    TournamentFormula formula;
    // A plain function pointer; the captureless lambdas in the tables convert to it.
    bool (*fails)(const CreationRequest&);
    const char* message;
    // Defaults to Both, so only the Switzerland rows need to name a creation.
    Creation creation = Creation::Both;
};

const char* const tooSmall = "Number of competitors too small.";
const char* const oddCount =
    "Il numbers of competitors is odd. Add in the list a player called 'empty'. Who plays "
    "with 'empty' win the match for 3-0.";

// The checks in their fixed order; the first failed one refuses.
const std::vector<Check>& openChecks() {
    using F = TournamentFormula;
    // Built once on first use and handed out by reference. Row order decides which message wins.
    // Groups of 3 with 200 FISTF players hits the 192 maximum before the 96 FISTF limit. Groups of
    // 4 with 9 players passes the bounds and then meets the nine-player rule. A manual Switzerland
    // press skips both AutomaticOnly range rows and is refused by the always-failing ManualOnly
    // row, whatever the count.
    static const std::vector<Check> checks = {
        {F::GroupsOf3, [](const CreationRequest& r) { return r.players < 3; }, tooSmall},
        {F::GroupsOf3, [](const CreationRequest& r) { return r.players > 192; },
         "For the tournament with groups of 3 can be maximum 192 players."},
        {F::GroupsOf3, [](const CreationRequest& r) { return r.fistf && r.players == 4; },
         "With FISTF Guidelines make a group of 4."},
        {F::GroupsOf3, [](const CreationRequest& r) { return r.fistf && r.players == 5; },
         "With FISTF Guidelines make a group of 5."},
        {F::GroupsOf3, [](const CreationRequest& r) { return r.fistf && r.players == 8; },
         "With FISTF Guidelines make 2 groups of 4."},
        {F::GroupsOf3, [](const CreationRequest& r) { return r.fistf && r.players > 96; },
         "With this program, with FISTF Guidelines it isn't possible to use, for groups of 3, more than 96 "
         "players."},
        {F::GroupsOf4, [](const CreationRequest& r) { return r.players < 4; }, tooSmall},
        {F::GroupsOf4, [](const CreationRequest& r) { return r.players > 256; },
         "For the tournament with groups of 4 can be maximum 256 players."},
        {F::GroupsOf4, [](const CreationRequest& r) { return r.fistf && r.players > 128; },
         "With this program, with FISTF Guidelines it isn't possible to use, for groups of 4, more than 128 "
         "players."},
        {F::GroupsOf4, [](const CreationRequest& r) { return r.players == 9; },
         "With nine competitors use groups of 3."},
        {F::GroupsOf5, [](const CreationRequest& r) { return r.players < 5; }, tooSmall},
        {F::GroupsOf5, [](const CreationRequest& r) { return r.players > 320; },
         "For the tournament with groups of 5 can be maximum 320 players."},
        {F::GroupsOf5, [](const CreationRequest& r) { return r.fistf && r.players > 160; },
         "With this program, with FISTF Guidelines it isn't possible to use, for groups of 5, more than 160 "
         "players."},
        {F::DirectElimination, [](const CreationRequest& r) { return r.players < 2; }, tooSmall},
        {F::DirectElimination, [](const CreationRequest& r) { return r.players > 64; },
         "For the tournament with direct elimination can be maximum 64 players."},
        {F::DirectElimination, [](const CreationRequest& r) { return r.players % 2 != 0; }, oddCount},
        {F::SingleGroup, [](const CreationRequest& r) { return r.players < 3; }, tooSmall},
        {F::SingleGroup, [](const CreationRequest& r) { return r.players > 20; },
         "For the tournament with single group can be maximum 20 players."},
        {F::Switzerland, [](const CreationRequest& r) { return r.players < 7; },
         "Number of competitors too small for the switzerland formula. The single group is better.",
         Creation::AutomaticOnly},
        {F::Switzerland, [](const CreationRequest& r) { return r.players > 50; },
         "For the tournament with switzerland formula can be maximum 50 players.", Creation::AutomaticOnly},
        {F::Switzerland, [](const CreationRequest&) { return true; },
         "For the tournament with switzerland formula you cannot define the turns in manual way.",
         Creation::ManualOnly},
    };
    return checks;
}

const std::vector<Check>& veteranChecks() {
    using F = TournamentFormula;
    // Lower maxima than the open table, and rows for groups of 3, groups of 4 and direct
    // elimination only.
    static const std::vector<Check> checks = {
        {F::GroupsOf3, [](const CreationRequest& r) { return r.players < 3; }, tooSmall},
        {F::GroupsOf3, [](const CreationRequest& r) { return r.players > 48; },
         "For the tournament with groups of 3 can be maximum 48 players."},
        {F::GroupsOf3, [](const CreationRequest& r) { return r.fistf && r.players == 4; },
         "With FISTF Guidelines make a group of 4."},
        {F::GroupsOf3, [](const CreationRequest& r) { return r.fistf && r.players == 8; },
         "With FISTF Guidelines make 2 groups of 4."},
        {F::GroupsOf4, [](const CreationRequest& r) { return r.players < 4; }, tooSmall},
        {F::GroupsOf4, [](const CreationRequest& r) { return r.players > 64; },
         "For the tournament with groups of 4 can be maximum 64 players."},
        {F::GroupsOf4, [](const CreationRequest& r) { return r.players == 9; },
         "With nine competitors use groups of 3."},
        {F::DirectElimination, [](const CreationRequest& r) { return r.players < 2; }, tooSmall},
        {F::DirectElimination, [](const CreationRequest& r) { return r.players > 64; },
         "For the tournament with direct elimination can be maximum 64 players."},
        {F::DirectElimination, [](const CreationRequest& r) { return r.players % 2 != 0; }, oddCount},
    };
    return checks;
}

// The message pointer converts to std::string on return; falling through every row returns an
// empty string.
std::string firstFailure(const std::vector<Check>& checks, const CreationRequest& r) {
    for (const Check& c : checks) {
        if (c.formula != r.formula || !appliesTo(c.creation, r.manual)) continue;
        if (c.fails(r)) return c.message;
    }
    return {};
}

} // namespace

std::string openCreationRefusal(const CreationRequest& request) {
    return firstFailure(openChecks(), request);
}

std::string veteranCreationRefusal(const CreationRequest& request) {
    return firstFailure(veteranChecks(), request);
}

// Any tournament other than Veteran is judged by the open table.
std::string creationRefusal(TournamentId tournament, const CreationRequest& request) {
    return tournament == TournamentId::Veteran ? veteranCreationRefusal(request)
                                               : openCreationRefusal(request);
}

} // namespace korvel::registration
