#pragma once

// Files on disk: a save that replaces the old file only once the new one is complete, and a read of a
// whole file.

#include <optional>
#include <string>

namespace korvel::files {

// Writes the bytes into a new file beside `path` and, once it is complete, puts it in the place of the
// old one. On failure the old file stays as it was, the new one is removed and false is returned.
bool saveReplacing(const std::string& path, const std::string& bytes);

// The whole file; nullopt when it cannot be read or is larger than any tournament file.
std::optional<std::string> readWhole(const std::string& path);

} // namespace korvel::files
