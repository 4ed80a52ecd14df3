#include "app/korvel_app.h"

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

} // namespace
