#pragma once

// Random gestures of a director for the robustness runs. Every gesture is written as a scenario line and
// played through the scenario runner, so a run that breaks replays as an ordinary scenario.

#include "forms/application.h"
#include "forms/services.h"
#include "state/tournament_state.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace korvel::scenario {

class GestureGenerator {
  public:
    explicit GestureGenerator(std::uint64_t seed) : rng_(seed) {}

    // One gesture on what a director can reach now (the frame's menus and toolbar, the active child
    // window, a shown window of its own), as a scenario line; "" when nothing can be reached.
    std::string next(const forms::Application& app);

  private:
    std::string onControl(const forms::Form& form, const forms::Control& c,
                          const std::vector<const forms::Control*>& usable);
    std::string menuEntry(const forms::Form& frame);
    std::string text();
    std::size_t pick(std::size_t count);
    bool chance(int percent);

    std::mt19937_64 rng_;
};

// Answers, drawn from a seed, for the message boxes, input boxes and file dialogs that no line of the
// scenario answered. File dialogs are cancelled, or pointed at damaged files that this writes into the
// folder, or at names of the folder for a save.
class RandomAnswers {
  public:
    RandomAnswers(std::uint64_t seed, std::filesystem::path folder);
    void install(forms::ScriptedMessages& messages, forms::ScriptedInput& input,
                 forms::ScriptedFileDialog& files);

  private:
    std::mt19937_64 rng_;
    std::filesystem::path folder_;
};

// The first broken invariant of the program's state ("" when every one holds): counts within their
// capacities, the loading guard lowered between gestures, group members that are competitors.
std::string brokenInvariant(const state::ProgramState& state);

// A scenario string: the text in double quotes with its quotes and backslashes escaped.
std::string quoted(const std::string& text);

} // namespace korvel::scenario
