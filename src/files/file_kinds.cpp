/*
 * Tells file kinds apart by their exact trailing extension, lists the extensions of each
 * tournament's files, and forms the path a save writes.
 */
#include "files/file_kinds.h"

namespace korvel::files {

using state::TournamentId;

bool hasExtension(const std::string& path, const std::string& extension) {
    return path.size() >= extension.size() &&
           path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
}

const std::vector<std::string>& tournamentFileExtensions(TournamentId id) {
    static const std::vector<std::string> open = {"tre", "qtr", "cnq", "edi", "uni", "svi"};
    static const std::vector<std::string> veteran = {"3ve", "4ve", "eve"};
    static const std::vector<std::string> consolation = {"con"};
    return state::ofTournament(id, open, veteran, consolation);
}

std::string withExtension(const std::string& path, const std::string& extension) {
    // The dot is part of the comparison, so "Cuptre" with "tre" still becomes "Cuptre.tre". An
    // empty extension leaves every path unchanged.
    if (extension.empty() || hasExtension(path, "." + extension)) return path;
    return path + "." + extension;
}

} // namespace korvel::files
