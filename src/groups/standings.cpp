#include "groups/standings.h"

#include "state/state_value.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace korvel::groups {

namespace {

// A win counts at most this many goals of difference under the five-goal option.
constexpr long kCapMargin = 5;
// Only places 1-2, 2-3 and 3-4 have an exchange flag.
constexpr int kFlaggedPairs = 3;

template <class Flags> auto* flagOf(Flags& flags, int upperPlace) {
    switch (upperPlace) {
    case 1:
        return &flags.swap12;
    case 2:
        return &flags.swap23;
    case 3:
        return &flags.swap34;
    }
    return static_cast<decltype(&flags.swap12)>(nullptr);
}

const std::string& scoreAt(const StandingsInput& input, int cell) {
    static const std::string notEntered;
    return cell >= 0 && static_cast<std::size_t>(cell) < input.scores.size()
               ? input.scores[static_cast<std::size_t>(cell)]
               : notEntered;
}

// The slot of the member with this name, the highest-numbered when several bear it; 0 for none.
int slotNamed(const std::vector<std::string>& memberNames, const std::string& name) {
    int slot = 0;
    for (std::size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == name) slot = static_cast<int>(i) + 1;
    return slot;
}

void addResult(SlotStatistics& s, long scored, long suffered) {
    ++s.matchesPlayed;
    if (scored > suffered)
        ++s.wins;
    else if (scored == suffered)
        ++s.draws;
    else
        ++s.losses;
    s.goalsFor += scored;
    s.goalsAgainst += suffered;
    s.points = 3 * s.wins + s.draws;
}

bool ahead(const SlotStatistics& a, const SlotStatistics& b) {
    if (a.points != b.points) return a.points > b.points;
    if (a.goalDifference() != b.goalDifference()) return a.goalDifference() > b.goalDifference();
    return a.goalsFor > b.goalsFor;
}

// Places by the rules; slots level in all three keys keep slot order.
std::vector<int> rankedOrder(const std::vector<SlotStatistics>& slots,
                             const std::vector<std::string>& names) {
    std::vector<int> order(slots.size());
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ahead(slots[static_cast<std::size_t>(a - 1)], slots[static_cast<std::size_t>(b - 1)]);
    });
    // Second place may qualify: a slot without a player yields it to the next place.
    if (order.size() >= 3 && names[static_cast<std::size_t>(order[1] - 1)].empty())
        std::swap(order[1], order[2]);
    return order;
}

// Sees the order after each flagged exchange, with the index of the pair's upper place.
using AfterExchange = std::function<void(const std::vector<int>& order, std::size_t upper)>;

// The flagged exchanges made on `order` in turn: 1-2, then 2-3, then 3-4.
std::vector<int> exchangedOrder(std::vector<int> order, const ExchangeFlags& flags,
                                const AfterExchange& made = {}) {
    const int pairs = exchangeablePairCount(static_cast<int>(order.size()));
    for (int p = 1; p <= pairs; ++p) {
        if (!flags.of(p)) continue;
        std::swap(order[static_cast<std::size_t>(p - 1)], order[static_cast<std::size_t>(p)]);
        if (made) made(order, static_cast<std::size_t>(p - 1));
    }
    return order;
}

bool holdsPlayer(const std::vector<std::string>& names, int slot) {
    return slot >= 1 && static_cast<std::size_t>(slot) <= names.size() &&
           !names[static_cast<std::size_t>(slot - 1)].empty();
}

// Records the slots at places p and p + 1 as the director's decision; a slot without a player is never a
// party to one.
void recordTie(const std::vector<int>& order, std::size_t p, const std::vector<std::string>& names,
               SettledTies& ties) {
    if (holdsPlayer(names, order[p]) && holdsPlayer(names, order[p + 1]))
        ties.push_back({order[p], order[p + 1]});
}

// Puts the slot at place p + 1 above the one at place p, as the director's decision.
void settle(std::vector<int>& order, std::size_t p, const std::vector<std::string>& names,
            SettledTies& ties) {
    std::swap(order[p], order[p + 1]);
    recordTie(order, p, names, ties);
}

// The flagged exchanges made on `order` in turn, as decisions between the players they move.
SettledTies flaggedTies(const std::vector<int>& order, const ExchangeFlags& flags,
                        const std::vector<std::string>& names) {
    SettledTies ties;
    exchangedOrder(order, flags,
                   [&](const std::vector<int>& o, std::size_t p) { recordTie(o, p, names, ties); });
    return ties;
}

// The director's decisions made again in turn on `order`: two players are put back in his order only
// where they stand directly one above the other the other way round.
std::vector<int> withSettledTies(std::vector<int> order, const SettledTies& ties,
                                 const std::vector<std::string>& names) {
    for (const SettledTie& tie : ties) {
        if (!holdsPlayer(names, tie.above) || !holdsPlayer(names, tie.below)) continue;
        for (std::size_t p = 0; p + 1 < order.size(); ++p)
            if (order[p] == tie.below && order[p + 1] == tie.above) {
                std::swap(order[p], order[p + 1]);
                break;
            }
    }
    return order;
}

// The flags written for the director's order: those that rebuild it from the computed order when some
// do, so that a reader of the flags alone gets it too; else one for every pair with a moved place.
ExchangeFlags flagsFor(const std::vector<int>& computed, const std::vector<int>& order) {
    const int pairs = exchangeablePairCount(static_cast<int>(order.size()));
    for (int mask = 0; mask < (1 << pairs); ++mask) {
        ExchangeFlags flags;
        for (int p = 1; p <= pairs; ++p)
            flags.of(p) = (mask & (1 << (p - 1))) != 0;
        if (exchangedOrder(computed, flags) == order) return flags;
    }
    ExchangeFlags flags;
    for (int p = 1; p <= pairs; ++p)
        flags.of(p) = order[static_cast<std::size_t>(p - 1)] != computed[static_cast<std::size_t>(p - 1)] ||
                      order[static_cast<std::size_t>(p)] != computed[static_cast<std::size_t>(p)];
    return flags;
}

} // namespace

bool& ExchangeFlags::of(int upperPlace) {
    if (auto* flag = flagOf(*this, upperPlace)) return *flag;
    throw std::out_of_range("no exchange flag for place " + std::to_string(upperPlace));
}

bool ExchangeFlags::of(int upperPlace) const {
    const auto* flag = flagOf(*this, upperPlace);
    return flag && *flag;
}

long scoreValue(std::string_view text) {
    return state::leadingNumber(std::string(text));
}

Standings computeStandings(const StandingsInput& input) {
    Standings result;
    result.slots.resize(input.memberNames.size());
    for (std::size_t i = 0; i < input.matches.size(); ++i) {
        const int match = static_cast<int>(i) + 1;
        const std::string& text1 = scoreAt(input, scoreCell(match, 1));
        const std::string& text2 = scoreAt(input, scoreCell(match, 2));
        if (text1.empty() || text2.empty()) continue;
        const int slot1 = slotNamed(input.memberNames, input.matches[i].side1Name);
        const int slot2 = slotNamed(input.memberNames, input.matches[i].side2Name);
        // A side naming no member has no one to credit; in a group that leaves the whole match out.
        if ((slot1 == 0 || slot2 == 0) && !input.creditNamedSide) continue;

        long goals1 = scoreValue(text1);
        long goals2 = scoreValue(text2);
        if (input.fiveGoalCap) {
            goals1 = std::min(goals1, goals2 + kCapMargin);
            goals2 = std::min(goals2, goals1 + kCapMargin);
        }
        if (slot1 != 0) addResult(result.slots[static_cast<std::size_t>(slot1 - 1)], goals1, goals2);
        if (slot2 != 0) addResult(result.slots[static_cast<std::size_t>(slot2 - 1)], goals2, goals1);
    }
    result.computedOrder = rankedOrder(result.slots, input.memberNames);
    // The director settled ties between players, not places: whatever the five-goal box does to the
    // figures, the player he put first stays first wherever the two still meet.
    result.order = withSettledTies(result.computedOrder, input.settledTies, input.memberNames);
    result.settledTies = input.settledTies;
    return result;
}

SettledTies tiesOfExchangeFlags(const StandingsInput& input) {
    return flaggedTies(computeStandings(input).computedOrder, input.exchanges, input.memberNames);
}

bool fullyTied(const SlotStatistics& a, const SlotStatistics& b) {
    return a.points == b.points && a.goalDifference() == b.goalDifference() && a.goalsFor == b.goalsFor;
}

bool allResultsEntered(const StandingsInput& input) {
    for (std::size_t i = 0; i < input.matches.size(); ++i) {
        const int match = static_cast<int>(i) + 1;
        if (scoreAt(input, scoreCell(match, 1)).empty() || scoreAt(input, scoreCell(match, 2)).empty())
            return false;
    }
    return true;
}

bool isRealScoreChange(std::string_view before, std::string_view after) {
    if (before.empty() != after.empty()) return true;
    return !after.empty() && scoreValue(before) != scoreValue(after);
}

int exchangeablePairCount(int slotCount) {
    return std::clamp(slotCount - 1, 0, kFlaggedPairs);
}

std::string_view exchangeQuestion(int upperPlace) {
    switch (upperPlace) {
    case 1:
        return "Do I modify the positions between first and second?";
    case 2:
        return "Do I modify the positions between second and third?";
    case 3:
        return "Do I modify the positions between third and fourth?";
    }
    return {};
}

ModifyOutcome modifyFinalStandings(const StandingsInput& input, const AskExchange& ask) {
    ModifyOutcome outcome;
    outcome.exchanges = input.exchanges;
    outcome.standings = computeStandings(input);
    if (!allResultsEntered(input)) {
        outcome.refused = true;
        return outcome;
    }
    Standings& s = outcome.standings;
    const std::vector<int> before = s.order;
    const int pairs = exchangeablePairCount(static_cast<int>(s.order.size()));
    for (int p = 1; p <= pairs; ++p) {
        // An empty slot is never a party to an exchange.
        if (!holdsPlayer(input.memberNames, s.slotAt(p)) || !holdsPlayer(input.memberNames, s.slotAt(p + 1)))
            continue;
        if (!fullyTied(s.statisticsOf(s.slotAt(p)), s.statisticsOf(s.slotAt(p + 1))) || !ask(p)) continue;
        settle(s.order, static_cast<std::size_t>(p - 1), input.memberNames, s.settledTies);
    }
    // Nothing exchanged leaves the flags of the order the recomputation made.
    if (s.order != before) outcome.exchanges = flagsFor(s.computedOrder, s.order);
    return outcome;
}

} // namespace korvel::groups
