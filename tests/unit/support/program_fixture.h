#pragma once

#include "app/top/korvel_app.h"
#include "forms/gestures.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace korvel::testing {

// The whole program headless with its frame window up, driven through the director's gestures.
struct Program {
    Program() : program(forms::Services::headless()), gestures(program.forms()) { program.start(); }

    state::ProgramState& st() { return program.state(); }
    forms::Application& forms() { return program.forms(); }
    forms::ScriptedMessages& messages() { return static_cast<forms::ScriptedMessages&>(forms().messages()); }
    forms::ScriptedRandom& random() { return static_cast<forms::ScriptedRandom&>(forms().random()); }
    forms::RecordingPrinter& printer() { return static_cast<forms::RecordingPrinter&>(forms().printer()); }

    // The texts of the messages shown since the last call.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> texts;
        for (std::size_t i = seenMessages; i < messages().shown.size(); ++i)
            texts.push_back(messages().shown[i].request.text);
        seenMessages = messages().shown.size();
        return texts;
    }

    app::KorvelApp program;
    forms::Gestures gestures;
    std::size_t seenMessages = 0;
};

struct ProgramTest : ::testing::Test, Program {};

// A folder of the running test's own, emptied: two runs of the suite at once, or two suites' tests of one
// name, never share one.
inline std::filesystem::path testFolder(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        prefix + std::to_string(::getpid()) + "_" + test->test_suite_name() + "." + test->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace korvel::testing
