/*
 * Turns a window into plain values: its caption, then each control's text, visibility, enabled
 * state, tick and list contents, then its menu entries, each parent before its children. Those
 * values become one text line per item shown. snapshotWindows gathers such lines for each named
 * window that is loaded. differences compares two snapshots position by position, while
 * fieldDifferences matches controls by name and reports each changed field, so one inserted
 * control does not shift every later comparison.
 */
#include "scenario/window_snapshot.h"

#include "scenario/random_gestures.h"

#include <algorithm>

namespace korvel::scenario {

using namespace korvel::forms;

namespace {

std::string flags(bool visible, bool enabled) {
    // E.g. hidden and disabled gives " hidden disabled"; shown and enabled gives "".
    return std::string(visible ? "" : " hidden") + (enabled ? "" : " disabled");
}

ControlView controlView(const Control& c) {
    ControlView v;
    v.name = c.qualifiedName();
    v.text = c.displayText();
    v.visible = c.visible();
    v.enabled = c.enabled();
    if (const auto* box = dynamic_cast<const CheckBox*>(&c)) v.tick = box->checked();
    // An option button reports its value under the word "chosen" instead of "ticked".
    if (const auto* option = dynamic_cast<const OptionButton*>(&c)) {
        v.tick = option->value();
        v.tickWord = "chosen";
    }
    if (const auto* list = dynamic_cast<const ItemList*>(&c)) {
        v.items = list->texts();
        v.selection = list->listIndex();
    }
    return v;
}

void menuViews(const MenuEntry& m, std::vector<ControlView>& controls) {
    ControlView v;
    v.name = "menu " + m.name();
    v.text = m.caption();
    v.visible = m.visible();
    v.enabled = m.enabled();
    v.tick = m.checked();
    controls.push_back(std::move(v));
    // Each entry is pushed before its submenus, so the order follows the menu tree from top to
    // bottom.
    for (const auto& e : m.entries())
        menuViews(*e, controls);
}

std::string line(const ControlView& v) {
    std::string text = v.name + ":" + flags(v.visible, v.enabled) + " " + quoted(v.text);
    // The tick word is added only when ticked; an unticked control and one without a tick look the
    // same on this line. E.g. "Main.lst: disabled "x" items "a" "b" at 1".
    if (v.tick.value_or(false)) text += std::string(" ") + v.tickWord;
    if (v.items) {
        text += " items";
        for (const std::string& item : *v.items)
            text += " " + quoted(item);
        text += " at " + std::to_string(v.selection);
    }
    return text;
}

} // namespace

WindowView viewOf(const Form& form) {
    WindowView view{form.caption(), {}};
    for (const auto& c : form.controls())
        view.controls.push_back(controlView(*c));
    for (const auto& m : form.menus())
        menuViews(*m, view.controls);
    return view;
}

WindowSnapshot linesOf(const WindowView& view) {
    WindowSnapshot lines{"caption " + quoted(view.caption)};
    for (const ControlView& c : view.controls)
        lines.push_back(line(c));
    return lines;
}

WindowSnapshot snapshotOf(const Form& form) {
    return linesOf(viewOf(form));
}

std::map<std::string, WindowSnapshot> snapshotWindows(const Application& app,
                                                      const std::vector<std::string>& names) {
    std::map<std::string, WindowSnapshot> windows;
    for (const std::string& name : names)
        if (const Form* form = app.find(name)) windows[name] = snapshotOf(*form);
    return windows;
}

std::vector<std::string> differences(const WindowSnapshot& before, const WindowSnapshot& after) {
    std::vector<std::string> found;
    const std::size_t lines = std::max(before.size(), after.size());
    for (std::size_t i = 0; i < lines; ++i) {
        // Position by position, so one line inserted early makes every later line differ; a
        // missing side reads "(nothing)".
        const std::string was = i < before.size() ? before[i] : "(nothing)";
        const std::string now = i < after.size() ? after[i] : "(nothing)";
        if (was != now) found.push_back("was " + was + ", now " + now);
    }
    return found;
}

const char* nameOf(Field field) {
    static const char* const names[] = {"presence", "text",  "visibility", "enabled",
                                        "tick",     "items", "selection"};
    // The names follow the order in which Field's values are declared.
    return names[static_cast<int>(field)];
}

std::string valueOf(const ControlView& c, Field field) {
    switch (field) {
    case Field::Presence:
        return "there";
    case Field::Text:
        return quoted(c.text);
    case Field::Visible:
        return c.visible ? "shown" : "hidden";
    case Field::Enabled:
        return c.enabled ? "enabled" : "disabled";
    case Field::Tick:
        // "none" means the control has no tick at all, "clear" means an unticked one, and the tick
        // word means a ticked one.
        return c.tick ? (*c.tick ? c.tickWord : "clear") : "none";
    case Field::Items: {
        std::string items = c.items ? "items" : "none";
        for (const std::string& item : c.items.value_or(std::vector<std::string>{}))
            items += " " + quoted(item);
        return items;
    }
    case Field::Selection:
        // -1 when no entry is selected, or when the control is not a list.
        return std::to_string(c.selection);
    }
    return {};
}

std::vector<FieldDifference> fieldDifferences(const WindowView& before, const WindowView& after) {
    std::vector<FieldDifference> found;
    if (before.caption != after.caption)
        found.push_back({"caption", Field::Text, quoted(before.caption), quoted(after.caption)});
    // When two controls share a name, the later one overwrites the earlier. The pointers stay
    // valid only while both views live.
    auto byName = [](const WindowView& view) {
        std::map<std::string, const ControlView*> controls;
        for (const ControlView& c : view.controls)
            controls[c.name] = &c;
        return controls;
    };
    const auto was = byName(before), now = byName(after);
    for (const auto& [name, control] : was) {
        const auto other = now.find(name);
        if (other == now.end()) {
            found.push_back({name, Field::Presence, "there", "missing"});
            continue;
        }
        // Presence is left out here, since the name lookup above has already settled it.
        for (Field f :
             {Field::Text, Field::Visible, Field::Enabled, Field::Tick, Field::Items, Field::Selection})
            if (valueOf(*control, f) != valueOf(*other->second, f))
                found.push_back({name, f, valueOf(*control, f), valueOf(*other->second, f)});
    }
    // Controls that appear only in `after` come last, in name order.
    for (const auto& [name, control] : now)
        if (!was.count(name)) found.push_back({name, Field::Presence, "missing", "there"});
    return found;
}

} // namespace korvel::scenario
