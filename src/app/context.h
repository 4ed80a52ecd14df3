#pragma once

#include "forms/application.h"
#include "printing/tournament_outputs.h"
#include "state/tournament_state.h"

#include <functional>

namespace korvel::app {

// What every window of the program reaches: the windows and services, and the tournament state.
struct Context {
    forms::Application& forms;
    state::ProgramState& state;

    // File commands whose windows join later; empty means the command has nothing to act on yet.
    std::function<void()> fileOpen, fileSave, fileSaveAs, filePrint;
    // The whole-tournament printouts and exports File Print chooses among, each connected by its module.
    printing::TournamentOutputs tournamentOutputs;

    forms::Answer attention(const std::string& text) {
        return forms.msgBox(text, forms::Buttons::OK, "ATTENTION");
    }
    // Shows a stage window; a stage whose window the program does not have yet is explained instead.
    bool showStage(const std::string& window);
    // The status-bar hint of the frame window.
    void hint(const std::string& text);
};

} // namespace korvel::app
