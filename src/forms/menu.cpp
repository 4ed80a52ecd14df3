/*
 * Holds one entry of a window's menu tree. Each setter changes state only when the value differs
 * and then tells the owning form through notifyMenuChanged, so setting an unchanged value sends no
 * notification. A parent owns its child entries, and each child keeps a raw pointer back to that
 * parent.
 */
#include "forms/menu.h"

#include "forms/form.h"

namespace korvel::forms {

MenuEntry::MenuEntry(Form& owner, std::string name, std::string caption, MenuEntry* parent)
    : owner_(owner), name_(std::move(name)), caption_(std::move(caption)), parent_(parent) {}

void MenuEntry::changed() {
    owner_.notifyMenuChanged(*this);
}

void MenuEntry::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}
void MenuEntry::setChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    changed();
}
void MenuEntry::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}
void MenuEntry::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    changed();
}

bool MenuEntry::choosable() const {
    // Walks up to the top menu: an enabled entry under a hidden top menu is not choosable.
    for (const MenuEntry* m = this; m; m = m->parent_)
        if (!m->visible_ || !m->enabled_) return false;
    return !isSeparator();
}

MenuEntry& MenuEntry::add(std::string name, std::string caption) {
    entries_.push_back(std::make_unique<MenuEntry>(owner_, std::move(name), std::move(caption), this));
    return *entries_.back();
}

} // namespace korvel::forms
