#pragma once

// Standings of one preliminary-heat group (3, 4 or 5 players): the statistics of each slot, the order
// of places and the director's manual exchange of fully tied places. Pure rules over plain data, shared
// by the group windows of every size, their printouts and the text export.

#include "state/settled_ties.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::groups {

using state::SettledTie;
using state::SettledTies;

// `ScoreCell`: index of one side's score in a group's score table.
constexpr int scoreCell(int match, int side) {
    return 10 * match + side;
}

// Who plays a match, as its match labels name the players.
struct MatchSides {
    std::string side1Name; // player on side 1; credited only when it equals a member's name
    std::string side2Name; // player on side 2; likewise
};

// The stored manual exchanges of a group (`groupSwap12Flags`, `groupSwap23Flags`, `groupSwap34Flags`).
struct ExchangeFlags {
    bool swap12 = false; // places 1 and 2 exchanged by the director
    bool swap23 = false; // places 2 and 3 exchanged
    bool swap34 = false; // places 3 and 4 exchanged (groups of 4 and 5 only)

    // The flag of places upperPlace and upperPlace + 1: upperPlace 1..3 (the reference throws outside
    // them, the value is false there).
    bool& of(int upperPlace);
    bool of(int upperPlace) const;
    bool operator==(const ExchangeFlags&) const = default;
};

// Statistics of one slot (`groupPoints` .. `groupGoalsAgainst`).
struct SlotStatistics {
    int points = 0;        // 3 x wins + draws
    int matchesPlayed = 0; // wins + draws + losses
    int wins = 0;
    int draws = 0;
    int losses = 0;
    long goalsFor = 0;     // goals scored, the winner's goals capped when the five-goal option is on
    long goalsAgainst = 0; // goals suffered, capped the same way

    long goalDifference() const { return goalsFor - goalsAgainst; }
    bool operator==(const SlotStatistics&) const = default;
};

// Everything the standings of one group depend on.
struct StandingsInput {
    std::vector<std::string> memberNames; // [slot - 1]: player in slot 1..n, "" = empty slot; n = 3, 4 or 5
    std::vector<MatchSides> matches;      // [match - 1]: the sides of match 1..m (3, 6 or 10 matches)
    std::vector<std::string> scores;      // [ScoreCell]: goals as typed, "" = not entered; missing = ""
    bool fiveGoalCap = false;             // "For the difference goals you consider maximum 5 goals" ticked
    bool creditNamedSide = false;         // a match one side of which names no member counts for the other
    ExchangeFlags exchanges;              // the group's stored manual exchanges
    SettledTies settledTies;              // the ties the director settled, in the order he settled them
};

// Result of one recomputation. Slots and places are numbered from 1, as `groupStandingsOrder` holds them.
struct Standings {
    std::vector<SlotStatistics> slots; // [slot - 1]
    std::vector<int> computedOrder;    // [place - 1] = slot, by the rules alone (sort, empty-slot rule)
    std::vector<int> order;            // [place - 1] = slot, with the director's decisions that still hold
    SettledTies settledTies;           // the director's decisions the order was made with, to keep

    const SlotStatistics& statisticsOf(int slot) const {
        return slots.at(static_cast<std::size_t>(slot - 1));
    }
    int slotAt(int place) const { return order.at(static_cast<std::size_t>(place - 1)); }
};

// Numeric value of a typed score: its leading whole number, 0 for "" or a text without one.
long scoreValue(std::string_view text);

// Recounts the group from its scores and orders its places:
// - a match counts when both of its scores are entered and both sides name a member; a side naming
//   several members counts for the highest-numbered one; a side naming none leaves the match out, or,
//   with `creditNamedSide`, counts it for the other side alone;
// - win 3 points, draw 1; with the five-goal cap a winner's goals count at most the loser's + 5;
// - places by points, then goal difference, then goals scored; slots level in all three keep slot order;
// - when the slot at place 2 has no player, places 2 and 3 are exchanged;
// - then the ties the director settled, in the order he settled them: each puts its two players the
//   other way round again only where they now stand directly one above the other; where the rules
//   already put them in his order, or a player now stands between them, the rules' order stands. A
//   changed result is the window's to forget them.
Standings computeStandings(const StandingsInput& input);

// The ties the group's exchange flags make, for a file that kept the flags alone: each flag exchanges in
// turn (1-2, then 2-3, then 3-4) the places of the order the rules give from input's scores, whoever stands
// there, and each exchange of two players is a tie between them.
SettledTies tiesOfExchangeFlags(const StandingsInput& input);

// Equal points, goal difference and goals scored: nothing of the rules separates the two.
bool fullyTied(const SlotStatistics& a, const SlotStatistics& b);

// True when both scores of every match are entered, a match against an empty slot too.
bool allResultsEntered(const StandingsInput& input);

// A typed change that alters a result: the score becomes entered or not entered, or its value changes.
// Retyping the same score ("7" for "07") or storing a score back unchanged is not one. The window clears
// the group's exchanges on such a change only.
bool isRealScoreChange(std::string_view before, std::string_view after);

// --- "Modify final standings" ---

inline constexpr std::string_view kModifyTitle = "Modify of the final standings";
inline constexpr std::string_view kResultsMissingMessage =
    "The results are not all inserted. This option is possible only if in the final standings (with all "
    "the results) more players are in a draw .";

// How many neighbouring pairs can be exchanged: 1-2 and 2-3 in a group of 3, also 3-4 in larger groups.
int exchangeablePairCount(int slotCount);

// The question for places upperPlace and upperPlace + 1 ("Do I modify the positions between first and
// second?", ...).
std::string_view exchangeQuestion(int upperPlace);

// Asks the director about one fully tied pair (by its upper place); true = exchange.
using AskExchange = std::function<bool(int upperPlace)>;

struct ModifyOutcome {
    bool refused = false;    // a result is missing: show kResultsMissingMessage, change nothing
    Standings standings;     // to show and store (statistics unchanged, the order and ties as decided)
    ExchangeFlags exchanges; // to store as the group's flags, which a reader of the flags alone goes by
};

// The command: refuses an incomplete group; otherwise offers each fully tied pair 1-2, 2-3 (and 3-4) of
// two players (empty slots are not offered), each on the order as the earlier answers left it, and Yes
// exchanges the two and adds the decision to the settled ties. Every order of a tie can be reached.
// When the order changed, the flags become those that rebuild it from the computed order where some do,
// else one for every pair with a moved place; none when the order is the computed one again.
ModifyOutcome modifyFinalStandings(const StandingsInput& input, const AskExchange& ask);

} // namespace korvel::groups
