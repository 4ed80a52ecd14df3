#include "scenario/scenario.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: korvel-scenario FILE...\n";
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const auto outcome = korvel::scenario::runScenarioFile(argv[i]);
        if (outcome.passed) {
            std::cout << "ok " << argv[i] << "\n";
        } else {
            ++failed;
            std::cout << "FAILED " << outcome.failure << "\n";
        }
    }
    std::cout << (argc - 1 - failed) << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
