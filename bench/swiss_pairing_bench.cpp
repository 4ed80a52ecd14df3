/*
 * Times Swiss pairing of the fourth turn of a 50-player field. The fixture plays three turns in
 * which side 1 always wins 3 to 1, recomputing standings after each, so points spread into many
 * score groups and earlier meetings must be avoided. One benchmark pairs from the stored
 * standings; the other recomputes the standings each time as well.
 */
#include "roundrobin/swiss_pairing.h"
#include "roundrobin/turn_standings.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace korvel::roundrobin;

// Fifty players after three turns in which side 1 always won: many score groups and repeats to break.
struct FiftyAfterThreeTurns {
    std::vector<std::string> names;
    std::vector<Turn> turns;
    std::vector<SwissPlace> places;

    FiftyAfterThreeTurns() {
        for (int p = 1; p <= 50; ++p)
            names.push_back("Player number " + std::to_string(p));
        SwissPairing pairing = firstSwissTurn(names);
        for (int t = 1; t <= 3; ++t) {
            Turn turn;
            for (const auto& [one, two] : pairing.matches)
                turn.matches.push_back({one, two, "3", "1", ""});
            turns.push_back(turn);
            places = standingsPlaces();
            // After the third turn this pairing is not kept; only places and turns feed the
            // benchmarks.
            pairing = pairSwissTurn(places, turns);
        }
    }
    std::vector<SwissPlace> standingsPlaces() const {
        const auto s = swissStandings(names, turns);
        std::vector<SwissPlace> result;
        // Slots in s.order are 1-based, hence slot - 1 into names.
        for (int slot : s.order)
            result.push_back({names[static_cast<std::size_t>(slot - 1)], s.statisticsOf(slot).points});
        return result;
    }
};

void pairFiftyPlayerTurn(benchmark::State& state) {
    const FiftyAfterThreeTurns field;
    for (auto _ : state)
        benchmark::DoNotOptimize(pairSwissTurn(field.places, field.turns));
}
BENCHMARK(pairFiftyPlayerTurn);

void standingsAndPairingOfAFiftyPlayerTurn(benchmark::State& state) {
    // Differs from the previous benchmark only in recomputing standingsPlaces inside the loop.
    const FiftyAfterThreeTurns field;
    for (auto _ : state)
        benchmark::DoNotOptimize(pairSwissTurn(field.standingsPlaces(), field.turns));
}
BENCHMARK(standingsAndPairingOfAFiftyPlayerTurn);

} // namespace
