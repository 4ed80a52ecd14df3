// The child windows fill the frame, maximised, whatever window closes before them.
#include "desktop_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korvel::desktop::testing {

namespace {

class FrameChildren : public DesktopTest {
  protected:
    void gesture(const std::function<void(forms::Gestures&)>& g) {
        frontEnd->run([&] { g(frontEnd->gestures()); });
        settle(50);
    }
    // A mouse click on the control's button on screen.
    void click(const std::string& window, const std::string& control, int index = -1) {
        QWidget* w = widget(window, control, index);
        ASSERT_NE(w, nullptr) << window << "." << control;
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << window << "." << control;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settle(50);
    }
    void registerPlayers(const std::string& window, int count) {
        gesture([&](forms::Gestures& g) {
            forms::Form& f = form(window);
            for (int i = 1; i <= count; ++i) {
                g.typeText(f.control("txtnome"), "Player " + std::to_string(i));
                g.typeText(f.control("txtrank"), std::to_string(i));
                g.click(f.control("Command2"));
            }
        });
    }
    void typeScore(const std::string& window, const std::string& box, const std::string& score) {
        gesture([&](forms::Gestures& g) { g.typeText(form(window).control(box), score); });
    }
    // The active child fills the frame's area in front of the others (which Qt restores behind it).
    void expectChildrenMaximised(const std::string& after) {
        SCOPED_TRACE("after " + after);
        forms::Form* active = forms().activeChild();
        ASSERT_NE(active, nullptr);
        auto* front = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf(active->name()));
        ASSERT_NE(front, nullptr) << active->name();
        QMdiArea* area = frontEnd->mdiArea();
        EXPECT_EQ(area->activeSubWindow(), front) << active->name();
        EXPECT_TRUE(front->isVisible()) << active->name();
        EXPECT_TRUE(front->isMaximized()) << active->name();
        EXPECT_EQ(front->geometry(), area->viewport()->rect()) << active->name();
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), front) << active->name();
    }
};

TEST_F(FrameChildren, TheSwissWindowsStayMaximisedAsTheStandingsTheListAndTheTournamentClose) {
    gesture([](forms::Gestures& g) { g.chooseMenu("mnucoord"); });
    registerPlayers("frmGen", 8);
    gesture([&](forms::Gestures& g) { g.click(form("frmGen").control("Option10")); });
    click("frmGen", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmSvizzera");
    expectChildrenMaximised("the Swiss window opens");
    click("frmSvizzera", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmSvizzeraClass");
    expectChildrenMaximised("the standings open");
    click("frmSvizzeraClass", "Command1");
    ASSERT_EQ(forms().activeChild()->name(), "frmSvizzera");
    expectChildrenMaximised("Close final standings");

    auto seen = answerNextBox(QMessageBox::Yes);
    frontEnd->actionOf("mnuchiudi")->trigger();
    settle(50);
    ASSERT_TRUE(seen->seen);
    ASSERT_EQ(forms().activeChild()->name(), "frmGen");
    expectChildrenMaximised("File Close");

    seen = answerNextBox(QMessageBox::Yes);
    click("frmGen", "Command7");
    ASSERT_EQ(forms().activeChild()->name(), "frmINF");
    expectChildrenMaximised("the list's Exit");
}

TEST_F(FrameChildren, TheSingleGroupStandingsCloseOntoAMaximisedGroup) {
    gesture([](forms::Gestures& g) { g.chooseMenu("mnucoord"); });
    registerPlayers("frmGen", 4);
    gesture([&](forms::Gestures& g) { g.click(form("frmGen").control("Option9")); });
    click("frmGen", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmGironeU");
    click("frmGironeU", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmClassificaU");
    click("frmClassificaU", "Command1");
    ASSERT_EQ(forms().activeChild()->name(), "frmGironeU");
    expectChildrenMaximised("Close Final Standings");
}

TEST_F(FrameChildren, TheFinalStagesBackButtonLeavesTheHeatMaximised) {
    gesture([](forms::Gestures& g) { g.chooseMenu("mnucoord"); });
    registerPlayers("frmGen", 6);
    gesture([&](forms::Gestures& g) { g.click(form("frmGen").control("Check1")); });
    click("frmGen", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmGironida3");
    for (int group = 1; group <= 2; ++group) {
        for (const char* box : {"txtr11", "txtr21", "txtr31"})
            typeScore("frmGironida3", box, "2");
        for (const char* box : {"txtr12", "txtr22", "txtr32"})
            typeScore("frmGironida3", box, "0");
        if (group == 1) click("frmGironida3", "Command1");
    }
    click("frmGironida3", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmOttavi");
    expectChildrenMaximised("the final stage opens");

    // Back to the heat annulling the page: the page unloads behind the heat.
    auto seen = answerNextBox(QMessageBox::No);
    click("frmOttavi", "Command2");
    ASSERT_TRUE(seen->seen);
    ASSERT_FALSE(forms().isLoaded("frmOttavi"));
    ASSERT_EQ(forms().activeChild()->name(), "frmGironida3");
    expectChildrenMaximised("the back button");
}

TEST_F(FrameChildren, ATestWindowClosedByItsCloseBoxOrByCodeLeavesTheOthersMaximised) {
    showProva();
    auto* prova = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf("frmProva"));
    ASSERT_NE(prova, nullptr);
    prova->close();
    settle(50);
    ASSERT_FALSE(forms().isLoaded("frmProva"));
    expectChildrenMaximised("the close box");
    showProva();
    gesture([&](forms::Gestures&) { forms().unload("frmProva"); });
    expectChildrenMaximised("an unload by code");
    showProva();
    gesture([&](forms::Gestures&) { forms().hide("frmProva"); });
    expectChildrenMaximised("a hide");
}

} // namespace

} // namespace korvel::desktop::testing
