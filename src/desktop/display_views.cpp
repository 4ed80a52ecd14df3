/*
 * Builds the widgets for labels, buttons, frames, pictures, lines and timers, and keeps each one
 * in step with its layer control through ControlView overrides. Each view hands its widget to
 * ControlView and implements syncKind, which reads the control's current values and writes them
 * into the widget. Some views also report textToFit, textRoom or wrapRoom for the base class, and
 * LineView supplies its own syncGeometry. The custom widgets paint from plain fields that syncKind
 * sets before calling update. The create functions at the end are how other code makes these
 * views, and labelInk serves the label masking.
 */
#include "desktop/conversions.h"
#include "desktop/front_end.h"
#include "desktop/pictures.h"
#include "desktop/view_kinds.h"

#include <QBitmap>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <set>

namespace korvel::desktop {

using forms::Control;
using forms::ControlKind;

namespace {

// The caption is the control's display text, with "\r\n" turned into "\n" by toQString.
QString caption(const Control& c) {
    return toQString(c.displayText());
}

// Labels: caption, word wrap, alignment, border and colours.
class LabelView : public ControlView {
  public:
    // The QLabel is created here under the parent, and label_ is a typed pointer to that same
    // widget. Plain text makes characters such as "<" show exactly as typed.
    LabelView(FrontEnd& f, forms::Label& c, QWidget* parent)
        : ControlView(f, c, new QLabel(parent)), label_(static_cast<QLabel*>(widget())) {
        label_->setTextFormat(Qt::PlainText);
        label_->setIndent(0);
    }

  protected:
    QString textToFit() const override {
        const auto& c = static_cast<const forms::Label&>(*control());
        // A wrapping label reports no text to fit, so only single-line captions are offered for
        // narrowing.
        return c.wordWrap() ? QString() : caption(c);
    }
    int textRoom() const override { return label_->contentsRect().width(); }

    void syncKind() override {
        const auto& c = static_cast<const forms::Label&>(*control());
        const QString text = caption(c);
        if (label_->text() != text) label_->setText(text);
        label_->setWordWrap(c.wordWrap());
        // Text is kept at the top, whatever its horizontal alignment.
        label_->setAlignment(toQtAlignment(c.alignment()) | Qt::AlignTop);
        // A borderStyle of 1 gives a sunken panel; any other value gives no frame.
        label_->setFrameStyle(c.borderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        label_->setLineWidth(1);
        paint(label_, QPalette::Window, QPalette::WindowText, true);
        keepTextInSight();
    }
    // Once the siblings have moved, the question of what lies over the label is asked again.
    void siblingsPlaced() override { keepTextInSight(); }

    // A later sibling laid over part of the text (the squares over the match numbers) would cut letters:
    // the label is raised above it, showing there only its letters.
    void keepTextInSight() {
        QWidget* parent = label_->parentWidget();
        if (!parent) return;
        // Most labels have no neighbour over them: that is settled on geometry alone.
        std::vector<QWidget*> over;
        for (QObject* o : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (sibling && sibling != label_ && !sibling->isHidden() &&
                sibling->geometry().intersects(label_->geometry()))
                over.push_back(sibling);
        }
        QRegion covered;
        QRegion ink;
        if (!over.empty()) {
            // The ink is the pixels of the drawn letters in label coordinates; inkBox moves that
            // area into parent coordinates so it can be compared with the siblings' geometry.
            ink = labelInk(*label_);
            const QRect inkBox = ink.boundingRect().translated(label_->pos());
            // The siblings laid over it are the controls the window placed after it.
            std::set<const Control*> later;
            bool after = false;
            // The form's control order decides which controls come after this one.
            for (const auto& c : control()->form().controls()) {
                if (after) later.insert(c.get());
                after = after || c.get() == control();
            }
            for (QWidget* sibling : over) {
                ControlView* view = ControlView::of(sibling);
                // Only a later sibling with a view whose box touches the letters counts. Earlier
                // siblings and widgets without a view are left out.
                if (view && later.count(view->control()) && sibling->geometry().intersects(inkBox))
                    covered += sibling->geometry().translated(-label_->pos());
            }
        }
        // Letters wholly under a sibling were meant to be hidden.
        if (covered.isEmpty() || ink.subtracted(covered).isEmpty()) {
            if (!label_->mask().isEmpty()) label_->clearMask();
            return;
        }
        // The mask keeps the whole label except the covered parts, then adds the letter pixels
        // back. For a 100x20 label with a 20x20 square at x 80, everything outside the square
        // shows, and inside the square only the letters show over it.
        label_->setMask(QRegion(label_->rect()).subtracted(covered).united(ink));
        raiseInLayer();
    }

  private:
    QLabel* label_;
};

// Command buttons, check boxes and option buttons: the layer decides every value, the widget shows it.
class ButtonView : public ControlView {
  public:
    ButtonView(FrontEnd& f, Control& c, QAbstractButton* button)
        : ControlView(f, c, button), button_(button) {
        // Auto-default stays off and auto-exclusive is turned off, so Qt changes neither the
        // default button nor the checked option on its own; the layer sets both.
        if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
        button->setAutoExclusive(false);
    }

  protected:
    QString textToFit() const override { return caption(*control()); }
    // A command button breaks its caption at spaces, inside the room its style leaves.
    QSize wrapRoom() const override {
        // Only push buttons wrap. Any other button returns an invalid size.
        if (!qobject_cast<QPushButton*>(button_)) return {};
        QStyleOptionButton option;
        option.initFrom(button_);
        return button_->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button_).size();
    }
    int textRoom() const override {
        QStyleOptionButton option;
        option.initFrom(button_);
        const bool check = qobject_cast<QCheckBox*>(button_) != nullptr;
        const QStyle* style = button_->style();
        const int indicator =
            style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                               &option, button_) +
            style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                               &option, button_);
        // The room is the button's width minus the indicator and the spacing after it.
        return button_->width() - indicator;
    }

    void syncKind() override {
        const Control& c = *control();
        QString text = caption(c);
        if (auto* push = qobject_cast<QPushButton*>(button_))
            text = wrapped(text, push->font(), wrapRoom().width());
        if (button_->text() != text) button_->setText(text);
        if (auto* push = qobject_cast<QPushButton*>(button_)) {
            push->setDefault(static_cast<const forms::CommandButton&>(c).isDefault());
            paint(push, QPalette::Button, QPalette::ButtonText, false);
            return;
        }
        // Checkable is set on each sync, and the checked state comes from CheckBox::checked or
        // OptionButton::value.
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
        // The rectangle starts half a text height down, so its top line runs through the middle of
        // the caption. With a 13-pixel font height, top is 6.
        const int top = fm.height() / 2;
        const QRect box = rect().adjusted(0, top, -1, -1);
        p.setPen(palette().color(QPalette::Mid));
        // A Mid rectangle with a Light one one pixel inside it gives the etched edge.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(box.adjusted(1, 1, 0, 0));
        if (caption.isEmpty()) return;
        // The caption box starts 6 pixels in with 2 pixels to each side of the text, and is filled
        // with the window colour to break the line; this is where textRoom's 12 comes from.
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
    QString textToFit() const override { return caption(*control()); }
    // The caption sits in the top line, from 6 pixels in, with 2 pixels either side of it.
    int textRoom() const override { return frame_->width() - 12; }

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
            // The picture is asked for at the content size, which stretches it to the control. A
            // disabled widget draws the style's disabled version of it.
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
        // Mouse events pass through the line to whatever lies under it.
        line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void syncGeometry() override {
        const auto& c = static_cast<const forms::Line&>(*control());
        const QPoint a(toPixels(c.x1), toPixels(c.y1)), b(toPixels(c.x2), toPixels(c.y2));
        // Normalizing handles ends given in either order, and the extra pixel gives a flat line a
        // height of 1. For ends (10,5) and (2,5), the box is 9x1 at (2,5) and the line runs from
        // (8,0) to (0,0).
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
    // The timer is a child of the view, so it is deleted together with the view.
    TimerView(FrontEnd& f, forms::Timer& c) : ControlView(f, c, nullptr), timer_(new QTimer(this)) {
        QObject::connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    }
    void detach() override {
        // The timer is stopped before the base detach, so no timeout fires for a detached view.
        timer_->stop();
        ControlView::detach();
    }

  protected:
    void syncKind() override {
        const auto* t = static_cast<const forms::Timer*>(control());
        // The timer runs only while the control is enabled and its interval is positive. It
        // restarts only when it is stopped or the interval has changed, so a plain re-sync does
        // not reset the countdown.
        const bool runs = t->enabled() && t->interval() > 0;
        if (!runs)
            timer_->stop();
        else if (!timer_->isActive() || timer_->interval() != t->interval())
            timer_->start(t->interval());
    }
    void tick() {
        auto* t = static_cast<forms::Timer*>(control());
        // A timeout that arrives with no control returns without doing anything.
        if (!t) return;
        // The tick runs inside frontEnd().run, with an Application::EventScope open for the length
        // of the call.
        frontEnd().run([&] {
            forms::Application::EventScope scope(frontEnd().app());
            t->tick();
        });
    }

  private:
    QTimer* timer_;
};

} // namespace

// The text is drawn in black on a transparent image, using the label's font, alignment and
// wrapping in its contents rect. The alpha mask of that image becomes the region covered by
// letters, in label coordinates.
QRegion labelInk(const QLabel& label) {
    QImage letters(label.size(), QImage::Format_ARGB32_Premultiplied);
    letters.fill(Qt::transparent);
    QPainter p(&letters);
    p.setFont(label.font());
    p.setPen(Qt::black);
    p.drawText(label.contentsRect(),
               static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0), label.text());
    p.end();
    return QRegion(QBitmap::fromImage(letters.createAlphaMask()));
}

ControlView* createLabelView(FrontEnd& f, forms::Label& label, QWidget* parent) {
    return new LabelView(f, label, parent);
}

ControlView* createButtonView(FrontEnd& f, Control& c, QWidget* parent) {
    QAbstractButton* button = nullptr;
    // Check boxes and option buttons get their own widget types; every other kind gets a push
    // button.
    if (c.kind() == ControlKind::CheckBox)
        button = new QCheckBox(parent);
    else if (c.kind() == ControlKind::OptionButton)
        button = new QRadioButton(parent);
    else
        button = new QPushButton(parent);
    return new ButtonView(f, c, button);
}

ControlView* createFrameView(FrontEnd& f, forms::Frame& frame, QWidget* parent) {
    return new FrameView(f, frame, parent);
}

ControlView* createPictureView(FrontEnd& f, forms::Picture& picture, QWidget* parent) {
    return new PictureView(f, picture, parent);
}

ControlView* createLineView(FrontEnd& f, forms::Line& line, QWidget* parent) {
    return new LineView(f, line, parent);
}

ControlView* createTimerView(FrontEnd& f, forms::Timer& timer) {
    return new TimerView(f, timer);
}

} // namespace korvel::desktop
