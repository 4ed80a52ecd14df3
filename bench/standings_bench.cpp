/*
 * Times computeStandings on finished groups of 3 and of 5 in which every match ends 12 to 12, so
 * every player is level on every measure. All three exchange flags are raised, and the settled
 * ties are derived from them, so the tie-breaking paths have the most work.
 */
#include "groups/standings.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using korvel::groups::scoreCell;
using korvel::groups::StandingsInput;

// A finished group whose players are all fully tied, with the ties every exchange flag makes, so that
// every settled tie is tested and made.
StandingsInput finishedGroup(std::vector<std::string> members,
                             const std::vector<std::pair<int, int>>& pairing) {
    StandingsInput input;
    input.memberNames = std::move(members);
    // Sized so the highest index, scoreCell(last match, 2), is in range; indices are used
    // directly, hence the extra slot.
    input.scores.resize(static_cast<std::size_t>(scoreCell(static_cast<int>(pairing.size()), 2)) + 1);
    int match = 0;
    for (auto [a, b] : pairing) {
        ++match;
        // Pairings name members by 1-based position, so 1 is memberNames[0].
        input.matches.push_back({input.memberNames[a - 1], input.memberNames[b - 1]});
        input.scores[scoreCell(match, 1)] = "12";
        input.scores[scoreCell(match, 2)] = "12";
    }
    input.exchanges = {true, true, true};
    // Taken after the matches, scores and exchange flags are filled in, since it reads them from
    // the input.
    input.settledTies = korvel::groups::tiesOfExchangeFlags(input);
    input.fiveGoalCap = true;
    return input;
}

void recomputeGroupOf3(benchmark::State& state) {
    const auto input =
        finishedGroup({"Annabella Rossi", "Roberto Bianchi", "Cirillo Verdi"}, {{1, 3}, {2, 3}, {1, 2}});
    for (auto _ : state)
        benchmark::DoNotOptimize(korvel::groups::computeStandings(input));
}
BENCHMARK(recomputeGroupOf3);

void recomputeGroupOf5(benchmark::State& state) {
    const auto input = finishedGroup(
        {"Annabella Rossi", "Roberto Bianchi", "Cirillo Verdi", "Daniele Neri", "Elisabetta Gialli"},
        {{1, 2}, {3, 4}, {1, 5}, {2, 3}, {4, 5}, {1, 3}, {2, 5}, {1, 4}, {3, 5}, {2, 4}});
    for (auto _ : state)
        benchmark::DoNotOptimize(korvel::groups::computeStandings(input));
}
BENCHMARK(recomputeGroupOf5);

} // namespace
