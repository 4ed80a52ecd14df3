#pragma once

#include "app/top/korvel_app.h"
#include "forms/gestures.h"

#include <gtest/gtest.h>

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

} // namespace korvel::testing
