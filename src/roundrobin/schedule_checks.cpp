/*
 * Checks a hand-made schedule by player names. repeatedPairs counts each unordered pair over all
 * turns, playerMatchLines builds one line per turn for one player, and answeredPlayerNumber turns
 * a typed answer into a player number within range. All three work only on the values they are
 * given.
 */
#include "roundrobin/schedule_checks.h"

#include <cmath>
#include <cstdlib>

namespace korvel::roundrobin {

std::vector<RepeatedPair> repeatedPairs(const std::vector<std::string>& ranked,
                                        const std::vector<Turn>& turns) {
    std::vector<RepeatedPair> repeats;
    // Each unordered pair is visited once (j > i) and counted in both side orders, so A-B in turn
    // 2 and B-A in turn 5 give times 2.
    for (std::size_t i = 0; i < ranked.size(); ++i)
        for (std::size_t j = i + 1; j < ranked.size(); ++j) {
            int times = 0;
            for (const Turn& turn : turns)
                for (const TurnMatch& m : turn.matches)
                    if ((m.side1 == ranked[i] && m.side2 == ranked[j]) ||
                        (m.side1 == ranked[j] && m.side2 == ranked[i]))
                        ++times;
            if (times > 1) repeats.push_back({ranked[i], ranked[j], times});
        }
    return repeats;
}

std::string repeatMessage(const RepeatedPair& pair) {
    return "The match " + pair.first + "-" + pair.second + " repeat itself " + signedNumber(pair.times) +
           " times.";
}

std::vector<std::string> playerMatchLines(const std::string& player, const std::vector<Turn>& turns,
                                          bool oddField) {
    std::vector<std::string> lines;
    for (std::size_t t = 0; t < turns.size(); ++t) {
        const std::string head = "Turn n. " + signedNumber(static_cast<long>(t) + 1) + ": ";
        std::string line;
        for (const TurnMatch& m : turns[t].matches) {
            if (m.side1 == player || m.side2 == player) {
                line = head + m.side1 + "-" + m.side2;
                if (!m.score1.empty()) line += "  " + m.score1 + "-";
                line += m.score2;
            }
            // The rest line is the last write of the turn.
            if (oddField && turns[t].resting == player) line = head + "rest";
        }
        // The line is pushed even when it is empty, so entry t of the result always belongs to
        // turn t + 1.
        lines.push_back(line);
    }
    return lines;
}

std::optional<int> answeredPlayerNumber(const std::optional<std::string>& answer, int players) {
    if (!answer) return std::nullopt;
    // The leading number of the answer, decimals included.
    const char* text = answer->c_str();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The range is checked before rounding, so "0.6" is refused although it would round to 1. With
    // 5 players "4.5" passes, and lround, which rounds halves away from zero, gives 5.
    if (end == text || !std::isfinite(value) || value < 1 || value > players) return std::nullopt;
    const int k = static_cast<int>(std::lround(value));
    if (k < 1 || k > players) return std::nullopt;
    return k;
}

} // namespace korvel::roundrobin
