/*
 * Command-line runner for scenario tests. It either plays each named scenario file in turn, or,
 * when --random appears anywhere among the arguments, plays random gesture runs from each start
 * and seed and writes a replay file for each failure. Both modes print one line per run and a
 * total. They exit 0 when all passed, 1 when any failed and 2 on bad usage.
 */
#include "scenario/scenario.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Returns the bad-usage exit code 2, which the callers pass on.
int usage() {
    std::cerr << "usage: korvel-scenario FILE...\n"
                 "       korvel-scenario --random GESTURES --seeds FIRST[-LAST] [--replays DIR] START...\n"
                 "       (START is a scenario file played first, or 'fresh' for a program just started)\n";
    return 2;
}

int runScenarios(int argc, char** argv) {
    int failed = 0;
    // Each argument is a scenario file; a failure does not stop the later files.
    for (int i = 1; i < argc; ++i) {
        const auto outcome = korvel::scenario::runScenarioFile(argv[i]);
        if (outcome.passed) {
            std::cout << "ok " << argv[i] << "\n";
        } else {
            ++failed;
            std::cout << "FAILED " << outcome.failure << "\n";
        }
    }
    // Files passed are the arguments less the program name and those failed.
    std::cout << (argc - 1 - failed) << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

// Random gestures from every start and seed; a failure leaves its replay as a scenario file.
int runRandom(int argc, char** argv) {
    namespace fs = std::filesystem;
    int gestures = 0;
    unsigned long long first = 1, last = 1;
    fs::path replays = fs::temp_directory_path();
    std::vector<std::string> starts;
    // stoi and stoull throw on text that is not a number, which ends in the usage message.
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            // An option with no value after it falls through to the last branch and is kept as a
            // start.
            if (a == "--random" && i + 1 < argc) {
                gestures = std::stoi(argv[++i]);
            } else if (a == "--seeds" && i + 1 < argc) {
                const std::string seeds = argv[++i];
                const auto dash = seeds.find('-');
                // Example: "3-7" gives seeds 3 to 7; "5" has no dash and gives seed 5 alone.
                first = std::stoull(seeds.substr(0, dash));
                last = dash == std::string::npos ? first : std::stoull(seeds.substr(dash + 1));
            } else if (a == "--replays" && i + 1 < argc) {
                replays = argv[++i];
            } else {
                starts.push_back(a);
            }
        }
    } catch (const std::exception&) {
        return usage();
    }
    // A run needs at least one start, a positive gesture count and a seed range that is not
    // reversed.
    if (starts.empty() || gestures <= 0 || last < first) return usage();

    int passed = 0, failed = 0;
    for (const std::string& start : starts) {
        std::string text;
        // "fresh" keeps text empty; any other start is read whole, bytes unchanged.
        if (start != "fresh") {
            std::ifstream in(start, std::ios::binary);
            if (!in) {
                std::cout << "FAILED " << start << ": cannot be read\n";
                ++failed;
                continue;
            }
            std::stringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
        }
        for (unsigned long long seed = first; seed <= last; ++seed) {
            // Printed first, so that a run which hangs or crashes still names itself.
            std::cout << "run " << start << " seed " << seed << std::endl;
            const auto outcome = korvel::scenario::runRandomGestures({start, text, seed, gestures});
            if (outcome.passed) {
                ++passed;
                continue;
            }
            ++failed;
            const fs::path replay =
                replays / ("replay-" + fs::path(start).stem().string() + "-" + std::to_string(seed) + ".scn");
            std::ofstream out(replay, std::ios::binary);
            for (const std::string& line : outcome.replay)
                out << line << "\n";
            std::cout << "FAILED " << outcome.failure << "\n  replay: korvel-scenario " << replay.string()
                      << "\n  last gestures:\n";
            // Shows at most the last 15 gestures of the replay.
            const std::size_t from = outcome.replay.size() > 15 ? outcome.replay.size() - 15 : 0;
            for (std::size_t i = from; i < outcome.replay.size(); ++i)
                std::cout << "    " << outcome.replay[i] << "\n";
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--random") return runRandom(argc, argv);
    return runScenarios(argc, argv);
}
