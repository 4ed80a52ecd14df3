/*
 * Fixture code for the desktop tests: a child form with sample controls that log what happens to
 * them, and a test base that starts the whole program with the desktop services. SetUp replaces
 * the printer with a QtPrinter and keeps a raw pointer to it, builds the app, registers frmProva,
 * then starts the program through the front end and waits until the frame window is active.
 * TearDown turns each error the front end collected into a test failure, destroys the front end
 * before the program, and drains the deferred deletes. The helpers find widgets by form and
 * control name, show the test form, read a PDF's text through pdftotext, and answer the next
 * message box.
 */
#include "desktop_fixture.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QProcess>

namespace korvel::desktop::testing {

using namespace korvel::forms;

ProvaWindow::ProvaWindow(Application& app, std::vector<std::string>& log)
    : Form(app, "frmProva", FormRole::Child), log_(log) {
    setCaption("Prova");
    setBackColor(0x00E0E0E0);
    controlBox = true;
    for (int i = 1; i <= 2; ++i) {
        auto& box = add<TextBox>("txtr1" + std::to_string(i));
        // The two boxes are 600 wide and 720 apart: txtr11 at x 240, txtr12 at x 960.
        box.move(240 + (i - 1) * 720, 240, 600, 285);
        box.setMaxLength(2);
        box.setTabIndex(i);
        // Any key other than a digit or Backspace has its code set to 0, the same way onKeyDown
        // sets Enter to 0 after handling it.
        box.onKeyPress = [](int& k) {
            if (!(k >= '0' && k <= '9') && k != keys::Backspace) k = 0;
        };
        // These handlers capture the control by reference, so they rely on it keeping its address
        // for as long as the form lives.
        box.onChange = [this, &box] {
            ++changes;
            log_.push_back(box.name() + ".Change " + box.text());
        };
        box.onGotFocus = [&box] { box.selectAll(); };
        // Enter moves the focus to the other box, from txtr11 to txtr12 and from txtr12 back to
        // txtr11.
        box.onKeyDown = [this, i](int& code, int) {
            if (code != keys::Enter) return;
            setFocus(textBox(i == 1 ? "txtr12" : "txtr11"));
            code = 0;
        };
    }
    for (int s = 1; s <= 2; ++s) {
        auto& square = add<Label>("etc" + std::to_string(s));
        square.move(240, 960 + (s - 1) * 360, 2895, 255);
        square.setBorderStyle(1);
        square.setBackColor(colors::Yellow);
        square.setDraggable(true);
        square.setCaption(s == 1 ? "Rossi" : "Bianchi");
        // Dropping one square on the other swaps their captions; the source is cast to Label, so
        // only drops from these labels are expected.
        square.onDragDrop = [this, &square](Control& source) {
            log_.push_back("DragDrop " + source.name() + " on " + square.name());
            auto& from = static_cast<Label&>(source);
            const std::string mine = square.caption();
            square.setCaption(from.caption());
            from.setCaption(mine);
        };
    }
    auto& ask = add<CommandButton>("Command1");
    ask.move(240, 1800, 1800, 375);
    ask.setCaption("Ask");
    ask.onClick = [this] {
        // The answer is shown in etcAnswer, so a test can read back which button was clicked.
        const Answer a = this->app().msgBox("Delete the result?", Buttons::YesNo, "Confirm of cancellation");
        label("etcAnswer").setCaption(a == Answer::Yes ? "Yes" : "No");
    };
    auto& answer = add<Label>("etcAnswer");
    answer.move(2280, 1800, 1200, 375);

    auto& list = add<ListBox>("lstElenco");
    list.move(4320, 240, 2400, 1200);
    for (const char* name : {"Bianchi", "Rossi", "Verdi"})
        list.addItem(name);
    // Entries look like "lstElenco.Click Rossi", with the item shown at the moment of the event.
    list.onClick = [this, &list] { log_.push_back("lstElenco.Click " + list.displayText()); };
    list.onDblClick = [this, &list] { log_.push_back("lstElenco.DblClick " + list.displayText()); };

    auto& combo = add<ComboBox>("cmbarbitro");
    combo.move(4320, 1680, 2400, 315);
    combo.setStyle(ComboBox::Style::DropDownList);
    for (const char* name : {"Neri", "Gialli"})
        combo.addItem(name);
    combo.onClick = [this, &combo] { log_.push_back("cmbarbitro.Click " + combo.text()); };

    auto& check = add<CheckBox>("Check1");
    check.move(4320, 2160, 2400, 255);
    check.setCaption("Maximum 5 goals");
    check.onClick = [this, &check] { log_.push_back("Check1.Click " + std::to_string(check.value())); };
}

void DesktopTest::SetUp() {
    forms::Services services = desktopServices();
    auto pdf = std::make_unique<QtPrinter>();
    // The raw pointer is taken before ownership moves into the services, so tests can still reach
    // the printer.
    printer = pdf.get();
    services.printer = std::move(pdf);
    program = std::make_unique<app::KorvelApp>(std::move(services));
    // Registered before the front end is made and the program started, so frmProva can be
    // activated like any form of the program.
    program->forms().registerForm("frmProva",
                                  [this](Application& a) { return std::make_unique<ProvaWindow>(a, log); });
    frontEnd = std::make_unique<FrontEnd>(program->forms());
    frontEnd->showErrors = false;
    frontEnd->onQuit = [this] { log.push_back("Quit"); };
    frontEnd->run([this] { program->start(); });
    ASSERT_NE(frontEnd->frameWindow(), nullptr);
    frontEnd->frameWindow()->activateWindow();
    // Waits until the frame really is the active window, so focus and keyboard events behave as
    // they do on a desktop.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frontEnd->frameWindow()));
}

void DesktopTest::TearDown() {
    if (frontEnd) {
        // Errors that showErrors kept off the screen become test failures here.
        for (const auto& e : frontEnd->errors())
            ADD_FAILURE() << "reported on screen: " << e;
    }
    // The front end was built over program->forms(), so it is destroyed first.
    frontEnd.reset();
    program.reset();
    settle();
}

QWidget* DesktopTest::widget(const std::string& formName, const std::string& control, int index) {
    Form* f = forms().find(formName);
    // Null when either the form or the control is not found; the index defaults to -1.
    Control* c = f ? f->find(control, index) : nullptr;
    return c ? frontEnd->widgetOf(*c) : nullptr;
}

ProvaWindow& DesktopTest::showProva() {
    // The form is opened through the front end's gestures, then settle lets its queued events run
    // before it is returned.
    frontEnd->run([this] { frontEnd->gestures().activate("frmProva"); });
    settle();
    return forms().formAs<ProvaWindow>("frmProva");
}

QString pdfText(const QString& file, const QStringList& extra) {
    QProcess p;
    // The "-" argument sends the text to standard output, and the extra arguments (such as -bbox)
    // come before the file; after 30 seconds whatever has been read so far is returned.
    p.start(KORVEL_PDFTOTEXT, extra + QStringList{file, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void DesktopTest::settle(int ms) {
    // Deferred deletes are sent both before and after the wait, so objects deleted by events
    // during the wait are gone as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::shared_ptr<DesktopTest::SeenBox> DesktopTest::answerNextBox(QMessageBox::StandardButton button) {
    // Shared because the handler runs later, from the timer, after this function has returned.
    auto seen = std::make_shared<SeenBox>();
    onNextDialog<QMessageBox>([seen, button](QMessageBox& box) {
        seen->title = box.windowTitle().toStdString();
        seen->text = box.text().toStdString();
        // The button flags are kept as a plain int.
        seen->buttons = static_cast<int>(box.standardButtons());
        seen->seen = true;
        QTest::mouseClick(box.button(button), Qt::LeftButton);
    });
    return seen;
}

} // namespace korvel::desktop::testing
