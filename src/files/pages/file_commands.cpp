/*
 * Handles File Save, Save As and Open for the Open, Veteran and consolation tournaments. The three
 * callbacks that registerFileCommands installs share one FileCommands object. That object keeps
 * the filter index last preselected in an Open dialog and the referee lists of the last tournament
 * file read. Saving asks saveTarget for the file kind of the tournament's window and writes its
 * bytes through writeOwnFile. Opening picks a reader by the chosen file's extension and refuses
 * the file while that tournament is in progress; after a tournament file it rebuilds the windows
 * through rebuildTournament.
 */
#include "files/pages/file_commands.h"

#include "app/activation.h"

#include "files/competitor_list_file.h"
#include "files/consolation_file.h"
#include "files/current_file.h"
#include "files/elimination_file.h"
#include "files/file_kinds.h"
#include "files/group_file.h"
#include "files/pages/save_targets.h"
#include "files/pages/window_rebuild.h"
#include "files/round_robin_file.h"

#include <memory>

namespace korvel::files {

using state::TournamentId;
using state::TournamentKind;

namespace {

// Used only for a list chosen in the Open dialog; the Veteran dialog reports a damaged list with
// damagedTournament instead.
const char* const damagedList = "You want to open a damaged file.";
const char* const damagedTournament = "There is an error in the saved file.";
// Nine entries, counted from 1 as filterIndex counts them: 1 is .ind, 2 to 7 follow byKind's
// order, 8 is consolation and 9 is all files.
const char* const openFilter =
    "Entrant list (*.ind)|*.ind|Tournament with groups of 3 (*.tre)|*.tre|Tournament with groups of 4 "
    "(*.qtr)|*.qtr|Tournament with groups of 5 (*.cnq)|*.cnq|Tournament with direct elimination "
    "(*.edi)|*.edi|Tournament with one group (*.uni)|*.uni|Tournament with Switzerland formula "
    "(*.svi)|*.svi|Consolation tournament (*.con)|*.con|All files (*.*)|*.*";
// Four entries, 1 to 4, matching the indexes openVeteran picks for list, groups of 3, groups of 4
// and direct elimination.
const char* const veteranOpenFilter =
    "List of competitors (*.ind)|*.ind|Tournament with groups of 3 (*.3ve)|*.3ve|Tournament with groups of "
    "4 (*.4ve)|*.4ve|Tournament with direct elimination (*.eve)|*.eve";

// The staged tournament of a file of the kind `extension`; a file that is not one throws FileDamaged.
StagedTournament readTournamentFile(const std::string& bytes, const std::string& extension,
                                    const state::TournamentState& base) {
    // Group extensions are tried first through groupFileLayout; any extension left after the
    // elimination and round-robin ones goes to the consolation reader.
    if (const auto layout = groupFileLayout(extension)) return readGroupFile(bytes, *layout, base);
    if (extension == "edi" || extension == "eve") return readEliminationFile(bytes, base);
    if (extension == "uni" || extension == "svi") return readRoundRobinFile(bytes, extension == "svi", base);
    return readConsolationFile(bytes, base);
}

class FileCommands {
  public:
    explicit FileCommands(app::Context& ctx) : ctx_(ctx) {}

    void save(bool asking);
    void open();

  private:
    void openVeteran();
    // Each takes the file whole or leaves the tournament and its current file as they were.
    void readList(TournamentId id, const std::string& path, const std::string& damaged);
    void readTournament(TournamentId id, const std::string& path, const std::string& extension);
    bool refusedInProgress(TournamentId id);

    app::Context& ctx_;
    // A 1-based index into the dialog filter that persists between calls, so a Veteran kind
    // matching no case reuses whatever index the previous dialog set.
    int openFilterIndex_ = 1;
    // Referee lists of the last tournament file taken; rebuildTournament reads them by reference
    // from here.
    StoredRefereeLists loadedRefereeLists_;
};

void FileCommands::save(bool asking) {
    auto& st = ctx_.state;
    TournamentId id = st.activeTournament;
    // Every id other than Consolation and Veteran is saved as the Open tournament.
    if (id != TournamentId::Consolation && id != TournamentId::Veteran) id = TournamentId::Open;
    const std::optional<SaveTarget> target = saveTarget(ctx_, id);
    // With no target, saveTarget has either already shown a refusal or found a kind with no file
    // form, such as the Open kind None.
    if (!target) return;
    auto& t = st.tournament(id);
    // File Save writes straight to the current file only when its extension already matches the
    // kind. A tournament read from cup.ind and now in groups of 3 (tre) gets the dialog, so the
    // list file is not overwritten.
    const bool straight = !asking && hasExtension(t.currentFilePath, target->extension);
    std::string path = t.currentFilePath;
    if (!straight) {
        forms::FileDialogRequest request;
        request.save = true;
        request.filter = asking ? target->saveAsFilter : target->saveFilter;
        request.overwritePrompt = true;
        const auto chosen = ctx_.forms.files().ask(request);
        if (!chosen) return;
        path = chosen->path;
    }
    // target->write() builds the bytes only now, after the dialog, from the state and windows as
    // they stand.
    if (!writeOwnFile(t, path, target->write())) {
        ctx_.attention("It was not possible to save the file: " + path +
                       ". The file already there is kept as it was.");
        return;
    }
    if (target->list) t.playerListUnsaved = 0;
    // The confirmation appears only after a straight save; a save through the dialog ends without
    // one.
    if (straight) ctx_.forms.msgBox(target->message + path, forms::Buttons::OK, target->title);
}

bool FileCommands::refusedInProgress(TournamentId id) {
    // When the tournament is in progress, shows the message matching it and returns true, and the
    // caller then skips the read.
    if (!app::tournamentInProgress(ctx_, id)) return false;
    ctx_.attention(id == TournamentId::Veteran
                       ? "A Veteran tournament is already open. Close it before opening another."
                   : id == TournamentId::Consolation
                       ? "A consolation tournament is already open. Close it before opening another."
                       : "An Open tournament is already open. Close it before opening another.");
    return true;
}

void FileCommands::readList(TournamentId id, const std::string& path, const std::string& damaged) {
    auto& t = ctx_.state.tournament(id);
    try {
        // t is assigned only after the reader returns, so a reader that throws leaves t untouched.
        const auto take = [&t](const std::string& bytes) {
            t = readCompetitorListFile(bytes, t);
            return true;
        };
        // Any end other than Taken, or a FileDamaged, falls through to the damaged message; other
        // exceptions leave this method.
        if (readOwnFile(t, path, take) == ReadEnd::Taken) {
            showReadCompetitorList(ctx_, id);
            return;
        }
    } catch (const FileDamaged&) {
    }
    ctx_.attention(damaged);
}

void FileCommands::readTournament(TournamentId id, const std::string& path, const std::string& extension) {
    auto& t = ctx_.state.tournament(id);
    const auto take = [&](const std::string& bytes) {
        StagedTournament staged = readTournamentFile(bytes, extension, t);
        t = std::move(staged.state);
        loadedRefereeLists_ = std::move(staged.refereeLists);
        // The rebuild's guards put the loading flag back as they unwind.
        rebuildTournament(ctx_, id, loadedRefereeLists_);
        return true;
    };
    try {
        // Unlike readList, this catches any std::exception, including one from the rebuild, and
        // shows the damaged-tournament message.
        if (readOwnFile(t, path, take) == ReadEnd::Taken) return;
    } catch (const std::exception&) {
    }
    ctx_.attention(damagedTournament);
}

void FileCommands::openVeteran() {
    auto& st = ctx_.state;
    forms::FileDialogRequest request;
    request.fileName = "*.*";
    request.filter = veteranOpenFilter;
    request.fileMustExist = true;
    // Kinds not listed keep the *.* name and the previous filter index.
    switch (st.veteran.tournamentKind) {
    case TournamentKind::CompetitorList:
        request.fileName = "*.ind", openFilterIndex_ = 1;
        break;
    case TournamentKind::GroupsOf3:
        request.fileName = "*.3ve", openFilterIndex_ = 2;
        break;
    case TournamentKind::GroupsOf4:
        request.fileName = "*.4ve", openFilterIndex_ = 3;
        break;
    case TournamentKind::DirectElimination:
        request.fileName = "*.eve", openFilterIndex_ = 4;
        break;
    default:
        break;
    }
    request.filterIndex = openFilterIndex_;
    const auto chosen = ctx_.forms.files().ask(request);
    if (!chosen) return;
    const std::string& path = chosen->path;
    // A list read under a tournament in progress would leave its groups holding players it no longer has.
    if (hasExtension(path, "ind")) {
        if (!refusedInProgress(TournamentId::Veteran))
            readList(TournamentId::Veteran, path, damagedTournament);
        return;
    }
    // A path matching no Veteran extension, such as a .tre, is ignored without a message.
    for (const std::string& extension : tournamentFileExtensions(TournamentId::Veteran))
        if (hasExtension(path, extension)) {
            if (!refusedInProgress(TournamentId::Veteran))
                readTournament(TournamentId::Veteran, path, extension);
            return;
        }
}

void FileCommands::open() {
    auto& st = ctx_.state;
    if (st.activeTournament == TournamentId::Veteran) {
        openVeteran();
        return;
    }
    // Each Open kind with its preset name and its 1-based position in openFilter.
    static const struct {
        TournamentKind kind;
        const char* preset;
        int index;
    } byKind[] = {{TournamentKind::CompetitorList, "*.ind", 1},    {TournamentKind::GroupsOf3, "*.tre", 2},
                  {TournamentKind::GroupsOf4, "*.qtr", 3},         {TournamentKind::GroupsOf5, "*.cnq", 4},
                  {TournamentKind::DirectElimination, "*.edi", 5}, {TournamentKind::SingleGroup, "*.uni", 6},
                  {TournamentKind::Switzerland, "*.svi", 7}};
    forms::FileDialogRequest request;
    request.fileName = "*.*";
    bool knownKind = false;
    for (const auto& k : byKind)
        if (k.kind == st.open.tournamentKind) {
            knownKind = true;
            // The preset applies only with the Open tournament active, but knownKind tracks the
            // Open tournament's kind whichever tournament is active.
            if (st.activeTournament == TournamentId::Open) {
                request.fileName = k.preset;
                openFilterIndex_ = k.index;
            }
        }
    if (st.activeTournament == TournamentId::Consolation) {
        request.fileName = "*.con";
        openFilterIndex_ = 8;
    }
    // An Open kind outside the table, such as None, selects All files (9), overriding even the
    // consolation index 8.
    if (!knownKind) openFilterIndex_ = 9;
    request.filter = openFilter;
    request.filterIndex = openFilterIndex_;
    request.fileMustExist = true;
    const auto chosen = ctx_.forms.files().ask(request);
    if (!chosen) return;
    const std::string& path = chosen->path;
    // Lists always go to the Open tournament here, even with the consolation tournament active.
    if (hasExtension(path, "ind")) {
        if (!refusedInProgress(TournamentId::Open)) readList(TournamentId::Open, path, damagedList);
        return;
    }
    for (const std::string& extension : tournamentFileExtensions(TournamentId::Open))
        if (hasExtension(path, extension)) {
            if (!refusedInProgress(TournamentId::Open)) readTournament(TournamentId::Open, path, extension);
            return;
        }
    // An extension matching nothing above ends the command silently.
    if (hasExtension(path, "con")) {
        if (!refusedInProgress(TournamentId::Consolation))
            readTournament(TournamentId::Consolation, path, "con");
        return;
    }
}

} // namespace

// The three callbacks share one FileCommands, which lives as long as any of them, so the filter
// index and referee lists carry over between commands.
void registerFileCommands(app::Context& ctx) {
    auto commands = std::make_shared<FileCommands>(ctx);
    ctx.fileSave = [commands] { commands->save(false); };
    ctx.fileSaveAs = [commands] { commands->save(true); };
    ctx.fileOpen = [commands] { commands->open(); };
}

} // namespace korvel::files
