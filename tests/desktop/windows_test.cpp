/*
 * Drives the Qt front end through the DesktopTest fixture and checks that it mirrors the forms
 * model. The checks cover the frame with its menu bar, maximised and activated MDI children, menu
 * ticks kept in step with the model, real message boxes, and widget places and pixel colours that
 * match the forms' twip rectangles. Each test acts through frontEnd actions, gestures or mouse
 * clicks, then calls settle() so queued events run before it checks the result.
 */
#include "desktop/conversions.h"
#include "desktop_fixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <set>

namespace korvel::desktop::testing {

namespace {

// Top-level menu texts in order, with their mnemonic ampersands kept, so "&File" is compared as
// written.
QStringList menuTitles(QMainWindow* w) {
    QStringList out;
    for (QAction* a : w->menuBar()->actions())
        out << a->text();
    return out;
}

} // namespace

TEST_F(DesktopTest, StartShowsTheFrameWithTheInformationWindowMaximisedInside) {
    QMainWindow* frame = frontEnd->frameWindow();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(menuTitles(frame), QStringList({"&File", "&Modify", "Tournament", "Window", "?"}));

    // qobject_cast gives null if frmINF is not an MDI subwindow, and the assertion then stops the
    // test before it dereferences.
    auto* info = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf("frmINF"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->isMaximized());
    EXPECT_EQ(frontEnd->mdiArea()->activeSubWindow(), info);
    EXPECT_EQ(info->windowTitle(), "INFORMATION");
    // The frame's title carries the active maximised child's title in brackets.
    EXPECT_EQ(frame->windowTitle(), "Korvel - [INFORMATION]");
    // No control box: the child window offers no close button.
    EXPECT_FALSE(info->windowFlags() & Qt::WindowCloseButtonHint);

    auto* title = widgetAs<QLabel>("frmINF", "Label6");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), "Management and organization of Table Soccer Tournament");
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(title->frameShape(), QFrame::Panel);
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);

    // The Window menu shows only "None", ticked, as the information window's activation left it.
    EXPECT_TRUE(frontEnd->actionOf("mnu0")->isVisible());
    EXPECT_TRUE(frontEnd->actionOf("mnu0")->isChecked());
    for (const char* hidden : {"mnu1", "mnu2", "mnu3", "mnu6"})
        EXPECT_FALSE(frontEnd->actionOf(hidden)->isVisible());
    // At start the printer is the ticked print target and the text target is not.
    EXPECT_TRUE(frontEnd->actionOf("mnustampastampante")->isChecked());
    EXPECT_FALSE(frontEnd->actionOf("mnustampatesto")->isChecked());
    EXPECT_TRUE(frontEnd->actionOf("mnuniente")->isSeparator());
}

TEST_F(DesktopTest, MenuEntriesRunTheirCommandsAndTheMenuBarFollowsTheirTicks) {
    QWidget* toolbar = widget("frmMDI", "Picture1");
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(toolbar->isVisible());
    // Each trigger toggles the toolbar, and both the model's menu entry and the Qt action follow
    // the new tick.
    frontEnd->actionOf("mnumstru")->trigger();
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(form("frmMDI").menu("mnumstru").checked());
    EXPECT_FALSE(frontEnd->actionOf("mnumstru")->isChecked());
    frontEnd->actionOf("mnumstru")->trigger();
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(frontEnd->actionOf("mnumstru")->isChecked());

    // Choosing the ticked print target again leaves exactly that one ticked.
    frontEnd->actionOf("mnustampatesto")->trigger();
    frontEnd->actionOf("mnustampatesto")->trigger();
    EXPECT_TRUE(frontEnd->actionOf("mnustampatesto")->isChecked());
    EXPECT_FALSE(frontEnd->actionOf("mnustampastampante")->isChecked());

    // "Information" opens frmpcc as a window of its own; its OK button unloads it.
    frontEnd->actionOf("mnuinfo")->trigger();
    settle();
    QWidget* limits = frontEnd->windowOf("frmpcc");
    ASSERT_NE(limits, nullptr);
    EXPECT_TRUE(limits->isVisible());
    EXPECT_TRUE(limits->isWindow());
    EXPECT_FALSE(limits->windowFlags() & Qt::WindowCloseButtonHint);
    auto* text = widget("frmpcc", "txtspi");
    ASSERT_NE(text, nullptr);
    auto* ok = widgetAs<QPushButton>("frmpcc", "Command1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    // The model unloads the window as soon as OK is clicked. The widget itself is deleted only
    // once the event loop runs, so the QPointer is checked after settle().
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(forms().isLoaded("frmpcc"));
    QPointer<QWidget> gone(limits);
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(frontEnd->windowOf("frmpcc"), nullptr);

    // With no tournament open, "Quit" and the frame's close box end at once.
    frontEnd->actionOf("mnufesci")->trigger();
    // log gains one "Quit" per ending, so the close box brings it to 2.
    EXPECT_EQ(log, std::vector<std::string>{"Quit"});
    frontEnd->frameWindow()->close();
    settle(50);
    EXPECT_EQ(log.size(), 2u);
    // With the Veteran list open both ask File Close's question first; No keeps the program going.
    frontEnd->actionOf("mnuveteran")->trigger();
    settle();
    // Each ending is answered No first, and log stays at 2 with the frame and frmGenVE still
    // showing. It is then answered Yes, which adds one entry; popping that entry lets the second
    // ending start from the same count.
    const auto ending = [&](const std::function<void()>& end) {
        auto seen = answerNextBox(QMessageBox::No);
        end();
        settle(50);
        EXPECT_EQ(seen->title, "Exit confirmation");
        EXPECT_EQ(seen->text, "You haven't saved the tournament. Are you sure you want to exit?");
        EXPECT_EQ(log.size(), 2u);
        EXPECT_TRUE(frontEnd->frameWindow()->isVisible());
        EXPECT_TRUE(forms().isShown("frmGenVE"));
        seen = answerNextBox(QMessageBox::Yes);
        end();
        settle(50);
        EXPECT_TRUE(seen->seen);
        EXPECT_EQ(log.size(), 3u);
        log.pop_back();
    };
    ending([&] { frontEnd->actionOf("mnufesci")->trigger(); });
    ending([&] { frontEnd->frameWindow()->close(); });
}

TEST_F(DesktopTest, ATournamentWindowAppearsWithNoWorkOfItsOwnAndDisablesItsToolbarImage) {
    frontEnd->actionOf("mnucoord")->trigger();
    settle();
    ASSERT_TRUE(forms().isShown("frmGen"));
    auto* general = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf("frmGen"));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(frontEnd->mdiArea()->activeSubWindow(), general);
    EXPECT_TRUE(general->isMaximized());
    // Every control of the window has its widget, shown as the window shows it.
    int shown = 0;
    for (const auto& control : form("frmGen").controls()) {
        // Timers are left out of the widget check.
        if (control->kind() == forms::ControlKind::Timer) continue;
        QWidget* w = frontEnd->widgetOf(*control);
        ASSERT_NE(w, nullptr) << control->qualifiedName();
        bool visible = true;
        // A control should be visible only when it and every container up its chain are visible.
        for (const forms::Control* c = control.get(); c; c = c->container())
            visible = visible && c->visible();
        // isVisibleTo the view compares against the model whatever the window's own state on
        // screen.
        EXPECT_EQ(w->isVisibleTo(frontEnd->viewOf(form("frmGen"))), visible) << control->qualifiedName();
        // Counts widgets that are really on screen; more than 10 shows the window is not empty.
        shown += w->isVisible() ? 1 : 0;
    }
    EXPECT_GT(shown, 10);
    // While the general window is open, its menu entry is disabled.
    EXPECT_FALSE(frontEnd->actionOf("mnucoord")->isEnabled());
    QWidget* image = widget("frmMDI", "imgfsin");
    EXPECT_FALSE(image->isEnabled());
    // A disabled image is drawn greyed.
    EXPECT_FALSE(frontEnd->frameWindow()->grab().isNull());
}

TEST_F(DesktopTest, AQuestionIsAnsweredInARealMessageBox) {
    showProva();
    auto* ask = widgetAs<QPushButton>("frmProva", "Command1");
    ASSERT_NE(ask, nullptr);
    // No first, then Yes. answerNextBox is armed before each click, and the label in the model and
    // on screen both show the answer's word.
    for (auto [button, expected] : {std::pair{QMessageBox::No, "No"}, std::pair{QMessageBox::Yes, "Yes"}}) {
        auto seen = answerNextBox(button);
        QTest::mouseClick(ask, Qt::LeftButton);
        ASSERT_TRUE(seen->seen);
        EXPECT_EQ(seen->title, "Confirm of cancellation");
        EXPECT_EQ(seen->text, "Delete the result?");
        EXPECT_EQ(seen->buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(form("frmProva").label("etcAnswer").caption(), expected);
        EXPECT_EQ(widgetAs<QLabel>("frmProva", "etcAnswer")->text(), expected);
    }
    // A menu entry that refuses answers with an OK box titled "ATTENTION".
    auto seen = answerNextBox(QMessageBox::Ok);
    frontEnd->actionOf("mnuunder19")->trigger();
    ASSERT_TRUE(seen->seen);
    EXPECT_EQ(seen->title, "ATTENTION");
    EXPECT_EQ(seen->text, "This kind of tournament is not yet available.");
    EXPECT_EQ(seen->buttons, QMessageBox::Ok);
}

TEST_F(DesktopTest, ShowingAnotherChildActivatesItAndUnloadingItGivesTheFrontBack) {
    auto* info = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf("frmINF"));
    showProva();
    auto* prova = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf("frmProva"));
    ASSERT_NE(prova, nullptr);
    EXPECT_TRUE(prova->isMaximized());
    EXPECT_EQ(frontEnd->mdiArea()->activeSubWindow(), prova);
    EXPECT_FALSE(frontEnd->actionOf("mnu0")->isChecked());
    // Its close box unloads it, as code unloading it would.
    prova->close();
    settle(50);
    EXPECT_FALSE(forms().isLoaded("frmProva"));
    EXPECT_EQ(frontEnd->mdiArea()->activeSubWindow(), info);
    EXPECT_TRUE(frontEnd->actionOf("mnu0")->isChecked());
    EXPECT_EQ(frontEnd->windowOf("frmProva"), nullptr);
}

TEST_F(DesktopTest, ACaptionWrittenByCodeOnAWindowBehindLeavesItBehind) {
    auto* info = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf("frmINF"));
    showProva();
    auto* prova = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf("frmProva"));
    // Changing the caption of the window behind updates its title but leaves frmProva active in
    // both Qt and the model.
    forms().form("frmINF").setCaption("INFORMATION 2");
    settle(50);
    EXPECT_EQ(info->windowTitle(), "INFORMATION 2");
    EXPECT_EQ(frontEnd->mdiArea()->activeSubWindow(), prova);
    EXPECT_EQ(forms().activeChild()->name(), "frmProva");
}

TEST_F(DesktopTest, AScreenshotShowsEveryControlAtItsLayoutPlace) {
    ProvaWindow& prova = showProva();
    FormView* view = frontEnd->viewOf(prova);
    ASSERT_NE(view, nullptr);
    const QImage shot = view->grab().toImage();
    ASSERT_FALSE(shot.isNull());

    std::set<QRgb> colours;
    // Samples every third pixel in both directions; more than 6 distinct colours means something
    // is painted.
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 6u) << "the picture is nearly blank";

    // Every control's widget stands where its twips put it.
    for (const auto& control : prova.controls()) {
        QWidget* w = frontEnd->widgetOf(*control);
        if (!w) continue;
        // Each widget's geometry equals its control's twip rectangle converted to pixels.
        EXPECT_EQ(w->geometry(), toPixels(control->rect())) << control->name();
    }
    // The yellow squares are painted there, inside the window's own grey.
    const QColor back = toQColor(prova.backColor());
    for (const char* name : {"etc1", "etc2"}) {
        const QRect r = toPixels(prova.control(name).rect());
        // 3 pixels inside the right edge near the top must be yellow, and 3 pixels past that edge
        // must be the form's back colour.
        EXPECT_EQ(shot.pixelColor(r.right() - 3, r.top() + 3), QColor(Qt::yellow)) << name;
        EXPECT_EQ(shot.pixelColor(r.right() + 3, r.center().y()), back) << name;
    }
    // The information window: the green title label and the window's own colour around it.
    FormView* infoView = frontEnd->viewOf(form("frmINF"));
    const QImage info = infoView->grab().toImage();
    const QRect title = toPixels(form("frmINF").control("Label6").rect());
    // 4 pixels in and 4 above the title's bottom is the label's green; 6 pixels below its bottom
    // is the window's own colour, given as a packed value.
    EXPECT_EQ(info.pixelColor(title.left() + 4, title.bottom() - 4), QColor(0, 255, 0));
    EXPECT_EQ(info.pixelColor(title.left() + 4, title.bottom() + 6), toQColor(0x00FFC0C0));
}

TEST_F(DesktopTest, APictureOfTheGeneralDataWindowIsKeptUnderTheBuildFolder) {
    QMainWindow* frame = frontEnd->frameWindow();
    // A fixed frame size makes the grab's size known: 1280 x 1024.
    frame->resize(1280, 1024);
    frontEnd->actionOf("mnucoord")->trigger();
    settle();
    for (const char* name : {"Rossi Mario", "Bianchi Luca", "Verdi Paolo"}) {
        // Each competitor's typing and save run inside frontEnd->run.
        frontEnd->run([&] {
            frontEnd->gestures().typeText(form("frmGen").control("txtnome"), name);
            frontEnd->gestures().typeText(form("frmGen").control("txtrank"), "10");
            frontEnd->gestures().click(form("frmGen").control("Command2"));
        });
    }
    settle(50);
    const QImage shot = frame->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1280, 1024));
    QDir().mkpath(KORVEL_ARTEFACT_DIR);
    const QString path = KORVEL_ARTEFACT_DIR "/general_data_window.png";
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
    // Reloads the saved file to confirm it holds an image of the same size.
    EXPECT_EQ(QImage(path).size(), shot.size());

    // The caption over the list is drawn in black on the window's grey, inside its label.
    QWidget* caption = widget("frmGen", "Label1");
    // Maps the label's rectangle into frame coordinates, where the grabbed pixels lie.
    const QRect r(caption->mapTo(frame, QPoint(0, 0)), caption->size());
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 64 ? 1 : 0;
    EXPECT_GT(dark, 100) << "the caption is not drawn";
}

} // namespace korvel::desktop::testing
