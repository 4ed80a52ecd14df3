/*
 * Works out how many groups a preliminary heat of N players gets, which groups have 3, 4 or 5
 * slots and how many players of each group qualify. It also splits the ranked places into one band
 * per slot. Each heat kind has a compose function that takes the FISTF composition and row when
 * the guidelines apply and the count has a row, and otherwise falls back to a plain composition
 * with no row. bandMembers and bandListsOf4 turn bands into names, and groupSize reads a
 * Composition back as slots per group.
 */
#include "groups/composition.h"

#include "groups/fistf_table_4.h"

#include <algorithm>

namespace korvel::groups {

namespace {

// Band s of G places for slot s, as far as the list goes; the last band runs to the last player.
template <int Slots> std::array<Band, Slots> bandsBySlot(int playerCount, int groupCount) {
    std::array<Band, Slots> bands;
    for (int s = 0; s < Slots; ++s) {
        // Band s always starts at sG + 1, even after a short band, and its count never drops below
        // zero. Example: N = 14, G = 3 and four slots give {1,3}, {4,3}, {7,3}, {10,5}.
        const int first = s * groupCount + 1;
        const int left = std::max(playerCount - first + 1, 0);
        bands[s] = {first, s == Slots - 1 ? left : std::min(groupCount, left)};
    }
    return bands;
}

} // namespace

Composition plainComposition(int playerCount, int oneQualifiedAbove) {
    Composition c;
    // (N + 2) / 3 rounds up, so 10 players give 4 groups. A negative count gives 0 groups.
    c.groupCount = (std::max(playerCount, 0) + 2) / 3;
    c.groupsOf3Count = c.groupCount;
    c.groupsOf4Count = 0;
    c.qualifiedPerGroup = oneQualifiedAbove > 0 && playerCount > oneQualifiedAbove ? 1 : 2;
    return c;
}

HeatPlan composeHeat(const HeatRules& rules, int playerCount, bool fistfGuidelines) {
    // Example: 14 players give 4 groups, 2 of 4 and 2 of 3. With 8 players, groupsOf3Count is 0,
    // so the check below sends the heat to the plain composition.
    const int groupCount = playerCount / 3;
    const int groupsOf4Count = playerCount % 3;
    const int groupsOf3Count = groupCount - groupsOf4Count;
    if (fistfGuidelines && playerCount <= rules.fistfMaxPlayers && groupsOf3Count >= 1) {
        if (const FistfRow* row = fistfRow(groupCount))
            return {{groupCount, groupsOf3Count, groupsOf4Count, 2}, row};
    }
    return {plainComposition(playerCount, rules.oneQualifiedAbove), nullptr};
}

std::array<Band, 3> bandLayout(int playerCount, int groupCount) {
    std::array<Band, 3> bands;
    int next = 1;
    for (int s = 0; s < 3; ++s) {
        const int left = std::max(playerCount - next + 1, 0);
        bands[s] = {next, s == 2 ? left : std::min(groupCount, left)};
        // Advancing by the actual count makes every band after a short one start at N + 1 with
        // count 0.
        next += bands[s].count;
    }
    return bands;
}

std::vector<std::string> bandMembers(const std::vector<std::string>& rankedNames, Band band) {
    std::vector<std::string> names;
    // The loop also stops at the end of the list, so a band reaching past it yields only the names
    // that exist.
    for (int p = band.first; p < band.first + band.count && p <= static_cast<int>(rankedNames.size()); ++p)
        names.push_back(rankedNames[p - 1]);
    return names;
}

Composition plainCompositionOf4(int playerCount, int oneQualifiedAbove) {
    Composition c;
    c.groupCount = (std::max(playerCount, 0) + 3) / 4;
    c.groupsOf3Count = 0;
    c.groupsOf4Count = c.groupCount;
    c.qualifiedPerGroup = oneQualifiedAbove > 0 && playerCount > oneQualifiedAbove ? 1 : 2;
    return c;
}

HeatPlan composeHeatOf4(const HeatRules& rules, int playerCount, bool fistfGuidelines) {
    const int groupCount = (std::max(playerCount, 0) + 3) / 4;
    // Example: 14 players give G = 4, with 16 - 14 = 2 groups of 3 and 2 of 4.
    const int groupsOf3Count = 4 * groupCount - playerCount;
    if (fistfGuidelines && playerCount >= 7 && playerCount <= rules.fistfMaxPlayers) {
        if (const FistfRow* row = fistfRowOf4(groupCount))
            return {{groupCount, groupsOf3Count, groupCount - groupsOf3Count, 2}, row};
    }
    return {plainCompositionOf4(playerCount, rules.oneQualifiedAbove), nullptr};
}

std::array<Band, 4> bandLayoutOf4(int playerCount, int groupCount) {
    return bandsBySlot<4>(playerCount, groupCount);
}

std::array<std::vector<std::string>, 4> bandListsOf4(const std::vector<std::string>& rankedNames,
                                                     int groupCount) {
    const std::array<Band, 4> bands = bandLayoutOf4(static_cast<int>(rankedNames.size()), groupCount);
    std::array<std::vector<std::string>, 4> lists;
    for (std::size_t b = 0; b < lists.size(); ++b) {
        lists[b] = bandMembers(rankedNames, bands[b]);
        // Only bands 1 to 3 are padded to G entries. Five players in 2 groups give [1,2], [3,4],
        // [5,""] and an empty band 4.
        if (b < 3) lists[b].resize(std::max<std::size_t>(lists[b].size(), std::max(groupCount, 0)));
    }
    return lists;
}

HeatPlan composeHeatOf5(const HeatRules& rules, int playerCount, bool fistfGuidelines) {
    Composition c;
    c.groupCount = (std::max(playerCount, 0) + 4) / 5;
    c.groupsOf5 = true;
    c.qualifiedPerGroup = rules.oneQualifiedAbove > 0 && playerCount > rules.oneQualifiedAbove ? 1 : 2;
    // The table is used only when two qualify per group, so a heat above oneQualifiedAbove always
    // gets no row.
    if (fistfGuidelines && playerCount <= rules.fistfMaxPlayers && c.qualifiedPerGroup == 2)
        if (const FistfRow* row = fistfRowOf5(c.groupCount)) return {c, row};
    return {c, nullptr};
}

std::array<Band, 5> bandLayoutOf5(int playerCount, int groupCount) {
    return bandsBySlot<5>(playerCount, groupCount);
}

int groupSize(const Composition& composition, int group) {
    if (composition.groupsOf5) return 5;
    // With groupsOf4Count 0, as in plainComposition, every group has 3 slots. With groupsOf4Count
    // equal to G, as in plainCompositionOf4, every group has 4.
    return group > composition.groupCount - composition.groupsOf4Count ? 4 : 3;
}

} // namespace korvel::groups
