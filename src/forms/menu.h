#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel::forms {

class Form;

// A menu entry of a window's menu bar; a caption "-" makes a separator line.
class MenuEntry {
  public:
    MenuEntry(Form& owner, std::string name, std::string caption, MenuEntry* parent);

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool isSeparator() const { return caption_ == "-"; }
    bool checked() const { return checked_; }
    void setChecked(bool c);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Visible and enabled, and so is every menu above it: only then can the director choose it.
    bool choosable() const;

    MenuEntry* parent() const { return parent_; }
    const std::vector<std::unique_ptr<MenuEntry>>& entries() const { return entries_; }
    MenuEntry& add(std::string name, std::string caption);

    std::function<void()> onClick;

  private:
    void changed();
    Form& owner_;
    std::string name_;
    std::string caption_;
    MenuEntry* parent_;
    bool checked_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    std::vector<std::unique_ptr<MenuEntry>> entries_;
};

} // namespace korvel::forms
