#pragma once

#include "forms/application.h"

#include <string>

namespace korvel::forms {

// The director's gestures. The desktop front end and the tests drive the program through these alone,
// so key filters, focus moves and the change rules behave the same on screen and headless. A gesture on
// a control the director could not reach (hidden, disabled) throws FormsError.
class Gestures {
  public:
    explicit Gestures(Application& app) : app_(app) {}

    void chooseMenu(const std::string& entryName);
    // Press, release, click: the order the director's mouse gives them.
    void click(Control& c);
    void mouseDown(Control& c);
    void mouseUp(Control& c);
    // The click that ends a press and release already given: focus, then the value change or Click.
    void clicked(Control& c);
    // The second click of a double click (the first came as a click): DblClick.
    void dblClick(Control& c);
    // A whole double click: the click, then DblClick unless the click took the control away.
    void doubleClick(Control& c);
    // One character through the control's KeyPress filter, then into the text.
    void typeChar(Control& c, char ch);
    // Focus, select the whole text, then every character as a key press.
    void typeText(Control& c, const std::string& text);
    // A special key: KeyDown, then KeyPress where the key has a character, then its effect.
    void key(Control& c, int keyCode, int shift = 0);
    void clickItem(Control& listOrCombo, int index);
    void dblClickItem(Control& listOrCombo, int index);
    void focus(Control& c);
    // The pointer moving over a control; over a disabled one the move goes to what lies beneath it.
    void hover(Control& c);
    void hoverForm(Form& f);
    void drag(Control& source, Control& target);
    void dragNowhere(Control& source);
    void tickTimers(int count = 1);
    void activate(const std::string& formName);
    // The window's close box: the window unloads as code unloading it would; the frame's ends the
    // program when its QueryUnload lets it.
    void closeWindow(Form& f);

  private:
    void requireUsable(const Control& c) const;
    void clickBody(Control& c);
    Application& app_;
};

} // namespace korvel::forms
