/*
 * Tests the registration helpers on plain Competitor values of name, club and ranking. It covers
 * ranking keys, the four list orders of one shared sample, ranked order, save refusals, and
 * storing competitors into a TournamentState. Each test compares the returned item texts, entry
 * indices, names or messages with a literal expected table.
 */
#include "registration/competitor_list.h"

#include <gtest/gtest.h>

namespace korvel::registration {
namespace {

// Gathers each item's display text so a whole ordering is compared in a single EXPECT_EQ.
std::vector<std::string> texts(const std::vector<ListItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i.text);
    return out;
}

// Gathers each item's entry, the index of its competitor in the input vector: InsertionOrder gives
// 0 to 5 for the sample.
std::vector<int> entries(const std::vector<ListItem>& items) {
    std::vector<int> out;
    for (const auto& i : items)
        out.push_back(i.entry);
    return out;
}

// The key is the ranking's numeric value padded to four digits: "" and "0" both give "0000", and
// "007" loses its extra zeros to become "0007".
TEST(RankingKey, ZeroPaddedValueWithEmptyCountingZero) {
    const std::pair<const char*, const char*> cases[] = {{"", "0000"},     {"7", "0007"}, {"12", "0012"},
                                                         {"1234", "1234"}, {"0", "0000"}, {"007", "0007"}};
    for (const auto& [ranking, key] : cases)
        EXPECT_EQ(rankingKey(ranking), key) << ranking;
}

// Insertion order: Delta 12, Echo unranked, Beta 5, alpha 5, Carl 12 (club Blue), bob unranked (club red).
const std::vector<Competitor> sample = {{"Delta", "", "12"}, {"Echo", "Red", ""},    {"Beta", "Blue", "5"},
                                        {"alpha", "", "5"},  {"Carl", "Blue", "12"}, {"bob", "red", ""}};

// Ties break by name without regard to case: on key 0000 "bob" precedes "Echo", and in Name order
// "alpha", "Beta", "bob" interleave. InsertionOrder keeps the ranked text but not its sorting.
TEST(ListItems, EachOrderWithItsItemTexts) {
    struct Case {
        ListOrder order;
        std::vector<std::string> items;
        std::vector<int> entries;
    };
    const Case cases[] = {
        {ListOrder::Ranking,
         {"0000 bob", "0000 Echo", "0005 alpha", "0005 Beta", "0012 Carl", "0012 Delta"},
         {5, 1, 3, 2, 4, 0}},
        {ListOrder::Name, {"alpha", "Beta", "bob", "Carl", "Delta", "Echo"}, {3, 2, 5, 4, 0, 1}},
        {ListOrder::InsertionOrder,
         {"0012 Delta", "0000 Echo", "0005 Beta", "0005 alpha", "0012 Carl", "0000 bob"},
         {0, 1, 2, 3, 4, 5}},
        // No club first; clubs case-insensitive (Red and red together), then names.
        {ListOrder::Club,
         {"alpha", "Delta", "Blue - Beta", "Blue - Carl", "red - bob", "Red - Echo"},
         {3, 0, 2, 4, 5, 1}},
    };
    for (const auto& c : cases) {
        const auto items = listItems(sample, c.order);
        // The order's integer value is printed on failure to tell the four cases apart.
        EXPECT_EQ(texts(items), c.items) << static_cast<int>(c.order);
        EXPECT_EQ(entries(items), c.entries) << static_cast<int>(c.order);
    }
}

// The two Deltas share key 0003 and name, so only a stable sort puts entry 0 before 2. Ranking
// gives Zed (key 0001) first, then 0 and 2; Name gives 0, 2, then Zed.
TEST(ListItems, EqualItemsKeepInsertionOrderSoEachItemShowsItsOwnEntry) {
    const std::vector<Competitor> twins = {{"Delta", "A", "3"}, {"Zed", "", "1"}, {"Delta", "B", "3"}};
    EXPECT_EQ(entries(listItems(twins, ListOrder::Ranking)), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(entries(listItems(twins, ListOrder::Name)), (std::vector<int>{0, 2, 1}));
}

TEST(RankedOrder, AscendingKeyThenNameWithUnrankedFirst) {
    // Unranked "" counts as key 0000 and sorts first; Beta and Gamma tie on 0003 and fall to name
    // order.
    EXPECT_EQ(rankedOrder({{"Gamma", "", "3"}, {"Delta", "", ""}, {"Beta", "", "3"}}),
              (std::vector<std::string>{"Delta", "Beta", "Gamma"}));
    // Numeric order of the key, not text order of the typed ranking.
    EXPECT_EQ(rankedOrder({{"A", "", "10"}, {"B", "", "9"}, {"C", "", "0100"}}),
              (std::vector<std::string>{"B", "A", "C"}));
}

TEST(SaveRefusal, FullListRepeatedNameAndBadRankingAreRefused) {
    const std::vector<Competitor> two = {{"Delta", "", "12"}, {"Echo", "", ""}};
    struct Case {
        Competitor candidate;
        int capacity;
        std::string message;
    };
    // An empty message means the save is accepted. "9999" is the largest accepted ranking, and
    // "12345", "-1" and "12a" are refused. A repeated name is refused even with a different club,
    // and "delta" is accepted because only an exact match counts. Capacity 2 with two already
    // listed is full.
    const Case cases[] = {
        {{"Fox", "", "1"}, 320, ""},
        {{"Fox", "", ""}, 320, ""},
        {{"Fox", "", "9999"}, 320, ""},
        {{"Fox", "", "1"}, 2, "The list is full: a tournament can have maximum 2 players."},
        {{"Delta", "Other", "3"},
         320,
         "The player's name is already in the list. Write a different name for each player."},
        {{"delta", "", ""}, 320, ""}, // names are told apart exactly
        {{"Fox", "", "12a"}, 320, "The number of ranking can have only digits, maximum 4."},
        {{"Fox", "", "-1"}, 320, "The number of ranking can have only digits, maximum 4."},
        {{"Fox", "", "12345"}, 320, "The number of ranking can have only digits, maximum 4."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveRefusal(two, c.candidate, c.capacity), c.message)
            << c.candidate.name << c.candidate.ranking;
}

TEST(StoreCompetitors, WritesTheEntriesAndEmptiesTheRest) {
    // The second, shorter store must clear slot 3, which the first store filled with C, and must
    // not simply overwrite the front.
    state::TournamentState t(state::Capacity::veteran());
    storeCompetitors(t, {{"A", "X", "1"}, {"B", "Y", "2"}, {"C", "", ""}});
    storeCompetitors(t, {{"A", "X", "1"}, {"C", "", ""}});
    EXPECT_EQ(t.playerCount, 2);
    // Slot 2 holds C, the second entry, so slots count from 1. C's empty club is stored as empty
    // text.
    EXPECT_EQ(t.playerNames[2].text(), "C");
    EXPECT_EQ(t.playerClubs[2].text(), "");
    EXPECT_TRUE(t.playerNames[3] == "");
    EXPECT_EQ(competitors(t).size(), 2u);
    // findByName returns the zero-based index into competitors(), here 1 for C, and -1 for "c"
    // because the match is case-sensitive.
    EXPECT_EQ(findByName(competitors(t), "C"), 1);
    EXPECT_EQ(findByName(competitors(t), "c"), -1);
}

} // namespace
} // namespace korvel::registration
