#include "scenario/window_snapshot.h"

#include "scenario/random_gestures.h"

#include <algorithm>

namespace korvel::scenario {

using namespace korvel::forms;

namespace {

std::string flags(bool visible, bool enabled) {
    return std::string(visible ? "" : " hidden") + (enabled ? "" : " disabled");
}

std::string controlLine(const Control& c) {
    std::string line =
        c.qualifiedName() + ":" + flags(c.visible(), c.enabled()) + " " + quoted(c.displayText());
    if (const auto* box = dynamic_cast<const CheckBox*>(&c)) line += box->checked() ? " ticked" : "";
    if (const auto* option = dynamic_cast<const OptionButton*>(&c)) line += option->value() ? " chosen" : "";
    if (const auto* list = dynamic_cast<const ItemList*>(&c)) {
        line += " items";
        for (const std::string& item : list->texts())
            line += " " + quoted(item);
        line += " at " + std::to_string(list->listIndex());
    }
    return line;
}

void menuLines(const MenuEntry& m, WindowSnapshot& lines) {
    lines.push_back("menu " + m.name() + ":" + flags(m.visible(), m.enabled()) + " " + quoted(m.caption()) +
                    (m.checked() ? " ticked" : ""));
    for (const auto& e : m.entries())
        menuLines(*e, lines);
}

} // namespace

WindowSnapshot snapshotOf(const Form& form) {
    WindowSnapshot lines{"caption " + quoted(form.caption())};
    for (const auto& c : form.controls())
        lines.push_back(controlLine(*c));
    for (const auto& m : form.menus())
        menuLines(*m, lines);
    return lines;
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
        const std::string was = i < before.size() ? before[i] : "(nothing)";
        const std::string now = i < after.size() ? after[i] : "(nothing)";
        if (was != now) found.push_back("was " + was + ", now " + now);
    }
    return found;
}

} // namespace korvel::scenario
