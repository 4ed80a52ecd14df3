// Every window a tournament file reopens onto shows what it showed when the file was saved: at every save
// of a tournament file in the acceptance scenarios, the tournament's windows are compared with the same
// windows after File Close and Open of that file in the program that saved it, and in a program just
// started that opens it, field by field. A difference is a fault unless the table of
// reopened_windows_expected.cpp expects it, the reopened control showing what the entry's rule gives; a
// field the table speaks of shows what its rule gives even where the saving program showed the same.

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "files/file_kinds.h"
#include "forms/gestures.h"
#include "groups/pages/group_page_link.h"
#include "groups/pages/group_window.h"
#include "roundrobin/pages/single_group_window.h"
#include "roundrobin/pages/swiss_window.h"
#include "scenario/random_gestures.h"
#include "scenario/reopen_check.h"
#include "scenario/scenario.h"
#include "scenario/window_snapshot.h"

#include "reopened_windows_expected.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace korvel::files {
namespace {

namespace fs = std::filesystem;
using reopen::How;
using reopen::SavedMoment;
using state::TournamentId;

// The tournament whose file has this extension; None for a file that is no tournament file.
TournamentId tournamentOf(const std::string& extension) {
    for (TournamentId id : {TournamentId::Open, TournamentId::Veteran, TournamentId::Consolation}) {
        const auto& kinds = tournamentFileExtensions(id);
        if (std::find(kinds.begin(), kinds.end(), extension) != kinds.end()) return id;
    }
    return TournamentId::None;
}

// The windows of a tournament a file may reopen onto, and the frame with its menus.
std::vector<std::string> windowsOf(TournamentId id) {
    std::vector<std::string> names = app::inProgressWindows(id);
    const auto& catalogue = app::windowsOf(id);
    for (const char* name : {catalogue.generalData, catalogue.predefinition, app::windows::kFrame})
        if (*name) names.push_back(name);
    return names;
}

// The group or turn a window shows, for the windows that show one at a time; 0 for the others.
int shownPage(const forms::Form& form) {
    if (const auto* groups = dynamic_cast<const groups::GroupWindow*>(&form)) return groups->shownGroup();
    if (const auto* turns = dynamic_cast<const roundrobin::TurnWindow*>(&form)) return turns->shownTurn();
    return 0;
}

void showPage(forms::Form& form, int page) {
    if (page <= 0 || shownPage(form) == page) return;
    if (auto* groups = dynamic_cast<groups::GroupWindow*>(&form)) groups->showGroup(page);
    if (auto* single = dynamic_cast<roundrobin::SingleGroupWindow*>(&form)) single->showTurn(page);
    if (auto* swiss = dynamic_cast<roundrobin::SwissWindow*>(&form)) swiss->showTurn(page);
}

// The shown windows of the tournament and what it holds: a window loaded but hidden, as the groups-of-3
// twin of a mixed composition, shows nothing.
SavedMoment seenWindows(app::KorvelApp& program, TournamentId id, const std::string& extension) {
    SavedMoment seen{extension, id, program.state().tournament(id), {}, {}};
    for (const std::string& name : windowsOf(id))
        if (program.forms().isShown(name)) {
            seen.windows[name] = scenario::viewOf(program.forms().form(name));
            seen.pages[name] = shownPage(program.forms().form(name));
        }
    return seen;
}

struct Difference {
    std::string window;
    scenario::FieldDifference field;
    bool againstRule = false; // the field shows what it showed when saved, not what its entry's rule gives
};

// The other group window of a mixed heat, which the reading loads without showing: the group it showed
// when the file was saved, handed over to it as the group window hands a group over.
std::optional<scenario::WindowView> handedOverTwin(app::KorvelApp& program, const SavedMoment& saved,
                                                   const std::string& twin) {
    forms::Form* form = program.forms().find(twin);
    auto* link = dynamic_cast<groups::GroupPageLink*>(form);
    const auto page = saved.pages.find(twin);
    if (!form || !program.forms().isLoaded(twin) || !link || page == saved.pages.end()) return std::nullopt;
    link->receiveGroup(page->second, 0);
    return scenario::viewOf(*form);
}

// The reopened windows, each on the group or turn its saved twin showed, compared with them.
// The frame belongs to the whole program: it is compared in the program that saved the file only.
// A window shown on one side only is a difference too, and so is a field an entry's rule fixes that
// shows another value, even the one it showed when saved. The other group window of a mixed heat must be
// loaded, and shows its groups as they were. `missing` counts the reasons of the windows expected missing.
std::vector<Difference> compareReopened(app::KorvelApp& program, const SavedMoment& saved, How how,
                                        std::map<std::string, int>& missing) {
    const std::string twin = reopen::hiddenTwinOf(saved);
    // The twin takes its group as the group window hands it over, below.
    for (const auto& [name, page] : saved.pages)
        if (forms::Form* form = program.forms().find(name); form && name != twin) showPage(*form, page);
    const SavedMoment reopened = seenWindows(program, saved.tournament, saved.extension);
    std::vector<Difference> found;
    auto compared = [&](const std::string& name) {
        return how == How::CloseAndOpen || name != app::windows::kFrame;
    };
    if (!twin.empty() && !program.forms().isLoaded(twin))
        found.push_back({twin, {"window", scenario::Field::Presence, "loaded", "not loaded"}});
    auto compare = [&](const std::string& name, const scenario::WindowView& was,
                       const scenario::WindowView& now) {
        for (const auto& d : scenario::fieldDifferences(was, now))
            found.push_back({name, d});
        for (const auto& d : reopen::ruleBreaches(saved, how, name, now))
            found.push_back({name, d, true});
    };
    for (const auto& [name, view] : saved.windows) {
        const auto again = reopened.windows.find(name);
        if (!compared(name)) continue;
        if (again != reopened.windows.end()) {
            compare(name, view, again->second);
        } else if (name == twin) {
            if (const auto handed = handedOverTwin(program, saved, twin)) compare(name, view, *handed);
        } else if (const char* reason = reopen::expectedMissing(saved, name)) {
            ++missing[reason];
        } else {
            found.push_back({name, {"window", scenario::Field::Presence, "shown", "missing"}});
        }
    }
    for (const auto& [name, view] : reopened.windows)
        if (compared(name) && !saved.windows.count(name))
            found.push_back({name, {"window", scenario::Field::Presence, "missing", "shown"}});
    return found;
}

struct SavePoint {
    std::string scenario;
    int line = 0;
    std::string fileName;
    scenario::SavedFile file;
    SavedMoment saved;
};

std::string textOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tournament files the folder holds, with their bytes.
std::map<std::string, std::string> tournamentFiles(const fs::path& folder) {
    std::map<std::string, std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && extension.size() > 1 &&
            tournamentOf(extension.substr(1)) != TournamentId::None)
            found[entry.path().filename().string()] = textOf(entry.path());
    }
    return found;
}

// The last line that is a step: neither blank nor a comment.
int lastStep(const std::string& text) {
    std::istringstream in(text);
    int number = 0, last = 0;
    for (std::string l; std::getline(in, l);) {
        ++number;
        const auto first = l.find_first_not_of(" \t\r");
        if (first != std::string::npos && l[first] != '#') last = number;
    }
    return last;
}

struct ReopenedWindowsTest : ::testing::Test {
    // The windows compared with those a program just started shows after opening the file.
    void compareInNewProgram(SavePoint& point, const fs::path& folder) {
        const fs::path path = folder.string() + "-fresh." + point.file.extension;
        std::ofstream(path, std::ios::binary) << point.file.bytes;
        const scenario::Reopened fresh = scenario::openInNewProgram(point.file, path);
        fs::remove(path);
        if (!fresh.failure.empty())
            found.push_back(where(point) + " in a program just started: " + fresh.failure);
        else
            for (const Difference& d : compareReopened(*fresh.program, point.saved, How::NewProgram, missing))
                difference(point, How::NewProgram, d);
    }

    // Every save of a tournament file the scenario makes, with the windows at that moment; each file is
    // opened at once in a program just started, and what differs there is kept.
    std::vector<SavePoint> savePoints(const std::string& name, const std::string& text) {
        std::vector<SavePoint> points;
        std::map<std::string, std::string> files;
        scenario::ScenarioOptions options;
        options.afterStep = [&](const scenario::Line& line, app::KorvelApp& program, const fs::path& folder) {
            if (line.words.front() == "write-file") {
                files = tournamentFiles(folder);
                return;
            }
            for (auto& [fileName, bytes] : tournamentFiles(folder)) {
                if (files[fileName] == bytes) continue;
                files[fileName] = bytes;
                const std::string extension = fs::path(fileName).extension().string().substr(1);
                const TournamentId id = tournamentOf(extension);
                SavePoint point{
                    name, line.number, fileName, {id, extension, bytes}, seenWindows(program, id, extension)};
                compareInNewProgram(point, folder);
                points.push_back(std::move(point));
            }
        };
        const scenario::Outcome outcome = scenario::runScenario(name, text, options);
        EXPECT_TRUE(outcome.passed) << outcome.failure;
        return points;
    }

    // The scenario up to the save, then File Close of the tournament and File Open of the file it saved.
    void closeAndOpen(const std::string& text, const SavePoint& point) {
        std::istringstream in(text);
        std::string prefix;
        int number = 0;
        for (std::string l; number < point.line && std::getline(in, l); ++number)
            prefix += l + "\n";
        const char* list = point.file.tournament == TournamentId::Veteran ? app::kVeteranWindows.generalData
                                                                          : app::kOpenWindows.generalData;
        prefix += std::string("activate ") + list + "\nchoose-file " + scenario::quoted(point.fileName) +
                  "\nmenu mnuapri\n";
        bool reopened = false;
        std::size_t before = 0;
        scenario::ScenarioOptions options;
        options.afterStep = [&](const scenario::Line& line, app::KorvelApp& program, const fs::path&) {
            if (line.number == point.line) {
                before = static_cast<forms::ScriptedMessages&>(program.forms().messages()).shown.size();
                closeTournament(program, point.file.tournament);
            }
            if (line.number != point.line + 3) return;
            reopened = true;
            const auto& t = program.state().tournament(point.file.tournament);
            const auto& shown = static_cast<forms::ScriptedMessages&>(program.forms().messages()).shown;
            const bool refused =
                std::any_of(shown.begin() + static_cast<long>(before), shown.end(), [](const auto& m) {
                    return m.request.text.find("is already open") != std::string::npos;
                });
            if (refused || fs::path(t.currentFilePath).filename() != point.fileName) {
                found.push_back(where(point) + " after File Close and Open: the file was not opened");
                return;
            }
            for (const Difference& d : compareReopened(program, point.saved, How::CloseAndOpen, missing))
                difference(point, How::CloseAndOpen, d);
        };
        scenario::runScenario(point.scenario, prefix, options);
        if (!reopened) found.push_back(where(point) + ": File Close and Open did not run");
    }

    // File Close of the tournament from the window it stands on, its question answered Yes.
    static void closeTournament(app::KorvelApp& program, TournamentId id) {
        auto& messages = static_cast<forms::ScriptedMessages&>(program.forms().messages());
        messages.unscripted = [](const forms::MessageRequest&) { return forms::Answer::Yes; };
        forms::Gestures gestures(program.forms());
        const std::string stage = app::stageWindow(id, program.state().tournament(id).currentWindow);
        if (!stage.empty() && program.forms().isLoaded(stage)) gestures.activate(stage);
        gestures.chooseMenu("mnuchiudi");
    }

    static std::string where(const SavePoint& point) {
        return point.scenario + ":" + std::to_string(point.line) + " " + point.fileName;
    }

    void difference(const SavePoint& point, How how, const Difference& d) {
        if (const auto entry =
                d.againstRule ? std::nullopt : reopen::expectedEntry(point.saved, how, d.window, d.field)) {
            ++expected[*entry];
            return;
        }
        found.push_back(
            where(point) +
            (how == How::NewProgram ? " in a program just started " : " after File Close and Open ") +
            d.window + " " + d.field.control + " " + scenario::nameOf(d.field.field) +
            (d.againstRule ? ": its rule gives " : ": was ") + d.field.was + ", now " + d.field.now);
    }

    // Where each scenario ends, every tournament it holds is saved as File Save would save it and opened in
    // a program just started.
    void endOfEveryScenario() {
        std::size_t points = 0;
        for (const auto& entry : fs::directory_iterator(KORVEL_SCENARIO_DIR)) {
            if (entry.path().extension() != ".scn") continue;
            const std::string name = entry.path().filename().string();
            const std::string text = textOf(entry.path());
            const int last = lastStep(text);
            scenario::ScenarioOptions options;
            options.afterStep = [&](const scenario::Line& line, app::KorvelApp& program,
                                    const fs::path& folder) {
                if (line.number != last) return;
                for (scenario::SavedFile& file : scenario::filesToSave(program)) {
                    if (file.extension == "ind") continue;
                    SavePoint point{name, line.number, "(end)." + file.extension, file,
                                    seenWindows(program, file.tournament, file.extension)};
                    compareInNewProgram(point, folder);
                    ++points;
                }
            };
            const scenario::Outcome outcome = scenario::runScenario(name, text, options);
            EXPECT_TRUE(outcome.passed) << outcome.failure;
        }
        EXPECT_GT(points, 0u);
    }

    // Every save of a tournament file a scenario makes, opened in a program just started and after File
    // Close and Open in the program that saved it.
    void everySavePoint() {
        std::size_t points = 0;
        for (const auto& entry : fs::directory_iterator(KORVEL_SCENARIO_DIR)) {
            if (entry.path().extension() != ".scn") continue;
            const std::string text = textOf(entry.path());
            for (const SavePoint& point : savePoints(entry.path().filename().string(), text)) {
                closeAndOpen(text, point);
                ++points;
            }
        }
        EXPECT_GT(points, 0u);
    }

    void expectNothingUnexpected() const {
        std::string listed;
        for (const std::string& f : found)
            listed += "\n  " + f;
        EXPECT_TRUE(found.empty()) << found.size() << " unexpected differences:" << listed;
    }

    std::vector<std::string> found;
    std::map<std::size_t, int> expected; // what each entry of the table excused, by its place
    std::map<std::string, int> missing;  // the windows each reason let be missing
};

// Where each scenario ends, every tournament it holds is saved as File Save would save it and opened in a
// program just started: the windows it reopens onto show what the scenario's windows show.
TEST_F(ReopenedWindowsTest, EveryTournamentAScenarioEndsWithReopensAsItStands) {
    endOfEveryScenario();
    expectNothingUnexpected();
}

TEST_F(ReopenedWindowsTest, EveryReopenedWindowShowsWhatItShowedWhenSaved) {
    everySavePoint();
    expectNothingUnexpected();
}

// An entry of the table, or a reason for a missing window, that excuses nothing over the scenarios could
// excuse a fault unseen: each must be needed by some scenario.
TEST_F(ReopenedWindowsTest, EveryExpectedDifferenceExcusesOneOverTheScenarios) {
    endOfEveryScenario();
    everySavePoint();
    const std::vector<const char*> reasons = reopen::expectedReasons();
    for (std::size_t i = 0; i < reasons.size(); ++i)
        EXPECT_GT(expected[i], 0) << "entry " << i << " excused nothing: " << reasons[i];
    for (const char* reason : reopen::missingReasons())
        EXPECT_GT(missing[reason], 0) << "no window was missing for this reason: " << reason;
}

} // namespace
} // namespace korvel::files
