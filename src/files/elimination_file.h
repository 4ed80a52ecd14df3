#pragma once

// The direct-elimination files: .edi (Open), .eve (Veteran) and the direct-elimination formula of the
// Consolation file (.con). The list, the round sizes, the first stage with its byes and the referee list
// of its page, then every later round up to the final.

#include "files/group_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvel::files {

// What the writer takes from the direct-elimination page: the candidates of its first referee combo and
// the number of entries of its list 1 (the byes written are that number less the first-stage matches).
struct EliminationPageLists {
    std::vector<std::string> referees;
    int list1Count = 0;
};

// The size of the round the first stage feeds: by the finalists of an Open or Veteran file, by the
// competitors of a Consolation file (which has no band above 32).
int qualifiedNameCount(int players, bool consolation);
// The qualified names a file of the tournament holds. A Consolation file counts them from its competitors:
// its finalists, once its first stage is complete, are those names themselves.
int storedQualifiedCount(const state::TournamentState& t, bool consolation);

// A whole .edi or .eve file.
std::string writeEliminationFile(const state::TournamentState& t, const EliminationPageLists& page);
// A copy of `base` holding the file; refereeLists holds the page's one list. Throws FileDamaged.
StagedTournament readEliminationFile(std::string_view bytes, const state::TournamentState& base);

// The sections of a Consolation direct-elimination file after its head and formula.
void writeConsolationEliminationSections(RecordWriter& out, const state::TournamentState& t,
                                         const EliminationPageLists& page);
void readConsolationEliminationSections(RecordReader& in, StagedTournament& staged);

} // namespace korvel::files
