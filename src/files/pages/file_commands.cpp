#include "files/pages/file_commands.h"

#include "app/activation.h"

#include "files/competitor_list_file.h"
#include "files/consolation_file.h"
#include "files/elimination_file.h"
#include "files/file_kinds.h"
#include "files/file_store.h"
#include "files/group_file.h"
#include "files/pages/save_targets.h"
#include "files/pages/window_rebuild.h"
#include "files/round_robin_file.h"

#include <memory>

namespace korvel::files {

using state::TournamentId;
using state::TournamentKind;

namespace {

const char* const damagedList = "You want to open a damaged file.";
const char* const damagedTournament = "There is an error in the saved file.";
const char* const openFilter =
    "Entrant list (*.ind)|*.ind|Tournament with groups of 3 (*.tre)|*.tre|Tournament with groups of 4 "
    "(*.qtr)|*.qtr|Tournament with groups of 5 (*.cnq)|*.cnq|Tournament with direct elimination "
    "(*.edi)|*.edi|Tournament with one group (*.uni)|*.uni|Tournament with Switzerland formula "
    "(*.svi)|*.svi|Consolation tournament (*.con)|*.con|All files (*.*)|*.*";
const char* const veteranOpenFilter =
    "List of competitors (*.ind)|*.ind|Tournament with groups of 3 (*.3ve)|*.3ve|Tournament with groups of "
    "4 (*.4ve)|*.4ve|Tournament with direct elimination (*.eve)|*.eve";

class FileCommands {
  public:
    explicit FileCommands(app::Context& ctx) : ctx_(ctx) {}

    void save(bool asking);
    void open();

  private:
    void openVeteran();
    // A file read whole becomes the current file of the tournament read from it; one refused, damaged or
    // of no kind read here changes no current file, so that no Save writes a tournament over it.
    void readList(TournamentId id, const std::string& path, const std::string& damaged);
    void readTournament(TournamentId id, const std::string& path, const std::string& extension);
    bool refusedInProgress(TournamentId id);

    app::Context& ctx_;
    int openFilterIndex_ = 1;
    StoredRefereeLists loadedRefereeLists_;
};

void FileCommands::save(bool asking) {
    auto& st = ctx_.state;
    TournamentId id = st.activeTournament;
    if (id != TournamentId::Consolation && id != TournamentId::Veteran) id = TournamentId::Open;
    const std::optional<SaveTarget> target = saveTarget(ctx_, id);
    if (!target) return;
    auto& t = st.tournament(id);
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
    if (!saveReplacing(path, target->write())) {
        ctx_.attention("It was not possible to save the file: " + path +
                       ". The file already there is kept as it was.");
        return;
    }
    // Only a file written whole becomes the tournament's own.
    t.currentFilePath = path;
    if (target->list) t.playerListUnsaved = 0;
    if (straight) ctx_.forms.msgBox(target->message + path, forms::Buttons::OK, target->title);
}

bool FileCommands::refusedInProgress(TournamentId id) {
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
    const auto bytes = readWhole(path);
    try {
        if (!bytes) throw FileDamaged("the file cannot be read");
        t = readCompetitorListFile(*bytes, t);
    } catch (const FileDamaged&) {
        ctx_.attention(damaged);
        return;
    }
    t.currentFilePath = path;
    showReadCompetitorList(ctx_, id);
}

void FileCommands::readTournament(TournamentId id, const std::string& path, const std::string& extension) {
    auto& st = ctx_.state;
    const auto bytes = readWhole(path);
    StagedTournament staged{st.tournament(id), {}};
    try {
        if (!bytes) throw FileDamaged("the file cannot be read");
        const auto& base = st.tournament(id);
        if (extension == "tre")
            staged = readGroupFile(*bytes, treLayout(), base);
        else if (extension == "qtr")
            staged = readGroupFile(*bytes, qtrLayout(), base);
        else if (extension == "cnq")
            staged = readGroupFile(*bytes, cnqLayout(), base);
        else if (extension == "3ve" || extension == "4ve")
            staged = readGroupFile(*bytes, veteranLayout(extension == "3ve" ? 3 : 4), base);
        else if (extension == "edi" || extension == "eve")
            staged = readEliminationFile(*bytes, base);
        else if (extension == "uni" || extension == "svi")
            staged = readRoundRobinFile(*bytes, extension == "svi", base);
        else
            staged = readConsolationFile(*bytes, base);
    } catch (const FileDamaged&) {
        ctx_.attention(damagedTournament);
        return;
    }
    staged.state.currentFilePath = path;
    st.tournament(id) = std::move(staged.state);
    loadedRefereeLists_ = std::move(staged.refereeLists);
    // The rebuild's guards put the loading flag back as they unwind.
    try {
        rebuildTournament(ctx_, id, loadedRefereeLists_);
    } catch (const std::exception&) {
        ctx_.attention(damagedTournament);
    }
}

void FileCommands::openVeteran() {
    auto& st = ctx_.state;
    forms::FileDialogRequest request;
    request.fileName = "*.*";
    request.filter = veteranOpenFilter;
    request.fileMustExist = true;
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
            if (st.activeTournament == TournamentId::Open) {
                request.fileName = k.preset;
                openFilterIndex_ = k.index;
            }
        }
    if (st.activeTournament == TournamentId::Consolation) {
        request.fileName = "*.con";
        openFilterIndex_ = 8;
    }
    if (!knownKind) openFilterIndex_ = 9;
    request.filter = openFilter;
    request.filterIndex = openFilterIndex_;
    request.fileMustExist = true;
    const auto chosen = ctx_.forms.files().ask(request);
    if (!chosen) return;
    const std::string& path = chosen->path;
    if (hasExtension(path, "ind")) {
        if (!refusedInProgress(TournamentId::Open)) readList(TournamentId::Open, path, damagedList);
        return;
    }
    for (const std::string& extension : tournamentFileExtensions(TournamentId::Open))
        if (hasExtension(path, extension)) {
            if (!refusedInProgress(TournamentId::Open)) readTournament(TournamentId::Open, path, extension);
            return;
        }
    if (hasExtension(path, "con")) {
        if (!refusedInProgress(TournamentId::Consolation))
            readTournament(TournamentId::Consolation, path, "con");
        return;
    }
}

} // namespace

void registerFileCommands(app::Context& ctx) {
    auto commands = std::make_shared<FileCommands>(ctx);
    ctx.fileSave = [commands] { commands->save(false); };
    ctx.fileSaveAs = [commands] { commands->save(true); };
    ctx.fileOpen = [commands] { commands->open(); };
}

} // namespace korvel::files
