#include "desktop/window_titles.h"

#include "desktop/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace korvel::desktop {

void nameProgram() {
    QCoreApplication::setApplicationName("Korvel");
    // An icon needs the screen's application object; the command line is read without one.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setWindowIcon(QIcon(programIcon(64)));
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

int titleBarWidth(const QString& title, const QWidget& window) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The bar's height: the font's with some room, the style's, and that of the frame the window manager
    // gave the window the box opens over.
    int bar = std::max(metrics.height() * 4 / 3,
                       window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    const QWidget* over = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (over && over->windowHandle()) bar = std::max(bar, over->windowHandle()->frameMargins().top());
    // Beside the label: the icon and three buttons, each about a bar's height across, with the padding
    // between them and at the label's ends, about two bars more.
    return metrics.horizontalAdvance(title) + 6 * bar;
}

namespace {

// The inner size that gives the window the outer size in that frame.
void sizeWithin(QWidget& window, const QSize& outer, const QMargins& frame) {
    const QSize inner = outer.shrunkBy(frame);
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(inner);
    else
        window.resize(inner);
}

// Puts the window's frame at its place and size once the window manager has framed it, if the frame it
// was placed for differs; once.
class FramePlacement : public QObject {
  public:
    FramePlacement(QWidget& widget, QWindow& window, const QPoint& corner, std::optional<QSize> size)
        : QObject(&window), widget_(&widget), corner_(corner), size_(size) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || event->type() != QEvent::Expose || window->frameMargins().isNull()) return false;
        window->removeEventFilter(this);
        if (size_ && widget_ && window->frameGeometry().size() != *size_)
            sizeWithin(*widget_, *size_, window->frameMargins());
        if (window->framePosition() != corner_) window->setFramePosition(corner_);
        deleteLater();
        return false;
    }

  private:
    QPointer<QWidget> widget_;
    QPoint corner_;
    std::optional<QSize> size_;
};

} // namespace

QPoint screenCorner(const QWidget* over) {
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint();
}

void placeOuterCorner(QWidget& window, const QPoint& corner, std::optional<QSize> outerSize) {
    // A window not yet created is placed by its outer corner where the platform knows its frame then.
    window.move(corner);
    window.winId();
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    // A window manager frames the window only as it shows, and Qt places the inner area at the point
    // meanwhile: it is placed for the frame of the window it opens over, and put right once framed.
    QMargins frame = handle->frameMargins();
    if (frame.isNull()) {
        const QWidget* over = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        frame = over && over->windowHandle() ? over->windowHandle()->frameMargins() : QMargins();
        window.move(corner + QPoint(frame.left(), frame.top()));
    }
    if (outerSize) sizeWithin(window, *outerSize, frame);
    new FramePlacement(window, *handle, corner, outerSize);
}

void TitledMessageBox::showEvent(QShowEvent* event) {
    // Qt sizes the box to its layout as it shows: an empty row as wide as the title bar needs widens it.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid && !widened_) {
        widened_ = true;
        const QMargins margins = grid->contentsMargins();
        const int room = titleBarWidth(windowTitle(), *this) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(std::max(room, 0), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, std::max(grid->columnCount(), 1));
    }
    QMessageBox::showEvent(event);
}

} // namespace korvel::desktop
