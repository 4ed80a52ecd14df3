#include "app/top/korvel_app.h"
#include "forms/gestures.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvel;

// The program with n Open competitors P1..Pn in ranking order.
struct Program {
    explicit Program(int n) : app(forms::Services::headless()), gestures(app.forms()) {
        app.start();
        auto& t = app.state().open;
        t.playerCount = n;
        for (int p = 1; p <= n; ++p) {
            t.playerNames[p] = "P" + std::to_string(p);
            t.rankedNames[p] = "P" + std::to_string(p);
        }
    }
    app::KorvelApp app;
    forms::Gestures gestures;
};

// The set-up of the largest heat, 192 players in 64 groups: composition, bands, draw, referees and the
// first group on the page.
void BM_Groups3WindowSetUpOfTheLargestHeat(benchmark::State& state) {
    Program program(192);
    auto& forms = program.app.forms();
    for (auto _ : state) {
        forms::Application::EventScope scope(forms);
        forms.show("frmGironida3");
        state.PauseTiming();
        forms.unload("frmGironida3");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Groups3WindowSetUpOfTheLargestHeat)->Unit(benchmark::kMicrosecond);

// One keystroke in a score box of a finished group: the key filter, the store, the recomputation of the
// group's standings and the redrawing of its rows.
void BM_Groups3WindowScoreKeystroke(benchmark::State& state) {
    Program program(192);
    auto& forms = program.app.forms();
    forms::Form& window = forms.show("frmGironida3");
    for (const char* box : {"txtr11", "txtr12", "txtr21", "txtr22", "txtr31"})
        program.gestures.typeText(window.control(box), "3");
    auto& last = window.control("txtr32");
    char digit = '1';
    for (auto _ : state) {
        program.gestures.typeText(last, std::string(1, digit));
        digit = digit == '1' ? '2' : '1';
    }
}
BENCHMARK(BM_Groups3WindowScoreKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
