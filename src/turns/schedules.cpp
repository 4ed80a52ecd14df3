// The layouts above 20 players, the plain groups-of-3 heat, the choice of a schedule and the cut into
// game turns.

#include "turns/schedules.h"

#include <algorithm>
#include <array>

namespace korvel::turns {

namespace {

// An entry of a layout, its groups counted back from the last group G: match `match` of group
// G - groupBack, refereed by slot refereeSlot of group G - refereeBack (slot 0: no referee).
struct LayoutEntry {
    int groupBack, match, refereeBack, refereeSlot;
};

struct Layout {
    int regularBack;                               // regular groups are 1..G - regularBack
    std::vector<std::vector<LayoutEntry>> further; // logical turns 1.., after the regular groups' matches
};

// Even groups of 3, one group of 4.
const Layout kLayoutA{3,
                      {{{2, 1, 0, 2}, {0, 1, 2, 2}},
                       {{1, 1, 2, 1}, {0, 2, 1, 2}},
                       {{2, 2, 0, 4}, {0, 3, 1, 3}},
                       {{2, 3, 0, 1}, {1, 2, 0, 3}, {0, 4, 1, 1}},
                       {{1, 3, 2, 3}, {0, 5, 2, 1}, {0, 6, 2, 2}}}};
// Odd groups of 3, one group of 4.
const Layout kLayoutB{6,
                      {{{5, 1, 4, 2}, {4, 1, 3, 2}, {3, 1, 2, 2}, {2, 1, 1, 1}, {0, 1, 5, 2}, {0, 2, 1, 2}},
                       {{5, 2, 4, 1}, {4, 2, 3, 1}, {3, 2, 0, 4}, {1, 1, 0, 2}, {0, 3, 5, 1}},
                       {{5, 3, 4, 3}, {4, 3, 0, 1}, {2, 2, 0, 3}, {1, 2, 5, 3}, {0, 4, 2, 1}},
                       {{3, 3, 2, 3}, {2, 3, 1, 3}, {1, 3, 3, 3}, {0, 5, 5, 1}, {0, 6, 5, 2}}}};
// Even groups of 3, two groups of 4.
const Layout kLayoutC{6,
                      {{{5, 1, 3, 3}, {4, 1, 2, 3}, {1, 1, 3, 1}, {1, 2, 2, 1}, {0, 1, 3, 2}, {0, 2, 2, 2}},
                       {{5, 2, 1, 4}, {4, 2, 0, 4}, {3, 1, 1, 2}, {2, 1, 0, 2}, {1, 3, 5, 1}, {0, 3, 4, 1}},
                       {{5, 3, 1, 1}, {4, 3, 0, 1}, {3, 2, 1, 3}, {2, 2, 0, 3}, {1, 4, 3, 1}, {0, 4, 2, 1}},
                       {{3, 3, 5, 3}, {2, 3, 4, 3}, {1, 5, 5, 1}, {1, 6, 4, 1}, {0, 5, 5, 2}, {0, 6, 4, 2}}}};
// Odd groups of 3, two groups of 4.
const Layout kLayoutD{5,
                      {{{4, 1, 2, 3}, {3, 1, 2, 1}, {1, 1, 2, 2}, {1, 2, 3, 2}, {0, 1, 4, 2}, {0, 2, 0, 0}},
                       {{4, 2, 1, 4}, {3, 2, 0, 4}, {2, 1, 1, 2}, {1, 3, 0, 2}, {0, 3, 3, 1}},
                       {{4, 3, 1, 1}, {3, 3, 0, 1}, {2, 2, 1, 3}, {1, 4, 0, 3}, {0, 4, 3, 3}},
                       {{2, 3, 4, 3}, {1, 5, 4, 1}, {1, 6, 4, 2}, {0, 5, 2, 3}, {0, 6, 3, 2}}}};

// A regular group of 3 is refereed, match by match, by the player of the next group who sits out the
// same match: slots 2, 1, 3.
constexpr std::array<int, 3> kRestingSlot{2, 1, 3};

} // namespace

std::vector<int> assumedGroupSizes(const std::vector<LogicalTurn>& turns) {
    std::vector<int> sizes;
    for (const LogicalTurn& turn : turns)
        for (const ScheduledMatch& m : turn) {
            if (m.group > static_cast<int>(sizes.size())) sizes.resize(static_cast<std::size_t>(m.group), 3);
            if (m.match > 3) sizes[static_cast<std::size_t>(m.group - 1)] = 4;
        }
    return sizes;
}

std::vector<LogicalTurn> groupsOf3OnlyTurns(int groupCount) {
    std::vector<LogicalTurn> turns(3);
    for (int t = 1; t <= 3; ++t)
        for (int g = 1; g <= groupCount; ++g)
            turns[static_cast<std::size_t>(t - 1)].push_back({g, t, 0, 0, false});
    return turns;
}

std::optional<std::vector<LogicalTurn>> over20PlayersTurns(const HeatShape& heat) {
    const bool evenGroupsOf3 = heat.groupsOf3Count % 2 == 0;
    const Layout* layout = nullptr;
    if (heat.groupsOf4Count == 1) layout = evenGroupsOf3 ? &kLayoutA : &kLayoutB;
    if (heat.groupsOf4Count == 2) layout = evenGroupsOf3 ? &kLayoutC : &kLayoutD;
    const int g = heat.groupCount;
    if (!layout || heat.groupsOf3Count + heat.groupsOf4Count != g) return std::nullopt;
    const int regular = g - layout->regularBack;
    if (regular < 2) return std::nullopt;

    std::vector<LogicalTurn> turns(layout->further.size());
    for (int t = 1; t <= 3; ++t)
        for (int group = 1; group <= regular; ++group) {
            const int source = group == regular ? 1 : group + 1;
            turns[static_cast<std::size_t>(t - 1)].push_back(
                {group, t, source, kRestingSlot[static_cast<std::size_t>(t - 1)]});
        }
    for (std::size_t t = 0; t < layout->further.size(); ++t)
        for (const LayoutEntry& e : layout->further[t])
            turns[t].push_back(
                {g - e.groupBack, e.match, e.refereeSlot == 0 ? 0 : g - e.refereeBack, e.refereeSlot});
    return turns;
}

std::optional<std::vector<LogicalTurn>> automaticTurns(ScheduleFamily family, const HeatShape& heat) {
    if (family == ScheduleFamily::GroupsOf3Window && heat.groupsOf4Count == 0)
        return groupsOf3OnlyTurns(heat.groupCount);
    if (heat.playerCount > 20) {
        if (family == ScheduleFamily::GroupsOf4Window) return std::nullopt;
        return over20PlayersTurns(heat);
    }
    const FixedSchedule* table = family == ScheduleFamily::GroupsOf3Window
                                     ? groupsOf3WindowSchedule(heat.playerCount)
                                     : groupsOf4WindowSchedule(heat.playerCount);
    if (!table) return std::nullopt;
    // A table names groups and slots of the composition it was made for; any other would give players
    // matches that do not exist, or none.
    const std::vector<int> sizes = assumedGroupSizes(table->turns);
    if (static_cast<int>(sizes.size()) != heat.groupCount) return std::nullopt;
    for (int group = 1; group <= heat.groupCount; ++group)
        if (sizes[static_cast<std::size_t>(group - 1)] != heat.groupSize(group)) return std::nullopt;
    return table->turns;
}

std::vector<LogicalTurn> cutIntoGameTurns(const std::vector<LogicalTurn>& logicalTurns, int fields) {
    std::vector<LogicalTurn> gameTurns;
    if (fields < 1) return gameTurns;
    for (const LogicalTurn& turn : logicalTurns) {
        gameTurns.emplace_back();
        for (std::size_t k = 0; k < turn.size(); ++k) {
            if (static_cast<int>(gameTurns.back().size()) == fields) gameTurns.emplace_back();
            gameTurns.back().push_back(turn[k]);
        }
    }
    return gameTurns;
}

} // namespace korvel::turns
