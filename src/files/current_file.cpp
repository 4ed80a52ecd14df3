/*
 * Ties a tournament's current file path to a whole read or write. The path is assigned only after
 * success, so a failed save, an unreadable or refused file, or an exception from take leaves it
 * unchanged.
 */
#include "files/current_file.h"

#include "files/file_kinds.h"
#include "files/file_store.h"

namespace korvel::files {

bool writeOwnFile(state::TournamentState& t, const std::string& path, const std::string& bytes) {
    if (!saveReplacing(path, bytes)) return false;
    t.currentFilePath = path;
    return true;
}

ReadEnd readOwnFile(state::TournamentState& t, const std::string& path,
                    const std::function<bool(const std::string&)>& take) {
    const auto bytes = readWhole(path);
    if (!bytes) return ReadEnd::Unreadable;
    if (!take(*bytes)) return ReadEnd::Refused;
    t.currentFilePath = path;
    return ReadEnd::Taken;
}

void forgetTournamentFile(state::ProgramState& st, state::TournamentId id) {
    std::string& current = st.tournament(id).currentFilePath;
    // A path of another kind's extension, such as a list file, is kept.
    for (const std::string& extension : tournamentFileExtensions(id))
        if (hasExtension(current, extension)) current.clear();
}

} // namespace korvel::files
