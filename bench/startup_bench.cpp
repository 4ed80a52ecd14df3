// Start-up, headless: the program and its state.

#include "app/top/korvel_app.h"
#include "state/tournament_state.h"

#include <benchmark/benchmark.h>

namespace {

// Creating the program headless: frame window, menus, toolbar and the information window.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        korvel::app::KorvelApp program(korvel::forms::Services::headless());
        program.start();
        benchmark::DoNotOptimize(program.forms().activeChild());
    }
}
BENCHMARK(BM_StartUp);

// The three tournaments at their capacities, as the program makes them at start. The desktop start as a
// whole is measured beside a bare Qt window by scripts/startup_ratio.sh.
void BM_ProgramStateBuilt(benchmark::State& state) {
    for (auto _ : state) {
        korvel::state::ProgramState built;
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_ProgramStateBuilt);

} // namespace
