// The reopen check's memory of the files a run already found holding.

#include "scenario/reopen_cache.h"

#include "scenario/reopen_check.h"

namespace korvel::scenario {

namespace fs = std::filesystem;

namespace {

std::string keyOf(const SavedFile& file) {
    return std::to_string(static_cast<int>(file.tournament)) + file.extension + "\n" + file.bytes;
}

} // namespace

std::string ReopenCache::failure(app::KorvelApp& program, const fs::path& folder) {
    const fs::path aside = folder.string() + "-reopened";
    fs::create_directories(aside);
    // A file already checked in this run, unchanged since, holds as it did.
    const std::string failure = firstReopenFailure(
        program, aside, [this](const SavedFile& file) { return held_.count(keyOf(file)) != 0; },
        [this](const SavedFile& file) { held_.insert(keyOf(file)); });
    std::error_code ec;
    fs::remove_all(aside, ec);
    return failure;
}

} // namespace korvel::scenario
