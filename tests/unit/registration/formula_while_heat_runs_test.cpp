// The general-data window brought forward over a running first stage: whatever the formula that runs, in
// the Open and the Veteran window, a formula option or a creation button changes nothing the tournament
// would save, and the options go on showing the formula that runs.

#include "scenario/reopen_check.h"
#include "scenario/scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace korvel::scenario {
namespace {

struct Heat {
    const char* window; // its general-data window
    const char* menu;
    const char* option; // of the formula that runs
    int players;
    const char* stage; // the window it runs in
};

const Heat kHeats[] = {
    {"frmGen", "mnucoord", "Option1", 7, "frmGironida3"},
    {"frmGen", "mnucoord", "Option2", 8, "frmGironida4"},
    {"frmGen", "mnucoord", "Option3", 10, "frmGironida5"},
    {"frmGen", "mnucoord", "Option4", 8, "frmElimin"},
    {"frmGen", "mnucoord", "Option9", 6, "frmGironeU"},
    {"frmGen", "mnucoord", "Option10", 8, "frmSvizzera"},
    {"frmGenVE", "mnuveteran", "Option1", 6, "frmGironida3VE"},
    {"frmGenVE", "mnuveteran", "Option2", 8, "frmGironida4VE"},
    {"frmGenVE", "mnuveteran", "Option4", 8, "frmEliminVE"},
};

// What the director can click in the general-data window of that heat.
std::vector<std::string> clicksOf(const Heat& heat) {
    const bool open = std::string(heat.window) == "frmGen";
    std::vector<std::string> controls{"Option1", "Option2", "Option4", "Command3"};
    if (open)
        for (const char* more : {"Option3", "Option9", "Option10", "Command4"})
            controls.emplace_back(more);
    return controls;
}

// Each file File Save would write, named by its tournament and kind.
std::map<std::string, std::string> filesOf(app::KorvelApp& program) {
    std::map<std::string, std::string> files;
    for (SavedFile& file : filesToSave(program))
        files[std::to_string(static_cast<int>(file.tournament)) + "." + file.extension] =
            std::move(file.bytes);
    return files;
}

// The files that are no longer written the same, each with the text from where it parts.
std::string changes(const std::map<std::string, std::string>& before,
                    const std::map<std::string, std::string>& after) {
    std::string out;
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        if (now == after.end()) {
            out += name + " no longer written; ";
        } else if (now->second != bytes) {
            const auto at = std::mismatch(bytes.begin(), bytes.end(), now->second.begin(), now->second.end());
            out += name + " now " + std::string(at.second, now->second.end()).substr(0, 20) + "...; ";
        }
    }
    for (const auto& [name, bytes] : after)
        if (!before.count(name)) out += name + " newly written; ";
    return out;
}

TEST(FormulaWhileHeatRuns, NoOptionOrCreationButtonChangesTheRunningTournament) {
    for (const Heat& heat : kHeats)
        for (const std::string& control : clicksOf(heat)) {
            const std::string w = heat.window;
            const std::string click = "click " + w + "." + control;
            // Messages are answered and need no check from the first line on: only what the click
            // changes is looked at, and that the saved tournament still opens as it was.
            std::string text;
            for (const std::string& line :
                 std::vector<std::string>{"random-answers 1", std::string("menu ") + heat.menu,
                                          "register-players " + w + " " + std::to_string(heat.players),
                                          "click " + w + "." + heat.option, "click " + w + ".Command3",
                                          std::string("expect-active ") + heat.stage, "activate " + w, click,
                                          "expect " + w + "." + heat.option + " checked", "check-reopen"})
                text += line + "\n";
            std::map<std::string, std::string> before, after;
            ScenarioOptions options;
            options.afterStep = [&](const Line& line, app::KorvelApp& program, const std::filesystem::path&) {
                if (line.words.front() == "activate")
                    before = filesOf(program);
                else if (!before.empty() && line.words.front() == "click")
                    after = filesOf(program);
            };
            const Outcome outcome = runScenario(std::string(heat.stage) + "-" + control, text, options);
            SCOPED_TRACE(std::string(heat.stage) + " running, " + click);
            EXPECT_TRUE(outcome.passed) << outcome.failure;
            EXPECT_FALSE(before.empty());
            EXPECT_EQ(changes(before, after), "");
        }
}

} // namespace
} // namespace korvel::scenario
