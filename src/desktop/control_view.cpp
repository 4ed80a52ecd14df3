#include "desktop/control_view.h"

#include "desktop/conversions.h"
#include "desktop/front_end.h"
#include "desktop/input_views.h"
#include "desktop/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

namespace korvel::desktop {

namespace {
const char* const viewProperty = "korvelControlView";
}

using forms::Control;
using forms::ControlKind;

ControlView::ControlView(FrontEnd& frontEnd, Control& control, QWidget* widget)
    : frontEnd_(frontEnd), control_(&control), widget_(widget) {
    if (!widget) return;
    watch(widget);
    widget->setMouseTracking(true);
    widget->setProperty(viewProperty, QVariant::fromValue(static_cast<void*>(this)));
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    widget->setFocusPolicy(control.canFocus() ? Qt::StrongFocus : Qt::NoFocus);
    widget->setObjectName(QString::fromStdString(control.qualifiedName()));
}

ControlView::~ControlView() = default;

void ControlView::detach() {
    control_ = nullptr;
    // A drag of a control whose window went away ends here, without a drop.
    if (dragging_) {
        dragging_ = false;
        frontEnd_.endDrag(*this, QPoint());
    }
}

void ControlView::watch(QObject* o) {
    o->installEventFilter(this);
}

void ControlView::gesture(const std::function<void(Control&)>& g) {
    if (Control* c = control_) frontEnd_.run([&] { g(*c); });
}

void ControlView::sync() {
    if (!control_) return;
    if (!widget_) return syncKind();
    syncGeometry();
    widget_->setEnabled(control_->enabled());
    const QFont font = toQFont(control_->font());
    if (widget_->font() != font) widget_->setFont(font);
    syncKind();
    widget_->setVisible(control_->visible());
}

void ControlView::syncGeometry() {
    const QRect r = toPixels(control_->rect());
    if (laidOut_)
        widget_->setFixedHeight(r.height());
    else if (widget_->geometry() != r)
        widget_->setGeometry(r);
}

void ControlView::paint(QWidget* w, QPalette::ColorRole background, QPalette::ColorRole text, bool fill) {
    QPalette p = w->palette();
    const QColor back = toQColor(control_->backColor());
    const QColor fore = toQColor(control_->foreColor());
    p.setColor(background, back);
    p.setColor(QPalette::Active, text, fore);
    p.setColor(QPalette::Inactive, text, fore);
    p.setColor(QPalette::Disabled, text, QColor(128, 128, 128));
    if (p != w->palette()) w->setPalette(p);
    w->setAutoFillBackground(fill);
}

void ControlView::takeFocus() {
    if (widget_ && widget_->isEnabled() && !widget_->hasFocus()) widget_->setFocus(Qt::OtherFocusReason);
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    if (!control_) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        return mousePress(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return mouseDoubleClick(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return mouseMove(watched, static_cast<QMouseEvent*>(event));
    case QEvent::FocusIn:
        focusIn(static_cast<QFocusEvent*>(event)->reason());
        return false;
    case QEvent::ContextMenu:
        return true;
    case QEvent::Shortcut:
        // A mnemonic of a caption ("&OK"): the button is clicked.
        gesture([this](Control& c) { frontEnd_.gestures().clicked(c); });
        return true;
    default:
        return false;
    }
}

void ControlView::focusIn(int reason) {
    focusTakenByPress_ = false;
    if (frontEnd_.syncing() || !control_) return;
    // Focus coming back with the window, or after a popup, stays where the window had it.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (!control_->canFocus() || !control_->usable() || control_->form().focused() == control_) return;
    focusTakenByPress_ = reason == Qt::MouseFocusReason;
    gesture([this](Control& c) { frontEnd_.gestures().focus(c); });
}

bool ControlView::routeKey(QKeyEvent* e) {
    const int shift = shiftOf(e->modifiers());
    auto& gestures = frontEnd_.gestures();
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        const int back = e->key() == Qt::Key_Backtab ? 1 : shift & 1;
        gesture([&](Control& c) { gestures.key(c, forms::keys::Tab, back); });
        return true;
    }
    const QString text = e->text();
    const bool character = !text.isEmpty() && text.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
    if (character) {
        typeChars(text);
        return true;
    }
    if (const int code = keyCodeOf(e->key())) gesture([&](Control& c) { gestures.key(c, code, shift); });
    return true;
}

void ControlView::typeChars(const QString& chars) {
    auto& gestures = frontEnd_.gestures();
    gesture([&](Control& c) {
        if (c.canFocus() && c.form().focused() != &c) gestures.focus(c);
        // One key press per byte of a character, as the key filters count them.
        for (char byte : chars.toUtf8().toStdString()) {
            if (c.form().focused() != &c || !c.usable()) break;
            gestures.typeChar(c, byte);
        }
    });
}

bool ControlView::keyPress(QKeyEvent* e) {
    auto* button = qobject_cast<QAbstractButton*>(widget_.data());
    if (button && e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        gesture([this](Control& c) { frontEnd_.gestures().clicked(c); });
        return true;
    }
    return routeKey(e);
}

bool ControlView::mousePress(QObject*, QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return true;
    pressed_ = true;
    afterDoubleClick_ = false;
    pressAt_ = e->position().toPoint();
    if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) button->setDown(true);
    gesture([this](Control& c) { frontEnd_.gestures().mouseDown(c); });
    return true;
}

bool ControlView::mouseRelease(QObject* watched, QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        frontEnd_.endDrag(*this, e->globalPosition().toPoint());
        return true;
    }
    if (e->button() != Qt::LeftButton || !pressed_) return true;
    pressed_ = false;
    if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) button->setDown(false);
    auto* w = qobject_cast<QWidget*>(watched);
    const bool inside = w && w->rect().contains(e->position().toPoint());
    const bool click = inside && !afterDoubleClick_;
    afterDoubleClick_ = false;
    focusTakenByPress_ = false;
    gesture([this](Control& c) { frontEnd_.gestures().mouseUp(c); });
    if (click) gesture([this](Control& c) { frontEnd_.gestures().clicked(c); });
    return true;
}

bool ControlView::mouseDoubleClick(QObject*, QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return true;
    // The first click of the pair came as a click; the second brings DblClick and its release no click.
    pressed_ = true;
    afterDoubleClick_ = true;
    gesture([this](Control& c) { frontEnd_.gestures().dblClick(c); });
    return true;
}

bool ControlView::mouseMove(QObject*, QMouseEvent* e) {
    // While the button is held the pointer's moves come here, wherever it is: the drag follows them.
    if (dragging_) {
        frontEnd_.moveDrag(e->globalPosition().toPoint());
        return true;
    }
    if (pressed_ && (e->buttons() & Qt::LeftButton) && control_->draggable() &&
        (e->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        pressed_ = false;
        dragging_ = true;
        if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) button->setDown(false);
        frontEnd_.beginDrag(*this, pressAt_, e->globalPosition().toPoint());
        return true;
    }
    if (control_->visible()) gesture([this](Control& c) { frontEnd_.gestures().hover(c); });
    return true;
}

namespace {

QString caption(const Control& c) {
    return toQString(c.displayText());
}

// Labels: caption, word wrap, alignment, border and colours.
class LabelView : public ControlView {
  public:
    LabelView(FrontEnd& f, forms::Label& c, QWidget* parent)
        : ControlView(f, c, new QLabel(parent)), label_(static_cast<QLabel*>(widget())) {
        label_->setTextFormat(Qt::PlainText);
    }

  protected:
    void syncKind() override {
        const auto& c = static_cast<const forms::Label&>(*control());
        const QString text = caption(c);
        if (label_->text() != text) label_->setText(text);
        label_->setWordWrap(c.wordWrap());
        label_->setAlignment(toQtAlignment(c.alignment()) | Qt::AlignTop);
        label_->setFrameStyle(c.borderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        label_->setLineWidth(1);
        paint(label_, QPalette::Window, QPalette::WindowText, true);
    }

  private:
    QLabel* label_;
};

// A caption broken into lines that fit the width, as command buttons show long captions.
QString wrapped(const QString& text, const QFont& font, int width) {
    const QFontMetrics fm(font);
    if (width <= 0 || fm.horizontalAdvance(text) <= width || text.contains('\n')) return text;
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join('\n');
}

// Command buttons, check boxes and option buttons: the layer decides every value, the widget shows it.
class ButtonView : public ControlView {
  public:
    ButtonView(FrontEnd& f, Control& c, QAbstractButton* button)
        : ControlView(f, c, button), button_(button) {
        if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
        button->setAutoExclusive(false);
    }

  protected:
    void syncKind() override {
        const Control& c = *control();
        QString text = caption(c);
        if (auto* push = qobject_cast<QPushButton*>(button_))
            text = wrapped(text, push->font(), push->width() - 8);
        if (button_->text() != text) button_->setText(text);
        if (auto* push = qobject_cast<QPushButton*>(button_)) {
            push->setDefault(static_cast<const forms::CommandButton&>(c).isDefault());
            paint(push, QPalette::Button, QPalette::ButtonText, false);
            return;
        }
        button_->setCheckable(true);
        if (c.kind() == ControlKind::CheckBox)
            button_->setChecked(static_cast<const forms::CheckBox&>(c).checked());
        else
            button_->setChecked(static_cast<const forms::OptionButton&>(c).value());
        paint(button_, QPalette::Window, QPalette::WindowText, true);
    }

  private:
    QAbstractButton* button_;
};

// A frame: an etched rectangle with its caption set into the top line, around the controls it holds.
class FrameWidget : public QWidget {
  public:
    using QWidget::QWidget;
    QString caption;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int top = fm.height() / 2;
        const QRect box = rect().adjusted(0, top, -1, -1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(box.adjusted(1, 1, 0, 0));
        if (caption.isEmpty()) return;
        const QRect text(6, 0, fm.horizontalAdvance(caption) + 4, fm.height());
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter, caption);
    }
};

class FrameView : public ControlView {
  public:
    FrameView(FrontEnd& f, forms::Frame& c, QWidget* parent)
        : ControlView(f, c, new FrameWidget(parent)), frame_(static_cast<FrameWidget*>(widget())) {}

  protected:
    void syncKind() override {
        frame_->caption = caption(*control());
        paint(frame_, QPalette::Window, QPalette::WindowText, true);
        frame_->update();
    }

  private:
    FrameWidget* frame_;
};

// Picture boxes and images: background, the named picture stretched to the control, text printed into
// it, and the controls it holds.
class PictureWidget : public QFrame {
  public:
    using QFrame::QFrame;
    QString pictureName, text;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        const QRect area = contentsRect();
        if (!pictureName.isEmpty()) {
            QPixmap pixmap = picture(pictureName.toStdString(), area.size());
            if (!pixmap.isNull()) {
                if (!isEnabled()) {
                    QStyleOption option;
                    option.initFrom(this);
                    pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
                }
                p.drawPixmap(area.topLeft(), pixmap);
            }
        }
        if (!text.isEmpty()) {
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
        }
    }
};

class PictureView : public ControlView {
  public:
    PictureView(FrontEnd& f, forms::Picture& c, QWidget* parent)
        : ControlView(f, c, new PictureWidget(parent)), picture_(static_cast<PictureWidget*>(widget())) {}

  protected:
    void syncKind() override {
        const auto& c = static_cast<const forms::Picture&>(*control());
        picture_->pictureName = QString::fromStdString(c.picture());
        picture_->text = toQString(c.displayText());
        picture_->setFrameStyle(c.borderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        // An image is see-through where it has no picture; a picture box paints its background.
        paint(picture_, QPalette::Window, QPalette::WindowText, c.kind() == ControlKind::PictureBox);
        picture_->update();
    }

  private:
    PictureWidget* picture_;
};

class LineWidget : public QWidget {
  public:
    using QWidget::QWidget;
    QLine line;
    QColor color;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(color, 1));
        p.drawLine(line);
    }
};

class LineView : public ControlView {
  public:
    LineView(FrontEnd& f, forms::Line& c, QWidget* parent)
        : ControlView(f, c, new LineWidget(parent)), line_(static_cast<LineWidget*>(widget())) {
        line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void syncGeometry() override {
        const auto& c = static_cast<const forms::Line&>(*control());
        const QPoint a(toPixels(c.x1), toPixels(c.y1)), b(toPixels(c.x2), toPixels(c.y2));
        const QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
        line_->setGeometry(box);
        line_->line = QLine(a - box.topLeft(), b - box.topLeft());
    }
    void syncKind() override {
        line_->color = toQColor(control()->foreColor());
        line_->update();
    }

  private:
    LineWidget* line_;
};

// A timer has no widget: it ticks on the event loop while it is enabled with an interval.
class TimerView : public ControlView {
  public:
    TimerView(FrontEnd& f, forms::Timer& c) : ControlView(f, c, nullptr), timer_(new QTimer(this)) {
        QObject::connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    }
    void detach() override {
        timer_->stop();
        ControlView::detach();
    }

  protected:
    void syncKind() override {
        const auto* t = static_cast<const forms::Timer*>(control());
        const bool runs = t->enabled() && t->interval() > 0;
        if (!runs)
            timer_->stop();
        else if (!timer_->isActive() || timer_->interval() != t->interval())
            timer_->start(t->interval());
    }
    void tick() {
        auto* t = static_cast<forms::Timer*>(control());
        if (!t) return;
        frontEnd().run([&] {
            forms::Application::EventScope scope(frontEnd().app());
            t->tick();
        });
    }

  private:
    QTimer* timer_;
};

} // namespace

ControlView* ControlView::of(QWidget* w) {
    const QVariant v = w ? w->property(viewProperty) : QVariant();
    return v.isValid() ? static_cast<ControlView*>(v.value<void*>()) : nullptr;
}

ControlView* createControlView(FrontEnd& f, Control& c, QWidget* parent) {
    switch (c.kind()) {
    case ControlKind::Label:
        return new LabelView(f, static_cast<forms::Label&>(c), parent);
    case ControlKind::TextBox:
        return createTextBoxView(f, static_cast<forms::TextBox&>(c), parent);
    case ControlKind::ListBox:
        return createListBoxView(f, static_cast<forms::ListBox&>(c), parent);
    case ControlKind::ComboBox:
        return createComboBoxView(f, static_cast<forms::ComboBox&>(c), parent);
    case ControlKind::CheckBox:
        return new ButtonView(f, c, new QCheckBox(parent));
    case ControlKind::OptionButton:
        return new ButtonView(f, c, new QRadioButton(parent));
    case ControlKind::CommandButton:
        return new ButtonView(f, c, new QPushButton(parent));
    case ControlKind::Frame:
        return new FrameView(f, static_cast<forms::Frame&>(c), parent);
    case ControlKind::PictureBox:
    case ControlKind::Image:
        return new PictureView(f, static_cast<forms::Picture&>(c), parent);
    case ControlKind::Line:
        return new LineView(f, static_cast<forms::Line&>(c), parent);
    case ControlKind::Timer:
        return new TimerView(f, static_cast<forms::Timer&>(c));
    }
    return nullptr;
}

} // namespace korvel::desktop
