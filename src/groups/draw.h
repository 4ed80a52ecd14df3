#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "groups/composition.h"

namespace korvel::groups {

// Next value r in [0, 1) of a pseudo-random generator.
using RandomSource = std::function<double()>;

// The seed option of the general-data window, frame "Seeds - Number groups".
enum class SeedOption {
    DrawSeeds,               // Option11 "To draw lots also for seeds"
    SeedNumberIsGroupNumber, // Option12 "Number of seed=Number of group": group i's seed is place i
};

// Slots a group of any size may use: groups of 3 and 4 leave the last ones empty.
inline constexpr int kMaxSlots = 5;
// Slots 1..5 of one group as places of the ranked list (1 = best ranked); 0 = empty slot.
using SlotPlaces = std::array<int, kMaxSlots>;
// Slots 1..5 of one group as names; "" = empty slot.
using SlotNames = std::array<std::string, kMaxSlots>;

// The automatic draw of a heat composed as given: slot s of every group from band s, slot 1 by the seed
// option, slot 4 of the groups of 4 from the band-3 players no slot 3 took, in ranking order. Result
// [g - 1] is group g. Players are picked by place, so repeated names in the list draw like any others.
std::vector<SlotPlaces> drawGroups(int playerCount, const Composition& composition, SeedOption seeds,
                                   const RandomSource& random);

// The automatic draw of a groups-of-4 heat: slot s of group i from band s while (s - 1)G + i <= N (slot 1
// by the seed option), then the slot-4 player of each group i <= groupsOf3Count moves to group G + 1 - i,
// so that exactly the first groupsOf3Count groups have 3 players.
std::vector<SlotPlaces> drawGroupsOf4(int playerCount, const Composition& composition, SeedOption seeds,
                                      const RandomSource& random);

// The automatic draw of a groups-of-5 heat: slot s of group i from band s while (s - 1)G + i <= N, slot 1
// by the seed option. Groups short of players lose slot 5, or slots 4 and 5.
std::vector<SlotPlaces> drawGroupsOf5(int playerCount, int groupCount, SeedOption seeds,
                                      const RandomSource& random);

// The names standing in the drawn places; rankedNames[0] is place 1.
std::vector<SlotNames> memberNames(const std::vector<SlotPlaces>& groups,
                                   const std::vector<std::string>& rankedNames);

} // namespace korvel::groups
