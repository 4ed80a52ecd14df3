// What a file's reading shows again that its rebuild and the checks of a reopened tournament both ask:
// the group a group window opens on, and the pages of the rounds before each tournament's final stage.

#include "files/pages/window_rebuild.h"

#include <gtest/gtest.h>

namespace korvel::files {
namespace {

using state::Capacity;
using state::TournamentFormula;
using state::TournamentId;

TEST(GroupShownOnReading, Group1OrTheFirstGroupOf4NoneWithoutGroups) {
    const struct {
        const char* what;
        TournamentFormula formula;
        int groupsOf3, groupsOf4;
        int shown;
    } cases[] = {
        {"groups of 3", TournamentFormula::GroupsOf3, 6, 0, 1},
        {"groups of 3 mixed with groups of 4", TournamentFormula::GroupsOf3, 2, 3, 1},
        {"groups of 4", TournamentFormula::GroupsOf4, 0, 5, 1},
        {"groups of 4 after two groups of 3", TournamentFormula::GroupsOf4, 2, 3, 3},
        {"groups of 5", TournamentFormula::GroupsOf5, 0, 0, 1},
        {"a direct elimination", TournamentFormula::DirectElimination, 0, 0, 0},
        {"a single group", TournamentFormula::SingleGroup, 0, 0, 0},
        {"a Swiss tournament", TournamentFormula::Switzerland, 0, 0, 0},
    };
    for (const auto& c : cases) {
        state::TournamentState t(Capacity::open());
        t.tournamentFormula = c.formula;
        t.groupsOf3Count = c.groupsOf3;
        t.groupsOf4Count = c.groupsOf4;
        t.groupCount = c.groupsOf3 + c.groupsOf4;
        EXPECT_EQ(groupShownOnReading(t), c.shown) << c.what;
    }
}

TEST(EarlyRoundPages, TheOpenHasBothTheVeteranThe16thFinalsTheConsolationNone) {
    const struct {
        TournamentId id;
        bool thirtySecond, sixteenth;
    } cases[] = {{TournamentId::Open, true, true},
                 {TournamentId::Veteran, false, true},
                 {TournamentId::Consolation, false, false}};
    for (const auto& c : cases) {
        const EarlyRoundPages pages = earlyRoundPagesOf(c.id);
        EXPECT_EQ(pages.thirtySecondFinals, c.thirtySecond) << static_cast<int>(c.id);
        EXPECT_EQ(pages.sixteenthFinals, c.sixteenth) << static_cast<int>(c.id);
    }
}

} // namespace
} // namespace korvel::files
