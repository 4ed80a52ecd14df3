/*
 * Converts between the tournament state's 1-based player arrays and a 0-based vector of
 * competitors, orders those competitors for the list box and the ranking list, and checks a new
 * entry before Save adds it. Sorting works on entry indices with a stable sort, so each list item
 * keeps the insertion index of its competitor and equal keys stay in insertion order. Ranking
 * order compares the numbers taken from the ranking texts first, then the case-folded names.
 * competitors reads slots 1..playerCount, storeCompetitors writes every slot back, and
 * rankedNameList reads the ranked names that the first-stage creation stores.
 */
#include "registration/competitor_list.h"

#include "text/collation.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace korvel::registration {

namespace {

// Sorted the way the competitor list box sorts its items.
std::string folded(const std::string& s) {
    return text::foldCase(s);
}

long rankingValue(const std::string& ranking) {
    return state::leadingNumber(ranking);
}

std::string clubItem(const Competitor& c) {
    return c.club.empty() ? c.name : c.club + " - " + c.name;
}

// Entry indices sorted by a key, ties in insertion order.
template <typename Less> std::vector<int> sortedEntries(const std::vector<Competitor>& list, Less less) {
    // Indices are sorted rather than copies of the entries, so each result still points back to
    // its entry in the list.
    std::vector<int> entries(list.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = static_cast<int>(i);
    std::stable_sort(entries.begin(), entries.end(), [&](int a, int b) { return less(list[a], list[b]); });
    return entries;
}

// Rankings compare as numbers, not as text: values 3 and 12 put the 3 first. Equal rankings fall
// to the folded name, and an exact tie keeps insertion order through the stable sort.
bool rankingLess(const Competitor& a, const Competitor& b) {
    const long ka = rankingValue(a.ranking), kb = rankingValue(b.ranking);
    if (ka != kb) return ka < kb;
    return folded(a.name) < folded(b.name);
}

} // namespace

// The stored code is an int. Anything outside 0..3, such as -1 or 7, maps to Ranking, so no
// invalid enum value is ever produced.
ListOrder listOrderOf(const state::TournamentState& t) {
    return t.listOrder >= 0 && t.listOrder <= static_cast<int>(ListOrder::InsertionOrder)
               ? static_cast<ListOrder>(t.listOrder)
               : ListOrder::Ranking;
}

std::string rankingKey(const std::string& ranking) {
    const long value = rankingValue(ranking);
    char buffer[32];
    // The sign is written separately so the padding applies to the magnitude: 7 gives "0007", -7
    // gives "-0007". The width is a minimum, so 12345 stays "12345".
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%04ld" : "%04ld", value < 0 ? -value : value);
    return buffer;
}

std::vector<ListItem> listItems(const std::vector<Competitor>& list, ListOrder order) {
    std::vector<int> entries;
    // The first switch picks the order of the entries; the second pass below builds each item's
    // text.
    switch (order) {
    case ListOrder::Ranking:
        entries = sortedEntries(list, rankingLess);
        break;
    case ListOrder::Name:
        entries = sortedEntries(
            list, [](const Competitor& a, const Competitor& b) { return folded(a.name) < folded(b.name); });
        break;
    case ListOrder::Club:
        entries = sortedEntries(list, [](const Competitor& a, const Competitor& b) {
            const std::string ca = folded(a.club), cb = folded(b.club);
            return ca != cb ? ca < cb : folded(a.name) < folded(b.name);
        });
        break;
    case ListOrder::InsertionOrder:
        for (std::size_t i = 0; i < list.size(); ++i)
            entries.push_back(static_cast<int>(i));
        break;
    }
    std::vector<ListItem> items;
    items.reserve(entries.size());
    for (int e : entries) {
        const Competitor& c = list[static_cast<std::size_t>(e)];
        std::string text;
        switch (order) {
        case ListOrder::Name:
            text = c.name;
            break;
        case ListOrder::Club:
            text = clubItem(c);
            break;
        // The default covers both ranking and insertion order, giving texts such as "0007 "
        // followed by the name.
        default:
            text = rankingKey(c.ranking) + " " + c.name;
            break;
        }
        // entry is the competitor's 0-based index in list, not its row position in the box.
        items.push_back({e, std::move(text)});
    }
    return items;
}

std::vector<std::string> rankedOrder(const std::vector<Competitor>& list) {
    std::vector<std::string> names;
    for (int e : sortedEntries(list, rankingLess))
        names.push_back(list[static_cast<std::size_t>(e)].name);
    return names;
}

std::vector<Competitor> competitors(const state::TournamentState& t) {
    std::vector<Competitor> list;
    // The state arrays are 1-based: list element i-1 comes from slot i.
    for (int i = 1; i <= t.playerCount; ++i)
        list.push_back({t.playerNames[i].text(), t.playerClubs[i].text(), t.playerRankings[i].text()});
    return list;
}

void storeCompetitors(state::TournamentState& t, const std::vector<Competitor>& list) {
    // Every slot up to the arrays' upper bound is written. Slots past the list's size are blanked
    // so that players removed from the list do not reappear.
    const int upper = t.playerNames.upper();
    for (int i = 1; i <= upper; ++i) {
        const bool used = i <= static_cast<int>(list.size());
        t.playerNames[i] = used ? state::StateValue(list[i - 1].name) : state::StateValue("");
        t.playerClubs[i] = used ? state::StateValue(list[i - 1].club) : state::StateValue("");
        t.playerRankings[i] = used ? state::StateValue(list[i - 1].ranking) : state::StateValue("");
    }
    // A list longer than the arrays keeps only its first upper entries, and the count is capped to
    // match.
    t.playerCount = std::min(static_cast<int>(list.size()), upper);
}

std::string saveRefusal(const std::vector<Competitor>& list, const Competitor& candidate, int capacity) {
    // The checks run in a fixed order and only the first failure is reported. A full list is
    // refused before its duplicate name or its ranking is looked at.
    if (static_cast<int>(list.size()) >= capacity)
        return "The list is full: a tournament can have maximum " + std::to_string(capacity) + " players.";
    if (findByName(list, candidate.name) >= 0)
        return "The player's name is already in the list. Write a different name for each player.";
    // The cast to unsigned char keeps isdigit defined for non-ASCII bytes. An empty ranking
    // passes, since all_of over nothing is true.
    const bool digitsOnly = std::all_of(candidate.ranking.begin(), candidate.ranking.end(),
                                        [](unsigned char ch) { return std::isdigit(ch) != 0; });
    if (!digitsOnly || candidate.ranking.size() > 4)
        return "The number of ranking can have only digits, maximum 4.";
    return {};
}

int findByName(const std::vector<Competitor>& list, const std::string& name) {
    // The comparison is exact and case-sensitive, unlike the case-folded sorting.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> rankedNameList(const state::TournamentState& t) {
    std::vector<std::string> names;
    // Bounded by both playerCount and the array's upper bound, so a shorter rankedNames array
    // yields fewer names.
    for (int i = 1; i <= t.playerCount && i <= t.rankedNames.upper(); ++i)
        names.push_back(t.rankedNames[i].text());
    return names;
}

} // namespace korvel::registration
