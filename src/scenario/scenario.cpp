// The scenario language's lines and the runs of whole scenarios: each against a fresh headless program in
// a temporary folder of its own.

#include "scenario/scenario.h"

#include "scenario/scenario_runner.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvel::scenario {

namespace fs = std::filesystem;

namespace {

// The character of a string's escape that starts at text[i], a backslash; i is left after the escape.
char escaped(const std::string& text, std::size_t& i) {
    const char e = text[i + 1];
    i += 2;
    if (e != 'x') return e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
    // A byte no key types, such as the end-of-file byte of a DOS tool: two hex digits.
    const std::string hex = text.substr(i, 2);
    // i now stands past \x, at most at the text's end, so substr cannot throw; fewer than two
    // characters left fails here. Example: \x4f gives the byte 79.
    if (hex.size() != 2 || !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
        !std::isxdigit(static_cast<unsigned char>(hex[1])))
        throw std::runtime_error("\\x takes two hex digits");
    i += 2;
    return static_cast<char>(std::stoi(hex, nullptr, 16));
}

} // namespace

Line tokenize(const std::string& text, int number) {
    Line line;
    line.number = number;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                // A backslash as the last character is kept literally, and the string then ends
                // unclosed.
                if (text[i] == '\\' && i + 1 < text.size()) {
                    word += escaped(text, i);
                } else if (text[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += text[i++];
                }
            }
            if (!closed) throw std::runtime_error("unterminated string");
            line.words.push_back(word);
            line.quoted.push_back(true);
            continue;
        }
        // # starts a comment only before the first word; later it is part of a word, and inside
        // quotes it is text.
        if (text[i] == '#' && line.words.empty()) break;
        std::string word;
        // Unquoted words end only at blanks, so a quote inside one is kept.
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
            word += text[i++];
        line.words.push_back(word);
        line.quoted.push_back(false);
    }
    return line;
}

Outcome runScenario(const std::string& name, const std::string& text, const ScenarioOptions& options) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Lines split at newlines only; a CR left at a line end is skipped by tokenize as a blank.
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    const fs::path folder = makeFolder(name);
    Outcome outcome;
    try {
        Runner runner(folder);
        runner.afterStep = options.afterStep;
        try {
            runner.run(lines);
        } catch (const Failure&) {
            throw;
        } catch (const std::exception& e) {
            runner.fail(e.what());
        }
        // Reached only when the run threw nothing, so a failed run returns no written files.
        if (options.keepWrittenFiles) outcome.writtenFiles = runner.writtenFiles();
    } catch (const Failure& f) {
        outcome.passed = false;
        outcome.failure = name + ":" + f.what();
    } catch (const std::exception& e) {
        outcome.passed = false;
        outcome.failure = name + ": " + e.what();
    }
    // Removal errors go into ec, so the outcome is returned even when the folder stays.
    std::error_code ec;
    fs::remove_all(folder, ec);
    return outcome;
}

Outcome runScenarioFile(const std::string& path) {
    // Binary mode keeps the bytes as written; an unreadable file fails before any folder is made.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, path + ": cannot be read", {}};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return runScenario(path, buffer.str());
}

} // namespace korvel::scenario
