// The first keys a director presses: in a window that has just opened or come back to the front, and in
// a message box. Every key goes to the widget that has the screen's focus, as the director's keys do.
#include "desktop_fixture.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace korvel::desktop::testing {

namespace {

void press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

void type(const QString& keys) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, keys);
}

TEST_F(DesktopTest, TheInformationWindowsAnswerEnterAndEscapeAtOnce) {
    struct Case {
        const char* entry;
        const char* window;
        Qt::Key key;
    };
    for (const Case c : {Case{"mnuinfo", "frmpcc", Qt::Key_Return}, Case{"mnuinfo", "frmpcc", Qt::Key_Escape},
                         Case{"mnupelmora", "frmPelmora", Qt::Key_Return},
                         Case{"mnupelmora", "frmPelmora", Qt::Key_Escape}}) {
        SCOPED_TRACE(std::string(c.window) + (c.key == Qt::Key_Escape ? " Escape" : " Enter"));
        frontEnd->actionOf(c.entry)->trigger();
        settle();
        QWidget* window = frontEnd->windowOf(c.window);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        press(c.key);
        settle();
        EXPECT_FALSE(forms().isLoaded(c.window));
    }
}

TEST_F(DesktopTest, AGeneralDataWindowTakesANameTypedAsSoonAsItOpens) {
    for (const auto& [entry, window] :
         {std::pair{"mnucoord", "frmGen"}, std::pair{"mnuveteran", "frmGenVE"}}) {
        frontEnd->actionOf(entry)->trigger();
        settle();
        ASSERT_TRUE(forms().isShown(window));
        type("Rossi Mario");
        EXPECT_EQ(form(window).textBox("txtnome").text(), "Rossi Mario") << window;
        EXPECT_EQ(widgetAs<QLineEdit>(window, "txtnome")->text(), "Rossi Mario") << window;
    }
}

TEST_F(DesktopTest, AWindowBroughtBackToTheFrontKeepsItsFocusedControl) {
    frontEnd->actionOf("mnucoord")->trigger();
    settle();
    QWidget* rank = widget("frmGen", "txtrank");
    QTest::mouseClick(rank, Qt::LeftButton);
    frontEnd->actionOf("mnuveteran")->trigger();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), widget("frmGenVE", "txtnome"));
    frontEnd->actionOf("mnu1")->trigger();
    settle();
    EXPECT_EQ(frontEnd->mdiArea()->activeSubWindow(), frontEnd->windowOf("frmGen"));
    EXPECT_EQ(QApplication::focusWidget(), rank);
    type("7");
    EXPECT_EQ(form("frmGen").textBox("txtrank").text(), "7");
    EXPECT_EQ(form("frmGen").focused(), &form("frmGen").textBox("txtrank"));
}

// Escape answers the box's Cancel, or the OK of a box that has only OK; a question of Yes and No alone
// waits for one of them, neither Escape nor its close box answering it.
TEST_F(DesktopTest, EscapeNeverAnswersAQuestionOfYesAndNo) {
    using B = QMessageBox::StandardButton;
    struct Case {
        forms::Buttons buttons;
        bool escapeCloses;
        forms::Answer answer;
    };
    const Case cases[] = {
        {forms::Buttons::YesNo, false, forms::Answer::Yes},
        {forms::Buttons::YesNoCancel, true, forms::Answer::Cancel},
        {forms::Buttons::OKCancel, true, forms::Answer::Cancel},
        {forms::Buttons::OK, true, forms::Answer::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        bool openAfterEscape = false, openAfterClose = false;
        onNextDialog<QMessageBox>([&](QMessageBox& box) {
            ASSERT_TRUE(QTest::qWaitFor([&box] { return box.isAncestorOf(QApplication::focusWidget()); }));
            press(Qt::Key_Escape);
            openAfterEscape = box.isVisible();
            if (!openAfterEscape) return;
            box.close();
            openAfterClose = box.isVisible();
            QTest::mouseClick(box.button(B::Yes), Qt::LeftButton);
        });
        const forms::Answer answer =
            forms().messages().show({"Confirm new matches list?", "Confirm", c.buttons});
        EXPECT_EQ(openAfterEscape, !c.escapeCloses);
        EXPECT_EQ(openAfterClose, !c.escapeCloses);
        EXPECT_EQ(answer, c.answer);
    }
}

} // namespace

} // namespace korvel::desktop::testing
