// The reopen check: the files File Save would write, each opened in a program just started and saved back
// from there, compared with what the saving program holds.

#include "scenario/reopen_check.h"

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "files/competitor_list_file.h"
#include "files/file_store.h"
#include "files/pages/save_targets.h"
#include "files/pages/window_rebuild.h"
#include "groups/heat_state.h"
#include "registration/pages/registration.h"
#include "scenario/random_gestures.h"

#include <functional>
#include <optional>
#include <set>
#include <sstream>

namespace korvel::scenario {

namespace fs = std::filesystem;
using state::TournamentId;

namespace {

const TournamentId kTournaments[] = {TournamentId::Open, TournamentId::Veteran, TournamentId::Consolation};

const char* nameOf(TournamentId id) {
    return id == TournamentId::Veteran ? "Veteran" : id == TournamentId::Consolation ? "Consolation" : "Open";
}

std::string describe(const SavedFile& file) {
    return std::string(nameOf(file.tournament)) + " ." + file.extension + " file";
}

// The next line of a file, without its line end.
bool nextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Where two files part: the first line that differs, as each has it.
std::string firstDifference(const std::string& saved, const std::string& again) {
    std::istringstream was(saved), now(again);
    std::string a, b;
    for (int line = 1;; ++line) {
        const bool inSaved = nextLine(was, a);
        const bool inAgain = nextLine(now, b);
        if (!inSaved && !inAgain) return "in a line end";
        if (inSaved != inAgain || a != b)
            return "line " + std::to_string(line) + " was " +
                   (inSaved ? scenario::quoted(a) : std::string("the end")) + ", now " +
                   (inAgain ? scenario::quoted(b) : std::string("the end"));
    }
}

// Puts a value back as it was when the scope is left, an exception included: the check may change what
// the saving program holds only while it writes.
template <typename T> class Restorer {
  public:
    explicit Restorer(T& value) : value_(value), saved_(value) {}
    ~Restorer() { value_ = saved_; }
    Restorer(const Restorer&) = delete;
    Restorer& operator=(const Restorer&) = delete;

  private:
    T& value_;
    const T saved_;
};

std::vector<SavedFile> filesWritten(app::KorvelApp& program, bool heldOnOpening);

// The file File Save writes for the tournament of `file`.
std::optional<std::string> savedAgain(app::KorvelApp& program, const SavedFile& file) {
    for (SavedFile& again : filesWritten(program, false))
        if (again.tournament == file.tournament && again.extension == file.extension)
            return std::move(again.bytes);
    return std::nullopt;
}

// What `write` writes of the tournament once a program that read it has counted the group its group
// window shows, as the window counts it: from its scores, with the five-goal box clear, with its settled
// ties.
std::string writtenAsOpened(state::TournamentState& t, const std::function<std::string()>& write,
                            const std::string& written) {
    const int g = files::groupShownOnReading(t);
    if (g < 1 || g > t.groupCount) return written;
    const Restorer restore(t);
    groups::storeStandings(t, g,
                           groups::computeStandings(groups::standingsInput(
                               t, g, groups::groupSize(groups::compositionOf(t), g), false)));
    return write();
}

// The files File Save writes; with heldOnOpening, each with what a program that opens it must hold.
std::vector<SavedFile> filesWritten(app::KorvelApp& program, bool heldOnOpening) {
    std::vector<SavedFile> saved;
    auto& ctx = program.context();
    for (TournamentId id : kTournaments) {
        auto& t = program.state().tournament(id);
        // The Consolation keeps no list of its own: its competitors come from the Open's final stage.
        if (id != TournamentId::Consolation && t.playerCount > 0)
            saved.push_back({id, "ind", files::writeCompetitorListFile(t)});
        if (!app::tournamentInProgress(ctx, id)) continue;
        // File Save writes by the kind the window last activated set: the list from the general-data
        // window, the tournament from its first-stage window. The kind that window sets is written too, as
        // if the director had come back to it, and the kind is put back.
        auto& kind = t.tournamentKind;
        const Restorer restoreKind(kind);
        std::vector<state::TournamentKind> kinds{kind};
        const std::string stage = app::firstStageWindow(app::windowsOf(id), t.tournamentFormula);
        if (const auto* window = dynamic_cast<const app::TournamentWindow*>(program.forms().find(stage)))
            if (window->profile().kind) kinds.push_back(*window->profile().kind);
        std::set<std::string> written;
        for (state::TournamentKind k : kinds) {
            kind = k;
            std::string refusal;
            const auto target = files::saveTarget(ctx, id, refusal);
            if (target && target->extension != "ind") {
                SavedFile file{id, target->extension, target->write()};
                if (heldOnOpening) file.heldOnOpening = writtenAsOpened(t, target->write, file.bytes);
                if (written.insert(file.extension + file.bytes).second) saved.push_back(std::move(file));
            }
        }
    }
    return saved;
}

} // namespace

std::vector<SavedFile> filesToSave(app::KorvelApp& program) {
    return filesWritten(program, true);
}

Reopened openInNewProgram(const SavedFile& file, const fs::path& path) {
    Reopened reopened;
    auto services = forms::Services::headless();
    auto* messages = static_cast<forms::ScriptedMessages*>(services.messages.get());
    auto* dialogs = static_cast<forms::ScriptedFileDialog*>(services.files.get());
    reopened.program = std::make_unique<app::KorvelApp>(std::move(services));
    auto& program = *reopened.program;
    auto shownMessages = [messages] {
        std::string texts;
        for (const auto& shown : messages->shown)
            texts += " " + quoted(shown.request.text);
        return texts;
    };
    try {
        program.start();
        // The Consolation's files open from the Open's list window, as the director opens them.
        program.forms().show(registration::generalDataWindowName(
            file.tournament == TournamentId::Veteran ? TournamentId::Veteran : TournamentId::Open));
        dialogs->nextAnswer(path.string());
        program.context().fileOpen();
    } catch (const std::exception& e) {
        reopened.failure = "opening it failed: " + std::string(e.what()) + ";" + shownMessages();
        return reopened;
    }
    if (program.state().tournament(file.tournament).currentFilePath != path.string())
        reopened.failure = "it was not read whole; messages:" + shownMessages();
    for (const auto& shown : messages->shown)
        for (const char* damaged :
             {"There is an error in the saved file.", "You want to open a damaged file."})
            if (shown.request.text == damaged)
                reopened.failure = "it was refused as damaged: " + quoted(damaged);
    return reopened;
}

std::string reopenedDifference(app::KorvelApp& reopened, const SavedFile& file) {
    std::string broken = brokenInvariant(reopened.state());
    if (!broken.empty()) return broken;
    const auto back = savedAgain(reopened, file);
    if (!back) return "saved back, it is not written again";
    const std::string& held = file.heldOnOpening.empty() ? file.bytes : file.heldOnOpening;
    if (*back != held)
        return "saved back, it differs from what the saving program holds: " + firstDifference(held, *back);
    return "";
}

std::string reopenFailure(const SavedFile& file, const fs::path& folder) {
    const fs::path path =
        folder / (std::string("reopened-") + nameOf(file.tournament) + "." + file.extension);
    if (!files::saveReplacing(path.string(), file.bytes))
        return "the " + describe(file) + " could not be written";
    const Reopened reopened = openInNewProgram(file, path);
    std::string failure = reopened.failure;
    if (failure.empty()) failure = reopenedDifference(*reopened.program, file);
    std::error_code ec;
    fs::remove(path, ec);
    return failure.empty() ? "" : "the " + describe(file) + " opened in a program just started: " + failure;
}

std::string firstReopenFailure(app::KorvelApp& program, const fs::path& folder,
                               const std::function<bool(const SavedFile&)>& skip,
                               const std::function<void(const SavedFile&)>& holds) {
    for (const SavedFile& file : filesToSave(program)) {
        if (skip && skip(file)) continue;
        std::string failure = reopenFailure(file, folder);
        if (!failure.empty()) return failure;
        if (holds) holds(file);
    }
    return "";
}

std::string reopenFailure(app::KorvelApp& program, const fs::path& folder) {
    return firstReopenFailure(program, folder);
}

} // namespace korvel::scenario
