/*
 * Tests Swiss pairing. The first turn folds the seeding list, and later turns are paired from a
 * standings table of name and points plus the earlier turns. Players are grouped by points, an odd
 * group borrows from the group below, and repeats are handled and one player who has not yet
 * rested is chosen to rest. Helpers build turns with fixed 1-0 results and turn those turns into
 * standings through swissStandings. Referee tests cover how the candidates are split between the
 * two halves of the matches and how they are drawn from a value source.
 */
#include "roundrobin/swiss_pairing.h"
#include "roundrobin/turn_standings.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel::roundrobin {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Names S1 to Sn in seeding order, so S1 is the first seed.
std::vector<std::string> seeds(int n) {
    std::vector<std::string> names;
    for (int p = 1; p <= n; ++p)
        names.push_back("S" + std::to_string(p));
    return names;
}

// A turn whose side 1 wins every match 1-0.
Turn played(const SwissPairing& pairing, bool side1Wins = true) {
    Turn turn;
    turn.resting = pairing.resting;
    for (const auto& [one, two] : pairing.matches)
        turn.matches.push_back({one, two, side1Wins ? "1" : "0", side1Wins ? "0" : "1", ""});
    return turn;
}

std::vector<SwissPlace> placesAfter(const std::vector<std::string>& names, const std::vector<Turn>& turns) {
    // standings.order lists slots numbered from 1, hence slot - 1 when indexing names.
    const auto standings = swissStandings(names, turns);
    std::vector<SwissPlace> places;
    for (int slot : standings.order)
        places.push_back({names[static_cast<std::size_t>(slot - 1)], standings.statisticsOf(slot).points});
    return places;
}

// Builds a standings table directly, so pairing can be tested without playing turns.
std::vector<SwissPlace> places(const std::vector<std::pair<std::string, int>>& table) {
    std::vector<SwissPlace> result;
    for (const auto& [name, points] : table)
        result.push_back({name, points});
    return result;
}

Turn turnOf(const Pairs& pairs, const std::string& resting = "") {
    Turn turn;
    turn.resting = resting;
    for (const auto& [one, two] : pairs)
        turn.matches.push_back({one, two, "1", "0", ""});
    return turn;
}

TEST(SwissFirstTurn, FoldsTheSeedingOrderAndTheFirstSeedRestsInAnOddField) {
    const auto even = firstSwissTurn(seeds(8));
    EXPECT_EQ(even.resting, "");
    // The fold pairs first with last, second with second-to-last, and so on. In the odd field S1
    // rests and S2 to S7 are folded.
    EXPECT_EQ(even.matches, (Pairs{{"S1", "S8"}, {"S2", "S7"}, {"S3", "S6"}, {"S4", "S5"}}));
    const auto odd = firstSwissTurn(seeds(7));
    EXPECT_EQ(odd.resting, "S1");
    EXPECT_EQ(odd.matches, (Pairs{{"S2", "S7"}, {"S3", "S6"}, {"S4", "S5"}}));
}

TEST(SwissPairing, EightPlayersAfterTheHigherSeedsWon) {
    const auto names = seeds(8);
    const std::vector<Turn> turns{played(firstSwissTurn(names))};
    // After turn 1, winners S1 to S4 share the top points and the losers the bottom. Each group of
    // four folds on its own: S1-S4 and S2-S3.
    const auto second = pairSwissTurn(placesAfter(names, turns), turns);
    EXPECT_EQ(second.resting, "");
    EXPECT_EQ(second.matches, (Pairs{{"S1", "S4"}, {"S2", "S3"}, {"S5", "S8"}, {"S6", "S7"}}));
}

TEST(SwissPairing, SevenPlayersTheLastPlacedRests) {
    const auto names = seeds(7);
    const std::vector<Turn> turns{played(firstSwissTurn(names))};
    const auto second = pairSwissTurn(placesAfter(names, turns), turns);
    // S1's rest earns as much as a win: S1 to S4 are on top and S5 to S7 below. S7, last placed,
    // rests, which leaves S5-S6.
    EXPECT_EQ(second.resting, "S7");
    EXPECT_EQ(second.matches, (Pairs{{"S1", "S4"}, {"S2", "S3"}, {"S5", "S6"}}));
}

TEST(SwissPairing, NinePlayersOverFourTurns) {
    const auto names = seeds(9);
    std::vector<Turn> turns{played(firstSwissTurn(names))};
    // Turn 2: S1 to S5 on 2 points, S9 rests; the group of five takes S8.
    const auto second = pairSwissTurn(placesAfter(names, turns), turns);
    EXPECT_EQ(second.resting, "S9");
    EXPECT_EQ(second.matches, (Pairs{{"S1", "S8"}, {"S2", "S5"}, {"S3", "S4"}, {"S6", "S7"}}));
    turns.push_back(played(second));
    // Turn 3: S8 rests; 4 points {S1 S2 S3} + S9, 2 points {S4 S5 S6} + S7. The last group is never
    // examined, so its two repeated pairs stay.
    const auto third = pairSwissTurn(placesAfter(names, turns), turns);
    EXPECT_EQ(third.resting, "S8");
    EXPECT_EQ(third.matches, (Pairs{{"S1", "S9"}, {"S2", "S3"}, {"S4", "S7"}, {"S5", "S6"}}));
    Turn t3 = played(third);
    t3.matches[1].score1 = "0"; // S3 beats S2
    t3.matches[1].score2 = "2";
    turns.push_back(t3);
    // Turn 4: S7 rests; 6 {S1 S3}; 4 {S2 S4 S5} + S9; 2 {S6 S8}. S2 met S9 in turn 1: S2 takes S8, S4
    // takes S6, and S9 moves along the fold to S5.
    const auto fourth = pairSwissTurn(placesAfter(names, turns), turns);
    EXPECT_EQ(fourth.resting, "S7");
    EXPECT_EQ(fourth.matches, (Pairs{{"S1", "S3"}, {"S2", "S8"}, {"S4", "S6"}, {"S5", "S9"}}));
    turns.push_back(played(fourth));
    std::set<std::string> rested;
    // All four turns have different resting players: S1, S9, S8 and S7.
    for (const Turn& t : turns)
        EXPECT_TRUE(rested.insert(t.resting).second) << "nobody rests twice: " << t.resting;
}

TEST(SwissPairing, EvenGroupsTakeFromTheNextOneWhichMayVanish) {
    // The three-player top group takes F, the next group's last player, and folds to A-F and B-C.
    // In the second table the next group is D alone, so taking D empties that group.
    const auto sizes33 =
        pairSwissTurn(places({{"A", 4}, {"B", 4}, {"C", 4}, {"D", 2}, {"E", 2}, {"F", 2}}), {});
    EXPECT_EQ(sizes33.matches, (Pairs{{"A", "F"}, {"B", "C"}, {"D", "E"}}));
    const auto sizes312 =
        pairSwissTurn(places({{"A", 4}, {"B", 4}, {"C", 4}, {"D", 2}, {"E", 0}, {"F", 0}}), {});
    EXPECT_EQ(sizes312.matches, (Pairs{{"A", "D"}, {"B", "C"}, {"E", "F"}}));
}

TEST(SwissPairing, ARepeatedPairPullsTheNextGroupsLastTwo) {
    const auto standings = places(
        {{"A", 4}, {"B", 4}, {"C", 4}, {"D", 4}, {"E", 4}, {"F", 4}, {"G", 2}, {"H", 2}, {"I", 2}, {"J", 2}});
    const std::vector<Turn> earlier{turnOf({{"A", "F"}, {"B", "G"}, {"C", "H"}, {"D", "I"}, {"E", "J"}})};
    const auto pairing = pairSwissTurn(standings, earlier);
    EXPECT_EQ(pairing.matches, (Pairs{{"A", "J"}, {"B", "I"}, {"C", "F"}, {"D", "E"}, {"G", "H"}}));
}

TEST(SwissPairing, OneScoreGroupIsFoldedWithItsRepeats) {
    const auto standings = places({{"A", 2}, {"B", 2}, {"C", 2}, {"D", 2}});
    const std::vector<Turn> earlier{turnOf({{"A", "D"}, {"B", "C"}})};
    // With a single score group the fold is kept even though both pairs repeat.
    EXPECT_EQ(pairSwissTurn(standings, earlier).matches, (Pairs{{"A", "D"}, {"B", "C"}}));
}

TEST(SwissPairing, TheLowestPlacedWhoHasNotRestedRestsInsteadOfTheLastPlaced) {
    const auto standings = places({{"A", 4}, {"B", 4}, {"C", 2}, {"D", 2}, {"E", 2}, {"F", 2}, {"G", 0}});
    const std::vector<Turn> earlier{turnOf({}, "G"), turnOf({}, "F")};
    // G and F have already rested, so E, the lowest placed who has not rested, rests instead.
    const auto pairing = pairSwissTurn(standings, earlier);
    EXPECT_EQ(pairing.resting, "E");
    EXPECT_EQ(pairing.matches, (Pairs{{"A", "B"}, {"C", "F"}, {"D", "G"}}));
}

TEST(SwissReferees, CandidatesOfTheOtherHalfAndADrawWithoutRepeatsInAHalf) {
    Turn turn = turnOf({{"S2", "S7"}, {"S3", "S6"}, {"S4", "S5"}});
    const auto c = refereeCandidates(turn.matches);
    // With three matches half is 1. Candidates for match 1 are the players of matches 2 and 3, and
    // candidates for matches 2 and 3 are the players of match 1.
    EXPECT_EQ(c.half, 1);
    EXPECT_EQ(c.offeredTo(1), (std::vector<std::string>{"S3", "S4", "S6", "S5"}));
    EXPECT_EQ(c.offeredTo(2), (std::vector<std::string>{"S2", "S7"}));
    // Match 1 draws position 1 + floor(0.6 x 4) = 3; matches 2 and 3 draw S2, then S2 again (refused), S7.
    std::vector<double> values{0.6, 0.1, 0.2, 0.9};
    std::size_t next = 0;
    // Position = 1 + floor(r x count): 0.6 x 4 gives position 3, which is S6. Then 0.1 x 2 gives
    // S2, 0.2 gives S2 again (refused), and 0.9 gives position 2, which is S7.
    const auto referees = drawSwissReferees(c, 3, [&] { return values.at(next++); });
    EXPECT_EQ(referees, (std::vector<std::string>{"S6", "S2", "S7"}));
    // With 0.0, position 1 is S3, then S2, then S2 again until the draw ends on S7, the only
    // player left.
    const auto stuck = drawSwissReferees(c, 3, [] { return 0.0; });
    EXPECT_EQ(stuck, (std::vector<std::string>{"S3", "S2", "S7"})) << "a stuck source ends on the free one";
}

TEST(SwissReferees, FiftyPlayersSplitTwelveAndThirteenMatches) {
    Turn turn;
    for (int m = 1; m <= 25; ++m)
        turn.matches.push_back({"A" + std::to_string(m), "B" + std::to_string(m), "", "", ""});
    const auto c = refereeCandidates(turn.matches);
    // Twenty-five matches split into 12 first-half and 13 second-half ones. secondHalf holds the
    // 26 players of the later 13 matches and firstHalf the 24 players of the first 12.
    EXPECT_EQ(c.secondHalf.size(), 26u);
    EXPECT_EQ(c.firstHalf.size(), 24u);
    const auto referees = drawSwissReferees(c, 25, [] { return 0.5; });
    // Even with a constant 0.5, no referee repeats within the first 12 matches or within the last
    // 13.
    EXPECT_EQ(std::set<std::string>(referees.begin(), referees.begin() + 12).size(), 12u);
    EXPECT_EQ(std::set<std::string>(referees.begin() + 12, referees.end()).size(), 13u);
}

} // namespace
} // namespace korvel::roundrobin
