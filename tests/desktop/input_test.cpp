#include "desktop/conversions.h"
#include "desktop_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace korvel::desktop::testing {

namespace {
bool logged(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}
} // namespace

TEST_F(DesktopTest, RealKeysGoThroughTheKeyFilterTheLengthLimitAndTheChangeRule) {
    ProvaWindow& prova = showProva();
    auto* first = widgetAs<QLineEdit>("frmProva", "txtr11");
    auto* second = widgetAs<QLineEdit>("frmProva", "txtr12");
    ASSERT_TRUE(first && second);

    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(prova.focused(), &prova.control("txtr11"));
    EXPECT_TRUE(first->hasFocus());
    // Letters are refused by the filter, the third digit by the limit of 2.
    QTest::keyClicks(first, "1a2b3");
    EXPECT_EQ(prova.textBox("txtr11").text(), "12");
    EXPECT_EQ(first->text(), "12");
    EXPECT_EQ(prova.changes, 2);
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "1");
    EXPECT_EQ(prova.changes, 3);

    // Enter moves the focus (the window's KeyDown handler) and the screen follows; the new box selects
    // its text, so typing replaces it.
    frontEnd->run([&] { prova.textBox("txtr12").setText("77"); });
    EXPECT_EQ(second->text(), "77");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(prova.focused(), &prova.control("txtr12"));
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), "77");
    QTest::keyClicks(second, "5");
    EXPECT_EQ(prova.textBox("txtr12").text(), "5");
    EXPECT_EQ(second->text(), "5");

    // Shift+Tab goes back through the layer's tab order.
    QTest::keyClick(second, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(prova.focused(), &prova.control("txtr11"));
    EXPECT_TRUE(first->hasFocus());
    // Pasting is typing too: the filter keeps the digits only.
    const int before = prova.changes;
    frontEnd->run([&] { prova.textBox("txtr11").setSelection(0, 1); });
    QApplication::clipboard()->setText("x9y");
    QTest::keySequence(first, QKeySequence::Paste);
    EXPECT_EQ(prova.textBox("txtr11").text(), "9");
    EXPECT_EQ(prova.changes, before + 1);
}

TEST_F(DesktopTest, ALabelDraggedOntoAnotherDropsThroughTheLayer) {
    ProvaWindow& prova = showProva();
    QWidget* from = widget("frmProva", "etc1");
    QWidget* onto = widget("frmProva", "etc2");
    ASSERT_TRUE(from && onto);

    // Pressing a square and moving the pointer drags it; the release over another control drops it there.
    // While the button is down the pressed widget gets the pointer's events, as the window system does.
    auto dragTo = [&](QWidget* target, QPoint point) {
        const QPoint over = from->mapFromGlobal(target->mapToGlobal(point));
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
        QTest::mouseMove(from, QPoint(40, 8));
        QTest::mouseMove(from, over);
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, over);
    };
    dragTo(onto, QPoint(30, 6));
    EXPECT_TRUE(logged(log, "DragDrop etc1 on etc2"));
    EXPECT_EQ(prova.label("etc1").caption(), "Bianchi");
    EXPECT_EQ(prova.label("etc2").caption(), "Rossi");
    EXPECT_EQ(static_cast<QLabel*>(onto)->text(), "Rossi");

    // Released over the window's background: the drag ends without a drop.
    dragTo(widget("frmProva", "etcAnswer")->parentWidget(), QPoint(700, 400));
    EXPECT_TRUE(logged(log, "DragCancel etc1"));
    EXPECT_EQ(prova.label("etc1").caption(), "Bianchi");
}

TEST_F(DesktopTest, ListComboAndCheckBoxPicksAreClicksOfTheLayer) {
    ProvaWindow& prova = showProva();
    auto* list = widgetAs<QListWidget>("frmProva", "lstElenco");
    ASSERT_NE(list, nullptr);
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_EQ(prova.listBox("lstElenco").listIndex(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_TRUE(logged(log, "lstElenco.Click Rossi"));
    EXPECT_TRUE(logged(log, "lstElenco.DblClick Rossi"));
    // Code selecting an item shows at once.
    frontEnd->run([&] { prova.listBox("lstElenco").setListIndex(2); });
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(prova.listBox("lstElenco").listIndex(), 1);
    // Items code adds and removes show at once, with the selection where the list has it.
    auto shown = [list] {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    };
    frontEnd->run([&] { prova.listBox("lstElenco").addItem("Azzurri", 0); });
    EXPECT_EQ(shown(), prova.listBox("lstElenco").texts());
    EXPECT_EQ(list->currentRow(), 2);
    frontEnd->run([&] { prova.listBox("lstElenco").removeItem(3); });
    EXPECT_EQ(shown(), prova.listBox("lstElenco").texts());
    frontEnd->run([&] { prova.listBox("lstElenco").clear(); });
    EXPECT_EQ(list->count(), 0);

    auto* combo = widgetAs<QComboBox>("frmProva", "cmbarbitro");
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    // Nothing is picked at first; the arrow key picks the first entry, then the second.
    EXPECT_EQ(combo->currentIndex(), -1);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_TRUE(logged(log, "cmbarbitro.Click Neri"));
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(prova.comboBox("cmbarbitro").text(), "Gialli");
    EXPECT_TRUE(logged(log, "cmbarbitro.Click Gialli"));
    EXPECT_EQ(combo->currentIndex(), 1);

    auto* check = widgetAs<QCheckBox>("frmProva", "Check1");
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(prova.checkBox("Check1").value(), 1);
    EXPECT_TRUE(check->isChecked());
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(prova.checkBox("Check1").value(), 0);
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(logged(log, "Check1.Click 0"));
}

TEST_F(DesktopTest, PointerOverAToolbarImageWritesTheHintAndTheTimerShowsTheTooltip) {
    QWidget* image = widget("frmMDI", "imgnuovo");
    ASSERT_NE(image, nullptr);
    auto hint = [this] { return form("frmMDI").label("etcStato").caption(); };
    // On a real display the pointer's move comes back through the window system, a moment later.
    QTest::mouseMove(image, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hint() == "New tournament"; }, 2000)) << hint();
    EXPECT_EQ(widgetAs<QLabel>("frmMDI", "etcStato")->text(), "New tournament");
    auto* tip = widgetAs<QLineEdit>("frmMDI", "txttooltip");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isVisible());
    // Timer1 ticks every 500 ms on the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 2000));
    EXPECT_EQ(tip->text(), "New");
    EXPECT_EQ(tip->geometry().topLeft(), toPixels(form("frmMDI").control("txttooltip").rect()).topLeft());

    // Pressing shows the pressed look; the background of the strip clears the hint and the tooltip.
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(form("frmMDI").control("imgnuovo").borderStyle(), 1);
    auto seen = answerNextBox(QMessageBox::Ok);
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(form("frmMDI").control("imgnuovo").borderStyle(), 0);
    // The click did what File New does.
    EXPECT_EQ(seen->text, "Before choosing the tournament.");
    QTest::mouseMove(widget("frmMDI", "Picture1"), QPoint(600, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hint().empty(); }, 2000)) << hint();
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(DesktopTest, ADisabledToolbarImageIsDeafToThePointer) {
    frontEnd->actionOf("mnucoord")->trigger();
    settle();
    ASSERT_TRUE(forms().isShown("frmGen"));
    QWidget* image = widget("frmMDI", "imgfsin");
    ASSERT_FALSE(image->isEnabled());
    auto hint = [this] { return form("frmMDI").label("etcStato").caption(); };
    auto* tip = widgetAs<QLineEdit>("frmMDI", "txttooltip");
    QTest::mouseMove(widget("frmMDI", "imgnuovo"), QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 2000));
    // The move over the disabled image falls to the strip beneath: no hint, and the tooltip goes.
    QTest::mouseMove(image, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hint().empty(); }, 2000)) << hint();
    EXPECT_FALSE(tip->isVisible());
    QTest::qWait(700);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(hint().empty()) << hint();
    // A press gives it no pressed look and opens nothing.
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(form("frmMDI").control("imgfsin").borderStyle(), 0);
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(forms().activeChild()->name(), "frmGen");
}

} // namespace korvel::desktop::testing
