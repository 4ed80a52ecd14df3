#pragma once

#include "forms/form.h"

#include <QWidget>

#include <map>

class QMdiArea;
class QVBoxLayout;

namespace korvel::desktop {

class ControlView;
class FrontEnd;

// The client area of one window: every control of the window at its place. The frame window's area
// holds its strips above and below the multiple-document area instead.
class FormView : public QWidget {
  public:
    FormView(FrontEnd& frontEnd, forms::Form& form);

    forms::Form* form() const { return form_; }
    QMdiArea* mdiArea() const { return mdiArea_; }
    // Creates the views of the controls the window has, in their order.
    void build();
    void addControl(forms::Control& control);
    void controlChanged(forms::Control& control);
    ControlView* viewOf(const forms::Control& control) const;
    // The window has unloaded: nothing may reach its controls any more.
    void detach();
    // The size the window was laid out for, in pixels.
    QSize designSize() const;
    void syncBackground();

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    void grow(const forms::Control& control);

    FrontEnd& frontEnd_;
    forms::Form* form_;
    std::map<const forms::Control*, ControlView*> views_;
    QMdiArea* mdiArea_ = nullptr;
    QVBoxLayout* topStrips_ = nullptr;
    QVBoxLayout* bottomStrips_ = nullptr;
    QSize extent_;
};

} // namespace korvel::desktop
