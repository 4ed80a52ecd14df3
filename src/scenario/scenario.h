#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace korvel::app {
class KorvelApp;
}

namespace korvel::scenario {

// One line of a scenario, split into words; quoted strings are single words without their quotes.
struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::vector<bool> quoted; // parallel to words
};

// Splits a scenario line; throws std::runtime_error on an unterminated string or a \x without two hex
// digits.
Line tokenize(const std::string& text, int number);

struct Outcome {
    bool passed = true;
    std::string failure; // "file:line: what was expected, what was there"
    // When asked for, the files the program wrote into the scenario's folder, by their names in it, with
    // their bytes at the end of a passed run; a file the scenario wrote and nothing changed is none of them.
    std::map<std::string, std::string> writtenFiles;
};

// How a scenario is run.
struct ScenarioOptions {
    // Outcome::writtenFiles is filled.
    bool keepWrittenFiles = false;
    // Called after every step with its line, the program and the scenario's folder.
    std::function<void(const Line& line, app::KorvelApp& program, const std::filesystem::path& folder)>
        afterStep;
};

// Runs a scenario from its text against a fresh headless program.
Outcome runScenario(const std::string& name, const std::string& text, const ScenarioOptions& options = {});
Outcome runScenarioFile(const std::string& path);

// A robustness run: the start scenario (empty for a fresh program), then random gestures drawn from
// the seed, each checked for escaping exceptions and broken invariants of the state.
struct RandomRun {
    std::string name;      // for messages and the temporary folder
    std::string startText; // scenario text played first
    std::uint64_t seed = 1;
    int gestures = 0;
};

struct RandomOutcome {
    bool passed = true;
    std::string failure;
    // The run as a scenario that replays it: the start, the answers' seed, the gestures played.
    std::vector<std::string> replay;
};

RandomOutcome runRandomGestures(const RandomRun& run);

} // namespace korvel::scenario
