/*
 * Ties one forms::Control to its Qt widget and keeps the two in step. The constructor makes the
 * view the widget's event filter and tags the widget with a pointer back to the view, so of() can
 * find the view from any widget. sync() copies geometry, enabled state, a font narrowed to fit,
 * kind-specific state and visibility from the control. Pointer and key events are filtered, sent
 * to virtual handlers and turned into gestures run through the front end; once detach() has nulled
 * the control, every gesture is skipped. A drag starts when a press on a draggable control moves
 * far enough, and the front end follows it until release or detach.
 */
#include "desktop/control_view.h"

#include "desktop/conversions.h"
#include "desktop/front_end.h"
#include "desktop/view_kinds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace korvel::desktop {

namespace {
// The widget property that holds a raw pointer to its view; of() reads it back.
const char* const viewProperty = "korvelControlView";
}

using forms::Control;
using forms::ControlKind;

// Without a widget nothing is watched or tagged, and sync() then only calls syncKind().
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

// From here on control_ is null, so eventFilter, sync and gesture all return at once.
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

// The control is read once before the run, so a control detached later is never looked up again
// here.
void ControlView::gesture(const std::function<void(Control&)>& g) {
    if (Control* c = control_) frontEnd_.run([&] { g(*c); });
}

// The font is fitted in one of two ways: with a valid wrapRoom it is fitted to that area,
// otherwise to one line of textRoom. It is set only when it differs, and visibility comes last,
// after syncKind.
void ControlView::sync() {
    if (!control_) return;
    if (!widget_) return syncKind();
    syncGeometry();
    widget_->setEnabled(control_->enabled());
    QFont font = toQFont(control_->font());
    if (const QString text = textToFit(); !text.isEmpty()) {
        const QSize area = wrapRoom();
        font = area.isValid() ? fittedWrapped(font, text, area) : fitted(font, text, textRoom());
    }
    if (widget_->font() != font) widget_->setFont(font);
    syncKind();
    widget_->setVisible(control_->visible());
}

// A laid-out widget takes only its height; its position and width are left to the layout.
void ControlView::syncGeometry() {
    const QRect r = toPixels(control_->rect());
    if (laidOut_)
        widget_->setFixedHeight(r.height());
    else if (widget_->geometry() != r)
        widget_->setGeometry(r);
}

// Disabled text is always mid grey (128,128,128), whatever the control's fore colour.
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

// Returning true consumes the event, so Qt's own handling of the widget never sees it.
bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    if (!control_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A disabled control is deaf to the pointer: Qt hands the event on to the widget beneath.
        if (widget_ && !widget_->isEnabled() && !dragging_) return false;
        break;
    default:
        break;
    }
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
    // Swallowed so that no context menu opens.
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

// The flag is cleared on every focus-in and set again only when a mouse-caused focus reaches the
// gesture.
void ControlView::focusIn(int reason) {
    focusTakenByPress_ = false;
    // Focus moved while the front end syncs comes from the program, not the director: no gesture.
    if (frontEnd_.syncing() || !control_) return;
    // Focus coming back with the window, or after a popup, stays where the window had it.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    // Skipping a control that is already the form's focus avoids a second focus gesture.
    if (!control_->canFocus() || !control_->usable() || control_->form().focused() == control_) return;
    focusTakenByPress_ = reason == Qt::MouseFocusReason;
    gesture([this](Control& c) { frontEnd_.gestures().focus(c); });
}

bool ControlView::routeKey(QKeyEvent* e) {
    const int shift = shiftOf(e->modifiers());
    auto& gestures = frontEnd_.gestures();
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        // Backtab always means backwards; for Tab, bit 1 of the shift state decides. Shift+Tab
        // usually arrives as Backtab, giving 1; a plain Tab gives 0.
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
    // A key with no code (0) is dropped, yet still consumed like every other key here.
    if (const int code = keyCodeOf(e->key())) gesture([&](Control& c) { gestures.key(c, code, shift); });
    return true;
}

void ControlView::typeChars(const QString& chars) {
    auto& gestures = frontEnd_.gestures();
    gesture([&](Control& c) {
        // Focus comes first, so the key filter sees the control as focused.
        if (c.canFocus() && c.form().focused() != &c) gestures.focus(c);
        // One key press per byte of a character, as the key filters count them.
        for (char byte : chars.toUtf8().toStdString()) {
            // Stops once a filter has moved the focus away or made the control unusable.
            if (c.form().focused() != &c || !c.usable()) break;
            gestures.typeChar(c, byte);
        }
    });
}

bool ControlView::keyPress(QKeyEvent* e) {
    auto* button = qobject_cast<QAbstractButton*>(widget_.data());
    // An auto-repeated Space falls through to routeKey, where it is typed as a character.
    if (button && e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        gesture([this](Control& c) { frontEnd_.gestures().clicked(c); });
        return true;
    }
    return routeKey(e);
}

bool ControlView::mousePress(QObject*, QMouseEvent* e) {
    // Only the left button counts; other buttons are consumed without any gesture.
    if (e->button() != Qt::LeftButton) return true;
    pressed_ = true;
    afterDoubleClick_ = false;
    pressAt_ = e->position().toPoint();
    // Qt never sees the press, so the button's sunken look is set here by hand.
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
    // A release with no recorded press (another button, or after a drag started) does nothing.
    if (e->button() != Qt::LeftButton || !pressed_) return true;
    pressed_ = false;
    if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) button->setDown(false);
    auto* w = qobject_cast<QWidget*>(watched);
    const bool inside = w && w->rect().contains(e->position().toPoint());
    // A release outside the widget, or the one ending a double click, sends mouseUp but no click.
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
    // Drag distance is measured in widget coordinates from the press. For example, press at
    // (10,10) and move to (13,12): the Manhattan length is 5, so with a start distance of 10 there
    // is no drag yet.
    if (pressed_ && (e->buttons() & Qt::LeftButton) && control_->draggable() &&
        (e->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        // Clearing pressed_ means the release ends the drag rather than clicking.
        pressed_ = false;
        dragging_ = true;
        if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) button->setDown(false);
        frontEnd_.beginDrag(*this, pressAt_, e->globalPosition().toPoint());
        return true;
    }
    // Also reached on plain moves, since the constructor turns mouse tracking on.
    if (control_->visible()) gesture([this](Control& c) { frontEnd_.gestures().hover(c); });
    return true;
}

bool ControlView::drawnOnContainer(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line;
}

// A container-drawn control goes just under the first sibling view whose control has a window of
// its own, so it stays beneath them; any other control is raised to the top.
void ControlView::raiseInLayer() {
    QWidget* parent = widget_ ? widget_->parentWidget() : nullptr;
    if (!parent || !control_) return;
    if (drawnOnContainer(control_->kind()))
        for (QObject* o : parent->children()) {
            ControlView* view =
                o != widget_.data() && o->isWidgetType() ? of(static_cast<QWidget*>(o)) : nullptr;
            if (view && view->control() && !drawnOnContainer(view->control()->kind()))
                return widget_->stackUnder(view->widget());
        }
    widget_->raise();
}

ControlView* ControlView::of(QWidget* w) {
    // Widgets made outside any view have no such property and give null.
    const QVariant v = w ? w->property(viewProperty) : QVariant();
    return v.isValid() ? static_cast<ControlView*>(v.value<void*>()) : nullptr;
}

// Check boxes, option and command buttons share the button view, and picture boxes and images
// share the picture view. A timer gets no parent, and any other kind gives null.
ControlView* createControlView(FrontEnd& f, Control& c, QWidget* parent) {
    switch (c.kind()) {
    case ControlKind::Label:
        return createLabelView(f, static_cast<forms::Label&>(c), parent);
    case ControlKind::TextBox:
        return createTextBoxView(f, static_cast<forms::TextBox&>(c), parent);
    case ControlKind::ListBox:
        return createListBoxView(f, static_cast<forms::ListBox&>(c), parent);
    case ControlKind::ComboBox:
        return createComboBoxView(f, static_cast<forms::ComboBox&>(c), parent);
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
        return createButtonView(f, c, parent);
    case ControlKind::Frame:
        return createFrameView(f, static_cast<forms::Frame&>(c), parent);
    case ControlKind::PictureBox:
    case ControlKind::Image:
        return createPictureView(f, static_cast<forms::Picture&>(c), parent);
    case ControlKind::Line:
        return createLineView(f, static_cast<forms::Line&>(c), parent);
    case ControlKind::Timer:
        return createTimerView(f, static_cast<forms::Timer&>(c));
    }
    return nullptr;
}

} // namespace korvel::desktop
