// The windows as a window manager frames them (openbox on a virtual X screen, run_under_openbox.sh): the
// titles it shows, whether its title bars have the room to show them whole, and where the input box and
// the windows of their own stand, frame included.
#include "../desktop_fixture.h"

#include "app/print_dialogs.h"
#include "desktop/conversions.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace korvel::desktop::testing {

namespace {

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The title the window manager shows: the window's _NET_WM_NAME on the X screen.
std::string shownTitle(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return "(not on an X screen)";
    xcb_connection_t* x = x11->connection();
    const auto cookie = xcb_get_property(x, 0, static_cast<xcb_window_t>(window.winId()),
                                         atom(x, "_NET_WM_NAME"), atom(x, "UTF8_STRING"), 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, cookie, nullptr), &std::free);
    if (!reply) return "(no title)";
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Waits until the window shows in the window manager's frame; false if it never does.
bool framed(QWidget& window) {
    return QTest::qWaitForWindowExposed(&window, 5000) &&
           QTest::qWaitFor([&] { return !window.windowHandle()->frameMargins().isNull(); }, 5000);
}

// What a window is seen as once framed.
struct Seen {
    std::string title;
    QSize outerSize;
    int titleBarHeight = 0;
    QPoint corner; // the outer corner, from the screen's
};

Seen see(QWidget& window) {
    Seen seen;
    if (!framed(window)) return seen;
    const QWindow& handle = *window.windowHandle();
    const QMargins frame = handle.frameMargins();
    seen.title = shownTitle(window);
    seen.outerSize = handle.frameGeometry().size();
    seen.titleBarHeight = frame.top() - frame.bottom();
    seen.corner = handle.frameGeometry().topLeft() - handle.screen()->geometry().topLeft();
    return seen;
}

// A window's corner and size as text, which a failure shows.
std::string measures(const QRect& r) {
    return std::to_string(r.left()) + ", " + std::to_string(r.top()) + "; " + std::to_string(r.width()) +
           " x " + std::to_string(r.height());
}

// openbox lays its bar out as the window's icon, the title and three buttons, with padding around each,
// and writes a title "..." unless the frame is about six bar heights wider than the title in the bar's
// face (openbox.xml: bold sans 8 pt).
bool roomForTitle(const Seen& seen) {
    QFont face("sans");
    face.setPointSize(8);
    face.setBold(true);
    return seen.outerSize.width() >=
           QFontMetrics(face).horizontalAdvance(QString::fromStdString(seen.title)) + 6 * seen.titleBarHeight;
}

class UnderAWindowManager : public DesktopTest {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X screen with a window manager";
        DesktopTest::SetUp();
    }

    // A message box as the program shows one, answered once seen.
    Seen messageBox(const std::string& text, forms::Buttons buttons, const std::string& title) {
        Seen seen;
        onNextDialog<QMessageBox>([&](QMessageBox& box) {
            seen = see(box);
            box.done(QMessageBox::Cancel);
        });
        forms().msgBox(text, buttons, title);
        return seen;
    }

    // The input box that asks how many referee reports to print, as the program asks it; its "3" taken.
    Seen reportCountBox() {
        Seen seen;
        onNextDialog<QInputDialog>([&](QInputDialog& box) {
            seen = see(box);
            box.accept();
        });
        app::askReportCount(program->context());
        settle();
        return seen;
    }

    // The frame's title on the X screen, which must be the one the frame window holds.
    std::string frameTitle() {
        settle(50);
        QMainWindow& frame = *frontEnd->frameWindow();
        const std::string shown = see(frame).title;
        EXPECT_EQ(shown, frame.windowTitle().toStdString())
            << "wanted " << frontEnd->frameTitle().toStdString();
        return shown;
    }
};

TEST_F(UnderAWindowManager, TitlesReadExactlyAsTheWindowsGiveThem) {
    EXPECT_EQ(frameTitle(), "Korvel - [INFORMATION]");
    struct Case {
        std::string text;
        forms::Buttons buttons;
        std::string title, shown;
    };
    const Case cases[] = {
        {"You haven't saved the tournament. Are you sure you want to exit?", forms::Buttons::YesNo,
         "Exit confirmation", "Exit confirmation"},
        {"Controlled. OK.", forms::Buttons::OK, "ATTENTION", "ATTENTION"},
        {"The program could not complete the last action.", forms::Buttons::OK, "", "Korvel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageBox(c.text, c.buttons, c.title).title, c.shown) << c.text;
    EXPECT_EQ(reportCountBox().title, "Print reports");
}

TEST_F(UnderAWindowManager, TheFrameNamesTheMaximisedChildItShowsAfterEveryClose) {
    frontEnd->run([&] { frontEnd->gestures().chooseMenu("mnucoord"); });
    EXPECT_EQ(frameTitle(), "Korvel - [General data Open Tournament]");
    frontEnd->run([&] { frontEnd->gestures().click(form("frmGen").control("Command7")); });
    ASSERT_EQ(forms().activeChild()->name(), "frmINF");
    EXPECT_EQ(frameTitle(), "Korvel - [INFORMATION]");
    frontEnd->run([&] { frontEnd->gestures().chooseMenu("mnuveteran"); });
    EXPECT_EQ(frameTitle(), "Korvel - [General data Veteran Tournament]");
    onNextDialog<QMessageBox>([](QMessageBox& box) {
        framed(box);
        box.button(QMessageBox::Yes)->click();
    });
    frontEnd->actionOf("mnuchiudi")->trigger();
    ASSERT_EQ(forms().activeChild()->name(), "frmINF");
    EXPECT_EQ(frameTitle(), "Korvel - [INFORMATION]");
}

TEST_F(UnderAWindowManager, AMessageBoxIsWideEnoughForItsTitleBarToShowTheTitleWhole) {
    const std::pair<std::string, std::string> boxes[] = {
        {"I draw lots again.", "ATTENTION"},
        {"Controlled. OK.", "ATTENTION"},
        {"Not saved.", "Exit confirmation"},
        {"OK", ""},
    };
    for (const auto& [text, title] : boxes) {
        const Seen seen = messageBox(text, forms::Buttons::OK, title);
        EXPECT_TRUE(roomForTitle(seen))
            << text << ": " << seen.outerSize.width() << " px for \"" << seen.title << "\"";
    }
    const Seen input = reportCountBox();
    EXPECT_TRUE(roomForTitle(input)) << input.outerSize.width() << " px for \"" << input.title << "\"";
}

TEST_F(UnderAWindowManager, AnInputBoxsOuterCornerStandsAt2000TwipsFromTheScreensCorner) {
    const Seen seen = reportCountBox();
    EXPECT_GT(seen.titleBarHeight, 0);
    EXPECT_EQ(seen.corner.x(), toPixels(app::kInputBoxPlace.left));
    EXPECT_EQ(seen.corner.y(), toPixels(app::kInputBoxPlace.top));
}

// The windows of their own (the "Information" window of the "?" menu and the maker's) stand at their place
// from the screen's corner, not the frame's, and at their size, both measured outside their title bar and
// border.
TEST_F(UnderAWindowManager, AWindowOfItsOwnStandsAtItsPlaceAndSizeOutsideItsFrame) {
    for (const auto& [entry, name] :
         {std::pair{"mnuinfo", "frmpcc"}, std::pair{"mnupelmora", "frmPelmora"}}) {
        frontEnd->actionOf(entry)->trigger();
        QWidget* window = frontEnd->windowOf(name);
        ASSERT_NE(window, nullptr) << name;
        const Seen seen = see(*window);
        EXPECT_GT(seen.titleBarHeight, 0) << name;
        EXPECT_EQ(measures(QRect(seen.corner, seen.outerSize)), measures(toPixels(form(name).rect())))
            << name;
        frontEnd->run([&] { forms().unload(name); });
        settle();
    }
}

} // namespace

} // namespace korvel::desktop::testing
