#pragma once

// What File Save and Save As write for each tournament and kind: the file's extension, the dialog
// filters, the message of a Save straight into the current file and the kind's writer.

#include "app/context.h"

#include <functional>
#include <optional>
#include <string>

namespace korvel::files {

// What Save and Save As write for the tournament of the active window.
struct SaveTarget {
    std::string extension;
    std::string saveFilter, saveAsFilter;
    std::string message, title; // after a Save straight into the current file
    bool list = false;          // the competitor list: saving it clears the unsaved mark
    std::function<std::string()> write;
};

// What Save and Save As write for the tournament `id` in its present kind; nullopt when nothing is written
// (a refusal has been told).
std::optional<SaveTarget> saveTarget(app::Context& ctx, state::TournamentId id);
// The same, telling nothing: the refusal it would tell is left in `refusal` ("" when there is none).
std::optional<SaveTarget> saveTarget(app::Context& ctx, state::TournamentId id, std::string& refusal);

} // namespace korvel::files
