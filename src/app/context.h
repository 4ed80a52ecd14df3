#pragma once

#include "app/printer_surface.h"
#include "forms/application.h"
#include "printing/tournament_outputs.h"
#include "state/tournament_state.h"

#include <functional>

namespace korvel::app {

// Where every input box of the program opens: 2000 twips right of and below the screen's corner.
inline constexpr forms::ScreenPlace kInputBoxPlace{2000, 2000};

// What every window of the program reaches: the windows and services, and the tournament state.
struct Context {
    forms::Application& forms;
    state::ProgramState& state;

    // The file commands, connected by the files module.
    std::function<void()> fileOpen, fileSave, fileSaveAs, filePrint;
    // The whole-tournament printouts and exports File Print chooses among, each connected by its module.
    printing::TournamentOutputs tournamentOutputs;

    forms::Answer attention(const std::string& text) {
        return forms.msgBox(text, forms::Buttons::OK, "ATTENTION");
    }
    // Shows a stage window by name; false for "" (the stage has no window).
    bool showStage(const std::string& window);
    // The status-bar hint of the frame window.
    void hint(const std::string& text);
};

} // namespace korvel::app
