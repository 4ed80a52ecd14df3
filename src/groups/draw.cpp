#include "groups/draw.h"

#include <algorithm>
#include <cmath>

namespace korvel::groups {
namespace {

// After this many misses per place of a band a pick takes the first free place, so that even a broken
// generator ends the draw; a working one never gets there.
constexpr int kAttemptsPerPlace = 1000;

// first + floor(r x count), kept inside the band whatever r the source gives.
int pick(int first, int count, double r) {
    if (!(r >= 0.0)) r = 0.0;
    const int offset = r >= 1.0 ? count - 1 : static_cast<int>(std::floor(r * count));
    return first + std::min(offset, count - 1);
}

// Picks places of the band until one is free, and marks it taken; 0 when the band has none free.
int drawFreePlace(Band band, std::vector<bool>& taken, const RandomSource& random) {
    auto claim = [&taken](int p) {
        if (taken[p]) return false;
        taken[p] = true;
        return true;
    };
    for (long attempt = 0; attempt < static_cast<long>(kAttemptsPerPlace) * band.count; ++attempt) {
        const int p = pick(band.first, band.count, random());
        if (claim(p)) return p;
    }
    for (int p = band.first; p < band.first + band.count; ++p)
        if (claim(p)) return p;
    return 0;
}

// Slot s of group i from band s while (s - 1)G + i <= N; slot 1 by the seed option.
template <std::size_t Slots>
std::vector<SlotPlaces> drawBandBySlot(int playerCount, int groupCount, const std::array<Band, Slots>& bands,
                                       SeedOption seeds, const RandomSource& random) {
    const int g = groupCount;
    const int n = playerCount;
    std::vector<SlotPlaces> groups(std::max(g, 0), SlotPlaces{});
    if (g <= 0 || n <= 0) return groups;
    std::vector<bool> taken(n + 1, false);
    for (int slot = 0; slot < static_cast<int>(Slots); ++slot) {
        for (int i = 1; i <= g && slot * g + i <= n; ++i) {
            if (slot == 0 && seeds == SeedOption::SeedNumberIsGroupNumber) {
                groups[i - 1][0] = i;
                taken[i] = true;
            } else {
                groups[i - 1][slot] = drawFreePlace(bands[slot], taken, random);
            }
        }
    }
    return groups;
}

} // namespace

std::vector<SlotPlaces> drawGroups(int playerCount, const Composition& composition, SeedOption seeds,
                                   const RandomSource& random) {
    const int g = composition.groupCount;
    const int n = playerCount;
    std::vector<SlotPlaces> groups(std::max(g, 0), SlotPlaces{});
    if (g <= 0 || n <= 0) return groups;
    const std::array<Band, 3> bands = bandLayout(n, g);
    std::vector<bool> taken(n + 1, false);

    for (int i = 1; i <= g && i <= n; ++i) {
        if (seeds == SeedOption::DrawSeeds) {
            groups[i - 1][0] = drawFreePlace(bands[0], taken, random);
        } else {
            groups[i - 1][0] = i;
            taken[i] = true;
        }
    }
    for (int i = 1; i <= g && g + i <= n; ++i)
        groups[i - 1][1] = drawFreePlace(bands[1], taken, random);
    for (int i = 1; i <= g && 2 * g + i <= n; ++i)
        groups[i - 1][2] = drawFreePlace(bands[2], taken, random);

    // The band-3 players no slot 3 took go, best ranked first, to the groups of 4 in group order.
    const Band band3 = bands[2];
    int p = band3.first;
    for (int group = g - composition.groupsOf4Count + 1; group <= g; ++group) {
        while (p < band3.first + band3.count && taken[p])
            ++p;
        if (p >= band3.first + band3.count) break;
        groups[group - 1][3] = p;
        taken[p] = true;
    }
    return groups;
}

std::vector<SlotPlaces> drawGroupsOf4(int playerCount, const Composition& composition, SeedOption seeds,
                                      const RandomSource& random) {
    const int g = composition.groupCount;
    std::vector<SlotPlaces> groups =
        drawBandBySlot(playerCount, g, bandLayoutOf4(playerCount, g), seeds, random);
    for (int i = 1; i <= composition.groupsOf3Count && i <= g; ++i) {
        groups[g - i][3] = groups[i - 1][3];
        groups[i - 1][3] = 0;
    }
    return groups;
}

std::vector<SlotPlaces> drawGroupsOf5(int playerCount, int groupCount, SeedOption seeds,
                                      const RandomSource& random) {
    return drawBandBySlot(playerCount, groupCount, bandLayoutOf5(playerCount, groupCount), seeds, random);
}

std::vector<SlotNames> memberNames(const std::vector<SlotPlaces>& groups,
                                   const std::vector<std::string>& rankedNames) {
    std::vector<SlotNames> names(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (int s = 0; s < kMaxSlots; ++s) {
            const int p = groups[g][s];
            if (p >= 1 && p <= static_cast<int>(rankedNames.size())) names[g][s] = rankedNames[p - 1];
        }
    }
    return names;
}

} // namespace korvel::groups
