#pragma once

#include "forms/control.h"
#include "forms/menu.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel::forms {

class Application;

enum class FormRole {
    Frame,    // the multiple-document frame window
    Child,    // a child of the frame, shown maximised
    TopLevel, // an ordinary window of its own
};

// A window. A subclass builds its controls in its constructor and overrides the event hooks; the
// application constructs it on load and destroys it on unload, so working values die with it.
class Form {
  public:
    Form(Application& app, std::string name, FormRole role);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }
    FormRole role() const { return role_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const Rect& rect() const { return rect_; }
    void setRect(const Rect& r) { rect_ = r; }
    bool fixedBorder = true; // no resizing
    bool controlBox = false; // system menu and close box
    // The frame: the room its child windows were laid out for, in twips; it opens that large where the
    // screen has the room. Zero: its own designed size.
    Size childArea;

    // Event hooks.
    virtual void onLoad() {}
    // Set cancel to keep the window loaded.
    virtual void onQueryUnload(bool& cancel) {}
    virtual void onUnload() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onMouseMove() {}
    // A drag of one of this window's controls ended without a drop.
    virtual void onDragCancel(Control& source) {}

    // Controls, in creation order.
    template <typename T, typename... Args>
    T& add(std::string name, int index = -1, Control* container = nullptr) {
        auto control = std::make_unique<T>(*this, std::move(name), index, container);
        T& ref = *control;
        adopt(std::move(control));
        return ref;
    }
    Picture& addPicture(ControlKind kind, std::string name, int index = -1, Control* container = nullptr);
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name, int index = -1) const;
    // Looks a control up; a missing one is a programming error.
    Control& control(const std::string& name, int index = -1) const;
    template <typename T> T& get(const std::string& name, int index = -1) const {
        auto* typed = dynamic_cast<T*>(&control(name, index));
        if (!typed) throw FormsError(name_ + "." + name + " is not of the expected kind");
        return *typed;
    }
    Label& label(const std::string& n, int i = -1) const { return get<Label>(n, i); }
    TextBox& textBox(const std::string& n, int i = -1) const { return get<TextBox>(n, i); }
    ListBox& listBox(const std::string& n, int i = -1) const { return get<ListBox>(n, i); }
    ComboBox& comboBox(const std::string& n, int i = -1) const { return get<ComboBox>(n, i); }
    CheckBox& checkBox(const std::string& n, int i = -1) const { return get<CheckBox>(n, i); }
    OptionButton& option(const std::string& n, int i = -1) const { return get<OptionButton>(n, i); }
    CommandButton& button(const std::string& n, int i = -1) const { return get<CommandButton>(n, i); }

    // Focus: one focused control per window.
    Control* focused() const { return focused_; }
    // Moves the focus (LostFocus of the old control, then GotFocus); refused for a control that cannot
    // take it.
    bool setFocus(Control& c);
    // The next control that can take the focus, in tab order; the first one from null.
    Control* nextInTabOrder(Control* from, bool backwards = false) const;
    // Tab order: the named controls first, every other one after them in the order it was built.
    void orderTabs(const std::vector<std::string>& first);

    // Menu bar (the frame window's).
    MenuEntry& addMenu(std::string name, std::string caption);
    const std::vector<std::unique_ptr<MenuEntry>>& menus() const { return menus_; }
    MenuEntry* findMenu(const std::string& name) const;
    MenuEntry& menu(const std::string& name) const;

    // Used by controls and menus to tell the observer.
    void notifyChanged(Control& c);
    void notifyMenuChanged(MenuEntry& m);
    void clearOptionGroup(OptionButton& selected);

  private:
    void adopt(std::unique_ptr<Control> control);
    Application& app_;
    std::string name_;
    FormRole role_;
    std::string caption_;
    Color backColor_ = colors::ButtonFace;
    Rect rect_{0, 0, 11850, 8355};
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<MenuEntry>> menus_;
    Control* focused_ = nullptr;
};

} // namespace korvel::forms
