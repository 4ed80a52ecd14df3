// The screen's share of the busiest moments, on Qt's offscreen platform: showing the heat of 192 players
// and the full final-stage page, and redrawing after one typed score. Each should stay within one frame
// of a 60 Hz screen (16 ms).
#include "app/top/korvel_app.h"
#include "desktop/front_end.h"
#include "forms/gestures.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvel;

// The program on screen with n Open competitors P1..Pn in ranking order.
struct OnScreen {
    explicit OnScreen(int n) : app(forms::Services::headless()), frontEnd(app.forms()) {
        frontEnd.showErrors = false;
        frontEnd.onQuit = [] {};
        app.start();
        frontEnd.frameWindow()->resize(1280, 1024);
        auto& t = app.state().open;
        t.playerCount = n;
        for (int p = 1; p <= n; ++p) {
            t.playerNames[p] = "Player " + std::to_string(p);
            t.rankedNames[p] = "Player " + std::to_string(p);
        }
    }
    forms::Gestures& gestures() { return frontEnd.gestures(); }
    forms::Form& show(const std::string& name) {
        forms::Application::EventScope scope(app.forms());
        return app.forms().show(name);
    }
    // What the director sees: the pending events handled and the whole frame painted.
    void paint() {
        QCoreApplication::processEvents();
        frontEnd.frameWindow()->repaint();
    }
    app::KorvelApp app;
    desktop::FrontEnd frontEnd;
};

void inFrames(benchmark::State& state) {
    state.counters["frame_ms"] = 16;
}

void BM_ShowTheHeatOf192Players(benchmark::State& state) {
    OnScreen screen(192);
    for (auto _ : state) {
        screen.show("frmGironida3");
        screen.paint();
        state.PauseTiming();
        screen.app.forms().unload("frmGironida3");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    inFrames(state);
}
BENCHMARK(BM_ShowTheHeatOf192Players)->Unit(benchmark::kMillisecond);

// Sixteen finalists from eight groups: every row of the 8th finals filled.
void BM_ShowTheFullFinalStagePage(benchmark::State& state) {
    OnScreen screen(24);
    forms::Form& heat = screen.show("frmGironida3");
    for (int g = 1; g <= 8; ++g) {
        for (const char* box : {"txtr11", "txtr21", "txtr31"})
            screen.gestures().typeText(heat.control(box), "2");
        for (const char* box : {"txtr12", "txtr22", "txtr32"})
            screen.gestures().typeText(heat.control(box), "0");
        if (g < 8) screen.gestures().click(heat.control("Command1"));
    }
    screen.gestures().click(heat.control("Command3"));
    forms::Form& page = screen.app.forms().form("frmOttavi");
    screen.gestures().click(page.control("Command3"));
    for (auto _ : state) {
        state.PauseTiming();
        screen.show("frmGironida3");
        screen.paint();
        state.ResumeTiming();
        screen.show("frmOttavi");
        screen.paint();
    }
    inFrames(state);
}
BENCHMARK(BM_ShowTheFullFinalStagePage)->Unit(benchmark::kMillisecond);

// One digit typed as a real key into the last score box of a group of the 192-player heat: the key
// filter, the recomputation of the group, the widgets brought in step and the frame painted.
void BM_RedrawAfterOneTypedScore(benchmark::State& state) {
    OnScreen screen(192);
    forms::Form& heat = screen.show("frmGironida3");
    for (const char* box : {"txtr11", "txtr12", "txtr21", "txtr22", "txtr31"})
        screen.gestures().typeText(heat.control(box), "3");
    screen.paint();
    QWidget* last = screen.frontEnd.widgetOf(heat.control("txtr32"));
    screen.gestures().focus(heat.control("txtr32"));
    char digit = '1';
    for (auto _ : state) {
        QTest::keyClick(last, Qt::Key_Backspace);
        QTest::keyClick(last, digit);
        screen.paint();
        digit = digit == '1' ? '2' : '1';
    }
    inFrames(state);
}
BENCHMARK(BM_RedrawAfterOneTypedScore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
