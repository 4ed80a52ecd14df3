#pragma once

#include "app/top/korvel_app.h"
#include "desktop/control_view.h"
#include "desktop/dialogs.h"
#include "desktop/form_view.h"
#include "desktop/front_end.h"
#include "desktop/qt_printer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel::desktop::testing {

// Runs fn on the next modal dialog of type T that opens (given up after five seconds).
template <typename T> void onNextDialog(std::function<void(T&)> fn) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, ticks] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && ++*ticks < 500) return;
        timer->stop();
        timer->deleteLater();
        if (!dialog) return;
        fn(*dialog);
        // A dialog that refused to close would hold the test for ever: it is closed, and the test fails.
        QTimer::singleShot(3000, dialog, [dialog] {
            if (!dialog->isVisible()) return;
            ADD_FAILURE() << "the dialog stayed open";
            dialog->reject();
        });
    });
    timer->start(10);
}

// A child window made for these tests: score boxes with a key filter, draggable squares, a question, a
// list and a combo, each writing what happened into its own labels and a shared log.
class ProvaWindow : public forms::Form {
  public:
    ProvaWindow(forms::Application& app, std::vector<std::string>& log);
    void onDragCancel(forms::Control& source) override { log_.push_back("DragCancel " + source.name()); }
    int changes = 0;

  private:
    std::vector<std::string>& log_;
};

// pdftotext's page text of a PDF, and with -bbox the place of every word in points.
QString pdfText(const QString& file, const QStringList& extra = {});

// The real program with the desktop services on the offscreen screen, plus the test window.
class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    forms::Application& forms() { return program->forms(); }
    forms::Form& form(const std::string& name) { return forms().form(name); }
    QWidget* widget(const std::string& formName, const std::string& control, int index = -1);
    template <typename T>
    T* widgetAs(const std::string& formName, const std::string& control, int index = -1) {
        return qobject_cast<T*>(widget(formName, control, index));
    }
    // Shows the test window and makes the frame the active window, as on a desktop.
    ProvaWindow& showProva();
    // Lets queued events (deferred deletes, timers due) run.
    static void settle(int ms = 0);

    // The next message box that opens is answered with this button; its title and text are kept.
    struct SeenBox {
        std::string title, text;
        int buttons = 0;
        bool seen = false;
    };
    std::shared_ptr<SeenBox> answerNextBox(QMessageBox::StandardButton button);

    std::unique_ptr<app::KorvelApp> program;
    std::unique_ptr<FrontEnd> frontEnd;
    QtPrinter* printer = nullptr;
    std::vector<std::string> log;
};

} // namespace korvel::desktop::testing
