#pragma once

// The single group's checks of a schedule composed or changed by hand: the pairs scheduled more than
// once, and the turn-by-turn list of one player's matches and rests.

#include "roundrobin/turns.h"

#include <optional>
#include <string>
#include <vector>

namespace korvel::roundrobin {

struct RepeatedPair {
    std::string first, second; // in ranking order
    int times = 0;             // more than 1
};

// Every pair of players (in ranking order) scheduled to meet more than once.
std::vector<RepeatedPair> repeatedPairs(const std::vector<std::string>& ranked,
                                        const std::vector<Turn>& turns);

// "The match A-B repeat itself  2 times."
std::string repeatMessage(const RepeatedPair& pair);

// The line of each turn for the player: "Turn n.  3: A-B  2-1", "Turn n.  4: rest", or "" when he neither
// plays nor rests in it. `oddField` tells whether rests are listed.
std::vector<std::string> playerMatchLines(const std::string& player, const std::vector<Turn>& turns,
                                          bool oddField);

inline constexpr const char* kPlayerNumberPrompt =
    "Insert the number of player of wich you want the list (see the number beside player on the top of the "
    "window).";
inline constexpr const char* kPlayerNumberTitle = "Indication of the player.";
inline constexpr const char* kPlayerNumberRefusal =
    "Insert a number smaller than the total number of competitors.";

// The player number an answer names (its leading number, rounded), when it lies within 1..players.
std::optional<int> answeredPlayerNumber(const std::optional<std::string>& answer, int players);

} // namespace korvel::roundrobin
