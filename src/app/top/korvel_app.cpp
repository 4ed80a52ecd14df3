/*
 * Builds the program object. The tournament state is allocated first, then the forms application,
 * then a Context over both whose file commands and outputs start empty. The frame and the three
 * information windows are registered under catalogue names, the tournament modules add the rest,
 * and start shows the frame.
 */
#include "app/top/korvel_app.h"

#include "app/top/info_windows.h"
#include "app/top/main_window.h"
#include "app/top/window_registry.h"
#include "app/window_catalogue.h"

namespace korvel::app {

KorvelApp::KorvelApp(forms::Services services)
    : state_(std::make_unique<state::ProgramState>()),
      forms_(std::move(services)), ctx_{forms_, *state_, {}, {}, {}, {}, {}} {
    forms_.registerForm(windows::kFrame,
                        [this](forms::Application&) { return std::make_unique<MainWindow>(ctx_); });
    forms_.registerForm(windows::kInformation,
                        [this](forms::Application&) { return std::make_unique<InformationWindow>(ctx_); });
    forms_.registerForm(windows::kLimits,
                        [this](forms::Application&) { return std::make_unique<LimitsWindow>(ctx_); });
    forms_.registerForm(windows::kMaker,
                        [this](forms::Application&) { return std::make_unique<MakerWindow>(ctx_); });
    registerTournamentWindows(ctx_);
}

void KorvelApp::start() {
    forms_.show(windows::kFrame);
}

} // namespace korvel::app
