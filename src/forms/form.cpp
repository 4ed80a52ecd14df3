/*
 * Implements a window that owns its controls and its menu tree, looks them up by name and array
 * index, and manages focus and tab order. Caption and colour changes reach the application's
 * observer as formChanged, and control and menu changes reach it through notifyChanged and
 * notifyMenuChanged, which controls and menu entries call. Controls enter only through adopt,
 * which rejects a duplicate name and index pair and marks the control attached, so that its later
 * changes are reported.
 */
#include "forms/form.h"

#include "forms/application.h"

#include <algorithm>

namespace korvel::forms {

Form::Form(Application& app, std::string name, FormRole role)
    : app_(app), name_(std::move(name)), role_(role) {}

Form::~Form() = default;

void Form::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    if (auto* o = app_.observer()) o->formChanged(*this);
}

void Form::setBackColor(Color c) {
    if (backColor_ == c) return;
    backColor_ = c;
    if (auto* o = app_.observer()) o->formChanged(*this);
}

void Form::adopt(std::unique_ptr<Control> control) {
    // The same name with different indexes is allowed, since that is how control array elements
    // coexist.
    if (find(control->name(), control->index()))
        throw FormsError(name_ + ": control " + control->qualifiedName() + " exists already");
    // Marked attached before the observer hears of it, so changes from then on are forwarded.
    control->attached_ = true;
    controls_.push_back(std::move(control));
    if (auto* o = app_.observer()) o->controlAdded(*controls_.back());
}

Picture& Form::addPicture(ControlKind kind, std::string name, int index, Control* container) {
    auto control = std::make_unique<Picture>(*this, kind, std::move(name), index, container);
    // The reference is taken before the pointer is moved. It stays valid while the window holds
    // the control, because the vector stores pointers and not the controls themselves.
    Picture& ref = *control;
    adopt(std::move(control));
    return ref;
}

Control* Form::find(const std::string& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Control& Form::control(const std::string& name, int index) const {
    Control* c = find(name, index);
    if (!c) {
        // The same "name(i)" form that qualifiedName produces.
        const std::string qualified = index < 0 ? name : name + "(" + std::to_string(index) + ")";
        throw FormsError(name_ + " has no control " + qualified);
    }
    return *c;
}

bool Form::setFocus(Control& c) {
    // Refuses controls of another window, kinds that cannot take focus, and controls that are
    // disabled or hidden, directly or through a container.
    if (&c.form() != this || !c.canFocus() || !c.usable()) return false;
    if (focused_ == &c) return true;
    Control* old = focused_;
    // Set before LostFocus runs, so that a handler moving the focus again is detected on the next
    // line.
    focused_ = &c;
    if (old && old->onLostFocus) old->onLostFocus();
    // A LostFocus handler may have moved the focus elsewhere already.
    if (focused_ == &c && c.onGotFocus) c.onGotFocus();
    // Told about wherever the focus finally ended, which may differ from c.
    if (auto* o = app_.observer(); o && focused_) o->focusChanged(*focused_);
    return true;
}

Control* Form::nextInTabOrder(Control* from, bool backwards) const {
    std::vector<Control*> order;
    for (const auto& c : controls_)
        if (c->canFocus() && c->usable()) order.push_back(c.get());
    if (order.empty()) return nullptr;
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto it = std::find(order.begin(), order.end(), from);
    // A null or unlisted starting control yields the first in tab order.
    if (it == order.end()) return order.front();
    const auto pos = static_cast<std::size_t>(it - order.begin());
    const std::size_t n = order.size();
    // Wraps around: with 4 candidates, stepping backwards from position 0 gives (0+4-1)%4 = 3.
    return order[backwards ? (pos + n - 1) % n : (pos + 1) % n];
}

void Form::orderTabs(const std::vector<std::string>& first) {
    // Listed names take 0, 1, … in the given order (each must exist as a plain control, or
    // control() throws); the remaining controls follow in adding order.
    int next = 0;
    for (const auto& name : first)
        control(name).setTabIndex(next++);
    for (const auto& c : controls_)
        if (std::find(first.begin(), first.end(), c->name()) == first.end()) c->setTabIndex(next++);
}

MenuEntry& Form::addMenu(std::string name, std::string caption) {
    menus_.push_back(std::make_unique<MenuEntry>(*this, std::move(name), std::move(caption), nullptr));
    return *menus_.back();
}

namespace {
MenuEntry* findIn(const std::vector<std::unique_ptr<MenuEntry>>& entries, const std::string& name) {
    // Depth-first search: an entry is checked before its children, and the first match by name
    // wins.
    for (const auto& m : entries) {
        if (m->name() == name) return m.get();
        if (MenuEntry* inner = findIn(m->entries(), name)) return inner;
    }
    return nullptr;
}
} // namespace

MenuEntry* Form::findMenu(const std::string& name) const {
    return findIn(menus_, name);
}

MenuEntry& Form::menu(const std::string& name) const {
    MenuEntry* m = findMenu(name);
    if (!m) throw FormsError(name_ + " has no menu entry " + name);
    return *m;
}

void Form::notifyChanged(Control& c) {
    if (auto* o = app_.observer()) o->controlChanged(c);
}

void Form::notifyMenuChanged(MenuEntry& m) {
    if (auto* o = app_.observer()) o->menuChanged(m);
}

void Form::clearOptionGroup(OptionButton& selected) {
    for (const auto& c : controls_) {
        auto* other = dynamic_cast<OptionButton*>(c.get());
        // A group is the set of option buttons sharing the same container pointer, with null
        // meaning directly on the window. Clearing writes value_ directly, so no Click runs, and
        // only the observer is told.
        if (other && other != &selected && other->container() == selected.container() && other->value_) {
            other->value_ = false;
            notifyChanged(*other);
        }
    }
}

} // namespace korvel::forms
