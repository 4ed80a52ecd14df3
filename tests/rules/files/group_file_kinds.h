#pragma once

// Every kind of group file with its writer and reader, and a small heat of two groups to write into it:
// shared by the group file tests that go over every kind.

#include "../../unit/files/file_test_support.h"
#include "files/consolation_file.h"
#include "files/group_file.h"

#include <string>
#include <vector>

namespace korvel::files::testing {

// One kind of group file: its tournament, its group size and its writer and reader.
struct GroupFileKind {
    const char* name;
    state::Capacity capacity;
    int groupSize;
    bool consolation; // the list is the ranked names alone
    GroupFileLayout layout;

    std::string write(const state::TournamentState& t) const {
        const StoredRefereeLists lists(static_cast<std::size_t>(consolation ? 3 : layout.refereeLists));
        return consolation ? writeConsolationFile(t, lists) : writeGroupFile(t, layout, lists);
    }
    StagedTournament read(const std::string& bytes) const {
        const state::TournamentState base(capacity);
        return consolation ? readConsolationFile(bytes, base) : readGroupFile(bytes, layout, base);
    }
};

inline std::vector<GroupFileKind> groupFileKinds() {
    using state::Capacity;
    return {{".tre", Capacity::open(), 3, false, treLayout()},
            {".qtr", Capacity::open(), 4, false, qtrLayout()},
            {".cnq", Capacity::open(), 5, false, cnqLayout()},
            {".3ve", Capacity::veteran(), 3, false, veteranLayout(3)},
            {".4ve", Capacity::veteran(), 4, false, veteranLayout(4)},
            {".con of groups of 3", Capacity::consolation(), 3, true, consolationGroupLayout(3)},
            {".con of groups of 4", Capacity::consolation(), 4, true, consolationGroupLayout(4)}};
}

// Two full groups of the kind's size, "Player 1" .. in the list, the groups and every match's sides (slot
// pairs 1-2, 1-3, .., 2-3, .. in turn); the last slot of the second group left empty, as a group one
// player short holds it.
inline state::TournamentState twoGroups(const GroupFileKind& k) {
    state::TournamentState t(k.capacity);
    const int n = 2 * k.groupSize - 1;
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
        names.push_back("Player " + std::to_string(i));
    fillPlayers(t, names);
    if (k.consolation) {
        t.playerNames.clear();
        t.playerClubs.clear();
        t.playerRankings.clear();
    }
    t.tournamentFormula = static_cast<state::TournamentFormula>(k.groupSize - 2);
    t.groupCount = 2;
    (k.groupSize == 3 ? t.groupsOf3Count : t.groupsOf4Count) = k.groupSize == 5 ? 0 : 2;
    for (int g = 1; g <= 2; ++g) {
        for (int p = 1; p <= k.groupSize; ++p) {
            const int i = (g - 1) * k.groupSize + p;
            t.groupMemberNames(p, g) = i <= n ? names[static_cast<std::size_t>(i - 1)] : "";
        }
        std::size_t m = 1;
        for (int a = 1; a <= k.groupSize; ++a)
            for (int b = a + 1; b <= k.groupSize; ++b, ++m) {
                t.groupMatchSideNames[m][1][g] = t.groupMemberNames(a, g);
                t.groupMatchSideNames[m][2][g] = t.groupMemberNames(b, g);
            }
    }
    return t;
}

} // namespace korvel::files::testing
