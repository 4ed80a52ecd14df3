/*
 * Implements the property setters and editing behaviour of every control kind. Each setter
 * compares against the stored value and returns early, so only real changes reach changed(), which
 * forwards to the owning window once the control is attached and no batch hold is active. Value
 * writes (caption, text, list index, check and option value) then run the control's event handler
 * synchronously, after the observer has been told. Item lists keep the selected index pointing at
 * the same item across insertions and removals. Combo boxes and option buttons add their own text
 * and grouping rules through the selected and cleared hooks and Form::clearOptionGroup.
 */
#include "forms/control.h"

#include "forms/form.h"

#include <algorithm>
#include <cctype>

namespace korvel::forms {

const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return "label";
    case ControlKind::TextBox:
        return "text box";
    case ControlKind::ListBox:
        return "list box";
    case ControlKind::ComboBox:
        return "combo box";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::OptionButton:
        return "option button";
    case ControlKind::CommandButton:
        return "command button";
    case ControlKind::Frame:
        return "frame";
    case ControlKind::PictureBox:
        return "picture box";
    case ControlKind::Image:
        return "image";
    case ControlKind::Line:
        return "line";
    case ControlKind::Timer:
        return "timer";
    }
    // Reached only for a value outside the listed enumerators.
    return "control";
}

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

std::string Control::qualifiedName() const {
    // For example, "cmd" with index 2 gives "cmd(2)", and with index -1 gives plain "cmd".
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

bool Control::usable() const {
    // Walks the container chain until it hits a null container (the window level); any disabled or
    // hidden link makes the control unusable.
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_ || !c->visible_) return false;
    return true;
}

void Control::changed() {
    // Controls not yet adopted by their window (such as during a constructor) and controls inside
    // a held batch report nothing.
    if (attached_ && holdChanges_ == 0) form_.notifyChanged(*this);
}

void Control::fire(const std::function<void()>& handler) {
    // An unwired handler is an empty std::function and is skipped, so firing it does nothing.
    if (handler) handler();
}

void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    changed();
}
void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}
void Control::setBackColor(Color c) {
    if (backColor_ == c) return;
    backColor_ = c;
    changed();
}
void Control::setForeColor(Color c) {
    if (foreColor_ == c) return;
    foreColor_ = c;
    changed();
}
void Control::setFont(const Font& f) {
    if (font_ == f) return;
    font_ = f;
    changed();
}
void Control::setFontBold(bool bold) {
    Font f = font_;
    f.bold = bold;
    // Routed through setFont so that an unchanged bold flag notifies nothing.
    setFont(f);
}
void Control::setRect(const Rect& r) {
    if (rect_ == r) return;
    rect_ = r;
    changed();
}
void Control::setAlignment(Alignment a) {
    if (alignment_ == a) return;
    alignment_ = a;
    changed();
}
void Control::setBorderStyle(int b) {
    if (borderStyle_ == b) return;
    borderStyle_ = b;
    changed();
}

// ---- Label ----

Label::Label(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Label, std::move(name), index, container) {}

bool Label::setCaption(const std::string& text) {
    if (caption_ == text) return false;
    caption_ = text;
    changed();
    // Change runs after the observer has heard of the new caption.
    fire(onChange);
    return true;
}

// ---- TextBox ----

TextBox::TextBox(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::TextBox, std::move(name), index, container) {
    // Runs before adoption, so it only sets the default and tells no observer.
    setBackColor(colors::WindowBackground);
}

bool TextBox::setText(const std::string& text) {
    // The selection collapses even when the text is unchanged and the method returns false.
    selStart_ = 0;
    selLength_ = 0;
    if (text_ == text) return false;
    text_ = text;
    changed();
    fire(onChange);
    return true;
}

void TextBox::setSelection(int start, int length) {
    const int size = static_cast<int>(text_.size());
    const int oldStart = selStart_, oldLength = selLength_;
    selStart_ = std::clamp(start, 0, size);
    // The length is clamped to what remains after the start: with "hello", setSelection(3, 10)
    // gives start 3 and length 2.
    selLength_ = std::clamp(length, 0, size - selStart_);
    if (selStart_ != oldStart || selLength_ != oldLength) changed();
}

bool TextBox::typeText(const std::string& chars) {
    if (locked_) return false;
    // Characters that survive replacing the selection. The limit counts these plus the new ones:
    // with "abcd", a selection of 2 and maxLength 5, typing "xyz" gives 2+3=5 and is allowed,
    // while "wxyz" gives 6 and is rejected with text and selection left untouched.
    const int kept = static_cast<int>(text_.size()) - selLength_;
    if (maxLength_ > 0 && kept + static_cast<int>(chars.size()) > maxLength_) return false;
    std::string next = text_;
    next.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), chars);
    // The caret lands after the inserted characters and the selection collapses even if the text
    // ended up unchanged.
    const int caret = selStart_ + static_cast<int>(chars.size());
    const bool change = next != text_;
    text_ = std::move(next);
    selStart_ = caret;
    selLength_ = 0;
    if (change) {
        changed();
        fire(onChange);
    }
    return change;
}

bool TextBox::eraseBack() {
    if (locked_) return false;
    // With no selection, the character before the caret is selected and then deleted through
    // typeText(""), which reuses its change and Change logic; at position 0 there is nothing to
    // erase.
    if (selLength_ == 0) {
        if (selStart_ == 0) return false;
        --selStart_;
        selLength_ = 1;
    }
    return typeText("");
}

bool TextBox::eraseForward() {
    if (locked_) return false;
    if (selLength_ == 0) {
        // A caret at the end has nothing to erase forward.
        if (selStart_ >= static_cast<int>(text_.size())) return false;
        selLength_ = 1;
    }
    return typeText("");
}

// ---- Item lists ----

ItemList::ItemList(Form& f, ControlKind kind, std::string name, int index, Control* container)
    : Control(f, kind, std::move(name), index, container) {
    setBackColor(colors::WindowBackground);
}

int ItemList::find(const std::string& text) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text == text) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> ItemList::texts() const {
    std::vector<std::string> out;
    out.reserve(items_.size());
    for (const auto& item : items_)
        out.push_back(item.text);
    return out;
}

void ItemList::checkIndex(int i, int lowest) const {
    if (i < lowest || i >= count()) throw FormsError(qualifiedName() + ": no item " + std::to_string(i));
}

int ItemList::addItem(const std::string& text, int position) {
    int at = count();
    if (position >= 0) {
        // An explicit position is clamped to the end: position 10 in a 3-item list inserts at 3.
        at = std::min(position, count());
    } else if (sorted_) {
        // After the last sorted item that is not greater, else before the first sorted item.
        const std::string key = foldCase(text);
        int firstSorted = -1;
        int afterLastNotGreater = -1;
        for (int i = 0; i < count(); ++i) {
            const Item& item = items_[static_cast<std::size_t>(i)];
            if (item.positioned) continue;
            if (firstSorted < 0) firstSorted = i;
            if (foldCase(item.text) <= key) afterLastNotGreater = i + 1;
        }
        // Positioned items are skipped when comparing. For example, with [Z (positioned), b, d],
        // adding "C" gives firstSorted 1 and afterLastNotGreater 2, so the result is [Z, b, C, d].
        // Adding "a" finds nothing that is not greater, so it goes to firstSorted, index 1.
        at = afterLastNotGreater >= 0 ? afterLastNotGreater : (firstSorted >= 0 ? firstSorted : count());
    }
    // Only an explicit position marks the item positioned, which keeps later sorted insertions
    // from ordering against it.
    items_.insert(items_.begin() + at, Item{text, 0, position >= 0});
    // Shifts the selection so that it still names the same item.
    if (listIndex_ >= at) ++listIndex_;
    changed();
    return at;
}

void ItemList::removeItem(int i) {
    checkIndex(i, 0);
    items_.erase(items_.begin() + i);
    // Removing the selected item clears the selection without running the selected hook or Click.
    if (listIndex_ == i)
        listIndex_ = -1;
    else if (listIndex_ > i)
        --listIndex_;
    changed();
}

void ItemList::clear() {
    items_.clear();
    listIndex_ = -1;
    // Lets a drop-down-list combo box empty its text; the editable styles keep theirs.
    cleared();
    changed();
}

void ItemList::setItems(const std::vector<std::string>& texts) {
    // The screen hears of the new list once, not once per item.
    ++holdChanges_;
    clear();
    for (const auto& text : texts)
        addItem(text);
    --holdChanges_;
    changed();
}

bool ItemList::setListIndex(int i) {
    // -1 is accepted and deselects; an out-of-range index throws FormsError before anything
    // changes.
    checkIndex(i, -1);
    if (listIndex_ == i) return false;
    listIndex_ = i;
    // The hook runs before changed() so that the observer sees a combo box's updated text; Click
    // comes last.
    selected();
    changed();
    fire(onClick);
    return true;
}

// ---- ListBox ----

ListBox::ListBox(Form& f, std::string name, int index, Control* container)
    : ItemList(f, ControlKind::ListBox, std::move(name), index, container) {}

std::string ListBox::displayText() const {
    return listIndex() >= 0 ? item(listIndex()) : std::string();
}

// ---- ComboBox ----

ComboBox::ComboBox(Form& f, std::string name, int index, Control* container)
    : ItemList(f, ControlKind::ComboBox, std::move(name), index, container) {}

void ComboBox::selected() {
    // The text follows the selection, and no selection empties it; no Change is raised here.
    text_ = listIndex() >= 0 ? item(listIndex()) : std::string();
}

void ComboBox::cleared() {
    if (style_ == Style::DropDownList) text_.clear();
}

bool ComboBox::setText(const std::string& text) {
    if (text_ == text) return false;
    text_ = text;
    // Sets the index directly to the matching item or -1, bypassing setListIndex, so neither the
    // selected hook nor Click runs.
    followText(text);
    changed();
    fire(onChange);
    return true;
}

bool ComboBox::typeText(const std::string& chars) {
    if (style_ == Style::DropDownList) return false;
    // Always appends at the end; the combo box keeps no caret.
    return setText(text_ + chars);
}

bool ComboBox::eraseBack() {
    if (style_ == Style::DropDownList || text_.empty()) return false;
    // Drops the last byte of the text.
    return setText(text_.substr(0, text_.size() - 1));
}

// ---- CheckBox, OptionButton, buttons, frames ----

CheckBox::CheckBox(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::CheckBox, std::move(name), index, container) {}

void CheckBox::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

bool CheckBox::setValue(int v) {
    if (value_ == v) return false;
    value_ = v;
    changed();
    fire(onClick);
    return true;
}

OptionButton::OptionButton(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::OptionButton, std::move(name), index, container) {}

void OptionButton::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

bool OptionButton::setValue(bool v) {
    if (value_ == v) return false;
    // The rest of the group is cleared first; those buttons raise no Click.
    if (v) form().clearOptionGroup(*this);
    value_ = v;
    changed();
    // Only turning a button on raises Click.
    if (v) fire(onClick);
    return true;
}

CommandButton::CommandButton(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::CommandButton, std::move(name), index, container) {}

void CommandButton::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

Frame::Frame(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Frame, std::move(name), index, container) {}

void Frame::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

Picture::Picture(Form& f, ControlKind kind, std::string name, int index, Control* container)
    : Control(f, kind, std::move(name), index, container) {}

void Picture::setPicture(const std::string& p) {
    if (picture_ == p) return;
    picture_ = p;
    changed();
}

void Picture::setText(const std::string& t) {
    if (text_ == t) return;
    text_ = t;
    changed();
}

Line::Line(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Line, std::move(name), index, container) {}

void Line::setEnds(int ax1, int ay1, int ax2, int ay2) {
    x1 = ax1;
    y1 = ay1;
    x2 = ax2;
    y2 = ay2;
    // Notifies on every call, even when the ends are unchanged.
    changed();
}

Timer::Timer(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Timer, std::move(name), index, container) {
    // Timers start hidden; being unattached here, this tells no observer.
    setVisible(false);
}

void Timer::setInterval(int ms) {
    if (interval_ == ms) return;
    interval_ = ms;
    changed();
}

void Timer::tick() {
    // A disabled timer or one with interval 0 ticks silently.
    if (enabled() && interval_ > 0) fire(onTimer);
}

} // namespace korvel::forms
