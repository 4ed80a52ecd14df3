// The referees the automatic game turns give are on the group page as soon as the director is back
// there: the page's own draw composes the heat, the schedule then replaces its referees.

#include "game_turns_fixture.h"

#include <utility>

namespace korvel::turns::testing {
namespace {

using Strings = std::vector<std::string>;

struct GroupPageRefereesTest : GameTurnsTest {
    // N competitors "P1".."PN" in ranking order.
    void enter(TournamentId id, int n, state::FinalStageDefinition definition) {
        auto& t = st().tournament(id);
        t.playerCount = n;
        for (int i = 1; i <= n; ++i)
            t.rankedNames[i] = t.playerNames[i] = "P" + std::to_string(i);
        t.finalStageDefinition = definition;
    }
    void showPage(const std::string& page) {
        forms::Application::EventScope scope(forms());
        forms().show(page);
    }
    void press(const std::string& ref, const std::string& page) {
        gestures.click(forms().form(page).control(ref));
    }
    std::string shownGroup(const std::string& page) {
        return forms().form(page).control("etcnumerogirone").displayText();
    }
    Strings shownReferees(const std::string& page, int matches) {
        Strings names;
        for (int m = 1; m <= matches; ++m)
            names.push_back(forms().form(page).control("cmbarbitro" + std::to_string(m)).displayText());
        return names;
    }
    // The members named "g.s" (slot s of group g), as the schedules name their referees.
    Strings members(TournamentId id, const std::vector<std::pair<int, int>>& seats) {
        Strings names;
        for (auto [group, slot] : seats)
            names.push_back(st().tournament(id).groupMemberNames(slot, group).text());
        return names;
    }
};

TEST_F(GroupPageRefereesTest, ReturnToGroupsShowsTheScheduledReferees) {
    using D = state::FinalStageDefinition;
    struct Case {
        TournamentId id;
        D definition;
        int players;
        const char* groupPage;
        const char* turnsWindow;
        std::vector<std::pair<int, int>> referees; // of the shown group's matches, by the schedule
    };
    // 7 players make a group of 3 and a group of 4; 12 players three groups of 4.
    // The groups-of-4 page comes first: the mixed composition after it loads that page as its twin.
    const Case cases[] = {
        {TournamentId::Open,
         D::None,
         12,
         "frmGironida4",
         "frmTurni2",
         {{3, 1}, {3, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
        {TournamentId::Open, D::FistfGuidelines, 7, "frmGironida3", "frmTurni", {{2, 1}, {2, 4}, {2, 3}}},
        {TournamentId::Veteran,
         D::FistfGuidelines,
         7,
         "frmGironida3VE",
         "frmTurniVE",
         {{2, 1}, {2, 4}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupPage);
        enter(c.id, c.players, c.definition);
        showPage(c.groupPage);
        ASSERT_EQ(shownGroup(c.groupPage), "1");
        const int matches = static_cast<int>(c.referees.size());
        const Strings drawn = shownReferees(c.groupPage, matches);
        press("Command8", c.groupPage);
        ASSERT_EQ(forms().activeChild()->name(), c.turnsWindow);
        type("txtnumcamp", "4", -1, c.turnsWindow);
        click("Command6", c.turnsWindow);
        const Strings scheduled = members(c.id, c.referees);
        ASSERT_NE(scheduled, drawn);
        click("Command7", c.turnsWindow);
        ASSERT_EQ(forms().activeChild()->name(), c.groupPage);
        EXPECT_EQ(shownReferees(c.groupPage, matches), scheduled);
        EXPECT_TRUE(takeMessages().empty());
    }
}

TEST_F(GroupPageRefereesTest, TheConsolationPageShowsThePrintedReferees) {
    enter(TournamentId::Consolation, 7, state::FinalStageDefinition::None);
    showPage("frmGironi3IV");
    ASSERT_EQ(shownGroup("frmGironi3IV"), "1");
    const Strings drawn = shownReferees("frmGironi3IV", 3);
    input().nextAnswer("2");
    press("Command8", "frmGironi3IV");
    EXPECT_TRUE(takeMessages().empty());
    const Strings scheduled = members(TournamentId::Consolation, {{2, 1}, {2, 4}, {2, 3}});
    ASSERT_NE(scheduled, drawn);
    EXPECT_EQ(shownReferees("frmGironi3IV", 3), scheduled);
}

} // namespace
} // namespace korvel::turns::testing
