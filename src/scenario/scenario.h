#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvel::scenario {

// One line of a scenario, split into words; quoted strings are single words without their quotes.
struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::vector<bool> quoted; // parallel to words
};

// Splits a scenario line; throws std::runtime_error on an unterminated string.
Line tokenize(const std::string& text, int number);

struct Outcome {
    bool passed = true;
    std::string failure; // "file:line: what was expected, what was there"
};

// Runs a scenario from its text against a fresh headless program.
Outcome runScenario(const std::string& name, const std::string& text);
Outcome runScenarioFile(const std::string& path);

} // namespace korvel::scenario
