/*
 * Builds and keeps one window's client area, with one view per control, keyed by the control. Each
 * view goes in its container's host, in the frame's top or bottom strip, or directly on the area.
 * build creates the views in the form's order, then tells each one that its siblings are placed.
 * addControl and controlChanged sync a view and grow the recorded extent so the minimum size
 * covers every loose control. After detach clears the form, build, addControl and the background
 * and hover handlers do nothing.
 */
#include "desktop/form_view.h"

#include "desktop/control_view.h"
#include "desktop/conversions.h"
#include "desktop/front_end.h"

#include <QMdiArea>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace korvel::desktop {

FormView::FormView(FrontEnd& frontEnd, forms::Form& form) : frontEnd_(frontEnd), form_(&form) {
    setMouseTracking(true);
    if (form.role() == forms::FormRole::Frame) {
        // The frame's picture boxes are strips along its top and bottom edges, around the child windows.
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        topStrips_ = new QVBoxLayout;
        bottomStrips_ = new QVBoxLayout;
        topStrips_->setSpacing(0);
        bottomStrips_->setSpacing(0);
        mdiArea_ = new QMdiArea(this);
        layout->addLayout(topStrips_);
        layout->addWidget(mdiArea_, 1);
        layout->addLayout(bottomStrips_);
    }
    syncBackground();
}

void FormView::build() {
    if (!form_) return;
    for (const auto& control : form_->controls())
        addControl(*control);
    // siblingsPlaced is called only after every view exists, so each view can rely on the others
    // being there.
    for (auto& [control, view] : views_)
        view->siblingsPlaced();
}

void FormView::addControl(forms::Control& control) {
    // A control that already has a view is skipped, so adding it twice makes no second view.
    if (!form_ || views_.count(&control)) return;
    QWidget* parent = this;
    bool strip = false;
    if (forms::Control* container = control.container()) {
        if (ControlView* host = viewOf(*container); host && host->host()) parent = host->host();
    } else if (mdiArea_ && control.kind() != forms::ControlKind::Timer) {
        // In the frame, every control without a container except a timer becomes a strip around
        // the child windows.
        strip = true;
    }
    ControlView* view = createControlView(frontEnd_, control, parent);
    view->setParent(this);
    views_[&control] = view;
    if (!strip) view->raiseInLayer();
    if (strip && view->widget()) {
        view->setLaidOut(true);
        // The half of the frame a control's top lies in picks its strip: in a frame 600 high, a
        // top of 250 goes above and 300 goes below.
        const bool top = control.rect().top < form_->rect().height / 2;
        (top ? topStrips_ : bottomStrips_)->addWidget(view->widget());
    }
    view->sync();
    grow(control);
}

void FormView::controlChanged(forms::Control& control) {
    if (ControlView* view = viewOf(control)) {
        view->sync();
        grow(control);
    }
}

ControlView* FormView::viewOf(const forms::Control& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second;
}

void FormView::detach() {
    for (auto& [control, view] : views_)
        view->detach();
    form_ = nullptr;
}

void FormView::grow(const forms::Control& control) {
    // Only loose controls of an ordinary window widen it; the frame, contained controls and timers
    // leave extent_ alone.
    if (mdiArea_ || control.container() || control.kind() == forms::ControlKind::Timer) return;
    QPoint corner;
    if (control.kind() == forms::ControlKind::Line) {
        const auto& line = static_cast<const forms::Line&>(control);
        // A line's far corner is the larger end on each axis, whichever order its ends are stored
        // in.
        corner = QPoint(toPixels(std::max(line.x1, line.x2)), toPixels(std::max(line.y1, line.y2)));
    } else {
        corner = toPixels(control.rect()).bottomRight();
    }
    // bottomRight is the last pixel covered, so a corner at (99, 49) needs a size of 100 by 50.
    const QSize needed(corner.x() + 1, corner.y() + 1);
    if (needed.width() <= extent_.width() && needed.height() <= extent_.height()) return;
    extent_ = extent_.expandedTo(needed);
    setMinimumSize(designSize());
}

QSize FormView::designSize() const {
    // A small margin right and below the farthest control, as the window was drawn.
    const int margin = toPixels(120);
    return QSize(extent_.width() + margin, extent_.height() + margin);
}

void FormView::syncBackground() {
    if (!form_) return;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(form_->backColor()));
    setPalette(p);
    setAutoFillBackground(true);
    // The frame's multiple-document area also takes the back colour.
    if (mdiArea_) mdiArea_->setBackground(toQColor(form_->backColor()));
}

void FormView::mouseMoveEvent(QMouseEvent*) {
    // The gesture goes through run, so a failure in it is reported instead of escaping the event
    // handler.
    if (forms::Form* form = form_) frontEnd_.run([&] { frontEnd_.gestures().hoverForm(*form); });
}

} // namespace korvel::desktop
