// What one read of a small tournament or game-turn file costs, damaged or whole: the readers stage the
// file on a copy, and a file of a few groups or turns must not pay for the capacity it leaves empty.

#include "files/field_codec.h"
#include "files/group_file.h"
#include "turns/turn_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korvel::state::TournamentState;

// 8 competitors in 2 groups of 4, every match of both groups scored.
std::string twoGroupsOf4File() {
    TournamentState t(korvel::state::Capacity::open());
    t.playerCount = 8;
    for (int i = 1; i <= 8; ++i) {
        t.playerNames[i] = "Player " + std::to_string(i);
        t.playerClubs[i] = "Club " + std::to_string(i % 3);
        t.playerRankings[i] = std::to_string(i);
    }
    t.tournamentFormula = korvel::state::TournamentFormula::GroupsOf4;
    t.groupCount = t.groupsOf4Count = 2;
    for (int g = 1; g <= 2; ++g) {
        for (int s = 1; s <= 4; ++s) {
            t.groupMemberNames(s, g) = t.playerNames[s + 4 * (g - 1)];
            t.groupStandingsOrder(s, g) = s;
        }
        for (int m = 1; m <= 6; ++m) {
            t.groupScores(m * 10 + 1, g) = "2";
            t.groupScores(m * 10 + 2, g) = "1";
        }
    }
    return korvel::files::writeGroupFile(t, korvel::files::qtrLayout(), {});
}

void BM_SmallGroupFileReadIntoAFreshTournament(benchmark::State& state) {
    const std::string bytes = twoGroupsOf4File();
    const TournamentState fresh(korvel::state::Capacity::open());
    for (auto _ : state) {
        auto staged = korvel::files::readGroupFile(bytes, korvel::files::qtrLayout(), fresh);
        benchmark::DoNotOptimize(staged);
    }
}
BENCHMARK(BM_SmallGroupFileReadIntoAFreshTournament)->Unit(benchmark::kMicrosecond);

// The same file cut short: refused at its last record.
void BM_SmallGroupFileRefusedAtItsEnd(benchmark::State& state) {
    std::string bytes = twoGroupsOf4File();
    bytes.resize(bytes.size() - 3);
    const TournamentState fresh(korvel::state::Capacity::open());
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(korvel::files::readGroupFile(bytes, korvel::files::qtrLayout(), fresh));
        } catch (const korvel::files::FileDamaged&) {
        }
    }
}
BENCHMARK(BM_SmallGroupFileRefusedAtItsEnd)->Unit(benchmark::kMicrosecond);

// 6 fields by 10 game turns of a heat of 6 groups.
void BM_GameTurnFileReadIntoAnEmptyPlan(benchmark::State& state) {
    korvel::turns::TurnPlan plan;
    plan.fieldCount = 6;
    plan.turnCount = 10;
    for (int t = 1; t <= 10; ++t)
        for (int f = 1; f <= 6; ++f) {
            auto& cell = plan.cell(f, t);
            cell.group = f;
            cell.match = 1 + t % 3;
            cell.encounter = "Player " + std::to_string(f) + "-Player " + std::to_string(t);
            cell.referee = "Referee " + std::to_string(t);
        }
    const std::string bytes = korvel::turns::writeTurnFile(plan);
    korvel::turns::HeatBounds heat;
    heat.groupCount = 6;
    heat.groupsOf3Count = 6;
    for (auto _ : state) {
        korvel::turns::TurnPlan into;
        std::string error;
        benchmark::DoNotOptimize(korvel::turns::readTurnFile(bytes, heat, into, error));
    }
}
BENCHMARK(BM_GameTurnFileReadIntoAnEmptyPlan)->Unit(benchmark::kMicrosecond);

} // namespace
