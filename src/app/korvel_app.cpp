/*
 * Builds the program object: it allocates the shared tournament state, wires a Context over it and
 * the forms application, registers a factory for the frame and the three information windows under
 * fixed names, then lets the tournament modules register theirs. start shows the frame.
 */
#include "app/korvel_app.h"

#include "app/info_windows.h"
#include "app/main_window.h"
#include "app/window_registry.h"

namespace korvel::app {

KorvelApp::KorvelApp(forms::Services services)
    : state_(std::make_unique<state::ProgramState>()),
      forms_(std::move(services)), ctx_{forms_, *state_, {}, {}, {}, {}, {}} {
    forms_.registerForm("frmMDI", [this](forms::Application&) { return std::make_unique<MainWindow>(ctx_); });
    forms_.registerForm("frmINF",
                        [this](forms::Application&) { return std::make_unique<InformationWindow>(ctx_); });
    forms_.registerForm("frmpcc",
                        [this](forms::Application&) { return std::make_unique<LimitsWindow>(ctx_); });
    forms_.registerForm("frmPelmora",
                        [this](forms::Application&) { return std::make_unique<MakerWindow>(ctx_); });
    registerTournamentWindows(ctx_);
}

void KorvelApp::start() {
    forms_.show("frmMDI");
}

} // namespace korvel::app
