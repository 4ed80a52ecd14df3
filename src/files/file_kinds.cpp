#include "files/file_kinds.h"

#include <algorithm>
#include <cctype>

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

void forgetTournamentFile(state::ProgramState& st, TournamentId id) {
    std::string& current = st.tournament(id).currentFilePath;
    for (const std::string& extension : tournamentFileExtensions(id))
        if (hasExtension(current, extension)) current.clear();
}

std::string withExtension(const std::string& path, const std::string& extension) {
    if (extension.empty() || hasExtension(path, "." + extension)) return path;
    return path + "." + extension;
}

std::string filterExtension(const std::string& filter, int index) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t bar; (bar = filter.find('|', from)) != std::string::npos; from = bar + 1)
        parts.push_back(filter.substr(from, bar - from));
    parts.push_back(filter.substr(from));
    const int entries = static_cast<int>(parts.size() / 2);
    if (entries == 0) return "";
    // As the dialog shows it: an index out of range picks the nearest entry.
    const std::string& pattern = parts[static_cast<std::size_t>(2 * std::clamp(index, 1, entries) - 1)];
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) return "";
    std::string extension = pattern.substr(2);
    const bool plain =
        std::all_of(extension.begin(), extension.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!plain) return "";
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string savedFilePath(const std::string& chosen, const std::string& filter, int index) {
    return withExtension(chosen, filterExtension(filter, index));
}

} // namespace korvel::files
