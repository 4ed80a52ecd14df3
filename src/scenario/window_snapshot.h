#pragma once

// What a window shows a director, written down so that two moments of it, or the same window in two
// programs, can be compared line by line, or field by field.

#include "forms/application.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvel::scenario {

// One control or menu entry as a director sees it.
struct ControlView {
    std::string name; // the qualified name; "menu NAME" for a menu entry
    std::string text; // the text, the caption of a label, button or menu entry
    bool visible = true;
    bool enabled = true;
    std::optional<bool> tick; // a check box or menu entry ticked, an option chosen
    const char* tickWord = "ticked";
    std::optional<std::vector<std::string>> items; // a list's entries
    int selection = -1;                            // a list's selected entry
};

struct WindowView {
    std::string caption;
    std::vector<ControlView> controls; // in the order they were built, then the menu entries
};

WindowView viewOf(const forms::Form& form);

// One line a thing shown: the caption, then each control in the order it was built with its text,
// visibility, enabled state, tick and its list's items and selection, then each menu entry of a frame.
using WindowSnapshot = std::vector<std::string>;

WindowSnapshot linesOf(const WindowView& view);
WindowSnapshot snapshotOf(const forms::Form& form);

// Every loaded window of the names, by name; a window not loaded is left out.
std::map<std::string, WindowSnapshot> snapshotWindows(const forms::Application& app,
                                                      const std::vector<std::string>& names);

// The lines of `after` that `before` does not have at the same place, each as "was X, now Y".
std::vector<std::string> differences(const WindowSnapshot& before, const WindowSnapshot& after);

// What a control shows that can differ; Presence is the control itself, there on one side only.
enum class Field { Presence, Text, Visible, Enabled, Tick, Items, Selection };

const char* nameOf(Field field);
// The value of one field as written in a difference: texts quoted, "hidden", "disabled", "clear" ...
std::string valueOf(const ControlView& control, Field field);

struct FieldDifference {
    std::string control; // "caption" for the window's own caption
    Field field = Field::Presence;
    std::string was, now;
};

// Every field that differs, control by control matched by name; a control on one side only is a Presence
// difference.
std::vector<FieldDifference> fieldDifferences(const WindowView& before, const WindowView& after);

} // namespace korvel::scenario
