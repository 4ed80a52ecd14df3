#pragma once

#include <array>
#include <string>
#include <vector>

#include "groups/fistf_table.h"

namespace korvel::groups {

// How many groups a preliminary heat has, and which of them have 4 players.
struct Composition {
    int groupCount = 0;        // G, groups of 4 included; groups are numbered 1..G
    int groupsOf3Count = 0;    // groups 1..groupsOf3Count have 3 players
    int groupsOf4Count = 0;    // the last groupsOf4Count groups have 4 players (0, 1 or 2)
    int qualifiedPerGroup = 2; // players of each group who go on to the final stage: 2 or 1
    bool groupsOf5 = false;    // every group has five slots and ten matches (a slot may stay empty)
    friend bool operator==(const Composition&, const Composition&) = default;
};

// What differs between the Open, Veteran and Consolation groups-of-3 heats.
struct HeatRules {
    int fistfMaxPlayers = 96;  // largest heat the tournament composes by its FISTF table
    int oneQualifiedAbove = 0; // plain composition: above this many players only winners go on; 0 = never
    Round firstRound = Round::ThirtySecondFinal; // earliest knock-out round the tournament has
};

inline constexpr HeatRules openHeat{96, 96, Round::ThirtySecondFinal};
inline constexpr HeatRules veteranHeat{50, 0, Round::SixteenthFinal};
// The Consolation heat follows the FISTF guidelines exactly when it has fewer than 24 players.
inline constexpr HeatRules consolationHeat{23, 24, Round::EighthFinal};

// The composition of a new heat and, when the FISTF table composed it, the row that also fixes the
// knock-out pairings.
struct HeatPlan {
    Composition composition;
    const FistfRow* fistfRow = nullptr; // nullptr: plain composition, no predefined pairings
    bool usesFistf() const { return fistfRow != nullptr; }
};

// G = N/3 rounded up groups of 3 (the last one or two short by a player), two qualified per group, one
// above oneQualifiedAbove players (0 = never).
Composition plainComposition(int playerCount, int oneQualifiedAbove);

// The FISTF composition of N players when the rules' table has a row for it: G = N/3 rounded down groups,
// the last N mod 3 of them of 4 players, two qualified. Counts without a row, and 8 (no group of 3 would
// be left), are composed plainly and get no predefined pairings.
// fistfGuidelines: the tournament's final-stage definition is FistfGuidelines. The Consolation window
// passes true: its heat follows the guidelines whenever its player count allows, and stores
// FistfGuidelines as its final-stage definition exactly when the plan uses the table.
HeatPlan composeHeat(const HeatRules& rules, int playerCount, bool fistfGuidelines);

// Places first..first+count-1 of the ranked list (places count from 1).
struct Band {
    int first = 1;
    int count = 0;
    friend bool operator==(const Band&, const Band&) = default;
};

// Band s fills slot s of every group: places (s-1)G+1..sG, the last band running to N (shorter in a plain
// composition, longer by the slot-4 players in a mixed one).
std::array<Band, 3> bandLayout(int playerCount, int groupCount);
// The names of a band, in ranking order; rankedNames[0] is place 1.
std::vector<std::string> bandMembers(const std::vector<std::string>& rankedNames, Band band);

// --- Groups of 4 ---

// HeatRules of the groups-of-4 heats: the largest FISTF heat, the count above which only winners go on.
inline constexpr HeatRules openHeatOf4{128, 128, Round::ThirtySecondFinal};
inline constexpr HeatRules veteranHeatOf4{64, 0, Round::SixteenthFinal};
// The Consolation heat follows the guidelines below 32 players.
inline constexpr HeatRules consolationHeatOf4{31, 32, Round::EighthFinal};

// G = N/4 rounded up groups of 4, the last ones short of slot 4, two qualified per group, one above
// oneQualifiedAbove players (0 = never).
Composition plainCompositionOf4(int playerCount, int oneQualifiedAbove);

// The FISTF composition of N players: G = N/4 rounded up, the first 4G - N groups of 3, the others of 4,
// two qualified, with the row of the groups-of-4 table. Counts without a composition (fewer than 7
// players) are composed plainly and get no predefined pairings.
HeatPlan composeHeatOf4(const HeatRules& rules, int playerCount, bool fistfGuidelines);

// Band s fills slot s: bands 1 to 3 are G places each, band 4 the places 3G + 1 .. N (none past N).
std::array<Band, 4> bandLayoutOf4(int playerCount, int groupCount);
// What the four band lists of a groups-of-4 window show: bands 1 to 3 list their G places, a place past
// the last player as an empty entry (place 6 of 5 players); band 4 the places 3G + 1 .. N.
std::array<std::vector<std::string>, 4> bandListsOf4(const std::vector<std::string>& rankedNames,
                                                     int groupCount);

// --- Groups of 5 ---

// HeatRules of the groups-of-5 heat (Open only): the largest FISTF heat, the count above which only winners
// go on.
inline constexpr HeatRules openHeatOf5{160, 160, Round::ThirtySecondFinal};

// G = N/5 rounded up groups of five slots (the last slots of the later groups empty when N < 5G), two
// qualified per group, one above oneQualifiedAbove players. With the guidelines the row of G groups fixes
// the final stage; 5 players (one group) have no row.
HeatPlan composeHeatOf5(const HeatRules& rules, int playerCount, bool fistfGuidelines);

// Band s fills slot s: bands 1 to 4 are G places each as far as they exist, band 5 the places 4G + 1 .. N.
std::array<Band, 5> bandLayoutOf5(int playerCount, int groupCount);

// Slots of group g (1..G): 5 in a groups-of-5 heat, else 4 for the last groupsOf4Count groups and 3 for
// the others.
int groupSize(const Composition& composition, int group);

} // namespace korvel::groups
