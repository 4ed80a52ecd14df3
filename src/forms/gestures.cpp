/*
 * Turns director input into control events for a loaded Application. Each gesture first checks
 * that the control can be reached (its window is loaded by name, the control is usable), opens an
 * Application::EventScope for its whole length, then calls the control's handlers in the order a
 * mouse or keyboard gives them. Compound gestures such as click, doubleClick, typeText and
 * dblClickItem call simpler ones, so their scopes nest. Because any handler can unload a window,
 * steps after a handler check again that the window is still loaded before they go on.
 */
#include "forms/gestures.h"

namespace korvel::forms {

namespace {
// Builds the "Form.control" prefix used in every error message this file throws.
std::string where(const Control& c) {
    return c.form().name() + "." + c.qualifiedName();
}

// The button that Enter or Escape presses wherever the focus is on its window: the default button for
// Enter, unless the focus is on another button, which Enter presses itself; the cancel button for Escape.
CommandButton* answeringButton(const Control& focus, int keyCode) {
    // With the focus on a button, Enter yields no answering button, so key() goes on to raise
    // KeyDown, KeyPress and that button's own Click.
    const bool enter = keyCode == keys::Enter && focus.kind() != ControlKind::CommandButton;
    if (!enter && keyCode != keys::Escape) return nullptr;
    // Searches in creation order, so the first usable default or cancel button that was built
    // wins.
    for (const auto& c : focus.form().controls()) {
        auto* button = dynamic_cast<CommandButton*>(c.get());
        if (button && button->usable() && (enter ? button->isDefault() : button->isCancel())) return button;
    }
    return nullptr;
}

} // namespace

void Gestures::requireUsable(const Control& c) const {
    if (!app_.find(c.form().name())) throw FormsError(where(c) + ": the window is not loaded");
    // A control that is visible but not usable is reported as disabled.
    if (!c.usable()) throw FormsError(where(c) + " is " + (c.visible() ? "disabled" : "hidden"));
}

void Gestures::chooseMenu(const std::string& entryName) {
    Form* frame = app_.frame();
    if (!frame) throw FormsError("there is no frame window");
    MenuEntry& entry = frame->menu(entryName);
    // choosable() checks every menu above the entry too, so a disabled top menu blocks all of its
    // entries, and a separator can never be chosen.
    if (!entry.choosable()) throw FormsError("menu entry " + entryName + " cannot be chosen");
    Application::EventScope scope(app_);
    // An entry with no handler passes the checks and then does nothing.
    if (entry.onClick) entry.onClick();
}

void Gestures::mouseDown(Control& c) {
    requireUsable(c);
    Application::EventScope scope(app_);
    if (c.onMouseDown) c.onMouseDown();
}

void Gestures::mouseUp(Control& c) {
    requireUsable(c);
    Application::EventScope scope(app_);
    if (c.onMouseUp) c.onMouseUp();
}

void Gestures::click(Control& c) {
    requireUsable(c);
    Application::EventScope scope(app_);
    if (c.onMouseDown) c.onMouseDown();
    if (c.onMouseUp) c.onMouseUp();
    // Either the press or the release handler may unload the window; the click body then runs only
    // if the window's name still finds a loaded form.
    if (app_.find(c.form().name())) clickBody(c);
}

void Gestures::clicked(Control& c) {
    requireUsable(c);
    Application::EventScope scope(app_);
    clickBody(c);
}

void Gestures::clickBody(Control& c) {
    // The focus moves before the value changes, so LostFocus and GotFocus come first. A check box
    // goes from 1 to 0 and from any other value to 1, and an option button is set on. Click is
    // called directly only for the other kinds.
    if (c.canFocus()) c.form().setFocus(c);
    switch (c.kind()) {
    case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(c);
        box.setValue(box.value() == 1 ? 0 : 1);
        break;
    }
    case ControlKind::OptionButton:
        static_cast<OptionButton&>(c).setValue(true);
        break;
    default:
        if (c.onClick) c.onClick();
    }
}

void Gestures::typeChar(Control& c, char ch) {
    requireUsable(c);
    Application::EventScope scope(app_);
    // Going through unsigned char keeps characters above 127 in the range 128 to 255 instead of
    // making them negative.
    int ascii = static_cast<unsigned char>(ch);
    if (c.onKeyPress) c.onKeyPress(ascii);
    // KeyPress may swap the character or set it to zero to swallow it; whatever it leaves is what
    // gets inserted.
    if (ascii == 0) return;
    const std::string chars(1, static_cast<char>(ascii));
    if (auto* box = dynamic_cast<TextBox*>(&c)) {
        // Backspace erases, control characters below 32 are dropped, and other kinds of control
        // only hear KeyPress.
        if (ascii == keys::Backspace)
            box->eraseBack();
        else if (ascii >= 32)
            box->typeText(chars);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        if (ascii == keys::Backspace)
            combo->eraseBack();
        else if (ascii >= 32)
            combo->typeText(chars);
    }
}

void Gestures::typeText(Control& c, const std::string& text) {
    requireUsable(c);
    Application::EventScope scope(app_);
    focus(c);
    // Selecting everything first makes the typed text replace the box's contents; a combo box gets
    // no selection, so its text is added to.
    if (auto* box = dynamic_cast<TextBox*>(&c)) box->selectAll();
    for (char ch : text) {
        // A handler may have moved the focus or disabled the box: the rest of the typing goes nowhere.
        if (c.form().focused() != &c || !c.usable()) break;
        typeChar(c, ch);
    }
}

void Gestures::key(Control& c, int keyCode, int shift) {
    requireUsable(c);
    Application::EventScope scope(app_);
    // The key still reaches a control that cannot take the focus; only the focus move is skipped.
    if (c.canFocus() && c.form().focused() != &c) c.form().setFocus(c);
    if (keyCode == keys::Tab) {
        // Tab raises no KeyDown, and any nonzero shift moves backwards.
        if (Control* next = c.form().nextInTabOrder(&c, shift != 0)) c.form().setFocus(*next);
        return;
    }
    // The control hears nothing of a key its window's button takes.
    if (CommandButton* button = answeringButton(c, keyCode)) {
        button->press();
        return;
    }
    // KeyDown gets a copy so that it can cancel the key by setting it to zero; the later tests use
    // the original key code.
    int code = keyCode;
    if (c.onKeyDown) c.onKeyDown(code, shift);
    if (code == 0) return;
    // Only these three keys have a character, so only they raise KeyPress, with the key code as
    // that character.
    if (keyCode == keys::Enter || keyCode == keys::Backspace || keyCode == keys::Escape) {
        int ascii = keyCode;
        if (c.onKeyPress) c.onKeyPress(ascii);
        if (ascii == 0) return;
        if (keyCode == keys::Enter && c.kind() == ControlKind::CommandButton && c.onClick) c.onClick();
        if (keyCode == keys::Backspace) {
            if (auto* box = dynamic_cast<TextBox*>(&c)) box->eraseBack();
            if (auto* combo = dynamic_cast<ComboBox*>(&c)) combo->eraseBack();
        }
        return;
    }
    // For a text box, Delete erases forward and the arrows collapse the selection to a caret:
    // selStart 3 with selLength 2 and Right gives a caret at 6.
    if (auto* box = dynamic_cast<TextBox*>(&c)) {
        const int caret = box->selStart();
        if (keyCode == keys::Delete) box->eraseForward();
        if (keyCode == keys::Left) box->setSelection(caret - 1, 0);
        if (keyCode == keys::Right) box->setSelection(caret + box->selLength() + 1, 0);
        return;
    }
    if (auto* list = dynamic_cast<ListBox*>(&c)) {
        // The moves stop at either end of the list. With nothing selected (-1), Down selects item
        // 0 and Up does nothing.
        if (keyCode == keys::Down && list->listIndex() + 1 < list->count())
            list->setListIndex(list->listIndex() + 1);
        if (keyCode == keys::Up && list->listIndex() > 0) list->setListIndex(list->listIndex() - 1);
    }
}

void Gestures::clickItem(Control& c, int index) {
    requireUsable(c);
    Application::EventScope scope(app_);
    if (c.canFocus()) c.form().setFocus(c);
    if (auto* list = dynamic_cast<ListBox*>(&c)) {
        // Clicking the selected item again still counts as a click.
        if (!list->setListIndex(index) && list->onClick) list->onClick();
    } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        if (!combo->setListIndex(index) && combo->onClick) combo->onClick();
    } else {
        // By this point the focus may already have moved to the control.
        throw FormsError(where(c) + " has no items");
    }
}

// The scope spans both clicks: a window unloaded by the first stays alive until the second is judged.
void Gestures::dblClickItem(Control& c, int index) {
    Application::EventScope scope(app_);
    Form& form = c.form();
    clickItem(c, index);
    // The window must be the very same object, so a new instance loaded under the same name does
    // not hear the DblClick.
    if (app_.find(form.name()) == &form && c.onDblClick) c.onDblClick();
}

void Gestures::doubleClick(Control& c) {
    Application::EventScope scope(app_);
    Form& form = c.form();
    click(c);
    // The click may have disabled or hidden the control; checking usable() first stops dblClick
    // from throwing.
    if (app_.find(form.name()) == &form && c.usable()) dblClick(c);
}

void Gestures::dblClick(Control& c) {
    requireUsable(c);
    Application::EventScope scope(app_);
    if (c.onDblClick) c.onDblClick();
}

void Gestures::focus(Control& c) {
    requireUsable(c);
    Application::EventScope scope(app_);
    // Unlike a click, a focus gesture on a control that cannot take the focus throws.
    if (!c.canFocus()) throw FormsError(where(c) + " cannot take the focus");
    c.form().setFocus(c);
}

void Gestures::hover(Control& c) {
    // Only visibility is checked here: a disabled control does not throw.
    if (!c.visible()) throw FormsError(where(c) + " is hidden");
    // A disabled control is deaf to the pointer: the move reaches the first container that hears it, or
    // else the window's background.
    Control* hearer = &c;
    // For a disabled button inside an enabled container, the container hears the move. A hearer
    // found without a handler takes the move and nothing reaches the window.
    while (hearer && !hearer->usable())
        hearer = hearer->container();
    Application::EventScope scope(app_);
    if (!hearer)
        c.form().onMouseMove();
    else if (hearer->onMouseMove)
        hearer->onMouseMove();
}

void Gestures::hoverForm(Form& f) {
    Application::EventScope scope(app_);
    f.onMouseMove();
}

void Gestures::drag(Control& source, Control& target) {
    requireUsable(source);
    requireUsable(target);
    Application::EventScope scope(app_);
    if (target.onDragOver) target.onDragOver(source);
    // DragOver may unload the target's window, and then there is neither a drop nor a cancel.
    if (!app_.find(target.form().name())) return;
    if (target.onDragDrop)
        target.onDragDrop(source);
    else if (app_.find(source.form().name()))
        source.form().onDragCancel(source);
}

void Gestures::dragNowhere(Control& source) {
    requireUsable(source);
    Application::EventScope scope(app_);
    // The source is given both as the control under the pointer and as the thing dragged.
    if (source.onDragOver) source.onDragOver(source);
    if (app_.find(source.form().name())) source.form().onDragCancel(source);
}

void Gestures::tickTimers(int count) {
    for (int i = 0; i < count; ++i) {
        Application::EventScope scope(app_);
        // The timers are collected before any of them ticks, so a tick that loads or unloads
        // windows does not disturb the walk. A window loaded during a round ticks only from the
        // next round.
        std::vector<Timer*> timers;
        for (const auto& name : app_.registeredNames())
            if (Form* f = app_.find(name))
                for (const auto& c : f->controls())
                    if (auto* t = dynamic_cast<Timer*>(c.get())) timers.push_back(t);
        for (Timer* t : timers)
            if (app_.find(t->form().name()) == &t->form()) t->tick();
    }
}

void Gestures::activate(const std::string& formName) {
    app_.show(formName);
}

void Gestures::closeWindow(Form& f) {
    // The window must be the loaded instance itself, not just one with the same name.
    if (app_.find(f.name()) != &f) throw FormsError(f.name() + ": the window is not loaded");
    Application::EventScope scope(app_);
    if (f.role() == FormRole::Frame) {
        // The frame's close box ends the program as Quit does, unless the frame keeps it going.
        bool cancel = false;
        // The frame's QueryUnload is asked here, before quit() is called.
        f.onQueryUnload(cancel);
        if (!cancel) app_.quit();
        return;
    }
    app_.unload(f.name());
}

} // namespace korvel::forms
