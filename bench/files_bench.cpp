// The largest Open tournament file: written, read back and its windows rebuilt; and what each read pays
// for its staged copy of the tournament.

#include "app/top/korvel_app.h"
#include "files/file_store.h"
#include "files/group_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using korvel::state::TournamentState;

// 192 competitors in 64 groups of 3, every score typed, the 32nd finals of 64 finalists seated.
TournamentState largestGroupsOf3() {
    TournamentState t(korvel::state::Capacity::open());
    t.playerCount = 192;
    for (int i = 1; i <= 192; ++i) {
        t.playerNames[i] = "Player " + std::to_string(i);
        t.playerClubs[i] = "Club " + std::to_string(i % 20);
        t.playerRankings[i] = std::to_string(i);
    }
    t.tournamentFormula = korvel::state::TournamentFormula::GroupsOf3;
    t.groupCount = t.groupsOf3Count = 64;
    for (int g = 1; g <= 64; ++g) {
        for (int s = 1; s <= 3; ++s) {
            t.groupMemberNames(s, g) = "Player " + std::to_string(g + 64 * (s - 1));
            t.groupStandingsOrder(s, g) = s;
        }
        const int pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
        for (int m = 1; m <= 3; ++m) {
            t.groupScores(m * 10 + 1, g) = "3";
            t.groupScores(m * 10 + 2, g) = "1";
            for (int side = 1; side <= 2; ++side)
                t.groupMatchSideNames[static_cast<std::size_t>(m)][static_cast<std::size_t>(side)][g] =
                    t.groupMemberNames(pairs[m - 1][side - 1], g);
        }
    }
    t.qualifiedPerGroup = 1;
    t.finalStagePlayerCount = 64;
    t.thirtySecondFinalMatchCount = 32;
    for (int i = 1; i <= 32; ++i) {
        t.thirtySecondFinal.side1Names[i] = t.groupMemberNames(1, i);
        t.thirtySecondFinal.side2Names[i] = t.groupMemberNames(1, 65 - i);
    }
    return t;
}

void BM_LargestOpenFileWrittenReadAndRebuilt(benchmark::State& state) {
    const TournamentState tournament = largestGroupsOf3();
    const auto path = (std::filesystem::temp_directory_path() / "korvel_bench_largest.tre").string();
    for (auto _ : state) {
        state.PauseTiming();
        korvel::app::KorvelApp program(korvel::forms::Services::headless());
        program.start();
        static_cast<korvel::forms::ScriptedFileDialog&>(program.forms().files()).nextAnswer(path);
        state.ResumeTiming();
        korvel::files::saveReplacing(
            path, korvel::files::writeGroupFile(tournament, korvel::files::treLayout(), {}));
        program.context().fileOpen();
        benchmark::DoNotOptimize(program.forms().activeChild());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LargestOpenFileWrittenReadAndRebuilt)->Unit(benchmark::kMillisecond);

// A file read stages its tournament on a copy of the one in the program.
void BM_LargestOpenTournamentCopied(benchmark::State& state) {
    const TournamentState tournament = largestGroupsOf3();
    for (auto _ : state) {
        TournamentState copy = tournament;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_LargestOpenTournamentCopied)->Unit(benchmark::kMicrosecond);

// The reader alone, on a fresh program's tournament as at the first Open after start.
void BM_LargestOpenFileReadIntoAFreshTournament(benchmark::State& state) {
    const std::string bytes =
        korvel::files::writeGroupFile(largestGroupsOf3(), korvel::files::treLayout(), {});
    const TournamentState fresh(korvel::state::Capacity::open());
    for (auto _ : state) {
        auto staged = korvel::files::readGroupFile(bytes, korvel::files::treLayout(), fresh);
        benchmark::DoNotOptimize(staged);
    }
}
BENCHMARK(BM_LargestOpenFileReadIntoAFreshTournament)->Unit(benchmark::kMicrosecond);

} // namespace
