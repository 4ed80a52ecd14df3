#include "scenario/reopen_check.h"

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "files/competitor_list_file.h"
#include "files/file_store.h"
#include "files/pages/save_targets.h"
#include "registration/pages/registration.h"
#include "scenario/random_gestures.h"

#include <algorithm>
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

// Where two files part: the first line that differs, as each has it.
std::string firstDifference(const std::string& saved, const std::string& again) {
    std::istringstream was(saved), now(again);
    std::string a, b;
    for (int line = 1;; ++line) {
        const bool inSaved = static_cast<bool>(std::getline(was, a));
        const bool inAgain = static_cast<bool>(std::getline(now, b));
        if (!inSaved && !inAgain) return "in a line end";
        if (inSaved != inAgain || a != b)
            return "line " + std::to_string(line) + " was " +
                   (inSaved ? scenario::quoted(a) : std::string("the end")) + ", now " +
                   (inAgain ? scenario::quoted(b) : std::string("the end"));
    }
}

// The file File Save writes for the tournament of `file`.
std::optional<std::string> savedAgain(app::KorvelApp& program, const SavedFile& file) {
    for (SavedFile& again : filesToSave(program))
        if (again.tournament == file.tournament && again.extension == file.extension)
            return std::move(again.bytes);
    return std::nullopt;
}

} // namespace

std::vector<std::string> savedBack(app::KorvelApp& program, const SavedFile& file) {
    std::vector<std::string> backs;
    const auto back = savedAgain(program, file);
    if (!back) return backs;
    backs.push_back(*back);
    if (!file.savedFrom) return backs;
    // A group window opened from a file recounts the group it shows from its scores, with the five-goal
    // box unticked as no file keeps it: those figures come back as they were saved, and nothing else of
    // the file may differ.
    auto& t = program.state().tournament(file.tournament);
    for (state::Grid state::TournamentState::*figures :
         {&state::TournamentState::groupPoints, &state::TournamentState::groupMatchesPlayed,
          &state::TournamentState::groupWins, &state::TournamentState::groupDraws,
          &state::TournamentState::groupLosses, &state::TournamentState::groupGoalsFor,
          &state::TournamentState::groupGoalsAgainst, &state::TournamentState::groupStandingsOrder})
        t.*figures = file.savedFrom->*figures;
    if (const auto recounted = savedAgain(program, file)) backs.push_back(*recounted);
    return backs;
}

std::vector<SavedFile> filesToSave(app::KorvelApp& program) {
    std::vector<SavedFile> saved;
    auto& ctx = program.context();
    for (TournamentId id : kTournaments) {
        const auto& t = program.state().tournament(id);
        // The Consolation keeps no list of its own: its competitors come from the Open's final stage.
        if (id != TournamentId::Consolation && t.playerCount > 0)
            saved.push_back({id, "ind", files::writeCompetitorListFile(t), nullptr});
        if (!app::tournamentInProgress(ctx, id)) continue;
        // File Save writes by the kind the window last activated set: the list from the general-data
        // window, the tournament from its first-stage window. The kind that window sets is written too, as
        // if the director had come back to it, and the kind is put back.
        auto& kind = program.state().tournament(id).tournamentKind;
        const state::TournamentKind now = kind;
        std::vector<state::TournamentKind> kinds{now};
        const std::string stage =
            app::firstStageWindow(app::windowsOf(id), program.state().tournament(id).tournamentFormula);
        if (const auto* window = dynamic_cast<const app::TournamentWindow*>(program.forms().find(stage)))
            if (window->profile().kind) kinds.push_back(*window->profile().kind);
        std::set<std::string> written;
        for (state::TournamentKind k : kinds) {
            kind = k;
            std::string refusal;
            const auto target = files::saveTarget(ctx, id, refusal);
            if (target && target->extension != "ind") {
                SavedFile file{id, target->extension, target->write(), &program.state().tournament(id)};
                if (written.insert(file.extension + file.bytes).second) saved.push_back(std::move(file));
            }
        }
        kind = now;
    }
    return saved;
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

std::string reopenFailure(const SavedFile& file, const fs::path& folder) {
    const fs::path path =
        folder / (std::string("reopened-") + nameOf(file.tournament) + "." + file.extension);
    if (!files::saveReplacing(path.string(), file.bytes))
        return "the " + describe(file) + " could not be written";
    const Reopened reopened = openInNewProgram(file, path);
    std::string failure = reopened.failure;
    if (failure.empty()) failure = brokenInvariant(reopened.program->state());
    if (failure.empty()) {
        const std::vector<std::string> backs = savedBack(*reopened.program, file);
        if (backs.empty())
            failure = "saved back, it is not written again";
        else if (std::find(backs.begin(), backs.end(), file.bytes) == backs.end())
            failure = "saved back, it differs: " + firstDifference(file.bytes, backs.front());
    }
    std::error_code ec;
    fs::remove(path, ec);
    return failure.empty() ? "" : "the " + describe(file) + " opened in a program just started: " + failure;
}

std::string reopenFailure(app::KorvelApp& program, const fs::path& folder) {
    for (const SavedFile& file : filesToSave(program)) {
        std::string failure = reopenFailure(file, folder);
        if (!failure.empty()) return failure;
    }
    return "";
}

} // namespace korvel::scenario
