// The fixed schedules and the layouts above 20 players checked as data, and the cut into game turns.

#include "groups/group_matches.h"
#include "turns/schedules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace korvel::turns {
namespace {

// This is a player of a group by its 1-based slot; the defaulted `<=>` gives the ordering
// `std::set` needs.
struct Player {
    int group, slot;
    auto operator<=>(const Player&) const = default;
};

// `matchSlots(groupSize)` lists the slot pairs of a group's matches, indexed by match number minus
// 1.
std::set<Player> playersOf(const ScheduledMatch& m, int groupSize) {
    const groups::SlotPair pair = groups::matchSlots(groupSize)[static_cast<std::size_t>(m.match - 1)];
    return {{m.group, pair.side1Slot}, {m.group, pair.side2Slot}};
}

// Where a referee plays in his own logical turn on purpose: (players, logical turn, group.match).
using Exception = std::tuple<int, int, int, int>;

// Every property the schedules promise, over every logical turn of one schedule.
void checkSchedule(const std::string& name, const std::vector<LogicalTurn>& turns,
                   const std::vector<int>& sizes, const std::set<Exception>& playingReferees,
                   const std::set<std::pair<int, int>>& emptyReferees, int players) {
    // `SCOPED_TRACE` labels every failure below with the schedule name, so a broken table can be
    // told apart in the loops.
    SCOPED_TRACE(name);
    // This holds the last match number placed per group. The map's default 0 lets the first match
    // of any group pass the ordering check.
    std::map<int, int> lastMatch;
    std::set<std::pair<int, int>> placed;
    std::set<std::pair<int, int>> refereeWrites;
    int seats = 0;
    for (int s : sizes)
        seats += s;
    // The group sizes must seat exactly the schedule's player count.
    EXPECT_EQ(seats, players);
    for (std::size_t t = 0; t < turns.size(); ++t) {
        std::set<Player> playing;
        for (const ScheduledMatch& m : turns[t]) {
            ASSERT_GE(m.group, 1);
            ASSERT_LE(m.group, static_cast<int>(sizes.size()));
            const int size = sizes[static_cast<std::size_t>(m.group - 1)];
            ASSERT_GE(m.match, 1);
            // A group of 4 plays 6 matches and a group of 3 plays 3.
            ASSERT_LE(m.match, size == 4 ? 6 : 3);
            EXPECT_TRUE(placed.insert({m.group, m.match}).second) << m.group << "." << m.match << " twice";
            EXPECT_GT(m.match, lastMatch[m.group]) << "group " << m.group << " out of order";
            lastMatch[m.group] = m.match;
            // Within one logical turn no player may appear in two matches.
            for (const Player& p : playersOf(m, size))
                EXPECT_TRUE(playing.insert(p).second) << "a player of group " << m.group << " plays twice";
        }
        std::set<Player> refereeing;
        // This second pass starts only after `playing` holds every player of the turn, so a
        // referee is checked against all of the turn's matches.
        for (const ScheduledMatch& m : turns[t]) {
            EXPECT_TRUE(m.assignsReferee);
            EXPECT_TRUE(refereeWrites.insert({m.group, m.match}).second);
            // A referee slot of 0 means the match has no referee, which is allowed only for the
            // listed group.match pairs.
            if (m.refereeSlot == 0) {
                EXPECT_TRUE(emptyReferees.count({m.group, m.match})) << m.group << "." << m.match;
                continue;
            }
            EXPECT_NE(m.refereeGroup, m.group);
            ASSERT_GE(m.refereeGroup, 1);
            ASSERT_LE(m.refereeGroup, static_cast<int>(sizes.size()));
            EXPECT_LE(m.refereeSlot, sizes[static_cast<std::size_t>(m.refereeGroup - 1)]);
            const Player referee{m.refereeGroup, m.refereeSlot};
            EXPECT_TRUE(refereeing.insert(referee).second) << "a referee twice in logical turn " << t + 1;
            // A referee who also plays in the same logical turn must appear in the exception list,
            // keyed by player count, 1-based logical turn, group and match. A listed exception
            // must in fact be playing.
            const bool expected =
                playingReferees.count({players, static_cast<int>(t) + 1, m.group, m.match}) != 0;
            EXPECT_EQ(playing.count(referee) != 0, expected)
                << m.group << "." << m.match << " in logical turn " << t + 1;
        }
    }
    // Each group's last placed match must be its final match number, 6 or 3.
    for (std::size_t g = 0; g < sizes.size(); ++g)
        EXPECT_EQ(lastMatch[static_cast<int>(g) + 1], sizes[g] == 4 ? 6 : 3) << "group " << g + 1;
}

// This gives n/3 groups of 3, and the remainder n%3 turns that many of the last groups into groups
// of 4. For example, 20 gives 6 groups with the last two of 4: {3, 3, 3, 3, 4, 4}.
std::vector<int> groupsOf3WindowSizes(int n) {
    std::vector<int> sizes(static_cast<std::size_t>(n / 3), 3);
    for (int k = 0; k < n % 3; ++k)
        sizes[sizes.size() - 1 - static_cast<std::size_t>(k)] = 4;
    return sizes;
}

// This gives ceil(n/4) groups of 4, and the first 4*groups - n of them become groups of 3. For
// example, 10 gives 3 groups, the first two of 3: {3, 3, 4}.
std::vector<int> groupsOf4WindowSizes(int n) {
    const int groups = (n + 3) / 4;
    std::vector<int> sizes(static_cast<std::size_t>(groups), 4);
    for (int k = 0; k < 4 * groups - n; ++k)
        sizes[static_cast<std::size_t>(k)] = 3;
    return sizes;
}

std::vector<int> turnSizes(const std::vector<LogicalTurn>& turns) {
    std::vector<int> sizes;
    for (const LogicalTurn& t : turns)
        sizes.push_back(static_cast<int>(t.size()));
    return sizes;
}

// This counts the game turns that `cutIntoGameTurns` makes from the logical turns on the given
// number of fields.
int gameTurns(const std::vector<LogicalTurn>& turns, int fields) {
    return static_cast<int>(cutIntoGameTurns(turns, fields).size());
}

TEST(FixedSchedules, EveryTableOfTheGroupsOf3WindowsKeepsItsPromises) {
    std::vector<int> counts;
    for (const FixedSchedule* table : groupsOf3WindowSchedules()) {
        counts.push_back(table->playerCount);
        const std::vector<int> sizes = groupsOf3WindowSizes(table->playerCount);
        EXPECT_EQ(assumedGroupSizes(table->turns), sizes) << table->playerCount;
        // The one exception reads: with 14 players, in logical turn 4, the referee of match 1.3
        // also plays. Only the 17-player table leaves match 5.2 without a referee.
        checkSchedule(std::to_string(table->playerCount) + " players", table->turns, sizes, {{14, 4, 1, 3}},
                      table->playerCount == 17 ? std::set<std::pair<int, int>>{{5, 2}}
                                               : std::set<std::pair<int, int>>{},
                      table->playerCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{7, 10, 11, 13, 14, 16, 17, 19, 20}));
}

TEST(FixedSchedules, EveryTableOfTheGroupsOf4WindowKeepsItsPromises) {
    std::vector<int> counts;
    for (const FixedSchedule* table : groupsOf4WindowSchedules()) {
        counts.push_back(table->playerCount);
        const std::vector<int> sizes = groupsOf4WindowSizes(table->playerCount);
        EXPECT_EQ(assumedGroupSizes(table->turns), sizes) << table->playerCount;
        checkSchedule(std::to_string(table->playerCount) + " players", table->turns, sizes,
                      {{14, 4, 1, 3}, {15, 3, 2, 4}, {19, 3, 1, 3}},
                      table->playerCount == 17 ? std::set<std::pair<int, int>>{{5, 2}}
                                               : std::set<std::pair<int, int>>{},
                      table->playerCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

// Where both compositions give the same groups, the two families must return the same table
// pointer. For example, 7 players make {3, 4} either way. 16 makes five groups in one family and
// four groups of 4 in the other, so the tables differ.
TEST(FixedSchedules, BothFamiliesShareTheTablesOfTheCountsTheyComposeAlike) {
    for (int n : {7, 10, 11, 13, 14, 17})
        EXPECT_EQ(groupsOf3WindowSchedule(n), groupsOf4WindowSchedule(n)) << n;
    for (int n : {16, 19, 20})
        EXPECT_NE(groupsOf3WindowSchedule(n), groupsOf4WindowSchedule(n)) << n;
    for (int n : {0, 6, 8, 9, 12, 15, 18, 21})
        EXPECT_EQ(groupsOf3WindowSchedule(n), nullptr) << n;
    for (int n : {0, 6, 9, 21})
        EXPECT_EQ(groupsOf4WindowSchedule(n), nullptr) << n;
}

// Matches per logical turn, then game turns on 1..6 fields.
struct CountRow {
    // This is the number of players whose table is looked up.
    int players;
    std::vector<int> turnSizes;
    // Each count equals the sum over logical turns of ceil(size / fields). For example, 20 players
    // in the groups-of-4 window, {6, 6, 6, 6, 6} on 4 fields, give 5 * 2 = 10.
    std::array<int, 6> gameTurnsByFields;
};

TEST(FixedSchedules, LogicalTurnSizesAndGameTurnsByFieldCount) {
    const std::vector<CountRow> groups3{
        {7, {1, 2, 1, 2, 1, 2}, {9, 6, 6, 6, 6, 6}}, {10, {2, 2, 2, 3, 3}, {12, 7, 5, 5, 5, 5}},
        {11, {3, 3, 3, 3, 3}, {15, 10, 5, 5, 5, 5}}, {13, {3, 3, 3, 3, 3}, {15, 10, 5, 5, 5, 5}},
        {14, {4, 4, 4, 3, 3}, {18, 10, 8, 5, 5, 5}}, {16, {4, 4, 4, 3, 3}, {18, 10, 8, 5, 5, 5}},
        {17, {6, 5, 5, 5}, {21, 12, 8, 8, 5, 4}},    {19, {6, 5, 5, 5}, {21, 12, 8, 8, 5, 4}},
        {20, {6, 6, 6, 6}, {24, 12, 8, 8, 8, 4}}};
    const std::vector<CountRow> groups4{
        {7, {1, 2, 1, 2, 1, 2}, {9, 6, 6, 6, 6, 6}},   {8, {2, 2, 2, 2, 2, 2}, {12, 6, 6, 6, 6, 6}},
        {10, {2, 2, 2, 3, 3}, {12, 7, 5, 5, 5, 5}},    {11, {3, 3, 3, 3, 3}, {15, 10, 5, 5, 5, 5}},
        {12, {4, 4, 4, 4, 2}, {18, 9, 9, 5, 5, 5}},    {13, {3, 3, 3, 3, 3}, {15, 10, 5, 5, 5, 5}},
        {14, {4, 4, 4, 3, 3}, {18, 10, 8, 5, 5, 5}},   {15, {5, 4, 4, 4, 4}, {21, 11, 10, 6, 5, 5}},
        {16, {5, 5, 5, 5, 4}, {24, 14, 10, 9, 5, 5}},  {17, {6, 5, 5, 5}, {21, 12, 8, 8, 5, 4}},
        {18, {6, 6, 6, 6}, {24, 12, 8, 8, 8, 4}},      {19, {6, 6, 6, 5, 4}, {27, 14, 10, 9, 8, 5}},
        {20, {6, 6, 6, 6, 6}, {30, 15, 10, 10, 10, 5}}};
    // Both families run through the same loop, each row set paired with its lookup function.
    for (const auto& [rows, lookUp] :
         {std::pair{&groups3, &groupsOf3WindowSchedule}, std::pair{&groups4, &groupsOf4WindowSchedule}}) {
        for (const CountRow& row : *rows) {
            const FixedSchedule* table = lookUp(row.players);
            ASSERT_NE(table, nullptr) << row.players;
            EXPECT_EQ(turnSizes(table->turns), row.turnSizes) << row.players;
            for (int f = 1; f <= 6; ++f)
                EXPECT_EQ(gameTurns(table->turns, f), row.gameTurnsByFields[static_cast<std::size_t>(f - 1)])
                    << row.players << " players on " << f << " fields";
            // With 50 fields every logical turn fits in one game turn, so the count equals the
            // number of logical turns.
            EXPECT_EQ(gameTurns(table->turns, 50), static_cast<int>(row.turnSizes.size()));
        }
    }
}

// The composition of the groups-of-3 windows above 20 players.
HeatShape fistfHeat(int n) {
    // Above 20 players the remainder n%3 sets the number of groups of 4, and the rest form groups
    // of 3. For example, 22 gives 1 group of 4 and (22 - 4)/3 = 6 groups of 3, 7 groups in all.
    const int groupsOf4 = n % 3;
    const int groupsOf3 = (n - 4 * groupsOf4) / 3;
    return {n, groupsOf3 + groupsOf4, groupsOf3, groupsOf4};
}

TEST(Over20Players, EveryCompositionUpTo95PlayersKeepsThePromises) {
    for (int n = 21; n <= 95; ++n) {
        // Multiples of 3 are skipped.
        if (n % 3 == 0) continue;
        const HeatShape heat = fistfHeat(n);
        const auto turns = over20PlayersTurns(heat);
        ASSERT_TRUE(turns) << n;
        // The groups of 3 come first and the groups of 4 last, matching how the layouts number
        // them.
        std::vector<int> sizes(static_cast<std::size_t>(heat.groupCount), 3);
        for (int g = heat.groupsOf3Count + 1; g <= heat.groupCount; ++g)
            sizes[static_cast<std::size_t>(g - 1)] = 4;
        std::set<std::pair<int, int>> empty;
        // With two groups of 4 and an odd number of groups of 3, match 2 of the last group has no
        // referee. For example, 23 gives 5 groups of 3 and two of 4, hence "7.2 (ref empty)"
        // below.
        if (heat.groupsOf4Count == 2 && heat.groupsOf3Count % 2 == 1) empty.insert({heat.groupCount, 2});
        checkSchedule(std::to_string(n) + " players", *turns, sizes, {}, empty, n);
        // Five logical turns are expected when n%3 is 1 and the groups of 3 are even in number,
        // otherwise four. For example, 22 has 6 groups of 3, so it gets 5.
        EXPECT_EQ(turns->size(), n % 3 == 1 && heat.groupsOf3Count % 2 == 0 ? 5u : 4u) << n;
    }
}

// Each match prints as "group.match (ref group.slot)", joined by ", ", with "empty" for a referee
// slot of 0.
std::string notation(const LogicalTurn& turn) {
    std::string s;
    for (const ScheduledMatch& m : turn) {
        if (!s.empty()) s += ", ";
        s += std::to_string(m.group) + "." + std::to_string(m.match) + " (ref ";
        s += m.refereeSlot == 0 ? "empty"
                                : std::to_string(m.refereeGroup) + "." + std::to_string(m.refereeSlot);
        s += ")";
    }
    return s;
}

TEST(Over20Players, TheWorkedCasesOf22And23Players) {
    const auto a = over20PlayersTurns(fistfHeat(22));
    ASSERT_TRUE(a);
    ASSERT_EQ(a->size(), 5u);
    EXPECT_EQ(notation((*a)[0]),
              "1.1 (ref 2.2), 2.1 (ref 3.2), 3.1 (ref 4.2), 4.1 (ref 1.2), 5.1 (ref 7.2), 7.1 (ref 5.2)");
    EXPECT_EQ(notation((*a)[1]),
              "1.2 (ref 2.1), 2.2 (ref 3.1), 3.2 (ref 4.1), 4.2 (ref 1.1), 6.1 (ref 5.1), 7.2 (ref 6.2)");
    EXPECT_EQ(notation((*a)[2]),
              "1.3 (ref 2.3), 2.3 (ref 3.3), 3.3 (ref 4.3), 4.3 (ref 1.3), 5.2 (ref 7.4), 7.3 (ref 6.3)");
    EXPECT_EQ(notation((*a)[3]), "5.3 (ref 7.1), 6.2 (ref 7.3), 7.4 (ref 6.1)");
    EXPECT_EQ(notation((*a)[4]), "6.3 (ref 5.3), 7.5 (ref 5.1), 7.6 (ref 5.2)");

    const auto d = over20PlayersTurns(fistfHeat(23));
    ASSERT_TRUE(d);
    ASSERT_EQ(d->size(), 4u);
    EXPECT_EQ(notation((*d)[0]), "1.1 (ref 2.2), 2.1 (ref 1.2), 3.1 (ref 5.3), 4.1 (ref 5.1), 6.1 (ref 5.2), "
                                 "6.2 (ref 4.2), 7.1 (ref 3.2), 7.2 (ref empty)");
    EXPECT_EQ(notation((*d)[1]), "1.2 (ref 2.1), 2.2 (ref 1.1), 3.2 (ref 6.4), 4.2 (ref 7.4), 5.1 (ref 6.2), "
                                 "6.3 (ref 7.2), 7.3 (ref 4.1)");
    EXPECT_EQ(notation((*d)[2]), "1.3 (ref 2.3), 2.3 (ref 1.3), 3.3 (ref 6.1), 4.3 (ref 7.1), 5.2 (ref 6.3), "
                                 "6.4 (ref 7.3), 7.4 (ref 4.3)");
    EXPECT_EQ(notation((*d)[3]), "5.3 (ref 3.3), 6.5 (ref 3.1), 6.6 (ref 3.2), 7.5 (ref 5.3), 7.6 (ref 4.2)");

    const auto b = over20PlayersTurns(fistfHeat(25));
    EXPECT_EQ(notation((*b)[0]), "1.1 (ref 2.2), 2.1 (ref 1.2), 3.1 (ref 4.2), 4.1 (ref 5.2), 5.1 (ref 6.2), "
                                 "6.1 (ref 7.1), 8.1 (ref 3.2), 8.2 (ref 7.2)");
    EXPECT_EQ(notation((*b)[3]), "5.3 (ref 6.3), 6.3 (ref 7.3), 7.3 (ref 5.3), 8.5 (ref 3.1), 8.6 (ref 3.2)");
    const auto c = over20PlayersTurns(fistfHeat(26));
    EXPECT_EQ(notation((*c)[1]), "1.2 (ref 2.1), 2.2 (ref 1.1), 3.2 (ref 7.4), 4.2 (ref 8.4), 5.1 (ref 7.2), "
                                 "6.1 (ref 8.2), 7.3 (ref 3.1), 8.3 (ref 4.1)");
    EXPECT_EQ(notation((*c)[3]), "5.3 (ref 3.3), 6.3 (ref 4.3), 7.5 (ref 3.1), 7.6 (ref 4.1), 8.5 (ref 3.2), "
                                 "8.6 (ref 4.2)");
}

// Each row gives the expected game turns on 1 to 8 fields.
TEST(Over20Players, GameTurnsByFieldCount) {
    const std::vector<std::pair<int, std::vector<int>>> rows{{22, {24, 13, 8, 8, 8, 5, 5, 5}},
                                                             {23, {27, 15, 11, 8, 7, 7, 5, 4}},
                                                             {25, {27, 15, 11, 8, 7, 7, 5, 4}},
                                                             {26, {30, 15, 11, 8, 8, 7, 7, 4}},
                                                             {50, {54, 27, 20, 14, 14, 10, 10, 7}}};
    for (const auto& [n, counts] : rows) {
        const auto turns = over20PlayersTurns(fistfHeat(n));
        ASSERT_TRUE(turns);
        for (int f = 1; f <= 8; ++f)
            EXPECT_EQ(gameTurns(*turns, f), counts[static_cast<std::size_t>(f - 1)]) << n << " on " << f;
    }
}

TEST(Over20Players, NoLayoutForOtherGroupsOf4OrTooFewRegularGroups) {
    // Three groups of 4 and no group of 4 each fall outside the layouts.
    EXPECT_FALSE(over20PlayersTurns({30, 10, 7, 3}));
    EXPECT_FALSE(over20PlayersTurns({30, 10, 10, 0}));
    EXPECT_FALSE(over20PlayersTurns({10, 3, 2, 1})); // layout A without a regular group
    EXPECT_FALSE(over20PlayersTurns({16, 4, 2, 2})); // layout C without regular groups
    EXPECT_FALSE(over20PlayersTurns({22, 8, 6, 1})); // the groups do not add up
}

// `automaticTurns` picks the fixed table or the over-20 layout by family and player count. It
// refuses compositions whose group counts differ from what that layout assumes.
TEST(AutomaticTurns, ChoosesByFamilyAndRefusesGroupsTheTableDoesNotAssume) {
    // Groups of 3 only: match t of every group in logical turn t, referees untouched.
    const auto plain = automaticTurns(ScheduleFamily::GroupsOf3Window, {15, 5, 5, 0});
    ASSERT_TRUE(plain);
    EXPECT_EQ(turnSizes(*plain), (std::vector<int>{5, 5, 5}));
    // With only groups of 3, logical turn 2 holds match 2 of each group, so index 3 is group 4. It
    // carries no referee slot and `assignsReferee` is false.
    EXPECT_EQ((*plain)[1][3], (ScheduledMatch{4, 2, 0, 0, false}));

    EXPECT_EQ(automaticTurns(ScheduleFamily::GroupsOf3Window, {20, 6, 4, 2}),
              groupsOf3WindowSchedule(20)->turns);
    EXPECT_EQ(automaticTurns(ScheduleFamily::GroupsOf4Window, {20, 5, 0, 5}),
              groupsOf4WindowSchedule(20)->turns);
    EXPECT_EQ(automaticTurns(ScheduleFamily::GroupsOf3Window, {22, 7, 6, 1}),
              over20PlayersTurns(fistfHeat(22)));
    // Without the guidelines the groups-of-4 window makes 10 players three groups of 4.
    EXPECT_FALSE(automaticTurns(ScheduleFamily::GroupsOf4Window, {10, 3, 0, 3}));
    EXPECT_TRUE(automaticTurns(ScheduleFamily::GroupsOf4Window, {10, 3, 2, 1}));
    EXPECT_FALSE(automaticTurns(ScheduleFamily::GroupsOf4Window, {9, 3, 3, 0}));
    EXPECT_FALSE(automaticTurns(ScheduleFamily::GroupsOf4Window, {24, 6, 0, 6}));
    // Group counts left from an earlier composition.
    EXPECT_FALSE(automaticTurns(ScheduleFamily::GroupsOf3Window, {8, 2, 1, 1}));
    EXPECT_FALSE(automaticTurns(ScheduleFamily::GroupsOf3Window, {17, 6, 4, 2}));
}

// Cutting never carries spare fields into the next logical turn. For example, 5 matches on 2
// fields take ceil(5/2) = 3 game turns, and three logical turns make 9. `cut[3]` is the first game
// turn of logical turn 2.
TEST(CutIntoGameTurns, EveryLogicalTurnOpensAGameTurnAndRunsOverTheFields) {
    // 5 groups of 3 on 2 fields: 3 game turns per logical turn, the third with field 2 empty.
    const auto cut = cutIntoGameTurns(groupsOf3OnlyTurns(5), 2);
    ASSERT_EQ(cut.size(), 9u);
    EXPECT_EQ(turnSizes(cut), (std::vector<int>{2, 2, 1, 2, 2, 1, 2, 2, 1}));
    EXPECT_EQ(cut[3], (LogicalTurn{{1, 2, 0, 0, false}, {2, 2, 0, 0, false}}));
    EXPECT_EQ(cut[8][0].group, 5);
    // A logical turn of exactly F matches fills one game turn; the next starts a new one.
    EXPECT_EQ(turnSizes(cutIntoGameTurns(groupsOf3OnlyTurns(4), 4)), (std::vector<int>{4, 4, 4}));
    // Empty logical turns still open their game turn; no fields, no game turns.
    EXPECT_EQ(cutIntoGameTurns(groupsOf3OnlyTurns(0), 3).size(), 3u);
    // With zero fields nothing can be placed, so no game turns are made.
    EXPECT_TRUE(cutIntoGameTurns(groupsOf3OnlyTurns(5), 0).empty());
}

TEST(CutIntoGameTurns, TwentyPlayersOnFourFields) {
    // The first logical turn of the 20-player groups-of-3 table has 6 matches, so 4 fields split
    // it into game turns of 4 and 2.
    const auto groups3 = cutIntoGameTurns(groupsOf3WindowSchedule(20)->turns, 4);
    EXPECT_EQ(notation(groups3[0]), "1.1 (ref 3.3), 2.1 (ref 4.3), 5.1 (ref 3.1), 5.2 (ref 4.1)");
    EXPECT_EQ(notation(groups3[1]), "6.1 (ref 3.2), 6.2 (ref 4.2)");
    EXPECT_EQ(groups3[2][0].match, 2); // logical turn 2 starts game turn 3
    const auto groups4 = cutIntoGameTurns(groupsOf4WindowSchedule(20)->turns, 4);
    EXPECT_EQ(notation(groups4[0]), "1.1 (ref 4.1), 1.2 (ref 4.2), 2.1 (ref 4.3), 2.2 (ref 4.4)");
    EXPECT_EQ(notation(groups4[1]), "3.1 (ref 5.1), 3.2 (ref 5.2)");
    // The groups-of-4 table's second game turn holds only 3.1 and 3.2, so 3.3 from the same
    // logical turn opens the third.
    EXPECT_EQ(notation(groups4[2]).substr(0, 3), "3.3");
}

} // namespace
} // namespace korvel::turns
