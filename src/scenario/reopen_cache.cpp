// The reopen check's memory of the files a run already found holding.

#include "scenario/reopen_cache.h"

#include "scenario/reopen_check.h"

namespace korvel::scenario {

namespace fs = std::filesystem;

std::string ReopenCache::failure(app::KorvelApp& program, const fs::path& folder) {
    const fs::path aside = folder.string() + "-reopened";
    fs::create_directories(aside);
    std::string failure;
    for (const SavedFile& file : filesToSave(program)) {
        // A file already checked in this run, unchanged since, holds as it did.
        std::string key =
            std::to_string(static_cast<int>(file.tournament)) + file.extension + "\n" + file.bytes;
        if (held_.count(key) != 0) continue;
        failure = reopenFailure(file, aside);
        if (!failure.empty()) break;
        held_.insert(std::move(key));
    }
    std::error_code ec;
    fs::remove_all(aside, ec);
    return failure;
}

} // namespace korvel::scenario
