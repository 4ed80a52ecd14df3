#pragma once

#include "app/context.h"
#include "forms/application.h"
#include "state/tournament_state.h"

#include <memory>

namespace korvel::app {

// The whole program: the tournament state, the windows and the services they use.
class KorvelApp {
  public:
    explicit KorvelApp(forms::Services services);

    // Creates the frame window, which shows the information window.
    void start();

    forms::Application& forms() { return forms_; }
    state::ProgramState& state() { return *state_; }
    Context& context() { return ctx_; }

  private:
    std::unique_ptr<state::ProgramState> state_;
    forms::Application forms_;
    Context ctx_;
};

} // namespace korvel::app
