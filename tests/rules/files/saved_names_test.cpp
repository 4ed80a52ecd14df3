// The name a save dialog writes ends in the kind's lower-case extension, so that File Open, which knows a
// file only by that extension, can read every file saved through a dialog.

#include "files/file_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace korvel::files {
namespace {

using state::TournamentId;

// The list, every tournament kind of the three tournaments, the game turns and the text export.
std::vector<std::string> everyKind() {
    std::vector<std::string> kinds = {"ind"};
    for (TournamentId id : {TournamentId::Open, TournamentId::Veteran, TournamentId::Consolation})
        for (const std::string& extension : tournamentFileExtensions(id))
            kinds.push_back(extension);
    kinds.insert(kinds.end(), {"tur", "doc"});
    return kinds;
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

TEST(SavedNames, EveryNameButOneEndingInTheKindsExtensionGetsIt) {
    ASSERT_EQ(everyKind().size(), 13u);
    for (const std::string& ext : everyKind()) {
        const std::string other = ext == "qtr" ? "tre" : "qtr";
        const struct {
            std::string typed, written;
        } names[] = {
            {"/d/cup." + ext, "/d/cup." + ext},                       // kept as typed
            {"/d/cup", "/d/cup." + ext},                              // no dot at all
            {"/d/Cup 14.06", "/d/Cup 14.06." + ext},                  // a dot inside the name
            {"/d/club.open", "/d/club.open." + ext},                  // a word after the dot
            {"/d/cup.", "/d/cup.." + ext},                            // a dot at the end
            {"/d/X." + upper(ext), "/d/X." + upper(ext) + "." + ext}, // the extension in capitals
            {"/d/x." + other, "/d/x." + other + "." + ext},           // another kind's extension
            {"/d/cup" + ext, "/d/cup" + ext + "." + ext},             // the letters without their dot
            {"/d/v1.5/cup", "/d/v1.5/cup." + ext},                    // a dot in the folder only
        };
        for (const auto& name : names)
            EXPECT_EQ(withExtension(name.typed, ext), name.written) << name.typed;
    }
    // A dialog of any file names no extension: the name is written as chosen.
    EXPECT_EQ(withExtension("/d/notes", ""), "/d/notes");
}

} // namespace
} // namespace korvel::files
