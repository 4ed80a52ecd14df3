/*
 * Times the set-up of the largest groups-of-3 heats: composing the heat plan, drawing players into
 * groups, turning drawn positions into names and choosing default referees. Each benchmark owns a
 * fixed-seed Mersenne Twister that lives across iterations, so every iteration draws anew but
 * whole runs repeat. The 192-player case runs once for each seed option it is registered with.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "groups/draw.h"
#include "groups/group_matches.h"

namespace {

using namespace korvel::groups;

// The largest groups-of-3 heat: 192 players in 64 groups, composed, drawn, named and refereed.
void BM_Groups3ComposeAndDrawLargestHeat(benchmark::State& state) {
    const int playerCount = 192;
    std::vector<std::string> ranked;
    for (int i = 1; i <= playerCount; ++i)
        ranked.push_back("Player " + std::to_string(i));
    std::mt19937_64 generator(42);
    // The top 53 bits of a 64-bit draw, times 2^-53, give a double in [0, 1); the largest draw,
    // 2^64-1, yields (2^53-1)/2^53, just below 1.
    const RandomSource random = [&generator] { return static_cast<double>(generator() >> 11) * 0x1.0p-53; };
    const auto seeds = static_cast<SeedOption>(state.range(0));

    for (auto _ : state) {
        // The plan is composed inside the loop, so its cost is timed; the third argument is false
        // here and true in the FISTF benchmark, which also reads plan.fistfRow.
        const HeatPlan plan = composeHeat(openHeat, playerCount, false);
        const std::vector<SlotNames> groups =
            memberNames(drawGroups(playerCount, plan.composition, seeds, random), ranked);
        benchmark::DoNotOptimize(defaultReferees(groups, plan.composition));
    }
}
BENCHMARK(BM_Groups3ComposeAndDrawLargestHeat)
    ->Arg(static_cast<int>(SeedOption::DrawSeeds))
    ->Arg(static_cast<int>(SeedOption::SeedNumberIsGroupNumber));

// The largest FISTF heat, 96 players, with its pairing table.
void BM_Groups3ComposeAndDrawLargestFistfHeat(benchmark::State& state) {
    const int playerCount = 96;
    std::mt19937_64 generator(7);
    const RandomSource random = [&generator] { return static_cast<double>(generator() >> 11) * 0x1.0p-53; };
    for (auto _ : state) {
        const HeatPlan plan = composeHeat(openHeat, playerCount, true);
        benchmark::DoNotOptimize(drawGroups(playerCount, plan.composition, SeedOption::DrawSeeds, random));
        benchmark::DoNotOptimize(plan.fistfRow);
    }
}
BENCHMARK(BM_Groups3ComposeAndDrawLargestFistfHeat);

} // namespace
