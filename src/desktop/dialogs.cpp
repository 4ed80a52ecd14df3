/*
 * Supplies the desktop message, input, file and beep services on Qt dialogs, and desktopServices
 * bundles them with a Qt printer, the system clock and a Mersenne random source. Every dialog is
 * parented by dialogParent, which prefers the active modal widget, then the active window, then a
 * visible main window. Texts pass between the layer's UTF-8 strings and QString through the
 * conversions, and each dialog blocks in exec until it is answered. The file dialog turns the
 * layer's filter string into Qt name filters and, on a save, adds the extension itself and then
 * asks about replacing the file that will actually be written.
 */
#include "desktop/dialogs.h"

#include "desktop/conversions.h"
#include "desktop/qt_printer.h"
#include "desktop/window_titles.h"
#include "files/file_kinds.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>

namespace korvel::desktop {

namespace {
// An empty title falls back to the program's display name, so no box opens untitled.
QString titleOr(const std::string& title) {
    return title.empty() ? QApplication::applicationDisplayName() : toQString(title);
}

// A question of Yes and No alone waits for one of them, as on a desktop: Qt would take Escape and the
// close box for No, which can annul a director's work.
class AnswerRequired : public QObject {
  protected:
    // The close box is refused by ignoring the Close event and swallowing it. A key press matching
    // Cancel (Escape) is consumed before the box sees it. Every other event passes through
    // untouched.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel);
    }
};

// Whether a save may write the file: it is new, or the director agrees to replace it. Qt's own question,
// asked about the file written rather than the name typed.
bool replaceAgreed(const QString& title, const QString& path) {
    const QFileInfo file(path);
    // A path with no file behind it needs no question.
    if (!file.exists()) return true;
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    // No is the default button, so pressing Enter on the question keeps the existing file.
    return QMessageBox::warning(dialogParent(), title, question.arg(file.fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
} // namespace

// The modal widget comes first so that a dialog opened from another dialog stacks over it. With no
// window of the program shown, nullptr leaves the dialog top-level.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

forms::Answer DesktopMessages::show(const forms::MessageRequest& request) {
    TitledMessageBox box(dialogParent());
    box.setWindowTitle(titleOr(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(request.text));
    using B = QMessageBox::StandardButton;
    switch (request.buttons) {
    case forms::Buttons::OK:
        box.setStandardButtons(B::Ok);
        break;
    case forms::Buttons::OKCancel:
        box.setStandardButtons(B::Ok | B::Cancel);
        break;
    case forms::Buttons::YesNo:
        box.setStandardButtons(B::Yes | B::No);
        break;
    case forms::Buttons::YesNoCancel:
        box.setStandardButtons(B::Yes | B::No | B::Cancel);
        break;
    }
    // The first button is the default: OK for the OK sets, Yes for both Yes sets.
    box.setDefaultButton(request.buttons == forms::Buttons::OK || request.buttons == forms::Buttons::OKCancel
                             ? B::Ok
                             : B::Yes);
    AnswerRequired answerRequired;
    // Only YesNo gets the filter, so YesNoCancel keeps Escape as Cancel. The filter lives on the
    // stack in the same scope as the box, so it outlives exec.
    if (request.buttons == forms::Buttons::YesNo) box.installEventFilter(&answerRequired);
    box.exec();
    // A box closed by Escape or the close box has no clicked button, which maps to NoButton and
    // lands in the default case; a clicked Cancel lands there as well.
    switch (box.standardButton(box.clickedButton())) {
    case B::Ok:
        return forms::Answer::OK;
    case B::Yes:
        return forms::Answer::Yes;
    case B::No:
        return forms::Answer::No;
    default:
        // Closed without a button: the answer that changes nothing.
        if (request.buttons == forms::Buttons::OK) return forms::Answer::OK;
        return request.buttons == forms::Buttons::YesNo ? forms::Answer::No : forms::Answer::Cancel;
    }
}

std::optional<std::string> DesktopInput::ask(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText,
                                             std::optional<forms::ScreenPlace> place) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(titleOr(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(toQString(prompt));
    dialog.setTextValue(toQString(defaultText));
    // The dialog is kept at least as wide as titleBarWidth gives for its title.
    dialog.setMinimumWidth(titleBarWidth(dialog.windowTitle(), dialog));
    // The place is in twips, measured from screenCorner of the parent window's screen and
    // converted to pixels before placing the outer corner.
    if (place)
        placeOuterCorner(dialog,
                         screenCorner(dialogParent()) + QPoint(toPixels(place->left), toPixels(place->top)));
    // Only a cancel gives nullopt. An accepted empty field returns an empty string.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return toStdString(dialog.textValue());
}

// For example, description "List" with patterns "*.a;*.b" becomes "List (*.a *.b)", while "Desc
// (*.tre)" with "*.tre" is kept as it stands.
QStringList nameFilters(const std::string& filter) {
    QStringList out;
    for (const forms::FilterEntry& entry : forms::filterEntries(filter)) {
        const QString description = toQString(entry.description).trimmed();
        QString patterns = toQString(entry.patterns).trimmed();
        patterns.replace(';', ' ');
        // Qt reads the patterns from the parentheses ending the description.
        if (description.endsWith("(" + patterns + ")"))
            out << description;
        else
            out << description + " (" + patterns + ")";
    }
    return out;
}

std::optional<forms::FileDialogResult> DesktopFileDialog::ask(const forms::FileDialogRequest& request) {
    QFileDialog dialog(dialogParent(), toQString(request.title));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A save asks about replacing the file it writes, which may carry an extension the typed name lacks.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1 and is clamped into range. With 3 filters, index 0 selects the
        // first and index 5 selects filters[2].
        const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!request.initialDir.empty()) dialog.setDirectory(toQString(request.initialDir));
    if (!request.fileName.empty()) dialog.selectFile(toQString(request.fileName));
    // The loop re-runs the same dialog object whenever a replace is declined.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        std::string path = toStdString(QDir::toNativeSeparators(dialog.selectedFiles().first()));
        // A typed name that names no existing file ends the dialog as if it had been cancelled.
        if (request.fileMustExist && !QFileInfo::exists(toQString(path))) return std::nullopt;
        if (request.save) {
            // indexOf counts from 0 and gives -1 when the filter is not found; adding 1 turns it
            // into the 1-based entry, or 0 when none matches.
            const int entry = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
            path = files::withExtension(path, forms::savedExtension(request, entry));
            // Declined, the dialog comes back as it was left.
            if (request.overwritePrompt && !replaceAgreed(dialog.windowTitle(), toQString(path))) continue;
        }
        // The result carries the full path, with native separators and the final extension,
        // together with its bare file name.
        return forms::FileDialogResult{path, toStdString(QFileInfo(toQString(path)).fileName())};
    }
}

void DesktopBeeper::beep() {
    QApplication::beep();
}

// Each service is newly made. The printer's report shows its text in an OK box titled Print.
forms::Services desktopServices() {
    forms::Services s;
    s.messages = std::make_unique<DesktopMessages>();
    s.input = std::make_unique<DesktopInput>();
    s.files = std::make_unique<DesktopFileDialog>();
    auto printer = std::make_unique<QtPrinter>();
    printer->report = [](const std::string& text) {
        DesktopMessages().show(forms::MessageRequest{text, "Print", forms::Buttons::OK});
    };
    s.printer = std::move(printer);
    s.clock = std::make_unique<forms::SystemClock>();
    s.random = std::make_unique<forms::MersenneRandom>();
    s.beeper = std::make_unique<DesktopBeeper>();
    return s;
}

} // namespace korvel::desktop
