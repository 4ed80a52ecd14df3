#pragma once

// What a window shows a director, written down so that two moments of it, or the same window in two
// programs, can be compared line by line.

#include "forms/application.h"

#include <map>
#include <string>
#include <vector>

namespace korvel::scenario {

// One line a thing shown: the caption, then each control in the order it was built with its text,
// visibility, enabled state, tick and its list's items and selection, then each menu entry of a frame.
using WindowSnapshot = std::vector<std::string>;

WindowSnapshot snapshotOf(const forms::Form& form);

// Every loaded window of the names, by name; a window not loaded is left out.
std::map<std::string, WindowSnapshot> snapshotWindows(const forms::Application& app,
                                                      const std::vector<std::string>& names);

// The lines of `after` that `before` does not have at the same place, each as "was X, now Y".
std::vector<std::string> differences(const WindowSnapshot& before, const WindowSnapshot& after);

} // namespace korvel::scenario
