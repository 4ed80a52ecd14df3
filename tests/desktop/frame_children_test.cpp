// The child windows fill the frame, maximised, whatever window closes before them; the frame opens large
// enough to show them whole where the screen has the room.
#include "desktop_fixture.h"

#include "desktop/conversions.h"

#include <QDir>
#include <QInputDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

namespace korvel::desktop::testing {

namespace {

// Each helper drives the front end either through the forms layer's gestures or with real Qt mouse
// clicks, and then calls settle(50) so the window changes it causes are finished before the test
// checks anything.
class FrameChildren : public DesktopTest {
  protected:
    void gesture(const std::function<void(forms::Gestures&)>& g) {
        // The callback runs inside frontEnd->run with the front end's gestures object. The settle
        // that follows lets the children it opened or closed finish rearranging.
        frontEnd->run([&] { g(frontEnd->gestures()); });
        settle(50);
    }
    // A mouse click on the control's button on screen.
    void click(const std::string& window, const std::string& control, int index = -1) {
        QWidget* w = widget(window, control, index);
        // A failed ASSERT here ends only this helper, so the caller's next check on the active
        // child reports the consequence.
        ASSERT_NE(w, nullptr) << window << "." << control;
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << window << "." << control;
        // Pressing at the centre of the widget's own rect makes the click land on that widget and
        // not on a neighbour.
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settle(50);
    }
    // The Open list, with that many players typed in.
    void openList(int players) {
        // All players go in within one gesture, so there is a single settle at the end. With
        // players = 4, the names "Player 1" to "Player 4" get ranks 1 to 4, and each is added by
        // Command2.
        gesture([&](forms::Gestures& g) {
            g.chooseMenu("mnucoord");
            forms::Form& f = form("frmGen");
            for (int i = 1; i <= players; ++i) {
                g.typeText(f.control("txtnome"), "Player " + std::to_string(i));
                g.typeText(f.control("txtrank"), std::to_string(i));
                g.click(f.control("Command2"));
            }
        });
    }
    // A click on the formula's option (or the guidelines' box), then on "Automatic creation of groups".
    void createFirstStage(const std::string& choice) {
        // The option is picked through the layer, but Command3 is clicked on screen, so it must be
        // visible and enabled.
        gesture([&](forms::Gestures& g) { g.click(form("frmGen").control(choice)); });
        click("frmGen", "Command3");
    }
    void typeScore(const std::string& window, const std::string& box, const std::string& score) {
        gesture([&](forms::Gestures& g) { g.typeText(form(window).control(box), score); });
    }
    // The active child fills the frame's area in front of the others (which Qt restores behind it).
    void expectChildrenMaximised(const std::string& after) {
        // Every failure below carries the step that led to it.
        SCOPED_TRACE("after " + after);
        forms::Form* active = forms().activeChild();
        ASSERT_NE(active, nullptr);
        auto* front = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf(active->name()));
        ASSERT_NE(front, nullptr) << active->name();
        QMdiArea* area = frontEnd->mdiArea();
        // The window the layer calls active must also be the MDI area's active sub-window.
        EXPECT_EQ(area->activeSubWindow(), front) << active->name();
        EXPECT_TRUE(front->isVisible()) << active->name();
        EXPECT_TRUE(front->isMaximized()) << active->name();
        // A maximised sub-window covers the area's viewport exactly.
        EXPECT_EQ(front->geometry(), area->viewport()->rect()) << active->name();
        // In StackingOrder the topmost window comes last, so the child must be at the front.
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), front) << active->name();
        // The frame names the child it shows, as a multiple-document frame does.
        EXPECT_EQ(frontEnd->frameWindow()->windowTitle().toStdString(),
                  "Korvel - [" + active->caption() + "]");
    }
    // The active child shows every control of its layout without scroll bars.
    void expectShownWhole() {
        forms::Form* active = forms().activeChild();
        ASSERT_NE(active, nullptr);
        SCOPED_TRACE(active->name());
        auto* sub = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf(active->name()));
        ASSERT_NE(sub, nullptr);
        // The sub-window's widget is the scroll area that holds the form's layout.
        auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        // Scroll bars on the MDI area itself would mean the child is larger than the frame.
        EXPECT_FALSE(frontEnd->mdiArea()->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(frontEnd->mdiArea()->verticalScrollBar()->isVisible());
        // The scroll area's viewport must be at least the form's designed size in pixels, both
        // wide and high.
        const QSize design = frontEnd->viewOf(*active)->designSize();
        EXPECT_GE(scroll->viewport()->width(), design.width());
        EXPECT_GE(scroll->viewport()->height(), design.height());
    }
};

// Eight players with Option10 lead to the Swiss window. The test then goes through the standings
// and back, File Close, and the list's Exit, and checks the maximised state after each step.
TEST_F(FrameChildren, TheSwissWindowsStayMaximisedAsTheStandingsTheListAndTheTournamentClose) {
    openList(8);
    createFirstStage("Option10");
    ASSERT_EQ(forms().activeChild()->name(), "frmSvizzera");
    expectChildrenMaximised("the Swiss window opens");
    click("frmSvizzera", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmSvizzeraClass");
    expectChildrenMaximised("the standings open");
    click("frmSvizzeraClass", "Command1");
    ASSERT_EQ(forms().activeChild()->name(), "frmSvizzera");
    expectChildrenMaximised("Close final standings");

    // Yes is queued for the box that File Close raises, and seen->seen proves the box really
    // appeared.
    auto seen = answerNextBox(QMessageBox::Yes);
    frontEnd->actionOf("mnuchiudi")->trigger();
    settle(50);
    ASSERT_TRUE(seen->seen);
    ASSERT_EQ(forms().activeChild()->name(), "frmGen");
    expectChildrenMaximised("File Close");

    // The list's Exit asks a question as well. Answering Yes lets it move on to frmINF.
    seen = answerNextBox(QMessageBox::Yes);
    click("frmGen", "Command7");
    ASSERT_EQ(forms().activeChild()->name(), "frmINF");
    expectChildrenMaximised("the list's Exit");
}

TEST_F(FrameChildren, TheSingleGroupStandingsCloseOntoAMaximisedGroup) {
    // Four players with Option9 give a single group, frmGironeU.
    openList(4);
    createFirstStage("Option9");
    ASSERT_EQ(forms().activeChild()->name(), "frmGironeU");
    click("frmGironeU", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmClassificaU");
    click("frmClassificaU", "Command1");
    ASSERT_EQ(forms().activeChild()->name(), "frmGironeU");
    expectChildrenMaximised("Close Final Standings");

    // "Watch the matches of a single player" asks for the player in an input box.
    onNextDialog<QInputDialog>([](QInputDialog& d) {
        d.setTextValue("2");
        d.accept();
    });
    click("frmGironeU", "Command9");
    ASSERT_EQ(forms().activeChild()->name(), "frmGironeU");
    expectChildrenMaximised("the input box");
}

TEST_F(FrameChildren, TheFinalStagesBackButtonLeavesTheHeatMaximised) {
    openList(6);
    createFirstStage("Check1");
    ASSERT_EQ(forms().activeChild()->name(), "frmGironida3");
    // Two rounds of scores: the r_1 boxes get 2 and the r_2 boxes get 0. Command1 is clicked only
    // between the rounds, and Command3 after the second round opens frmOttavi.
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

// frmProva leaves three ways: by its close box, by an unload from code, and by a hide. showProva
// brings it back before each one.
TEST_F(FrameChildren, ATestWindowClosedByItsCloseBoxOrByCodeLeavesTheOthersMaximised) {
    showProva();
    auto* prova = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf("frmProva"));
    ASSERT_NE(prova, nullptr);
    // Closing the QMdiSubWindow directly does what the close box does.
    prova->close();
    settle(50);
    ASSERT_FALSE(forms().isLoaded("frmProva"));
    expectChildrenMaximised("the close box");
    showProva();
    // The unload and the hide run through gesture, so they happen on the front end and are settled
    // before the check.
    gesture([&](forms::Gestures&) { forms().unload("frmProva"); });
    expectChildrenMaximised("an unload by code");
    showProva();
    gesture([&](forms::Gestures&) { forms().hide("frmProva"); });
    expectChildrenMaximised("a hide");
}

TEST_F(FrameChildren, OnARoomyScreenTheFrameShowsItsChildrenWholeAndOnASmallOneKeepsItsDesignedSize) {
    QMainWindow* frame = frontEnd->frameWindow();
    // design is the frame's rect in pixels, while area stays in the layer's units and is converted
    // one axis at a time below.
    const QSize design = toPixels(forms().frame()->rect()).size();
    const forms::Size area = forms().frame()->childArea;
    // On a 1280 by 1024 screen the frame must grow until its MDI viewport holds childArea, stay
    // inside the screen, and be no narrower than its design.
    frontEnd->fitFrame(QRect(0, 0, 1280, 1024));
    settle(50);
    EXPECT_GE(frontEnd->mdiArea()->viewport()->width(), toPixels(area.width));
    EXPECT_GE(frontEnd->mdiArea()->viewport()->height(), toPixels(area.height));
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(frame->frameGeometry()));
    EXPECT_GE(frame->width(), design.width());

    // The tallest windows: the general data, the groups of 4 with their game turns, the Swiss standings.
    openList(12);
    expectShownWhole();
    createFirstStage("Option2");
    ASSERT_EQ(forms().activeChild()->name(), "frmGironida4");
    expectShownWhole();
    click("frmGironida4", "Command8");
    ASSERT_EQ(forms().activeChild()->name(), "frmTurni2");
    expectShownWhole();
    // The Yes answer lets File Close return to frmGen so the Swiss stage can be created next.
    answerNextBox(QMessageBox::Yes);
    frontEnd->actionOf("mnuchiudi")->trigger();
    settle(50);
    ASSERT_EQ(forms().activeChild()->name(), "frmGen");
    createFirstStage("Option10");
    ASSERT_EQ(forms().activeChild()->name(), "frmSvizzera");
    expectShownWhole();
    click("frmSvizzera", "Command3");
    ASSERT_EQ(forms().activeChild()->name(), "frmSvizzeraClass");
    expectShownWhole();
    // mkpath creates the artefact folder before the grab is saved into it.
    QDir().mkpath(KORVEL_ARTEFACT_DIR);
    frame->grab().save(KORVEL_ARTEFACT_DIR "/swiss_standings_in_a_roomy_frame.png");

    // A screen too small for that: the designed size, kept on the screen.
    frontEnd->fitFrame(QRect(0, 0, 1024, 600));
    EXPECT_EQ(frame->size(), design.boundedTo(QSize(1024, 600)));
    EXPECT_TRUE(QRect(0, 0, 1024, 600).contains(frame->frameGeometry()));
    frontEnd->fitFrame(QRect(0, 0, 640, 480));
    // On a 640 by 480 screen the expected size is the whole screen.
    EXPECT_EQ(frame->size(), QSize(640, 480));
}

} // namespace

} // namespace korvel::desktop::testing
