#pragma once

#include "forms/control.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;

namespace korvel::desktop {

class FrontEnd;

// One control on screen: keeps its widget in step with the control and turns the director's mouse and
// keys on the widget into gestures. A view outlives its control only briefly (until its window's widgets
// are deleted); control() is null from then on.
class ControlView : public QObject {
  public:
    ControlView(FrontEnd& frontEnd, forms::Control& control, QWidget* widget);
    ~ControlView() override;

    forms::Control* control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // Where the controls it contains go (frames and picture boxes).
    virtual QWidget* host() const { return widget_; }

    // Everything the control shows, from the control.
    void sync();
    virtual void detach();
    // The widget's place is kept by a layout (the frame window's strips): only its height follows.
    void setLaidOut(bool v) { laidOut_ = v; }
    // Labels, images and lines are drawn on their container, beneath every control that is a window of
    // its own (buttons, boxes, lists, frames), whatever order they were placed in.
    static bool drawnOnContainer(forms::ControlKind kind);
    // Brings the widget to the top of its layer.
    void raiseInLayer();
    // Every control of the window has its widget: what depends on the neighbours can be settled.
    virtual void siblingsPlaced() {}
    void takeFocus();
    // The view whose widget this is, or null.
    static ControlView* of(QWidget* w);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watch(QObject* o);
    FrontEnd& frontEnd() const { return frontEnd_; }

    virtual void syncKind() = 0;
    virtual void syncGeometry();
    // The text the control shows in one piece (each line whole), and the pixels it has across; a text
    // wider than its room is drawn narrowed, never cut. Empty for text that wraps or scrolls.
    virtual QString textToFit() const { return {}; }
    virtual int textRoom() const { return 0; }
    // A text broken into lines where it needs to (command buttons): the room it has across and down.
    virtual QSize wrapRoom() const { return {}; }
    // The colours the widget paints with; a back colour that is filled, or not.
    void paint(QWidget* w, QPalette::ColorRole background, QPalette::ColorRole text, bool fillBackground);

    // Input of the widget; true when consumed.
    virtual bool keyPress(QKeyEvent* e);
    virtual bool mousePress(QObject* watched, QMouseEvent* e);
    virtual bool mouseRelease(QObject* watched, QMouseEvent* e);
    virtual bool mouseDoubleClick(QObject* watched, QMouseEvent* e);
    virtual bool mouseMove(QObject* watched, QMouseEvent* e);
    // Whether a press on this widget moves the focus before the press is handled.
    bool focusTakenByPress() const { return focusTakenByPress_; }

    // A gesture on this control, skipped once its window has unloaded.
    void gesture(const std::function<void(forms::Control&)>& g);
    // Characters typed: each through the key filter, then into the text.
    void typeChars(const QString& chars);
    // Tab, Shift+Tab and the other keys as key gestures; characters through the key filter.
    bool routeKey(QKeyEvent* e);

  private:
    void focusIn(int reason);

    FrontEnd& frontEnd_;
    forms::Control* control_;
    QPointer<QWidget> widget_;
    bool laidOut_ = false;
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
    bool dragging_ = false;
    bool focusTakenByPress_ = false;
    QPoint pressAt_;
};

// The view of a control of any kind, its widget created inside parent.
ControlView* createControlView(FrontEnd& frontEnd, forms::Control& control, QWidget* parent);

} // namespace korvel::desktop
