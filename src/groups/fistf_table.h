#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "knockout/knockout_types.h"

namespace korvel::groups {

// The knock-out ladder's rounds; a pairing table covers those before the final, whose value indexes
// FistfRow::rounds.
using Round = knockout::Level;
using knockout::fullMatchCount;
using knockout::roundLetter;
inline constexpr int kRoundCount = 5;

// One side of a predefined knock-out match: the two cells at the match's index in the round's
// definition arrays (side-N source group, side-N source position). The group cell holds either a number
// or a letter text, and the tournament files keep them apart (a bare number, a quoted text).
struct PairingSource {
    // Group cell holding a number: group g (1..G) of a group source; 0 when the cell holds a letter.
    int groupNumber = 0;
    // Group cell holding a text: "T", "S", "O" or "Q" of a round source; "" when the cell holds a number.
    std::string roundLetter;
    // Position cell: place p in the group's final standings (1 winner, 2 runner-up) of a group source,
    // or number m of the match of the round before whose winner comes.
    int position = 0;

    bool isRoundSource() const { return !roundLetter.empty(); }
    static PairingSource group(int g, int p) { return {g, "", p}; }
    static PairingSource winnerOf(Round round, int match) {
        return {0, std::string(knockout::roundLetter(round)), match};
    }
    friend bool operator==(const PairingSource&, const PairingSource&) = default;
};

struct PredefinedMatch {
    PairingSource side1;
    PairingSource side2;
    friend bool operator==(const PredefinedMatch&, const PredefinedMatch&) = default;
};

// One row of the FISTF final-stage table: the pairings fixed for G groups with two qualified each.
struct FistfRow {
    int groupCount = 0; // G
    // Predefined matches of each round (index: Round), match m at [m - 1]. A round's size is its match
    // count: 0 = not played, below the full size = a barrage round.
    std::array<std::vector<PredefinedMatch>, kRoundCount> rounds;

    const std::vector<PredefinedMatch>& matches(Round round) const { return rounds[static_cast<int>(round)]; }
    int matchCount(Round round) const { return static_cast<int>(matches(round).size()); }
};

inline constexpr int kFistfFirstRow = 2;
inline constexpr int kFistfLastRow = 32;

// Row G of the table for G = 2..32, nullptr for any other G. Rows live for the whole run.
const FistfRow* fistfRow(int groupCount);

// Row G of the groups-of-5 table: the pairings of two qualified per group are those of the groups-of-3
// table, row for row.
const FistfRow* fistfRowOf5(int groupCount);

} // namespace korvel::groups
