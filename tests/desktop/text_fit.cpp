/*
 * Checks, for each control of a form that has a Qt widget, whether the text that widget shows fits
 * the room Qt gives it, and whether container-drawn controls are stacked above windowed siblings.
 * textMisfits picks the room by widget kind and measures the text with the widget's own font
 * metrics. It appends one readable message per overflow, built by describe. coveringSibling and
 * layerMisfits both walk a parent's children() list, which Qt keeps in stacking order from bottom
 * to top, so a child later in the list is drawn over an earlier one.
 */
#include "text_fit.h"

#include "desktop/conversions.h"
#include "desktop/view_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <set>

namespace korvel::desktop::testing {

namespace {

// Pixels a text may occupy across and down; both start at 0.
struct Room {
    int width = 0, height = 0;
};

// Widest line in pixels by horizontal advance; an empty list gives 0.
int widest(const QFontMetrics& fm, const QStringList& lines) {
    int w = 0;
    for (const QString& line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// Builds "form.control \"text\" needs N of M pixels what"; the hidden-under report passes 0 for
// both numbers, since it measures nothing.
std::string describe(const forms::Control& c, const QString& text, int needed, int room, const char* what) {
    return c.form().name() + "." + c.qualifiedName() + " \"" + toStdString(text) + "\" needs " +
           std::to_string(needed) + " of " + std::to_string(room) + " pixels " + what;
}

// The room a button's text has: Qt's own contents rectangle of the kind.
Room buttonRoom(QAbstractButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    // Push buttons use the general contents rectangle; check boxes and radio buttons switch to
    // their own element so the indicator's width is not counted as room for the text.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b)) element = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(b)) element = QStyle::SE_RadioButtonContents;
    // The rectangle is in the button's own coordinates, so only its width and height are used.
    const QRect r = b->style()->subElementRect(element, &option, b);
    return {r.width(), r.height()};
}

} // namespace

// The name of a sibling stacked above the label that hides some of its letters, or empty.
std::string coveringSibling(const QLabel& label) {
    QWidget* parent = label.parentWidget();
    const QRegion ink = labelInk(label);
    // With no parent there are no siblings, and with no ink nothing can be hidden.
    if (!parent || ink.isEmpty()) return {};
    // A mask that leaves part of the ink outside it clips the label's own letters, whatever lies
    // above.
    if (!label.mask().isEmpty() && !ink.subtracted(label.mask()).isEmpty()) return "its own mask";
    // Moves the ink into the parent's coordinates, where the siblings' positions are given.
    const QRegion inParent = ink.translated(label.pos());
    bool above = false;
    for (QObject* o : parent->children()) {
        // The flag turns on at the label itself, so only children after it in the list, those
        // drawn above it, are tested.
        above = above || o == &label;
        auto* sibling = qobject_cast<QWidget*>(o);
        if (!above || o == &label || !sibling || sibling->isHidden()) continue;
        // Letters drawn over letters hide none of them; a background does.
        QRegion shown = sibling->mask().isEmpty() ? QRegion(sibling->rect()) : sibling->mask();
        // Subtracts another label's letters from its shown area, leaving its background to test
        // against this label's ink.
        if (auto* other = qobject_cast<QLabel*>(sibling)) shown -= labelInk(*other);
        shown.translate(sibling->pos());
        // The first covering sibling found is named; later ones are not looked at.
        if (shown.intersects(inParent)) return sibling->objectName().toStdString();
    }
    return {};
}

std::vector<std::string> textMisfits(FrontEnd& frontEnd, const forms::Form& form) {
    std::vector<std::string> out;
    for (const auto& control : form.controls()) {
        QWidget* w = frontEnd.widgetOf(*control);
        // Skips controls without a widget and widgets hidden relative to their own top-level
        // window.
        if (!w || !w->isVisibleTo(w->window())) continue;
        const QFontMetrics fm(w->font());
        auto check = [&](const QString& text, const QStringList& lines, Room room) {
            if (text.isEmpty()) return;
            const int wide = widest(fm, lines);
            if (wide > room.width) out.push_back(describe(*control, text, wide, room.width, "across"));
            // Lines are cut only when the room below is less than their letters (descent included).
            const int high =
                static_cast<int>(lines.size() - 1) * fm.lineSpacing() + fm.ascent() + fm.descent();
            if (high > room.height + 1) out.push_back(describe(*control, text, high, room.height, "down"));
        };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QRect r = label->contentsRect();
            if (const std::string by = coveringSibling(*label); !by.empty())
                out.push_back(describe(*control, label->text(), 0, 0, ("hidden under " + by).c_str()));
            // Wrapped labels are checked per word across with a huge height, so only a single word
            // wider than the label is reported across. The wrapped block's height comes from
            // boundingRect and is compared separately, with the same one pixel of slack.
            if (label->wordWrap()) {
                const QRect needed = fm.boundingRect(r, Qt::TextWordWrap | label->alignment(), label->text());
                check(label->text(), label->text().split(QRegularExpression("[\\s]+")), {r.width(), 1 << 20});
                if (needed.height() > r.height() + 1)
                    out.push_back(describe(*control, label->text(), needed.height(), r.height(), "down"));
            } else {
                // Unwrapped labels break only at newlines.
                check(label->text(), label->text().split('\n'), {r.width(), r.height()});
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            check(button->text(), button->text().split('\n'), buttonRoom(button));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // QLineEdit draws inside its frame, 2 pixels in from either side and 1 from top and bottom.
            const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            // With a frame of 2, a 21-pixel-high edit leaves 21 - 4 - 2 = 15 pixels down.
            const Room room{edit->width() - 2 * frame - 4, edit->height() - 2 * frame - 2};
            // Only read-only or disabled edits are measured.
            if (edit->isReadOnly() || !edit->isEnabled()) check(edit->text(), {edit->text()}, room);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            // The edit-field subcontrol is the part of the combo that holds the current text,
            // leaving out the arrow.
            const QRect r = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
            // Only non-editable combos are measured, using their current text.
            if (!combo->isEditable())
                check(combo->currentText(), {combo->currentText()}, {r.width(), r.height()});
        } else if (control->kind() == forms::ControlKind::Frame) {
            // A frame's caption sits in its top line, 6 pixels in, with 2 pixels either side.
            const QString caption = toQString(control->displayText());
            // Width less 12 for the insets on both sides; height is one font height, the caption's
            // single line.
            check(caption, {caption}, {w->width() - 12, fm.height()});
        }
    }
    return out;
}

std::vector<std::string> layerMisfits(FrontEnd& frontEnd, const forms::Form& form) {
    std::vector<std::string> out;
    // A set, so each container is walked once however many controls it holds.
    std::set<QWidget*> parents;
    for (const auto& control : form.controls())
        if (QWidget* w = frontEnd.widgetOf(*control); w && w->parentWidget())
            parents.insert(w->parentWidget());
    for (QWidget* parent : parents) {
        std::string windowedBelow;
        for (QObject* o : parent->children()) {
            // Children that are not widgets, or widgets with no ControlView or no control, are
            // skipped.
            ControlView* view = o->isWidgetType() ? ControlView::of(static_cast<QWidget*>(o)) : nullptr;
            if (!view || !view->control()) continue;
            // Remembers the most recent windowed control below. Each container-drawn control met
            // after one is reported against the latest such name.
            if (!ControlView::drawnOnContainer(view->control()->kind()))
                windowedBelow = view->control()->qualifiedName();
            else if (!windowedBelow.empty())
                out.push_back(form.name() + "." + view->control()->qualifiedName() + " is stacked above " +
                              windowedBelow);
        }
    }
    return out;
}

} // namespace korvel::desktop::testing
