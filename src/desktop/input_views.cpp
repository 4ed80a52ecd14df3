/*
 * Builds the Qt widgets for text boxes, list boxes and combo boxes, and keeps each one showing
 * what its forms control holds. Each view's syncKind copies the control's text, items, list index
 * and selection into the widget. While it does, the applying_ flag or a signal blocker keeps the
 * widget's own change signals from writing back. What the director does (keys, clicks, clipboard
 * commands, picks) becomes a gesture or a call on the control, never a direct change to the
 * widget. The list and combo views share followItems to update their items, and the text box and
 * editable combo share clipboardKey. Views are made only through the three factory functions at
 * the end.
 */
#include "desktop/view_kinds.h"

#include "desktop/conversions.h"
#include "desktop/front_end.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>

namespace korvel::desktop {

using forms::Control;

namespace {

// Keeps the items' order, so the result can be compared index by index with the texts the widget
// shows.
QStringList itemTexts(const forms::ItemList& items) {
    QStringList out;
    for (const auto& item : items.items())
        out << toQString(item.text);
    return out;
}

// Brings the shown items in step with the control's: one item added or removed (how code fills lists)
// is done in place, so the list keeps its scroll position; anything else refills it.
void followItems(const QStringList& shown, const QStringList& wanted,
                 const std::function<void(int, const QString&)>& insert,
                 const std::function<void(int)>& remove, const std::function<void()>& refill) {
    // Same texts in the same order: nothing to do, so no signal fires and the scroll position is
    // untouched.
    if (shown == wanted) return;
    int i = 0;
    // Afterwards i is the first index where the lists differ, or the length of the shorter one.
    while (i < shown.size() && i < wanted.size() && shown[i] == wanted[i])
        ++i;
    // Example: shown [a,b,c] and wanted [a,x,b,c] stop at i = 1; the sizes differ by one and [b,c]
    // follows on both sides, so only "x" is inserted at 1. For shown [a,b] and wanted [a,b,c], i =
    // 2, both tails are empty, and "c" is appended.
    if (wanted.size() == shown.size() + 1 && wanted.mid(i + 1) == shown.mid(i)) return insert(i, wanted[i]);
    if (shown.size() == wanted.size() + 1 && shown.mid(i + 1) == wanted.mid(i)) return remove(i);
    // Two or more changes, or a changed text, fall through to a full refill.
    refill();
}

// Keys every text-taking widget shares: clipboard commands go through typing, so the key filters see
// every character that enters a box.
bool clipboardKey(QKeyEvent* e, const std::function<void(const QString&)>& type,
                  const std::function<void()>& copy, const std::function<void()>& cut) {
    // A true result means the key was handled here and the caller should not route it any further.
    if (e->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    if (e->matches(QKeySequence::Cut)) {
        cut();
        return true;
    }
    if (e->matches(QKeySequence::Paste)) {
        // Only the first line of the clipboard text is pasted, with carriage returns dropped, and
        // it is handed to type like keyed characters.
        type(QApplication::clipboard()->text().section('\n', 0, 0).remove('\r'));
        return true;
    }
    // Any other key is left for the caller to route.
    return false;
}

// A single-line text box on a QLineEdit; a multi-line one on a QPlainTextEdit.
class TextBoxView : public ControlView {
  public:
    // The control's multiLine setting picks the widget once, at construction.
    TextBoxView(FrontEnd& f, forms::TextBox& c, QWidget* parent)
        : ControlView(f, c,
                      c.multiLine() ? static_cast<QWidget*>(new QPlainTextEdit(parent))
                                    : new QLineEdit(parent)) {
        // Only one cast succeeds, so exactly one of edit_ and page_ is non-null; the methods below
        // branch on edit_.
        edit_ = qobject_cast<QLineEdit*>(widget());
        page_ = qobject_cast<QPlainTextEdit*>(widget());
        // With input methods off, text arrives as key events that the key filter sees, not as
        // composed input.
        widget()->setAttribute(Qt::WA_InputMethodEnabled, false);
        if (edit_) {
            edit_->setDragEnabled(false);
            // Caret moves and selection changes made inside the line edit are copied into the box
            // (see pullSelection).
            QObject::connect(edit_, &QLineEdit::selectionChanged, this, [this] { pullSelection(); });
            QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] { pullSelection(); });
        } else {
            // The viewport is tracked and watched so its mouse events reach this view's handlers.
            // The context menu is off so its edit commands cannot change the text outside the key
            // path.
            page_->viewport()->setMouseTracking(true);
            page_->setContextMenuPolicy(Qt::NoContextMenu);
            watch(page_->viewport());
        }
    }

  protected:
    forms::TextBox& box() const { return static_cast<forms::TextBox&>(*control()); }

    // A box the director cannot type into shows its text whole; an editable one scrolls it.
    QString textToFit() const override {
        // Only a single-line box the director cannot edit (locked or disabled) asks for its text
        // to fit; every other box returns an empty string.
        return edit_ && (box().locked() || !box().enabled()) ? toQString(box().text()) : QString();
    }
    // Example: a 100-pixel box with a 1-pixel frame leaves 100 - 2 - 4 = 94 pixels. A multi-line
    // box gives 0.
    int textRoom() const override {
        // QLineEdit draws inside its frame, 2 pixels in from either side.
        if (!edit_) return 0;
        return edit_->width() -
               2 * edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_) - 4;
    }

    // Setting text or selection makes QLineEdit emit selectionChanged and cursorPositionChanged.
    // applying_ makes pullSelection ignore those, so the sync does not write the widget's interim
    // state back into the box.
    void syncKind() override {
        const forms::TextBox& b = box();
        applying_ = true;
        const QString text = toQString(b.text());
        if (edit_) {
            // The text is replaced only when it differs, because QLineEdit::setText moves the
            // caret to the end and drops the selection.
            if (edit_->text() != text) edit_->setText(text);
            // The box keeps its selection as byte offsets into its text. These lines convert both
            // ends to Qt character offsets.
            const int start = toQtOffset(b.text(), b.selStart());
            const int end = toQtOffset(b.text(), b.selStart() + b.selLength());
            // A non-empty selection is reapplied only when it differs. Otherwise the caret is
            // placed at start, which also clears any selection the widget still shows.
            if (end > start) {
                if (edit_->selectionStart() != start || edit_->selectionLength() != end - start)
                    edit_->setSelection(start, end - start);
            } else if (edit_->hasSelectedText() || edit_->cursorPosition() != start) {
                edit_->setCursorPosition(start);
            }
            edit_->setReadOnly(b.locked());
            edit_->setAlignment(toQtAlignment(b.alignment()) | Qt::AlignVCenter);
            paint(edit_, QPalette::Base, QPalette::Text, false);
        } else {
            // The multi-line widget takes over only the text and the locked state.
            if (page_->toPlainText() != text) page_->setPlainText(text);
            page_->setReadOnly(b.locked());
            paint(page_, QPalette::Base, QPalette::Text, false);
        }
        applying_ = false;
    }

    // The caret and selection the director makes with the mouse become the box's selection.
    void pullSelection() {
        // Returns during this view's own sync, during a front-end sync, when the control is gone,
        // and for multi-line boxes.
        if (applying_ || frontEnd().syncing() || !control() || !edit_) return;
        const QString text = edit_->text();
        // With nothing selected, the box gets a zero-length selection at the caret.
        int start = edit_->cursorPosition(), length = 0;
        if (edit_->hasSelectedText()) {
            start = edit_->selectionStart();
            length = edit_->selectionLength();
        }
        // Both ends are converted to byte offsets and the length is their difference, so a
        // character that takes several bytes is counted whole.
        const int byteStart = toByteOffset(text, start);
        box().setSelection(byteStart, toByteOffset(text, start + length) - byteStart);
    }

    // The returned value tells the event filter whether the key was consumed.
    bool keyPress(QKeyEvent* e) override {
        auto& gestures = frontEnd().gestures();
        auto type = [this](const QString& s) { typeChars(s); };
        auto copy = [&] {
            if (edit_)
                edit_->copy();
            else
                page_->copy();
        };
        // Cut copies the selection first. It then removes the selection through a Delete key
        // gesture, so the layer sees the change the way it sees typing. With nothing selected it
        // only copies.
        auto cut = [&] {
            copy();
            if (box().selLength() > 0) gesture([&](Control& c) { gestures.key(c, forms::keys::Delete); });
        };
        if (clipboardKey(e, type, copy, cut)) return true;
        // Select All goes to the box, not the widget. The widget shows the new selection at the
        // next sync.
        if (e->matches(QKeySequence::SelectAll)) {
            box().selectAll();
            return true;
        }
        // In a single-line box, Home and End are routed first so the layer's key events fire. Then
        // the caret is set on the box directly.
        const bool home = e->key() == Qt::Key_Home, end = e->key() == Qt::Key_End;
        if ((home || end) && edit_) {
            const bool extend = e->modifiers() & Qt::ShiftModifier;
            routeKey(e);
            // If a key handler closed the form or moved the focus, the selection is left alone.
            if (!control() || box().form().focused() != control()) return true;
            forms::TextBox& b = box();
            const int size = static_cast<int>(b.text().size());
            const int anchor = b.selStart();
            // Example: text of size 10, selStart 3 and selLength 2. Home gives (0,0); Shift+Home
            // gives (0,5); End gives (10,0); Shift+End gives (3,7).
            if (home)
                b.setSelection(0, extend ? anchor + b.selLength() : 0);
            else
                b.setSelection(extend ? anchor : size, extend ? size - anchor : 0);
            return true;
        }
        // Every other key goes through the layer, and its answer decides whether the widget sees
        // the key.
        return routeKey(e);
    }

    bool mousePress(QObject* watched, QMouseEvent* e) override {
        // This is read before the base handler, which may be the one that gives the box the focus.
        const bool justFocused = focusTakenByPress();
        ControlView::mousePress(watched, e);
        // A click into a box that already had the focus places the caret; the first click keeps the
        // selection its GotFocus made.
        return justFocused || e->button() != Qt::LeftButton || !control();
    }
    bool mouseRelease(QObject* watched, QMouseEvent* e) override {
        ControlView::mouseRelease(watched, e);
        // The left-button release reaches the widget so a drag selection ends there.
        return e->button() != Qt::LeftButton || !control();
    }
    bool mouseDoubleClick(QObject* watched, QMouseEvent* e) override {
        ControlView::mouseDoubleClick(watched, e);
        return e->button() != Qt::LeftButton || !control();
    }
    bool mouseMove(QObject* watched, QMouseEvent* e) override {
        ControlView::mouseMove(watched, e);
        // Moves go to the widget only while the left button is held, which lets a drag extend the
        // selection. Plain hovering stays with the view.
        return !(e->buttons() & Qt::LeftButton);
    }

  private:
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* page_ = nullptr;
    // True only while syncKind writes into the widget.
    bool applying_ = false;
};

// A list box: a click on an item picks it through the layer, which then shows it selected.
class ListBoxView : public ControlView {
  public:
    // Single selection, no in-place editing and no drag. Viewport mouse events are watched, so
    // every click passes through this view.
    ListBoxView(FrontEnd& f, forms::ListBox& c, QWidget* parent)
        : ControlView(f, c, new QListWidget(parent)), list_(static_cast<QListWidget*>(widget())) {
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->setUniformItemSizes(true);
        list_->setDragEnabled(false);
        list_->viewport()->setMouseTracking(true);
        watch(list_->viewport());
    }

  protected:
    const forms::ListBox& listBox() const { return static_cast<const forms::ListBox&>(*control()); }

    // The widget's current texts are read back and brought in step with the control's through
    // followItems.
    void syncKind() override {
        const forms::ListBox& l = listBox();
        const QStringList texts = itemTexts(l);
        QStringList shown;
        for (int i = 0; i < list_->count(); ++i)
            shown << list_->item(i)->text();
        followItems(
            shown, texts, [this](int i, const QString& t) { list_->insertItem(i, t); },
            [this](int i) { delete list_->takeItem(i); },
            [this, &texts] {
                list_->clear();
                list_->addItems(texts);
            });
        // The widget is changed only when its current row differs, or when the control has no pick
        // but the widget still shows a selected item.
        if (list_->currentRow() != l.listIndex() ||
            (l.listIndex() < 0 && !list_->selectedItems().isEmpty())) {
            if (l.listIndex() < 0) {
                // Row -1 and clearSelection together leave no current row and no highlighted item.
                list_->setCurrentRow(-1);
                list_->clearSelection();
            } else {
                list_->setCurrentRow(l.listIndex());
                // The new pick is scrolled into view.
                list_->scrollToItem(list_->currentItem());
            }
        }
        paint(list_, QPalette::Base, QPalette::Text, false);
    }

    int rowAt(QObject* watched, QMouseEvent* e) const {
        // Gives -1 for events on any other watched object and for points below the last item,
        // since indexAt then gives an invalid index.
        if (watched != list_->viewport()) return -1;
        return list_->indexAt(e->position().toPoint()).row();
    }

    // Every press is swallowed, so the widget never selects on its own. A left press on an item
    // becomes a clickItem gesture, and the selection shows at the next sync.
    bool mousePress(QObject* watched, QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return true;
        const int row = rowAt(watched, e);
        if (row >= 0) gesture([&](Control& c) { frontEnd().gestures().clickItem(c, row); });
        return true;
    }
    bool mouseRelease(QObject*, QMouseEvent*) override { return true; }
    // The double-clicked row is clicked first only when it is not already the pick, then a
    // DblClick follows, both inside one gesture.
    bool mouseDoubleClick(QObject* watched, QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return true;
        const int row = rowAt(watched, e);
        if (row < 0) return true;
        gesture([&](Control& c) {
            if (static_cast<forms::ListBox&>(c).listIndex() != row) frontEnd().gestures().clickItem(c, row);
            frontEnd().gestures().dblClick(c);
        });
        return true;
    }

  private:
    QListWidget* list_;
};

// A combo box: a pick from its list is a click on the item; typing into its edit part goes through the
// key filter like a text box.
class ComboBoxView : public ControlView {
  public:
    // NoInsert keeps text typed and confirmed with Enter from becoming a new item.
    ComboBoxView(FrontEnd& f, forms::ComboBox& c, QWidget* parent)
        : ControlView(f, c, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget())) {
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setMaxVisibleItems(16);
        rebuildEditor();
        // activated fires only for picks the director makes in the widget. Picks that arrive while
        // the front end syncs are ignored.
        QObject::connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            if (frontEnd().syncing()) return;
            gesture([&](Control& ctl) { frontEnd().gestures().clickItem(ctl, index); });
            // The widget moved by itself; show again what the layer holds.
            FrontEnd::SyncScope scope(frontEnd());
            sync();
        });
    }

  protected:
    forms::ComboBox& box() const { return static_cast<forms::ComboBox&>(*control()); }

    // The edit part is created or dropped only when the style changes between DropDownList and the
    // editable styles.
    void rebuildEditor() {
        const bool editable = box().style() != forms::ComboBox::Style::DropDownList;
        if (combo_->isEditable() == editable) return;
        combo_->setEditable(editable);
        // Turning editing on gives the combo a new line edit. It gets the same setup as a text
        // box: no input method, no context menu, no drag, mouse tracked and watched.
        if (QLineEdit* edit = combo_->lineEdit()) {
            edit->setAttribute(Qt::WA_InputMethodEnabled, false);
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            edit->setDragEnabled(false);
            edit->setMouseTracking(true);
            watch(edit);
        }
        // setEditable installs a completer, and removing it keeps auto-completion from changing
        // the text outside the key filter.
        combo_->setCompleter(nullptr);
    }

    void syncKind() override {
        const forms::ComboBox& c = box();
        // Comes first because the control's style may have changed since the last sync.
        rebuildEditor();
        const QStringList texts = itemTexts(c);
        QStringList shown;
        for (int i = 0; i < combo_->count(); ++i)
            shown << combo_->itemText(i);
        // Inserting, removing and setting the current index all emit the combo's signals. The
        // blocker holds them back until the end of syncKind.
        const QSignalBlocker blocker(combo_);
        followItems(
            shown, texts, [this](int i, const QString& t) { combo_->insertItem(i, t); },
            [this](int i) { combo_->removeItem(i); },
            [this, &texts] {
                combo_->clear();
                combo_->addItems(texts);
            });
        // A list index of -1 leaves the combo with no current item.
        if (combo_->currentIndex() != c.listIndex()) combo_->setCurrentIndex(c.listIndex());
        if (combo_->isEditable()) {
            const QString text = toQString(c.text());
            // An editable combo shows the control's text, which need not be one of the items.
            if (combo_->currentText() != text) combo_->setEditText(text);
        }
        paint(combo_, QPalette::Base, QPalette::Text, false);
        // Both colour pairs are set because the combo draws an edit area and a button part.
        paint(combo_, QPalette::Button, QPalette::ButtonText, false);
    }

    bool keyPress(QKeyEvent* e) override {
        const bool editable = combo_->isEditable();
        const int key = e->key();
        const bool alt = e->modifiers() & Qt::AltModifier;
        // F4 and Alt+Up or Alt+Down are left to the widget, which opens its popup.
        if (key == Qt::Key_F4 || (alt && (key == Qt::Key_Down || key == Qt::Key_Up))) return false;
        // Space opens the popup of a combo without an edit part.
        if (!editable && key == Qt::Key_Space) return false;
        if (editable) {
            auto type = [this](const QString& s) { typeChars(s); };
            auto copy = [&] { combo_->lineEdit()->copy(); };
            // Cut is given the copy action too, so Cut copies without deleting anything.
            if (clipboardKey(e, type, copy, copy)) return true;
        }
        // Navigation keys, and printable keys on a combo without an edit part (which jump to an
        // item by its first letter), are routed to the layer first.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
            key == Qt::Key_Home || key == Qt::Key_End ||
            (!editable && !e->text().isEmpty() && e->text().at(0).isPrint())) {
            // KeyDown or KeyPress first; the list then moves (and reports the pick) unless a handler moved
            // the focus away.
            routeKey(e);
            // The widget gets the key only while the control exists and still has the focus. It
            // then moves the pick and reports it through activated.
            return !control() || box().form().focused() != control();
        }
        return routeKey(e);
    }

    // Left-button events reach the widget, which opens the popup or places the caret. Other
    // buttons are swallowed.
    bool mousePress(QObject*, QMouseEvent* e) override { return e->button() != Qt::LeftButton; }
    bool mouseRelease(QObject*, QMouseEvent* e) override { return e->button() != Qt::LeftButton; }
    bool mouseDoubleClick(QObject*, QMouseEvent* e) override { return e->button() != Qt::LeftButton; }
    bool mouseMove(QObject* watched, QMouseEvent* e) override {
        ControlView::mouseMove(watched, e);
        return false;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The wheel would pick an item behind the director's back.
        if (event->type() == QEvent::Wheel && control()) return true;
        return ControlView::eventFilter(watched, event);
    }

  private:
    QComboBox* combo_;
};

} // namespace

// Each factory makes the view kind that matches the control it is given.
ControlView* createTextBoxView(FrontEnd& f, forms::TextBox& box, QWidget* parent) {
    return new TextBoxView(f, box, parent);
}
ControlView* createListBoxView(FrontEnd& f, forms::ListBox& list, QWidget* parent) {
    return new ListBoxView(f, list, parent);
}
ControlView* createComboBoxView(FrontEnd& f, forms::ComboBox& combo, QWidget* parent) {
    return new ComboBoxView(f, combo, parent);
}

} // namespace korvel::desktop
