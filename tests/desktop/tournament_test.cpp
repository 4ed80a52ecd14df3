// A small Open tournament played on screen as a director plays it: the menu bar, the entry boxes, the
// buttons, the group pages and the final-stage page, with real key presses and mouse clicks only.
#include "desktop_fixture.h"
#include "text_fit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace korvel::desktop::testing {

namespace {

class TournamentOnScreen : public DesktopTest {
  protected:
    // Opens a menu of the menu bar with the mouse and clicks one of its entries.
    void clickMenu(const QString& title, const QString& entry) {
        QMenuBar* bar = frontEnd->frameWindow()->menuBar();
        QAction* top = nullptr;
        for (QAction* a : bar->actions())
            if (a->text() == title) top = a;
        ASSERT_NE(top, nullptr) << title.toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* menu = top->menu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) << title.toStdString();
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == entry) item = a;
        ASSERT_NE(item, nullptr) << entry.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        settle();
    }

    void click(const std::string& formName, const std::string& control, int index = -1) {
        QWidget* w = widget(formName, control, index);
        ASSERT_NE(w, nullptr) << formName << "." << control;
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << formName << "." << control;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        settle();
    }

    // A click into the box, then the keys.
    void typeInto(const std::string& formName, const std::string& control, const QString& keys,
                  int index = -1) {
        click(formName, control, index);
        QWidget* w = QApplication::focusWidget();
        ASSERT_EQ(w, widget(formName, control, index)) << formName << "." << control;
        QTest::keyClicks(w, keys);
    }

    void pressEnter() {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }

    QString shown(const std::string& formName, const std::string& control, int index = -1) {
        if (auto* label = widgetAs<QLabel>(formName, control, index)) return label->text();
        if (auto* edit = widgetAs<QLineEdit>(formName, control, index)) return edit->text();
        return {};
    }

    // Every window on screen shows its texts whole at every step.
    void expectTextsWhole() {
        for (const auto& name : forms().registeredNames())
            if (forms::Form* f = forms().find(name))
                for (const auto& misfit : textMisfits(*frontEnd, *f))
                    ADD_FAILURE() << misfit;
    }

    // The three matches of the shown group: side 1 wins each, 2 to 0, typed from the keyboard with
    // Enter moving between the boxes.
    void playShownGroup() {
        for (int m = 1; m <= 3; ++m) {
            typeInto("frmGironida3", "txtr" + std::to_string(m) + "1", "2");
            typeInto("frmGironida3", "txtr" + std::to_string(m) + "2", "0");
        }
    }
};

TEST_F(TournamentOnScreen, ASmallOpenTournamentIsPlayedThroughTheWindowsToItsFinal) {
    clickMenu("Tournament", "Tournament individual Open");
    ASSERT_TRUE(forms().isShown("frmGen"));

    // Six competitors, each typed into the entry boxes and saved from the keyboard.
    const QStringList names = {"Rossi Mario", "Bianchi Luca", "Verdi Paolo",
                               "Neri Anna",   "Russo Elena",  "Gallo Piero"};
    for (int i = 0; i < names.size(); ++i) {
        typeInto("frmGen", "txtnome", names[i]);
        pressEnter();
        EXPECT_EQ(QApplication::focusWidget(), widget("frmGen", "txtsquadra"));
        QTest::keyClicks(QApplication::focusWidget(), i % 2 ? "Torino" : "Milano");
        pressEnter();
        QTest::keyClicks(QApplication::focusWidget(), QString::number(i + 1));
        pressEnter();
        EXPECT_EQ(QApplication::focusWidget(), widget("frmGen", "Command2"));
        pressEnter();
    }
    EXPECT_EQ(shown("frmGen", "etcnumero"), "6");
    EXPECT_EQ(form("frmGen").listBox("lstElenco").count(), 6);
    expectTextsWhole();

    // Groups of 3 without the FISTF guidelines, created automatically.
    click("frmGen", "Check1");
    EXPECT_FALSE(widgetAs<QCheckBox>("frmGen", "Check1")->isChecked());
    click("frmGen", "Command3");
    ASSERT_TRUE(forms().isShown("frmGironida3"));
    EXPECT_EQ(frontEnd->mdiArea()->activeSubWindow(), frontEnd->windowOf("frmGironida3"));
    EXPECT_EQ(shown("frmGironida3", "etcnumgir"), "2");

    // Both groups played; the standings follow each score.
    playShownGroup();
    const QString firstOfGroup1 = shown("frmGironida3", "etcclass1");
    EXPECT_EQ(firstOfGroup1, shown("frmGironida3", "etc1"));
    expectTextsWhole();
    click("frmGironida3", "Command1");
    playShownGroup();
    const QString firstOfGroup2 = shown("frmGironida3", "etcclass1");
    EXPECT_NE(firstOfGroup1, firstOfGroup2);
    expectTextsWhole();

    // Four finalists: the semifinals paired by the automatic calculation, then the final.
    click("frmGironida3", "Command3");
    ASSERT_TRUE(forms().isShown("frmOttavi"));
    EXPECT_EQ(frontEnd->mdiArea()->activeSubWindow(), frontEnd->windowOf("frmOttavi"));
    click("frmOttavi", "Command3");
    const QString semi1 = shown("frmOttavi", "etcg1", 12), semi2 = shown("frmOttavi", "etcg1", 13);
    ASSERT_FALSE(semi1.isEmpty());
    ASSERT_FALSE(semi2.isEmpty());
    typeInto("frmOttavi", "txtr1", "3", 12);
    pressEnter();
    QTest::keyClicks(QApplication::focusWidget(), "1");
    typeInto("frmOttavi", "txtr1", "2", 13);
    typeInto("frmOttavi", "txtr2", "0", 13);
    EXPECT_EQ(shown("frmOttavi", "etcg1", 14), semi1);
    EXPECT_EQ(shown("frmOttavi", "etcg2", 14), semi2);
    typeInto("frmOttavi", "txtr1", "1", 14);
    typeInto("frmOttavi", "txtr2", "4", 14);
    expectTextsWhole();

    QDir().mkpath(KORVEL_ARTEFACT_DIR);
    frontEnd->frameWindow()->grab().save(KORVEL_ARTEFACT_DIR "/tournament_final_stage.png");

    const auto& final = program->state().open.finalMatch;
    EXPECT_EQ(final.side1Name.text(), semi1.toStdString());
    EXPECT_EQ(final.side2Name.text(), semi2.toStdString());
    EXPECT_EQ(final.side1Score.text(), "1");
    EXPECT_EQ(final.side2Score.text(), "4");

    // File Print from the menu: the whole tournament in one job, into a PDF.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("tournament.pdf");
    printer->setPdfFile(pdf.toStdString());
    clickMenu("&File", "Print");
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count('\f'), 3) << "the list, the two group cards, the final stage";
    const QStringList pages = text.split('\f');
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("LIST OF COMPETITORS TO THE TOURNAMENT ARRANGED FOR RANKING"))
        << text.toStdString();
    EXPECT_TRUE(pages[0].contains("Gallo Piero")) << text.toStdString();
    EXPECT_TRUE(pages[0].contains("Torino")) << text.toStdString();
    EXPECT_TRUE(pages[1].contains("GROUP N.")) << text.toStdString();
    EXPECT_TRUE(pages[1].contains("Final standings")) << text.toStdString();
    EXPECT_TRUE(pages[1].contains(firstOfGroup2)) << text.toStdString();
    EXPECT_TRUE(pages[2].contains("SEMIFINALS")) << text.toStdString();
    EXPECT_TRUE(pages[2].contains("FINAL")) << text.toStdString();
    EXPECT_TRUE(QString(pages[2]).remove(QChar(0x20)).contains("1-4")) << text.toStdString();
}

} // namespace

} // namespace korvel::desktop::testing
