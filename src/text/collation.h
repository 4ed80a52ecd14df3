#pragma once

// The collation of sorted lists, shared by the list boxes and the rules that sort as they do.

#include <cctype>
#include <string>

namespace korvel::text {

// The text in lower case, compared byte by byte.
inline std::string foldCase(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace korvel::text
