// Every window a tournament file reopens onto shows what it showed when the file was saved: at every save
// of a tournament file in the acceptance scenarios, the tournament's windows are compared with the same
// windows after File Close and Open of that file in the program that saved it, and in a program just
// started that opens it. A difference is a fault unless the short table below expects it.

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "files/file_kinds.h"
#include "forms/gestures.h"
#include "groups/pages/group_window.h"
#include "roundrobin/pages/single_group_window.h"
#include "roundrobin/pages/swiss_window.h"
#include "scenario/random_gestures.h"
#include "scenario/reopen_check.h"
#include "scenario/scenario.h"
#include "scenario/window_snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace korvel::files {
namespace {

namespace fs = std::filesystem;
using scenario::WindowSnapshot;
using state::TournamentId;

// The differences a reopened window may show, each with its reason. A difference reads
// ".EXTENSION HOW WINDOW: was LINE, now LINE"; an entry expects the differences its pattern matches. The
// entries marked fixedElsewhere are faults whose fixes are on their way: the last test shows they are caught.
struct Expected {
    const char* pattern;
    const char* reason;
    bool fixedElsewhere = false;
};
const Expected kExpected[] = {
    {"frmMDI: was etcStato:", "the status bar's hint follows the pointer, not the tournament"},
    {"(frmGironi|frmGironida)[345A-Z]*: was (Check1|etcfatte[0-9]|etcsubite[0-9]):",
     "a group window opens with the five-goal box unticked, which no file keeps, and counts the goals of the "
     "group it shows without the cap"},
    {"(frmOttavi|frm16esimi|frm32esimi|frmElimin)[A-Z]*: was cmbarbitro(\\([0-9]+\\))?: \"[^\"]*\" items",
     "the referees a knock-out page offers are gathered anew, as no file keeps them"},
    {"(frmGironida[34]|frmGironi[34]IV): was Option[12]:",
     "a groups-of-3 or groups-of-4 window opened from its file shows \"First two classified\" whatever "
     "number of qualified the file holds: only its own set-up chooses an option, and the number is kept"},
    {"program just started frmGen: was Option1[34]:",
     "the formula of a consolation tournament is chosen anew: no Open file keeps it"},
    {"frmOttavi[A-Z]*: was Command2: \"To the page of 16th\"",
     "a direct elimination's bracket page opened from its file names its way back to the first stage, where "
     "its own set-up keeps the designed caption"},
    {"(frmGironi|frmGironida)[345A-Z]*: was (lstElenco[0-9]): \"[^\"]*\" items (.*) at -?[0-9]+, "
     "now \\2: \"\" items \\3 at -1",
     "a player picked in a band list is a placement under way, which no file keeps"},
    {"(frmGironi|frmGironida)4[A-Z]*: was cmbarbitro[56]: ",
     "no file keeps the referees of the last two matches of a group of 4"},
    {"frmOttavi[A-Z]*: was lstElenco[12]:",
     "a bracket page's lists on the left are made anew as a file's reading makes them: an update the "
     "director asked for is not in the file, and after a direct elimination they hold its qualified players"},
    {"program just started frmGen(VE)?: was (txtnome|txtsquadra|txtrank):",
     "a competitor being typed into the entry boxes is in no file"},
    {"\\.(uni|svi) in a program just started frmGen: was Check1:",
     "a single-group or Swiss file keeps no guidelines choice: the general-data window loaded to show it "
     "comes up ticked, and the choice is the box's"},
    {"frmOttaviVE: was Command[156]: \"[^\"]*\", now Command[156]: disabled",
     "the Veteran bracket page's draws and list update open disabled, as designed: only its own set-up after "
     "a direct elimination enables them"},
};

const char* expectedReason(const std::string& difference) {
    for (const Expected& e : kExpected)
        if (std::regex_search(difference, std::regex(e.pattern))) return e.reason;
    return nullptr;
}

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

struct Seen {
    std::map<std::string, WindowSnapshot> windows;
    std::map<std::string, int> pages;
};

Seen seenWindows(app::KorvelApp& program, TournamentId id) {
    Seen seen;
    // A window loaded but hidden, as the groups-of-3 twin of a mixed composition, shows nothing.
    std::vector<std::string> shown;
    for (const std::string& name : windowsOf(id))
        if (program.forms().isShown(name)) shown.push_back(name);
    seen.windows = scenario::snapshotWindows(program.forms(), shown);
    for (const auto& [name, lines] : seen.windows)
        seen.pages[name] = shownPage(program.forms().form(name));
    return seen;
}

// The reopened windows, each on the group or turn its saved twin showed, compared with them.
// The frame belongs to the whole program: it is compared in the program that saved the file only.
std::vector<std::string> compareReopened(app::KorvelApp& program, TournamentId id, const Seen& saved,
                                         bool withFrame) {
    for (const auto& [name, page] : saved.pages)
        if (forms::Form* form = program.forms().find(name)) showPage(*form, page);
    const Seen reopened = seenWindows(program, id);
    std::vector<std::string> found;
    for (const auto& [name, lines] : saved.windows) {
        const auto again = reopened.windows.find(name);
        if (again == reopened.windows.end() || (!withFrame && name == app::windows::kFrame)) continue;
        for (const std::string& d : scenario::differences(lines, again->second))
            found.push_back(name + ": " + d);
    }
    return found;
}

struct SavePoint {
    std::string scenario;
    int line = 0;
    std::string fileName;
    scenario::SavedFile file;
    Seen saved;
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
            for (const std::string& d :
                 compareReopened(*fresh.program, point.file.tournament, point.saved, false))
                difference(point, "in a program just started", d);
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
                    name, line.number, fileName, {id, extension, bytes}, seenWindows(program, id)};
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
                difference(point, "after File Close and Open", "the file was not opened");
                return;
            }
            for (const std::string& d : compareReopened(program, point.file.tournament, point.saved, true))
                difference(point, "after File Close and Open", d);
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

    void difference(const SavePoint& point, const std::string& how, const std::string& d) {
        if (const char* reason = expectedReason("." + point.file.extension + " " + how + " " + d)) {
            ++expected[reason];
            return;
        }
        found.push_back(where(point) + " " + how + ": " + d);
    }

    std::vector<std::string> found;
    std::map<std::string, int> expected;
};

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

// Where each scenario ends, every tournament it holds is saved as File Save would save it and opened in a
// program just started: the windows it reopens onto show what the scenario's windows show.
TEST_F(ReopenedWindowsTest, EveryTournamentAScenarioEndsWithReopensAsItStands) {
    std::size_t points = 0;
    for (const auto& entry : fs::directory_iterator(KORVEL_SCENARIO_DIR)) {
        if (entry.path().extension() != ".scn") continue;
        const std::string name = entry.path().filename().string();
        const std::string text = textOf(entry.path());
        const int last = lastStep(text);
        scenario::ScenarioOptions options;
        options.afterStep = [&](const scenario::Line& line, app::KorvelApp& program, const fs::path& folder) {
            if (line.number != last) return;
            for (scenario::SavedFile& file : scenario::filesToSave(program)) {
                if (file.extension == "ind") continue;
                SavePoint point{name, line.number, "(end)." + file.extension, file,
                                seenWindows(program, file.tournament)};
                compareInNewProgram(point, folder);
                ++points;
            }
        };
        const scenario::Outcome outcome = scenario::runScenario(name, text, options);
        EXPECT_TRUE(outcome.passed) << outcome.failure;
    }
    EXPECT_GT(points, 0u);
    std::string listed;
    for (const std::string& f : found)
        listed += "\n  " + f;
    EXPECT_TRUE(found.empty()) << found.size() << " unexpected differences:" << listed;
}

TEST_F(ReopenedWindowsTest, EveryReopenedWindowShowsWhatItShowedWhenSaved) {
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
    std::string listed;
    for (const std::string& f : found)
        listed += "\n  " + f;
    EXPECT_TRUE(found.empty()) << found.size() << " unexpected differences:" << listed;
    // The faults being fixed elsewhere are caught until their fixes land; then their entries go.
    for (const Expected& e : kExpected)
        if (e.fixedElsewhere) {
            EXPECT_GT(expected[e.reason], 0) << "not caught: " << e.reason;
        }
}

} // namespace
} // namespace korvel::files
