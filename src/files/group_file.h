#pragma once

// The group tournament files: .tre, .qtr, .cnq (Open), .3ve, .4ve (Veteran) and the group formulas of
// the Consolation file (.con). One layout with a few parameters; one writer and one reader per kind.

#include "files/field_codec.h"
#include "groups/composition.h"
#include "state/tournament_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::files {

// The referee lists a file stores: the candidates of each referee combo of a window, in combo order.
using StoredRefereeLists = std::vector<std::vector<std::string>>;

struct GroupFileLayout {
    bool namesOnlyHead = false; // the head is the count and the ranked names (Consolation)
    bool groupCountsLine = true;
    int scoreLines = 62;
    int positionRecords = 4;
    int matchSideLines = 12;
    int refereeLists = 3;
    // The first knock-out level in the file: 0 the 32nd finals (Open), 1 the 16th (Veteran), 2 the 8th.
    int firstLevel = 0;
    // The group size of the formula: the reader's group count follows it.
    int groupSize = 3;
    bool groupCountFromPlayersAlways = false;  // groups of 4 and 5: N over the size, rounded up, always
    bool groupCountAsReadWithoutFistf = false; // Veteran groups of 3 keep the count read
    // How the tournament composes a heat of groups of 3: its groups of 4 tell a mixed heat from a
    // stale count.
    groups::HeatRules heat = groups::openHeat;
};

GroupFileLayout treLayout();
GroupFileLayout qtrLayout();
GroupFileLayout cnqLayout();
GroupFileLayout veteranLayout(int groupSize); // .3ve, .4ve
GroupFileLayout consolationGroupLayout(int groupSize);
// The layout of an Open or Veteran group file by its extension ("tre", "qtr", "cnq", "3ve", "4ve"); none
// for another kind. A Consolation file takes its layout from the formula it holds.
std::optional<GroupFileLayout> groupFileLayout(std::string_view extension);

// A tournament read from a file, not yet in place.
struct StagedTournament {
    state::TournamentState state;
    StoredRefereeLists refereeLists;
};

// The four records of a knock-out match (names, scores, tie-break scores, kind and referee), and the
// final's four, shared by the group and the direct-elimination files.
void writeMatchRecords(RecordWriter& out, const state::KnockoutRound& r, int i);
// The three records after the names: what the first stage of a direct elimination keeps per match.
void writeResultRecords(RecordWriter& out, const state::KnockoutRound& r, int i);
void readResultRecords(RecordReader& in, state::KnockoutRound& r, int i);
void readMatchRecords(RecordReader& in, state::KnockoutRound& r, int i);
void writeFinalRecords(RecordWriter& out, const state::FinalMatch& f);
void readFinalRecords(RecordReader& in, state::FinalMatch& f);

// Sections 3 to 11 of a group file, after the head and the formula, then the director's settled ties.
void writeGroupSections(RecordWriter& out, const state::TournamentState& t, const GroupFileLayout& layout,
                        const StoredRefereeLists& lists);
// Reads them and settles the group counts; checks the groups against the competitor list and the settled
// ties against the groups. A file without the ties gets those its exchange flags make. Throws FileDamaged.
void readGroupSections(RecordReader& in, StagedTournament& staged, const GroupFileLayout& layout);
// The group count the reader derives, and the formula it sets; throws FileDamaged past the capacity.
void settleGroupCounts(state::TournamentState& t, const GroupFileLayout& layout);
// Throws FileDamaged when a group of the tournament (a member, a side of a match) names a player its
// competitor list does not hold: one player under two names. Referees may be any name typed.
void checkGroupsNameCompetitors(const state::TournamentState& t, const GroupFileLayout& layout);

// A whole Open or Veteran group file.
std::string writeGroupFile(const state::TournamentState& t, const GroupFileLayout& layout,
                           const StoredRefereeLists& lists);
// A copy of `base` holding the file; cells the file does not hold keep base's values. Throws FileDamaged.
StagedTournament readGroupFile(std::string_view bytes, const GroupFileLayout& layout,
                               const state::TournamentState& base);

} // namespace korvel::files
