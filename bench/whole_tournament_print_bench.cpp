// File Print of the largest Open tournament to the recording printer: the list of 320 competitors, 64
// groups of 5 and the knock-out of 64 players from the 32nd finals to the final.

#include "app/top/korvel_app.h"
#include "forms/gestures.h"

#include <benchmark/benchmark.h>

namespace {

using korvel::state::TournamentState;

// Filled in place into the program's own Open tournament, which start has already built at its
// capacity.
void largestGroupsOf5(TournamentState& t) {
    t.playerCount = 320;
    for (int i = 1; i <= 320; ++i) {
        t.playerNames[i] = "Player " + std::to_string(i);
        t.playerClubs[i] = "Club " + std::to_string(i % 20);
        t.playerRankings[i] = std::to_string(i);
        t.rankedNames[i] = "Player " + std::to_string(i);
    }
    t.tournamentKind = korvel::state::TournamentKind::GroupsOf5;
    t.tournamentFormula = korvel::state::TournamentFormula::GroupsOf5;
    t.groupCount = 64;
    for (int g = 1; g <= 64; ++g) {
        for (int s = 1; s <= 5; ++s) {
            // Slot s of group g holds player g + 64(s - 1): group 1 gets players 1, 65, 129, 193
            // and 257, so the 64 groups cover all 320.
            t.groupMemberNames(s, g) = "Player " + std::to_string(g + 64 * (s - 1));
            t.groupStandingsOrder(s, g) = s;
            // Points fall 12, 9, 6, 3, 0 from slot 1 to slot 5.
            t.groupPoints(s, g) = 12 - 3 * (s - 1);
            t.groupMatchesPlayed(s, g) = 4;
        }
        for (int m = 1; m <= 10; ++m) {
            t.groupScores(m * 10 + 1, g) = "3";
            t.groupScores(m * 10 + 2, g) = "1";
            t.groupReferees(m, g) = "Referee " + std::to_string(m);
            for (int side = 1; side <= 2; ++side)
                t.groupMatchSideNames[static_cast<std::size_t>(m)][static_cast<std::size_t>(side)][g] =
                    "Player " + std::to_string(g + 64 * side);
        }
    }
    t.qualifiedPerGroup = 1;
    t.finalStagePlayerCount = 64;
    for (int level = 0; level < 5; ++level) {
        // 32 >> level gives 32, 16, 8, 4 and 2 matches for levels 0 to 4; the final is set apart
        // below.
        const int matches = 32 >> level;
        *t.matchCountAt(level) = matches;
        for (int i = 1; i <= matches; ++i) {
            t.roundAt(level)->side1Names[i] = "Player " + std::to_string(i);
            t.roundAt(level)->side2Names[i] = "Player " + std::to_string(65 - i);
            // Each match ends 2 to 2 and is settled 1 to 0 on tiebreak, so every row prints both
            // score pairs.
            t.roundAt(level)->side1Scores[i] = "2";
            t.roundAt(level)->side2Scores[i] = "2";
            t.roundAt(level)->side1TiebreakScores[i] = "1";
            t.roundAt(level)->side2TiebreakScores[i] = "0";
            t.roundAt(level)->tiebreakKinds[i] = "2";
        }
    }
    t.finalMatch.side1Name = "Player 1";
    t.finalMatch.side2Name = "Player 2";
}

void BM_WholeLargestOpenTournamentPrinted(benchmark::State& state) {
    korvel::app::KorvelApp program(korvel::forms::Services::headless());
    program.start();
    largestGroupsOf5(program.state().open);
    program.state().activeTournament = korvel::state::TournamentId::Open;
    // The cast holds only because the headless services supply a RecordingPrinter.
    auto& printer = static_cast<korvel::forms::RecordingPrinter&>(program.forms().printer());
    korvel::forms::Gestures gestures(program.forms());
    std::size_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Cleared outside the timing, so back() below is always this iteration's job.
        printer.jobs.clear();
        state.ResumeTiming();
        gestures.chooseMenu("mnustampa");
        pages = printer.jobs.back().pages.size();
        benchmark::DoNotOptimize(pages);
    }
    // The page count of the last iteration, reported with the timing.
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_WholeLargestOpenTournamentPrinted)->Unit(benchmark::kMillisecond);

} // namespace
