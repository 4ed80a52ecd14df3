// The group counts of the group files: every heat the program composes reads back with its composition,
// whatever its final-stage definition says, and the counts of files it does not make read as they always
// have.

#include "../../unit/files/file_test_support.h"
#include "files/consolation_file.h"
#include "files/group_file.h"
#include "groups/composition.h"
#include "knockout/consolation_transfer.h"
#include "registration/creation_checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel::files {
namespace {

using state::Capacity;
using state::FinalStageDefinition;
using state::TournamentState;

struct Counts {
    int groupCount;
    int groupsOf3Count;
    int groupsOf4Count;
    friend bool operator==(const Counts&, const Counts&) = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << c.groupCount << " groups, " << c.groupsOf3Count << " of 3, " << c.groupsOf4Count << " of 4";
}

Counts countsOf(const TournamentState& t) {
    return {t.groupCount, t.groupsOf3Count, t.groupsOf4Count};
}

Capacity capacityOf(state::TournamentId tournament) {
    static const Capacity open = Capacity::open(), veteran = Capacity::veteran(),
                          consolation = Capacity::consolation();
    return state::ofTournament(tournament, open, veteran, consolation);
}

// A file kind of a group heat: its tournament, its formula and the composer of its window.
struct Kind {
    const char* name;
    state::TournamentId tournament;
    state::TournamentFormula formula;
    std::function<std::string(const TournamentState&)> write;
    std::function<TournamentState(const std::string&)> read;

    Capacity capacity() const { return capacityOf(tournament); }
    groups::HeatPlan compose(int players, bool guidelines) const {
        const auto& rules =
            state::ofTournament(tournament, groups::openHeat, groups::veteranHeat, groups::consolationHeat);
        return formula == state::TournamentFormula::GroupsOf4
                   ? groups::composeHeatOf4(rules, players, guidelines)
                   : groups::composeHeat(rules, players, guidelines);
    }
    // Whether a heat of this many players can be created: the general-data window's checks, or the
    // formula the consolation transfer chooses.
    bool reachable(int players, bool guidelines) const {
        if (tournament == state::TournamentId::Consolation) {
            const auto start = knockout::consolationStart(players, false);
            return players >= 3 && start.refusal == knockout::TransferRefusal::None &&
                   start.formula == formula;
        }
        return registration::creationRefusal(tournament, {formula, guidelines, players, false}).empty();
    }
};

Kind groupKind(const char* name, state::TournamentId tournament, const GroupFileLayout& layout) {
    const Capacity capacity =
        tournament == state::TournamentId::Open ? Capacity::open() : Capacity::veteran();
    return {name, tournament,
            layout.groupSize == 4 ? state::TournamentFormula::GroupsOf4 : state::TournamentFormula::GroupsOf3,
            [layout](const TournamentState& t) { return writeGroupFile(t, layout, {}); },
            [layout, capacity](const std::string& bytes) {
                return readGroupFile(bytes, layout, TournamentState(capacity)).state;
            }};
}

Kind consolationKind(const char* name, state::TournamentFormula formula) {
    return {name, state::TournamentId::Consolation, formula,
            [](const TournamentState& t) { return writeConsolationFile(t, {}); },
            [](const std::string& bytes) {
                return readConsolationFile(bytes, TournamentState(Capacity::consolation())).state;
            }};
}

std::vector<Kind> kinds() {
    using state::TournamentFormula;
    using state::TournamentId;
    return {groupKind(".tre", TournamentId::Open, treLayout()),
            groupKind(".qtr", TournamentId::Open, qtrLayout()),
            groupKind(".3ve", TournamentId::Veteran, veteranLayout(3)),
            groupKind(".4ve", TournamentId::Veteran, veteranLayout(4)),
            consolationKind(".con of 3", TournamentFormula::GroupsOf3),
            consolationKind(".con of 4", TournamentFormula::GroupsOf4)};
}

// N competitors dealt into the composed groups, slot by slot; a group of 4 of a groups-of-3 heat takes
// the players past the third band.
TournamentState heat(const Kind& kind, int n, const groups::Composition& c, FinalStageDefinition definition) {
    TournamentState t(kind.capacity());
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
        names.push_back("P" + std::to_string(i));
    testing::fillPlayers(t, names);
    t.tournamentFormula = kind.formula;
    t.groupCount = c.groupCount;
    t.groupsOf3Count = c.groupsOf3Count;
    t.groupsOf4Count = c.groupsOf4Count;
    t.qualifiedPerGroup = c.qualifiedPerGroup;
    t.finalStageDefinition = definition;
    int next = 1;
    for (int p = 1; p <= 4; ++p)
        for (int g = 1; g <= c.groupCount && next <= n; ++g)
            if (p < 4 || groups::groupSize(c, g) == 4 || kind.formula == state::TournamentFormula::GroupsOf4)
                t.groupMemberNames(p, g) = names[static_cast<std::size_t>(next++ - 1)];
    for (int g = 1; g <= c.groupCount; ++g) {
        t.groupSwap12Flags[g] = 0;
        t.groupSwap23Flags[g] = 0;
        t.groupSwap34Flags[g] = 0;
    }
    return t;
}

// The director may untick the FISTF box while the heat runs, and define the final stage by hand after:
// the heat keeps the composition it was made with, and so does its file.
TEST(GroupCounts, EveryComposedHeatReadsBackWithItsCompositionWhateverItsDefinition) {
    for (const Kind& kind : kinds())
        for (const bool guidelines : {true, false})
            for (int n = 3; n <= kind.capacity().maxPlayers; ++n) {
                if (!kind.reachable(n, guidelines)) continue;
                const groups::HeatPlan plan = kind.compose(n, guidelines);
                for (const auto definition :
                     {FinalStageDefinition::FistfGuidelines, FinalStageDefinition::None,
                      FinalStageDefinition::UserDefined}) {
                    const TournamentState t = heat(kind, n, plan.composition, definition);
                    const std::string bytes = kind.write(t);
                    const TournamentState read = kind.read(bytes);
                    SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(n) + " players, " +
                                 (guidelines ? "composed by the guidelines" : "composed plainly") +
                                 ", definition " + std::to_string(state::code(definition)));
                    EXPECT_EQ(countsOf(read), countsOf(t));
                    EXPECT_TRUE(kind.write(read) == bytes) << "saved back, the file differs";
                }
            }
}

// Files the program does not make keep the reading they have always had: without the guidelines a
// groups-of-3 file counts its groups from its competitors unless its counts are the mixed heat of that
// many players.
TEST(GroupCounts, CountsNoHeatMakesReadAsBefore) {
    struct Row {
        const char* what;
        int kind; // index into kinds()
        int players;
        Counts stored;
        FinalStageDefinition definition;
        Counts read;
    };
    const Row rows[] = {
        {"a stale group count", 0, 7, {5, 5, 0}, FinalStageDefinition::None, {3, 3, 0}},
        {"a group of 4 that does not make the competitors",
         0,
         10,
         {2, 1, 1},
         FinalStageDefinition::None,
         {4, 4, 0}},
        {"groups of 4 alone", 0, 8, {2, 0, 2}, FinalStageDefinition::None, {3, 3, 0}},
        {"the guidelines keep any counts",
         0,
         10,
         {2, 1, 1},
         FinalStageDefinition::FistfGuidelines,
         {2, 1, 1}},
        {"a Veteran file keeps its count", 2, 10, {5, 5, 0}, FinalStageDefinition::None, {5, 5, 0}},
        {"a Consolation of 24 and more is never mixed",
         4,
         26,
         {8, 6, 2},
         FinalStageDefinition::None,
         {9, 9, 0}},
        {"a Consolation of fewer is", 4, 22, {7, 6, 1}, FinalStageDefinition::None, {7, 6, 1}},
    };
    const std::vector<Kind> all = kinds();
    for (const Row& row : rows) {
        const Kind& kind = all[static_cast<std::size_t>(row.kind)];
        groups::Composition c{row.stored.groupCount, row.stored.groupsOf3Count, row.stored.groupsOf4Count};
        const TournamentState read = kind.read(kind.write(heat(kind, row.players, c, row.definition)));
        EXPECT_EQ(countsOf(read), row.read) << row.what;
    }
}

} // namespace
} // namespace korvel::files
