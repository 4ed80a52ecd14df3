#pragma once

#include "forms/types.h"
#include "text/collation.h"

#include <functional>
#include <string>
#include <vector>

namespace korvel::forms {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    ListBox,
    ComboBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Frame,
    PictureBox,
    Image,
    Line,
    Timer,
};

const char* kindName(ControlKind kind);

// Base of every control. Property writes notify the window's observer (the desktop mirrors them);
// value writes raise the control's value event synchronously, inside the writing code, and only when the
// value really changes.
class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; } // element of a control array, -1 when not in one
    std::string qualifiedName() const;   // "name" or "name(i)"
    Control* container() const { return container_; }

    // What the control shows as its caption or text (the selected item for a list box).
    virtual std::string displayText() const { return {}; }
    virtual bool canFocus() const { return false; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Enabled and visible, and so is every container up to the window.
    bool usable() const;

    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontBold(bool bold);
    const Rect& rect() const { return rect_; }
    void setRect(const Rect& r);
    void move(int left, int top, int width, int height) { setRect({left, top, width, height}); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    int borderStyle() const { return borderStyle_; } // 0 none, 1 fixed single
    void setBorderStyle(int b);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int t) { tabIndex_ = t; }
    // Automatic drag: pressing the control and moving the pointer drags it; others only take drops.
    bool draggable() const { return draggable_; }
    void setDraggable(bool d) { draggable_ = d; }

    // Event handlers the window wires. KeyPress may veto a key by setting it to 0.
    std::function<void()> onChange, onClick, onDblClick, onGotFocus, onLostFocus, onMouseMove, onMouseDown,
        onMouseUp, onTimer;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(Control&source)> onDragOver, onDragDrop;

  protected:
    void changed();
    void fire(const std::function<void()>& handler);
    // While above zero, changes are gathered into the one told when it returns to zero.
    int holdChanges_ = 0;

  private:
    friend class Form;
    bool attached_ = false; // owned by its window: changes are worth telling
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_;
    bool enabled_ = true;
    bool visible_ = true;
    Color backColor_ = colors::ButtonFace;
    Color foreColor_ = colors::WindowText;
    Font font_;
    Rect rect_;
    Alignment alignment_ = Alignment::Left;
    int borderStyle_ = 0;
    int tabIndex_ = 0;
    bool draggable_ = false;
};

class Label : public Control {
  public:
    Label(Form& f, std::string name, int index, Control* container);
    std::string displayText() const override { return caption_; }
    const std::string& caption() const { return caption_; }
    // Raises Change when the caption really changes; reports whether it did.
    bool setCaption(const std::string& text);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w) { wordWrap_ = w; }

  private:
    std::string caption_;
    bool wordWrap_ = true;
};

class TextBox : public Control {
  public:
    TextBox(Form& f, std::string name, int index, Control* container);
    std::string displayText() const override { return text_; }
    bool canFocus() const override { return true; }
    const std::string& text() const { return text_; }
    bool setText(const std::string& text);
    void setMaxLength(int n) { maxLength_ = n; } // 0 = no limit (limits typing only)
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool m) { multiLine_ = m; }
    bool locked() const { return locked_; }
    void setLocked(bool l) { locked_ = l; }
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);
    void selectAll() { setSelection(0, static_cast<int>(text_.size())); }
    // Text editing as typing does it (no key events); used by the gesture entry points.
    bool typeText(const std::string& chars);
    bool eraseBack();
    bool eraseForward();

  private:
    std::string text_;
    int maxLength_ = 0;
    bool multiLine_ = false;
    bool locked_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
};

// The collation of sorted lists.
using text::foldCase;

// A control with items and one selected entry: the list box and the combo box.
class ItemList : public Control {
  public:
    struct Item {
        std::string text;
        long data = 0;
        bool positioned = false; // added at a given position: the sorted order passes it by
    };
    ItemList(Form& f, ControlKind kind, std::string name, int index, Control* container);

    bool canFocus() const override { return true; }
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int i) const { return items_.at(static_cast<std::size_t>(i)).text; }
    long itemData(int i) const { return items_.at(static_cast<std::size_t>(i)).data; }
    void setItemData(int i, long d) { items_.at(static_cast<std::size_t>(i)).data = d; }
    int find(const std::string& text) const; // exact text, -1 when absent
    std::vector<std::string> texts() const;
    const std::vector<Item>& items() const { return items_; }

    bool sorted() const { return sorted_; }
    void setSorted(bool s) { sorted_ = s; }
    // A sorted list puts an item added without a position in case-insensitive order of the whole text;
    // an item added at a position stays there.
    int addItem(const std::string& text, int position = -1);
    void removeItem(int i);
    void clear();
    // Replaces every item, each added as addItem would add it.
    void setItems(const std::vector<std::string>& texts);
    int listIndex() const { return listIndex_; }
    // Raises Click when the selection really changes.
    bool setListIndex(int i);

  protected:
    // The selection changed by code or gesture, before Click runs.
    virtual void selected() {}
    virtual void cleared() {}
    // A text write that lands on an item selects it without a Click.
    void followText(const std::string& text) { listIndex_ = find(text); }

  private:
    void checkIndex(int i, int lowest) const;
    std::vector<Item> items_;
    bool sorted_ = false;
    int listIndex_ = -1;
};

class ListBox : public ItemList {
  public:
    ListBox(Form& f, std::string name, int index, Control* container);
    std::string displayText() const override;
};

class ComboBox : public ItemList {
  public:
    enum class Style { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };
    ComboBox(Form& f, std::string name, int index, Control* container);
    std::string displayText() const override { return text_; }
    Style style() const { return style_; }
    void setStyle(Style s) { style_ = s; }
    const std::string& text() const { return text_; }
    // A code write of the text raises Change (not Click).
    bool setText(const std::string& text);
    // Typing into the edit part: Change, like a text box.
    bool typeText(const std::string& chars);
    bool eraseBack();

  protected:
    // Selecting an entry sets the text without Change.
    void selected() override;
    void cleared() override;

  private:
    Style style_ = Style::DropDownCombo;
    std::string text_;
};

class CheckBox : public Control {
  public:
    CheckBox(Form& f, std::string name, int index, Control* container);
    std::string displayText() const override { return caption_; }
    bool canFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    int value() const { return value_; } // 0 unticked, 1 ticked
    bool checked() const { return value_ == 1; }
    // Raises Click when the value really changes.
    bool setValue(int v);

  private:
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public Control {
  public:
    OptionButton(Form& f, std::string name, int index, Control* container);
    std::string displayText() const override { return caption_; }
    bool canFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool value() const { return value_; }
    // Selecting clears the other option buttons of the same frame or window and raises Click; only a
    // real change raises it. Clearing raises nothing.
    bool setValue(bool v);

  private:
    friend class Form;
    std::string caption_;
    bool value_ = false;
};

class CommandButton : public Control {
  public:
    CommandButton(Form& f, std::string name, int index, Control* container);
    std::string displayText() const override { return caption_; }
    bool canFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    // Enter on a window presses its default button (Enter on another button presses that one); Escape
    // presses its cancel button.
    bool isDefault() const { return default_; }
    void setDefault(bool d) { default_ = d; }
    bool isCancel() const { return cancel_; }
    void setCancel(bool c) { cancel_ = c; }
    // Code pressing the button: runs Click.
    void press() { fire(onClick); }

  private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

class Frame : public Control {
  public:
    Frame(Form& f, std::string name, int index, Control* container);
    std::string displayText() const override { return caption_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);

  private:
    std::string caption_;
};

// A picture box or an image: a named picture, optionally holding other controls (picture box).
class Picture : public Control {
  public:
    Picture(Form& f, ControlKind kind, std::string name, int index, Control* container);
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& p);
    std::string displayText() const override { return text_; }
    // Text drawn into a picture box (its Print method).
    void setText(const std::string& t);

  private:
    std::string picture_;
    std::string text_;
};

class Line : public Control {
  public:
    Line(Form& f, std::string name, int index, Control* container);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    void setEnds(int ax1, int ay1, int ax2, int ay2);
};

class Timer : public Control {
  public:
    Timer(Form& f, std::string name, int index, Control* container);
    int interval() const { return interval_; } // milliseconds, 0 = stopped
    void setInterval(int ms);
    // One tick: raises Timer when the timer runs.
    void tick();

  private:
    int interval_ = 0;
};

} // namespace korvel::forms
