/*
 * Saves by writing all the bytes to a sibling file ending in ".saving" and then renaming it over
 * the target, and reads a whole file up to maxFileBytes. Both report failure through their return
 * value, using the error_code overloads of std::filesystem rather than exceptions.
 */
#include "files/file_store.h"

#include "files/field_codec.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace korvel::files {

namespace fs = std::filesystem;

bool saveReplacing(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    const fs::path target(path);
    std::error_code ec;
    // The check comes before anything is written, so a directory at the path never leaves a
    // ".saving" file beside it.
    if (fs::is_directory(target, ec)) return false;
    fs::path partial = target;
    partial += ".saving";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(partial, ec);
            return false;
        }
    }
    // The rename is the only step that touches the target, so until it succeeds the old file keeps
    // its content.
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

std::optional<std::string> readWhole(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    // The size is checked before any byte is read, so a file over 8 << 20 bytes is refused without
    // being loaded.
    if (ec || size > maxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

} // namespace korvel::files
