/*
 * Tests that turn standings are built from scores typed as text, for a single group (three points
 * a win) and for a Swiss table (two points a win, a rest scored as a 5-0 win). They also check
 * `storeStandings`, which writes those standings into group 1 of a `TournamentState`. The schedule
 * checks covered are repeated pairings, one player's turn lines and parsing a typed player number.
 * The `turn` and `placesOf` helpers build the input turns and read a standings order back as
 * names.
 */
#include "roundrobin/schedule_checks.h"
#include "roundrobin/turn_standings.h"

#include <gtest/gtest.h>

namespace korvel::roundrobin {
namespace {

const std::vector<std::string> kFour{"A", "B", "C", "D"};

// An empty `resting` name means nobody rests in the turn. The `Turn` aggregate takes the resting
// name first and the matches second.
Turn turn(std::vector<TurnMatch> matches, std::string resting = "") {
    return Turn{std::move(resting), std::move(matches)};
}

// `s.order` lists 1-based slots into `names`, first place first. For example, order {3, 1} over
// `kFour` reads {"C", "A"}.
std::vector<std::string> placesOf(const groups::Standings& s, const std::vector<std::string>& names) {
    std::vector<std::string> places;
    for (int slot : s.order)
        places.push_back(names[static_cast<std::size_t>(slot - 1)]);
    return places;
}

// Turn 1: A beats B 8-1 and C draws D 5-5. Turn 2: A-C lacks A's score, so it is skipped; B beats
// D 10-9. That gives A 3 points from one match and C 1 point from the draw.
TEST(SingleGroupStandings, CountsWinsThreeCapsWithTheOptionAndBreaksTiesByGoalsThenRanking) {
    const std::vector<Turn> turns{turn({{"A", "B", "8", "1", ""}, {"C", "D", "5", "5", ""}}),
                                  turn({{"A", "C", "", "2", ""}, {"B", "D", "10", "9", ""}})};
    const auto plain = singleGroupStandings(kFour, turns, false);
    EXPECT_EQ(plain.statisticsOf(1).points, 3);
    EXPECT_EQ(plain.statisticsOf(1).goalsFor, 8);
    EXPECT_EQ(plain.statisticsOf(1).matchesPlayed, 1) << "one score missing: the match counts for nobody";
    EXPECT_EQ(plain.statisticsOf(2).wins, 1) << "10 beats 9";
    EXPECT_EQ(plain.statisticsOf(3).points, 1);
    // With the option on, the expected values show A's 8 in the 8-1 win counting as 6. The 9 of
    // the 10-9 match and both 5s of the draw stay as typed.
    const auto capped = singleGroupStandings(kFour, turns, true);
    EXPECT_EQ(capped.statisticsOf(1).goalsFor, 6);
    EXPECT_EQ(capped.statisticsOf(2).goalsAgainst, 6 + 9) << "8 conceded count 6";
    EXPECT_EQ(capped.statisticsOf(3).goalsFor, 5) << "a 5-5 draw is never capped";
    // A 3 (+7), B 3 (-6), C 1 (0), D 1 (-1).
    EXPECT_EQ(placesOf(plain, kFour), (std::vector<std::string>{"A", "B", "C", "D"}));
    // With no turns at all, the order is expected to fall back to the ranking order of the names.
    const auto none = singleGroupStandings(kFour, {}, false);
    EXPECT_EQ(placesOf(none, kFour), kFour);
}

// Turn 1: A rests, C beats B 7-0 and D draws E 0-0. Turn 2: C rests, A-E lacks A's score, and B
// beats D 10-0. Each rest is worth 2 points and 5 goals, so A has 2 points and C has 2 + 2 = 4
// points with 7 + 5 = 12 goals.
TEST(SwissStandings, WinTwoRestAFiveNilWinOrderByPointsAloneInRankingOrder) {
    const std::vector<std::string> five{"A", "B", "C", "D", "E"};
    const std::vector<Turn> turns{turn({{"B", "C", "0", "7", ""}, {"D", "E", "0", "0", ""}}, "A"),
                                  turn({{"A", "E", "", "3", ""}, {"B", "D", "10", "0", ""}}, "C")};
    const auto s = swissStandings(five, turns);
    EXPECT_EQ(s.statisticsOf(1).points, 2);
    EXPECT_EQ(s.statisticsOf(1).wins, 1);
    EXPECT_EQ(s.statisticsOf(1).goalsFor, 5);
    EXPECT_EQ(s.statisticsOf(1).matchesPlayed, 0) << "a rest is no match played";
    EXPECT_EQ(s.statisticsOf(3).points, 4);
    EXPECT_EQ(s.statisticsOf(3).goalsFor, 12);
    EXPECT_EQ(s.statisticsOf(2).goalsFor, 10) << "no cap";
    EXPECT_EQ(s.statisticsOf(4).points, 1);
    // C 4, A 2 and B 2 (B's goal difference better, ranking decides), D 1, E 1.
    EXPECT_EQ(placesOf(s, five), (std::vector<std::string>{"C", "A", "B", "D", "E"}));
}

// One side's name is blank but both scores are typed, so only the named side's statistics move,
// read from its own side of the score.
TEST(TurnStandings, AMatchWithOneSideEmptyAndBothScoresCountsForTheNamedSide) {
    struct Case {
        TurnMatch match;
        // This is 1-based: B is 2 in `kFour`.
        int player;       // the named side's number in kFour
        int wins, losses; // the named side's
        long goalsFor, goalsAgainst;
    };
    // In the second case the named side is side 2, so C's 1 is its goals for and the 3 its goals
    // against, which makes a loss.
    const Case cases[] = {{{"B", "", "3", "1", ""}, 2, 1, 0, 3, 1},
                          {{"", "C", "3", "1", ""}, 3, 0, 1, 1, 3},
                          {{"D", "", "0", "0", ""}, 4, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const std::vector<Turn> turns{turn({c.match})};
        const auto single = singleGroupStandings(kFour, turns, false);
        const auto swiss = swissStandings(kFour, turns);
        // Both kinds of standings must agree on every counter; only the points differ, and those
        // are checked below.
        for (const groups::Standings* s : {&single, &swiss}) {
            const groups::SlotStatistics& named = s->statisticsOf(c.player);
            EXPECT_EQ(named.matchesPlayed, 1) << c.player;
            EXPECT_EQ(named.wins, c.wins) << c.player;
            EXPECT_EQ(named.losses, c.losses) << c.player;
            EXPECT_EQ(named.draws, 1 - c.wins - c.losses) << c.player;
            EXPECT_EQ(named.goalsFor, c.goalsFor) << c.player;
            EXPECT_EQ(named.goalsAgainst, c.goalsAgainst) << c.player;
            int others = 0;
            for (int p = 1; p <= 4; ++p)
                if (p != c.player) others += s->statisticsOf(p).matchesPlayed;
            EXPECT_EQ(others, 0) << "nobody stands on the empty side";
        }
        // With exactly one match, draws equal 1 - wins - losses. The single group gives 3 per win
        // and 1 per draw; the Swiss table gives 2 per win and 1 per draw.
        EXPECT_EQ(single.statisticsOf(c.player).points, 3 * c.wins + (1 - c.wins - c.losses));
        EXPECT_EQ(swiss.statisticsOf(c.player).points, 2 * c.wins + (1 - c.wins - c.losses));
    }
    // One score missing still counts for nobody.
    const auto half = singleGroupStandings(kFour, {turn({{"B", "", "3", "", ""}})}, false);
    EXPECT_EQ(half.statisticsOf(2).matchesPlayed, 0);
}

// D beats A 2-1, so D (slot 4) is expected in first place with 3 points. The 9 planted at slot 20
// of group 1 must be reset to 0, so the layout's entries reach slot 20.
TEST(TurnStandings, StoresIntoGroupOneAndClearsTheLayoutsEntries) {
    state::TournamentState t(state::Capacity::open());
    t.groupPoints(20, 1) = 9;
    const auto s = singleGroupStandings(kFour, {turn({{"D", "A", "2", "1", ""}})}, false);
    storeStandings(t, s, kSingleGroupLayout);
    EXPECT_TRUE(t.groupStandingsOrder(1, 1) == 4);
    EXPECT_TRUE(t.groupPoints(4, 1) == 3);
    EXPECT_TRUE(t.groupPoints(20, 1) == 0);
}

// Pairs are counted whatever the side order: B-A, A-B, B-A makes A-B three times, and C-D, D-C
// makes C-D twice. "C" against a blank side is no pair. Names are given in ranking order even
// where typed the other way. The message's spacing is expected exactly as written.
TEST(ScheduleChecks, RepeatedPairsAreNamedInRankingOrderWithTheirCount) {
    const std::vector<Turn> turns{turn({{"B", "A", "", "", ""}, {"C", "D", "", "", ""}}),
                                  turn({{"A", "B", "", "", ""}, {"D", "C", "", "", ""}}),
                                  turn({{"B", "A", "", "", ""}, {"C", "", "", "", ""}})};
    const auto repeats = repeatedPairs(kFour, turns);
    ASSERT_EQ(repeats.size(), 2u);
    EXPECT_EQ(repeatMessage(repeats[0]), "The match A-B repeat itself  3 times.");
    EXPECT_EQ(repeatMessage(repeats[1]), "The match C-D repeat itself  2 times.");
    EXPECT_TRUE(repeatedPairs(kFour, {turns[0]}).empty());
}

// A missing score is printed as blank. C-A with only A's 4 reads "C-A4", and A's rest in turn 3
// reads "rest". In turn 4 A neither plays nor rests, so the line is empty.
TEST(ScheduleChecks, OnePlayersLinesShowScoresAsTypedAndTheRest) {
    const std::vector<Turn> turns{turn({{"A", "B", "2", "1", ""}}, "C"), turn({{"C", "A", "", "4", ""}}, "B"),
                                  turn({{"B", "C", "3", "", ""}}, "A"), turn({{"B", "C", "", "", ""}}, "")};
    EXPECT_EQ(playerMatchLines("A", turns, true),
              (std::vector<std::string>{"Turn n.  1: A-B  2-1", "Turn n.  2: C-A4", "Turn n.  3: rest", ""}));
    EXPECT_EQ(playerMatchLines("B", turns, true)[2], "Turn n.  3: B-C  3-");
}

TEST(ScheduleChecks, PlayerNumberAnswers) {
    struct Case {
        std::optional<std::string> answer;
        std::optional<int> number;
    };
    // The answers are read against 7 players. Leading spaces and trailing letters are accepted ("
    // 4abc" gives 4), and "2.6" gives 3. Zero, values above 7, negatives, blanks, text, an
    // out-of-range number and a cancel (nullopt) all give no number.
    for (const Case& c : {Case{"3", 3}, Case{" 4abc", 4}, Case{"2.6", 3}, Case{"0", std::nullopt},
                          Case{"8", std::nullopt}, Case{"", std::nullopt}, Case{std::nullopt, std::nullopt},
                          Case{"-1", std::nullopt}, Case{"x", std::nullopt}, Case{"1e300", std::nullopt}})
        EXPECT_EQ(answeredPlayerNumber(c.answer, 7), c.number) << c.answer.value_or("(cancel)");
}

} // namespace
} // namespace korvel::roundrobin
