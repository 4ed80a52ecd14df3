// The robustness runs: a start scenario, then seeded random gestures, each checked for escaping
// exceptions and broken invariants, and the files the program would save opened again along the way.

#include "scenario/scenario.h"

#include "scenario/scenario_runner.h"

#include <sstream>

namespace korvel::scenario {

namespace fs = std::filesystem;

namespace {

// The points of a random run at which its files are opened again, the last at its end.
constexpr int kReopenChecks = 4;

} // namespace

RandomOutcome runRandomGestures(const RandomRun& run) {
    RandomOutcome outcome;
    std::istringstream in(run.startText);
    for (std::string l; std::getline(in, l);)
        outcome.replay.push_back(l);
    const fs::path folder = makeFolder(run.name);
    try {
        Runner runner(folder);
        try {
            runner.run(outcome.replay);
        } catch (const std::exception& e) {
            throw Failure(std::string("the start scenario failed: ") + e.what());
        }
        outcome.replay.push_back("random-answers " + std::to_string(run.seed));
        runner.runLine(outcome.replay.back(), static_cast<int>(outcome.replay.size()));
        GestureGenerator generator(run.seed);
        // What the program would save is opened again at a few points of the run and at its end.
        const int reopenEvery = std::max(1, run.gestures / kReopenChecks);
        auto reopenCheck = [&] {
            const std::string failure = runner.reopenFailure();
            if (failure.empty()) return;
            outcome.replay.push_back("check-reopen");
            runner.runLine(outcome.replay.back(), static_cast<int>(outcome.replay.size()));
        };
        for (int i = 0; i < run.gestures && !runner.program().forms().quitRequested(); ++i) {
            std::string gesture = generator.next(runner.program().forms());
            if (gesture.empty()) break;
            outcome.replay.push_back(gesture);
            const int number = static_cast<int>(outcome.replay.size());
            try {
                runner.runLine(gesture, number);
            } catch (const Failure&) {
                throw;
            } catch (const std::exception& e) {
                runner.fail(std::string("an exception escaped: ") + e.what());
            }
            const std::string broken = brokenInvariant(runner.program().state());
            if (!broken.empty()) {
                outcome.replay.push_back("check-invariants");
                runner.fail("broken invariant: " + broken);
            }
            if ((i + 1) % reopenEvery == 0) reopenCheck();
        }
        reopenCheck();
    } catch (const Failure& f) {
        outcome.passed = false;
        outcome.failure = run.name + " seed " + std::to_string(run.seed) + ":" + f.what();
    } catch (const std::exception& e) {
        outcome.passed = false;
        outcome.failure = run.name + " seed " + std::to_string(run.seed) + ": " + e.what();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return outcome;
}

} // namespace korvel::scenario
