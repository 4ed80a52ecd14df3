#include "groups3_window_fixture.h"

#include "groups/heat_state.h"

#include <map>

namespace korvel::groups3::testing {
namespace {

using state::FinalStageDefinition;
using state::TournamentKind;

// Stands in for the groups-of-4 window of a mixed composition: records what the hand-over gives it.
struct GroupsOf4Stand : app::TournamentWindow, GroupPageLink {
    GroupsOf4Stand(app::Context& ctx, std::vector<std::string>& log)
        : app::TournamentWindow(ctx, "frmGironida4",
                                {TournamentId::Open, true, TournamentKind::GroupsOf4, 2, false}),
          log_(log) {
        for (int m = 1; m <= 6; ++m)
            add<forms::ComboBox>("cmbarbitro" + std::to_string(m));
        for (int b = 1; b <= 3; ++b)
            add<forms::ListBox>("lstElenco" + std::to_string(b));
    }
    // The loading flag is logged at load and at activation to show whether each happened under the
    // guard.
    void onLoad() override { log_.push_back("load guard " + std::to_string(ctx().state.loadingFlag)); }
    void onActivate() override {
        log_.push_back("activate guard " + std::to_string(ctx().state.loadingFlag));
        app::TournamentWindow::onActivate();
    }
    void receiveGroup(int group, int focusMatch) override {
        log_.push_back("group " + std::to_string(group) + " focus " + std::to_string(focusMatch));
    }
    std::vector<std::string>& log_;
};

struct Groups3PageTest : Groups3WindowTest {
    void registerGroupsOf4Stand() {
        forms().registerForm("frmGironida4", [this](forms::Application&) {
            return std::make_unique<GroupsOf4Stand>(program.context(), log);
        });
    }
    void scores(int g, const std::vector<std::pair<int, std::string>>& cells) {
        // Cells use the 10 × match + side numbering of the score table.
        for (const auto& [cell, value] : cells)
            open().groupScores(cell, g) = value;
    }
    forms::Control* focused() { return window().focused(); }
    std::vector<std::string> log;
};

TEST_F(Groups3PageTest, ArrowsStopAtTheEndsAndLeaveTheFocus) {
    // 9 players make 3 groups of three.
    enterOpen(9);
    show("frmGironida3");
    gestures.click(control("Command2"));
    EXPECT_EQ(text("etcnumerogirone"), "1");
    // Back on group 1 stays on group 1 and leaves the focus on the button.
    EXPECT_EQ(focused(), &control("Command2"));
    gestures.click(control("Command1"));
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etcnumerogirone"), "3");
    // Reaching a group moves the focus to its first empty side-1 box, here txtr11 in an empty
    // group.
    EXPECT_EQ(focused(), &control("txtr11"));
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etcnumerogirone"), "3");
    // Forward on the last group stays put and keeps the focus on the button.
    EXPECT_EQ(focused(), &control("Command1"));
}

TEST_F(Groups3PageTest, TheFocusGoesToTheFirstEmptySideOneBox) {
    enterOpen(9);
    show("frmGironida3");
    scores(2, {{11, "2"}});
    // Group 3 has a side-1 score for each of its three matches, so it has no empty side-1 box.
    scores(3, {{11, "1"}, {21, "0"}, {31, "4"}});
    gestures.click(control("Command1"));
    EXPECT_EQ(focused(), &control("txtr21")) << "txtr12 is empty too, but side 2 does not count";
    gestures.click(control("Command1"));
    // With no empty side-1 box the focus stays on the arrow button.
    EXPECT_EQ(focused(), &control("Command1"));
    EXPECT_EQ(text("txtr31"), "4");
    EXPECT_EQ(open().groupScores(31, 3), "4") << "showing a group stores its scores back unchanged";
}

TEST_F(Groups3PageTest, ShowingAGroupReadsItsMatchSidesAndItsStandings) {
    enterOpen(9);
    show("frmGironida3");
    // A match side written into group 2 before the window shows it.
    storeMatchSide(open(), 2, 2, 2, "P01");
    // Groups 2 and 3 show the same (empty) score texts: the standings still follow the page.
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etc22"), "P01");
    EXPECT_EQ(text("etc21"), text("etc2"));
    // The standings follow the group shown, even when two groups show the same empty scores.
    EXPECT_EQ(text("etcclass1"), open().groupMemberNames(1, 2).text());
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etcclass1"), open().groupMemberNames(1, 3).text());
    // A group with no scores shows 0 points.
    EXPECT_EQ(text("etcpunti1"), "0");
    gestures.click(control("Command2"));
    // Paging back reads group 2's match side again.
    EXPECT_EQ(text("etc22"), "P01");
}

TEST_F(Groups3PageTest, ForwardOnTheLastGroupOf3HandsTheFirstGroupOf4Over) {
    registerGroupsOf4Stand();
    enterOpen(11, true); // 3 groups: group 1 of 3, groups 2 and 3 of 4
    show("frmGironida3");
    // The groups-of-4 window is loaded with the window, while the loading flag is still 1.
    EXPECT_EQ(log, (std::vector<std::string>{"load guard 1"}));
    // Its sixth referee box is filled with all 11 players.
    EXPECT_EQ(dynamic_cast<forms::ItemList&>(forms().form("frmGironida4").control("cmbarbitro6")).count(),
              11);
    log.clear();
    gestures.click(control("Command1"));
    // Forward from the last group of 3 activates the groups-of-4 window under the guard and hands
    // it group 2 with no match to focus.
    EXPECT_EQ(log, (std::vector<std::string>{"activate guard 1", "group 2 focus 0"}));
    // The flag is back to 0 once the hand-over is done.
    EXPECT_EQ(st().loadingFlag, 0);
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida4");
    // The groups-of-3 window keeps group 1, the group it had.
    EXPECT_EQ(text("etcnumerogirone"), "1");
    EXPECT_EQ(open().currentWindow, 1) << "the guarded activation keeps the code of the groups-of-3 window";

    // Coming back: the groups-of-4 window shows this one under the guard and hands group 1 back.
    {
        forms::Application::EventScope scope(forms());
        // The flag is set around show so the window comes up under the guard; receiveGroup then
        // takes group 1 back.
        st().loadingFlag = 1;
        forms().show("frmGironida3");
        st().loadingFlag = 0;
        window().receiveGroup(1, 0);
    }
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida3");
    // Taking group 1 back puts the focus on its first empty side-1 box.
    EXPECT_EQ(window().focused(), &control("txtr11"));
}

TEST_F(Groups3PageTest, ManualCreationGivesTheGroupsOf4WindowTheBands) {
    registerGroupsOf4Stand();
    enterOpen(11, true);
    // Manual groups: the groups-of-4 window gets the lists to place players from.
    open().manualGroupsFlag = 1;
    show("frmGironida3");
    auto& stand = forms().form("frmGironida4");
    EXPECT_EQ(dynamic_cast<forms::ItemList&>(stand.control("lstElenco3")).texts(),
              (std::vector<std::string>{"P07", "P08", "P09", "P10", "P11"}));
    // Under manual creation the referee boxes are left empty.
    EXPECT_EQ(dynamic_cast<forms::ItemList&>(stand.control("cmbarbitro1")).count(), 0);
}

TEST_F(Groups3PageTest, CaptionsAndArrowHintsOfTheThreeWindows) {
    enterOpen(6);
    enter(TournamentId::Veteran, 6);
    enter(TournamentId::Consolation, 6);
    auto status = [this] { return forms().frame()->label("etcStato").caption(); };
    const std::map<std::string, std::string> captions{
        {"frmGironida3", "Preliminary heat with groups of 3 players Open Tournament"},
        {"frmGironi3IV", "Preliminary heat with groups Consolation Tournament"},
        {"frmGironida3VE", "Preliminary heat with groups Veteran Tournament"}};
    for (const char* name : {"frmGironida3", "frmGironi3IV", "frmGironida3VE"}) {
        SCOPED_TRACE(name);
        // The Open and Consolation windows show hints and move the focus with the arrow keys; the
        // Veteran window does neither.
        const bool hints = std::string(name) != "frmGironida3VE";
        show(name);
        EXPECT_EQ(window(name).caption(), captions.at(name));
        program.context().hint("");
        gestures.focus(control("Command1", name));
        EXPECT_EQ(status(), hints ? "Passa al girone successivo." : "");
        program.context().hint("");
        gestures.key(control("Command1", name), forms::keys::Right);
        // Right on Command1 moves the focus to Command2 and shows its hint.
        EXPECT_EQ(window(name).focused(), hints ? &control("Command2", name) : &control("Command1", name));
        EXPECT_EQ(status(), hints ? "Passa al girone precedente." : "");
        gestures.focus(control("Command2", name));
        gestures.key(control("Command2", name), forms::keys::Left);
        // Left on Command2 moves the focus back to Command1.
        EXPECT_EQ(window(name).focused(), hints ? &control("Command1", name) : &control("Command2", name));
    }
}

TEST_F(Groups3PageTest, ActivationOfTheThreeWindows) {
    auto& frame = *forms().frame();
    enterOpen(6);
    show("frmGironida3");
    EXPECT_EQ(st().activeTournament, TournamentId::Open);
    EXPECT_EQ(open().tournamentKind, TournamentKind::GroupsOf3);
    // Activation records the tournament, its kind and current window 1, and marks mnu1 rather than
    // mnu0.
    EXPECT_EQ(open().currentWindow, 1);
    EXPECT_TRUE(frame.menu("mnu1").checked());
    EXPECT_FALSE(frame.menu("mnu0").checked());

    enter(TournamentId::Consolation, 6);
    // The Consolation window activates fully even with the loading flag set.
    st().loadingFlag = 1; // the Consolation window has no guard
    show("frmGironi3IV");
    st().loadingFlag = 0;
    EXPECT_EQ(st().activeTournament, TournamentId::Consolation);
    EXPECT_EQ(st().consolation.currentWindow, 1);
    EXPECT_TRUE(frame.menu("mnu6").visible());
    // mnu6 is shown and marked for the Consolation window, and the Open menu mark is cleared.
    EXPECT_TRUE(frame.menu("mnu6").checked());
    EXPECT_FALSE(frame.menu("mnu1").checked());

    forms().unload("frmGironi3IV");
    // Unloading hides mnu6 and sets the current window back to 0.
    EXPECT_FALSE(frame.menu("mnu6").visible());
    EXPECT_EQ(st().consolation.currentWindow, 0);
}

TEST_F(Groups3PageTest, ClosingClearsTheWholeGroupTableAndBringsTheGeneralDataWindowBack) {
    // 10 FISTF players make 3 groups.
    enterOpen(10, true);
    show("frmGironida3");
    open().groupScores(62, 3) = "4";
    open().groupSwap34Flags[3] = 1;
    open().semiFinal.side1Names[1] = "P01";
    forms().unload("frmGironida3");
    EXPECT_EQ(forms().activeChild()->name(), "frmGen");
    // Member names are cleared for all 64 groups and 4 slots, not only the groups in use.
    for (int g = 1; g <= 64; ++g)
        for (int s = 1; s <= 4; ++s)
            ASSERT_EQ(open().groupMemberNames(s, g), "") << g << " " << s;
    EXPECT_EQ(open().groupScores(62, 3), "");
    EXPECT_EQ(open().groupSwap34Flags[3], 0);
    EXPECT_EQ(open().semiFinal.side1Names[1], "P01") << "the unload leaves the knock-out rounds";
    // The group count is left as the set-up wrote it.
    EXPECT_EQ(open().groupCount, 3);
}

TEST_F(Groups3PageTest, TheSetUpKeepsTheTableItWroteAndBlanksAnyOther) {
    // An earlier heat left knock-out results and pairings behind.
    auto leaveEarlierHeat = [](state::TournamentState& t) {
        t.quarterFinal.side1Names[3] = "old";
        t.quarterFinal.side1SourceGroups[4] = 7;
        t.finalMatch.referee = "old";
        t.thirtySecondFinal.side1Scores[1] = "5";
    };
    leaveEarlierHeat(open());
    // 9 FISTF players: 3 groups.
    enterOpen(9, true);
    show("frmGironida3");
    // The set-up writes a quarter-final table of 2 matches, with group 3 as the source of the
    // first one.
    EXPECT_EQ(open().quarterFinalMatchCount, 2);
    EXPECT_EQ(open().quarterFinal.side1SourceGroups[1], 3);
    EXPECT_EQ(open().quarterFinal.side1SourceGroups[4], 7) << "cells past the round's size stay";
    // Names and the final's referee left by the earlier heat are blanked.
    EXPECT_EQ(open().quarterFinal.side1Names[3], "");
    EXPECT_EQ(open().finalMatch.referee, "");
    forms().unload("frmGironida3");

    leaveEarlierHeat(open());
    open().finalStageDefinition = FinalStageDefinition::UserDefined;
    show("frmGironida3");
    EXPECT_EQ(open().quarterFinal.side1SourceGroups[4], "");
    // A user-defined final stage is reset to none by the set-up.
    EXPECT_EQ(open().finalStageDefinition, FinalStageDefinition::None);

    // The Veteran first-stage results live in its 32nd-final arrays: its set-up leaves them.
    leaveEarlierHeat(st().veteran);
    enter(TournamentId::Veteran, 9);
    show("frmGironida3VE");
    // The Veteran set-up leaves the 32nd-final scores, which hold its first-stage results, but
    // still blanks the quarter-final names.
    EXPECT_EQ(st().veteran.thirtySecondFinal.side1Scores[1], "5");
    EXPECT_EQ(st().veteran.quarterFinal.side1Names[3], "");
}

} // namespace
} // namespace korvel::groups3::testing
