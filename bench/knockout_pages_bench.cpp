#include "app/top/korvel_app.h"
#include "forms/gestures.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvel;

// 64 finalists out of 32 groups of 3, paired by the automatic calculation on a full 32nd-finals page
// whose first fifteen rows hold results.
struct FullThirtySecondPage {
    FullThirtySecondPage() : app(forms::Services::headless()), gestures(app.forms()) {
        app.start();
        auto& t = app.state().open;
        t.tournamentFormula = state::TournamentFormula::GroupsOf3;
        t.groupCount = 32;
        t.qualifiedPerGroup = 2;
        t.finalStagePlayerCount = 64;
        for (int g = 1; g <= 32; ++g)
            for (int p = 1; p <= 3; ++p) {
                t.groupMemberNames(p, g) = "G" + std::to_string(g) + "-" + std::to_string(p);
                t.groupStandingsOrder(p, g) = p;
            }
        forms::Application::EventScope scope(app.forms());
        page = &app.forms().show("frm32esimi");
        gestures.click(page->control("Command4"));
        for (int row = 0; row < 15; ++row) {
            gestures.typeText(page->control("txtr1", row), "2");
            gestures.typeText(page->control("txtr2", row), "1");
        }
    }
    app::KorvelApp app;
    forms::Gestures gestures;
    forms::Form* page = nullptr;
};

// One score typed on the full page: the key filter, the row's match number and the store.
void BM_ThirtySecondFinalsScoreTyped(benchmark::State& state) {
    FullThirtySecondPage program;
    auto& box = program.page->control("txtr1", 15);
    char digit = '1';
    for (auto _ : state) {
        program.gestures.typeText(box, std::string(1, digit));
        digit = digit == '1' ? '3' : '1';
    }
}
BENCHMARK(BM_ThirtySecondFinalsScoreTyped)->Unit(benchmark::kMicrosecond);

// "To the page of 16th" on the complete round with the 16th-finals page loaded: the checks, the 32
// winners advanced, that page's rows and referee lists rebuilt.
void BM_ThirtySecondFinalsWinnersAdvanced(benchmark::State& state) {
    FullThirtySecondPage program;
    auto& forms = program.app.forms();
    for (int match = 17; match <= 32; ++match) {
        program.app.state().open.thirtySecondFinal.side1Scores[match] = "1";
        program.app.state().open.thirtySecondFinal.side2Scores[match] = "0";
    }
    program.gestures.typeText(program.page->control("txtr1", 15), "1");
    program.gestures.typeText(program.page->control("txtr2", 15), "0");
    auto& next = program.page->control("Command2");
    program.gestures.click(next);
    for (auto _ : state) {
        program.gestures.click(next);
        benchmark::DoNotOptimize(forms.activeChild());
    }
}
BENCHMARK(BM_ThirtySecondFinalsWinnersAdvanced)->Unit(benchmark::kMicrosecond);

} // namespace
