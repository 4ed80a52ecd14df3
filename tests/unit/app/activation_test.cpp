#include "app/activation.h"
#include "app/top/korvel_app.h"
#include "forms/gestures.h"

#include <gtest/gtest.h>

namespace korvel::app {
namespace {

using state::TournamentId;
using state::TournamentKind;

// A tournament window with a given profile, for checking the protocol without the real windows.
struct ProfileWindow : TournamentWindow {
    using TournamentWindow::TournamentWindow;
};

// The tests read the profile fields as follows: an empty kind keeps the stored kind, and an empty
// code keeps the stored code. frmOttavi relies on the first and frmTurni on the second. The second
// field is true only for the groups windows, which are the ones the loading-guard test shows under
// the guard.
struct ActivationTest : ::testing::Test {
    // `gestures` is built from `program.forms()`, so `program` must stay declared before
    // `gestures` for it to be constructed first.
    ActivationTest() : program(forms::Services::headless()), gestures(program.forms()) {
        add("frmGen", {TournamentId::Open, false, TournamentKind::CompetitorList, 0, true});
        add("frmGironida3", {TournamentId::Open, true, TournamentKind::GroupsOf3, 1, false});
        add("frmGironida4", {TournamentId::Open, true, TournamentKind::GroupsOf4, 2, false});
        add("frmOttavi", {TournamentId::Open, false, std::nullopt, 9, false});
        add("frmTurni", {TournamentId::Open, false, std::nullopt, std::nullopt, false});
        add("frmGenVE", {TournamentId::Veteran, false, TournamentKind::CompetitorList, 0, true});
        add("frmGironi3IV", {TournamentId::Consolation, false, std::nullopt, 1, true});
        program.start();
    }
    void add(const std::string& name, ActivationProfile profile) {
        // The lambda captures `name` and `profile` by value, so each load builds a fresh window
        // with the same profile. It also captures `this` for `program.context()`, so the factory
        // must not outlive the fixture.
        program.forms().registerForm(name, [this, name, profile](forms::Application&) {
            return std::make_unique<ProfileWindow>(program.context(), name, profile);
        });
    }
    forms::MenuEntry& menu(const std::string& n) { return program.forms().frame()->menu(n); }
    state::ProgramState& st() { return program.state(); }

    KorvelApp program;
    forms::Gestures gestures;
};

// frmGen sets the Open tournament, kind CompetitorList and code 0. frmGironida3 then sets
// GroupsOf3 and code 1. frmOttavi's profile has no kind and code 9, so only the code changes, to
// 9.
TEST_F(ActivationTest, ActivationSetsTheCodesAndTicksTheTournamentEntry) {
    program.forms().show("frmGen");
    EXPECT_EQ(st().activeTournament, TournamentId::Open);
    EXPECT_EQ(st().open.tournamentKind, TournamentKind::CompetitorList);
    EXPECT_TRUE(menu("mnu1").visible());
    EXPECT_TRUE(menu("mnu1").checked());
    EXPECT_FALSE(menu("mnu0").checked());
    program.forms().show("frmGironida3");
    EXPECT_EQ(st().open.tournamentKind, TournamentKind::GroupsOf3);
    EXPECT_EQ(st().open.currentWindow, 1);
    program.forms().show("frmOttavi");
    EXPECT_EQ(st().open.currentWindow, 9);
    EXPECT_EQ(st().open.tournamentKind, TournamentKind::GroupsOf3) << "the knock-out pages keep the kind";
}

// frmGironida4 is guarded, so under loadingFlag 1 the codes stay at 1 and GroupsOf3. Choosing mnu1
// from frmTurni, which stores no code, shows the window of stored code 1.
TEST_F(ActivationTest, AGuardedWindowShownUnderTheLoadingGuardLeavesTheCodes) {
    program.forms().show("frmGen");
    program.forms().show("frmGironida3");
    st().loadingFlag = 1;
    program.forms().show("frmGironida4");
    st().loadingFlag = 0;
    EXPECT_EQ(st().open.currentWindow, 1);
    EXPECT_EQ(st().open.tournamentKind, TournamentKind::GroupsOf3);
    // The Window menu still shows the groups-of-3 window.
    program.forms().show("frmTurni");
    gestures.chooseMenu("mnu1");
    EXPECT_EQ(program.forms().activeChild()->name(), "frmGironida3");
}

// The veteran code is set to 4 after frmGenVE is gone but before the last unload. This proves that
// the return to frmINF clears the active tournament, the kinds and the consolation code, but does
// not touch the veteran code.
TEST_F(ActivationTest, TheInformationWindowResetsTheCodesButKeepsTheVeteranWindowCode) {
    program.forms().show("frmGenVE");
    program.forms().show("frmGironi3IV");
    EXPECT_TRUE(menu("mnu6").visible());
    program.forms().unload("frmGenVE");
    st().veteran.currentWindow = 4;
    program.forms().unload("frmGironi3IV");
    EXPECT_EQ(program.forms().activeChild()->name(), "frmINF");
    EXPECT_EQ(st().activeTournament, TournamentId::None);
    EXPECT_EQ(st().veteran.tournamentKind, TournamentKind::None);
    EXPECT_EQ(st().consolation.currentWindow, 0);
    EXPECT_EQ(st().veteran.currentWindow, 4);
    EXPECT_TRUE(menu("mnu0").checked());
    for (const char* entry : {"mnu1", "mnu2", "mnu6"})
        EXPECT_FALSE(menu(entry).visible()) << entry;
}

// frmGenVE makes the Veteran tournament active after frmGironida3 set the Open kind to GroupsOf3.
// The File New message still names groups of 3.
TEST_F(ActivationTest, FileNewAnswersByTheOpenKindWhateverTheActiveTournament) {
    program.forms().show("frmGironida3");
    program.forms().show("frmGenVE");
    gestures.chooseMenu("mnunuovo");
    auto& messages = static_cast<forms::ScriptedMessages&>(program.forms().messages());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].request.text,
        "To choose a new tournament with groups of 3 players, you need to close the current tournament and "
        "after to open another.");
}

// The No answer leaves frmOttavi loaded. The Yes answer unloads the stage windows but not frmGen,
// which becomes the active child. Two messages across two menu choices mean each choice asks
// exactly once.
TEST_F(ActivationTest, FileCloseAsksOnceAndUnloadsTheTournamentWindows) {
    program.forms().show("frmGen");
    program.forms().show("frmGironida3");
    program.forms().show("frmTurni");
    program.forms().show("frmOttavi");
    auto& messages = static_cast<forms::ScriptedMessages&>(program.forms().messages());
    messages.nextAnswer(forms::Answer::No);
    gestures.chooseMenu("mnuchiudi");
    EXPECT_TRUE(program.forms().isLoaded("frmOttavi"));
    messages.nextAnswer(forms::Answer::Yes);
    gestures.chooseMenu("mnuchiudi");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].request.title, "Exit confirmation");
    for (const char* w : {"frmGironida3", "frmTurni", "frmOttavi"})
        EXPECT_FALSE(program.forms().isLoaded(w)) << w;
    EXPECT_EQ(program.forms().activeChild()->name(), "frmGen");
}

} // namespace
} // namespace korvel::app
