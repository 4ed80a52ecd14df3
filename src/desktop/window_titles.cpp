#include "desktop/window_titles.h"

#include "desktop/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

namespace korvel::desktop {

void nameProgram() {
    QApplication::setApplicationName("Korvel");
    QApplication::setWindowIcon(QIcon(programIcon(64)));
}

FrameTitle::FrameTitle(QWidget& frame, std::function<QString()> title)
    : QObject(&frame), frame_(frame), title_(std::move(title)) {
    frame_.installEventFilter(this);
}

void FrameTitle::update() {
    const QString wanted = title_();
    if (writing_ || frame_.windowTitle() == wanted) return;
    writing_ = true;
    frame_.setWindowTitle(wanted);
    writing_ = false;
}

bool FrameTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &frame_ && event->type() == QEvent::WindowTitleChange) update();
    return false;
}

} // namespace korvel::desktop
