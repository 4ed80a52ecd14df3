// The text export's lines, built from small tournaments as a director leaves them.

#include "printouts/text_export.h"

#include <gtest/gtest.h>

namespace korvel::printouts {
namespace {

using registration::Competitor;
using registration::ListOrder;
using state::TournamentState;

// The lines are taken by value and a trimmed copy is returned. The checks do not stop the test, so
// a section without its end still reaches the caller's comparison.
std::vector<std::string> withoutEnd(std::vector<std::string> lines) {
    // Every section ends in two empty lines; the tables below leave them out.
    EXPECT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "");
    lines.resize(lines.size() - 2);
    return lines;
}

TEST(TextExportList, EachOrderHasItsTitleAndRowForm) {
    TournamentState t(state::Capacity::open());
    registration::storeCompetitors(
        t,
        {{"Adams", "Rovers", "12"}, {"Baker", "", "7"}, {"Clark", "Lions", ""}, {"Adams", "Rangers", "3"}});
    struct Case {
        ListOrder order;
        std::vector<std::string> lines;
    };
    // Ranking order compares numbers, so 3 comes before 7 and 12. Name order keeps insertion order
    // between the two Adams. Club order puts the empty club first, then Lions, Rangers and Rovers.
    const std::vector<Case> cases = {
        {ListOrder::InsertionOrder,
         {"LIST OF COMPETITORS", "Adams   12     Rovers", "Baker   7     ", "Clark        Lions",
          "Adams   3     Rangers"}},
        // Rankings as typed, no leading zeros; a competitor without ranking comes first, as in the list.
        {ListOrder::Ranking,
         {"LIST OF COMPETITORS TO THE TOURNAMENT ARRANGED FOR RANKING", "    Clark     Lions",
          "3    Adams     Rangers", "7    Baker     ", "12    Adams     Rovers"}},
        // Two competitors of one name keep their own ranking and club.
        {ListOrder::Name,
         {"LIST OF COMPETITORS ARRANGED IN ALPHABETICAL ORDER", "Adams    12     Rovers",
          "Adams    3     Rangers", "Baker    7     ", "Clark         Lions"}},
        {ListOrder::Club,
         {"LIST OF COMPETITORS", "Baker   7     ", "Clark        Lions", "Adams   3     Rangers",
          "Adams   12     Rovers"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutEnd(openListSection(t, c.order)), c.lines) << static_cast<int>(c.order);
}

TEST(TextExportList, VeteranAndConsolationListNamesInRankingOrder) {
    TournamentState t(state::Capacity::consolation());
    // Only the first playerCount ranked names are written, from index 1. The name "empty" is
    // printed as plain text.
    t.playerCount = 3;
    t.rankedNames[1] = "Evans";
    t.rankedNames[2] = "Ford";
    t.rankedNames[3] = "empty";
    EXPECT_EQ(withoutEnd(rankedNamesSection(t)),
              (std::vector<std::string>{"LIST OF COMPETITORS TO THE TOURNAMENT ARRANGED FOR RANKING", "Evans",
                                        "Ford", "empty"}));
}

} // namespace
} // namespace korvel::printouts

namespace korvel::printouts {
namespace {

// Group g with members in slots 1.., match sides and scores as the group window stores them.
void setGroup(TournamentState& t, int g, const std::vector<std::string>& members) {
    // Members take slots from 1 in the given order.
    for (std::size_t s = 0; s < members.size(); ++s)
        t.groupMemberNames(static_cast<int>(s) + 1, g) = members[s];
}

void setMatch(TournamentState& t, int g, int m, const std::string& side1, const std::string& side2,
              const std::string& score1, const std::string& score2, const std::string& referee) {
    // Side names are indexed by match, side and group.
    t.groupMatchSideNames[static_cast<std::size_t>(m)][1][g] = side1;
    t.groupMatchSideNames[static_cast<std::size_t>(m)][2][g] = side2;
    // A score is stored at key 10·m + side, so match 3, side 2 uses 32. Empty arguments leave the
    // cell untouched, which stands for an unplayed match or a missing referee.
    if (!score1.empty()) t.groupScores(10 * m + 1, g) = score1;
    if (!score2.empty()) t.groupScores(10 * m + 2, g) = score2;
    if (!referee.empty()) t.groupReferees(m, g) = referee;
}

void setPlace(TournamentState& t, int g, int place, int slot, std::vector<int> stats) {
    // The place points to a slot, and the stats fill the slot's grids in this order: points,
    // played, wins, draws, losses, goals for, goals against.
    t.groupStandingsOrder(place, g) = slot;
    state::Grid* grids[] = {&t.groupPoints, &t.groupMatchesPlayed, &t.groupWins,        &t.groupDraws,
                            &t.groupLosses, &t.groupGoalsFor,      &t.groupGoalsAgainst};
    for (std::size_t i = 0; i < stats.size(); ++i)
        (*grids[i])(slot, g) = stats[i];
}

TEST(TextExportGroups, AGroupOf3WithItsMatchesStandingsAndLegend) {
    TournamentState t(state::Capacity::open());
    t.groupCount = t.groupsOf3Count = 1;
    setGroup(t, 1, {"Adams", "Baker", "Clark"});
    setMatch(t, 1, 1, "Adams", "Baker", "3", "1", "Clark");
    // An unplayed match keeps both dashes with blank scores.
    setMatch(t, 1, 2, "Baker", "Clark", "", "", "Dodds");
    setMatch(t, 1, 3, "Adams", "Clark", "2", "1", "");
    setPlace(t, 1, 1, 1, {6, 2, 2, 0, 0, 5, 2});
    // Clark, in slot 3, takes place 2. Place 3 is left unset on purpose.
    setPlace(t, 1, 2, 3, {0, 2, 0, 0, 2, 11, 12});
    // Place 3 was never computed: an empty name and every count 0.
    EXPECT_EQ(groupSection(t, TextExport::GroupsOf3And4),
              (std::vector<std::string>{
                  "GROUP N.  1",
                  "Results                                                      referee",
                  "1 Adams - Baker    3 - 1    Clark",
                  "2 Baker - Clark     -     Dodds",
                  "3 Adams - Clark    2 - 1    ",
                  "Final standings                        P  G  W  D  L    S    F",
                  "1 Adams         6  2  2  0  0    5    2",
                  "2 Clark         0  2  0  0  2    11    12",
                  "3          0  0  0  0  0    0    0",
                  "P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.",
                  "",
                  "",
              }));
}

TEST(TextExportGroups, HeadingsAndGroupsFollowTheExportAndTheCounts) {
    TournamentState t(state::Capacity::open());
    // A mixed heat: one group of 3, then group 2 of 4 with an empty slot.
    t.groupCount = 2;
    t.groupsOf3Count = 1;
    t.groupsOf4Count = 1;
    setGroup(t, 2, {"Adams", "", "Baker", "Clark"});
    setMatch(t, 2, 1, "Adams", "", "", "", "Baker");
    const auto lines = groupSection(t, TextExport::GroupsOf3And4);
    // A group of 3 takes 12 lines: two headings, 3 matches, the standings heading, 3 places, the
    // legend and 2 blanks. A group of 4 takes 16: 6 matches and 4 places.
    ASSERT_EQ(lines.size(), 12u + 16u);
    EXPECT_EQ(lines[1].size(), 68u);
    EXPECT_EQ(lines[12], "GROUP N.  2");
    EXPECT_EQ(lines[13], "Results" + std::string(53, ' ') + "referee");
    // The empty member of slot 2 leaves a blank between the separators.
    EXPECT_EQ(lines[14], "1 Adams -      -     Baker");
    // Index 20 is 12 + 2 headings + 6 matches, so it is group 2's standings heading.
    EXPECT_EQ(lines[20].rfind("Final standings", 0), 0u);
    EXPECT_EQ(lines[20].size(), 62u);

    // No group of 4 is written while their count is 0, whatever the number of groups.
    t.groupsOf4Count = 0;
    // The groups-of-4 count is 0, so only group 1 is written.
    EXPECT_EQ(groupSection(t, TextExport::GroupsOf3And4).size(), 12u);

    // The Veteran export titles its groups as turns under its own heading.
    t.groupCount = 12;
    t.groupsOf3Count = 12;
    const auto veteran = groupSection(t, TextExport::VeteranGroups);
    // With 12 lines per group, group 12 starts at index 11·12 = 132.
    EXPECT_EQ(veteran[11 * 12], "TURN N.  12");
    EXPECT_EQ(veteran[1], "Results" + std::string(55, ' ') + "Referee");
    // The consolation export's results heading has the same 68-character width as the open
    // export's.
    EXPECT_EQ(groupSection(t, TextExport::ConsolationGroups)[1].size(), 68u);

    // Groups of 5: ten matches, five places, the Italian heading with the same legend.
    t.groupCount = 1;
    setMatch(t, 1, 10, "Evans", "Baker", "2", "2", "Adams");
    const auto five = groupSection(t, TextExport::GroupsOf5);
    // The count is one heading, one results heading, 10 matches, one standings heading, 5 places,
    // the legend and 2 blanks: 21 lines.
    ASSERT_EQ(five.size(), 1u + 1u + 10u + 1u + 5u + 1u + 2u);
    // Match 10 comes after the two headings and nine matches, so it is at index 11.
    EXPECT_EQ(five[11], "10 Evans - Baker    2 - 2    Adams");
    EXPECT_EQ(five[12], "Classifica" + std::string(23, ' ') + " P  G  V  N  P    F    S");
    EXPECT_EQ(five[12].size(), 57u);
    // Index 18 follows the standings heading at 12 and the five places.
    EXPECT_EQ(five[18], "P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.");

    t.groupCount = t.groupsOf3Count = t.groupsOf4Count = 0;
    // When every count is 0, the section has no lines at all, not even its blank end.
    EXPECT_TRUE(groupSection(t, TextExport::GroupsOf3And4).empty());
}

} // namespace
} // namespace korvel::printouts

namespace korvel::printouts {
namespace {

void setRoundMatch(state::KnockoutRound& r, int m, const std::string& side1, const std::string& side2,
                   const std::string& score1 = "", const std::string& score2 = "",
                   const std::string& tb1 = "", const std::string& tb2 = "", const std::string& kind = "",
                   const std::string& referee = "") {
    // Every field of match m is written. Omitted arguments set it to empty, which clears any
    // earlier score.
    r.side1Names[m] = side1;
    r.side2Names[m] = side2;
    r.side1Scores[m] = score1;
    r.side2Scores[m] = score2;
    r.side1TiebreakScores[m] = tb1;
    r.side2TiebreakScores[m] = tb2;
    r.tiebreakKinds[m] = kind;
    r.referees[m] = referee;
}

TEST(TextExportKnockout, AMatchLineShowsTheTiebreakOnlyWhenRegulationIsLevel) {
    struct Case {
        std::string s1, s2, t1, t2, kind, line;
    };
    const std::vector<Case> cases = {
        {"2", "2", "5", "4", "1", " 1  Adams - Baker   2 - 2  5 - 4 S.D.   Clark"},
        {"2", "2", "5", "4", "2", " 1  Adams - Baker   2 - 2  5 - 4 R.S.   Clark"},
        {"2", "2", "5", "4", "", " 1  Adams - Baker   2 - 2  5 - 4   Clark"},
        {"", "", "", "", "", " 1  Adams - Baker    -    -    Clark"},
        {"0", "", "", "", "", " 1  Adams - Baker   0 -    -    Clark"},
        {"10", "9", "", "", "", " 1  Adams - Baker   10 - 9   Clark"},
    };
    for (const Case& c : cases) {
        TournamentState t(state::Capacity::open());
        // With two finalists only the final is written, and it is the last line.
        t.finalStagePlayerCount = 2;
        t.finalMatch.side1Name = "Adams";
        t.finalMatch.side2Name = "Baker";
        t.finalMatch.side1Score = c.s1;
        t.finalMatch.side2Score = c.s2;
        t.finalMatch.side1TiebreakScore = c.t1;
        t.finalMatch.side2TiebreakScore = c.t2;
        t.finalMatch.tiebreakKind = c.kind;
        t.finalMatch.referee = "Clark";
        EXPECT_EQ(knockoutSection(t, TextExport::GroupsOf3And4).back(), c.line) << c.s1 << "-" << c.s2;
    }
}

TEST(TextExportKnockout, BeforeTheFinalStageOnlyTheEmptyLadderAndTheFinalStand) {
    TournamentState t(state::Capacity::open());
    // A fresh state writes six empty lines, then the final's heading and its empty line. The
    // consolation heading is one space wider.
    EXPECT_EQ(knockoutSection(t, TextExport::GroupsOf3And4),
              (std::vector<std::string>{"", "", "", "", "", "", "FINAL" + std::string(38, ' ') + "Referee",
                                        " 1   -     -    -    "}));
    EXPECT_EQ(knockoutSection(t, TextExport::ConsolationGroups)[6],
              "FINAL" + std::string(39, ' ') + "Referee");
}

// The headings of the blocks in file order, each with its number of match lines.
std::vector<std::pair<std::string, int>> blocks(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, int>> out;
    for (const std::string& l : lines) {
        // Empty lines are skipped, so separators do not count as match lines.
        if (l.empty()) continue;
        // A heading is any line longer than 7 ending in Referee. Its key is the text up to the
        // first double space plus the line length. For example, "FINAL", 38 spaces and "Referee"
        // make "FINAL/50".
        if (l.size() > 7 && l.compare(l.size() - 7, 7, "Referee") == 0)
            out.emplace_back(l.substr(0, l.find("  ")) + "/" + std::to_string(l.size()), 0);
        else if (!out.empty())
            ++out.back().second;
        else
            out.emplace_back("(no heading)", 1);
    }
    return out;
}

TEST(TextExportKnockout, BlocksFollowTheFinalistsAndTheExport) {
    using Blocks = std::vector<std::pair<std::string, int>>;
    struct Case {
        TextExport kind;
        int x;
        // Each pair is a pointer to a round member and the number of matches to fill in it.
        std::vector<std::pair<state::KnockoutRound TournamentState::*, int>> counts;
        int firstTurn;
        Blocks expected;
    };
    using T = TournamentState;
    const std::vector<Case> cases = {
        {TextExport::GroupsOf3And4,
         6,
         {{&T::quarterFinal, 2}, {&T::semiFinal, 2}},
         0,
         {{"BARRAGES/59", 2}, {"SEMIFINALS/59", 2}, {"FINAL/50", 1}}},
        {TextExport::GroupsOf3And4,
         40,
         {{&T::thirtySecondFinal, 8}, {&T::sixteenthFinal, 16}, {&T::eighthFinal, 8}},
         0,
         {{"BARRAGES/53", 8},
          {"16th finals/54", 16},
          {"8TH FINALS/59", 8},
          {"QUARTER FINALS/59", 0},
          {"SEMIFINALS/59", 0},
          {"FINAL/50", 1}}},
        {TextExport::GroupsOf5,
         64,
         {{&T::thirtySecondFinal, 32}},
         0,
         {{"32TH FINALS/58", 32},
          {"8th finals/59", 0},
          {"QUARTER FINALS/59", 0},
          {"SEMIFINALS/59", 0},
          {"FINAL/51", 1}}},
        {TextExport::ConsolationGroups,
         12,
         {{&T::eighthFinal, 4}, {&T::quarterFinal, 4}},
         0,
         {{"BARRAGES/59", 4}, {"QUARTER FINALS/59", 4}, {"SEMIFINALS/59", 0}, {"FINAL/51", 1}}},
        {TextExport::GroupsOf3And4, 3, {{&T::semiFinal, 1}}, 0, {{"BARRAGES/59", 1}, {"FINAL/50", 1}}},
        {TextExport::DirectElimination,
         12,
         {{&T::quarterFinal, 4}},
         4,
         {{"MATCH OF THE FIRST TURN/62", 4},
          {"BARRAGES/59", 0},
          {"QUARTE FINALS/56", 4},
          {"SEMIFINALS/59", 0},
          {"FINAL/51", 1}}},
        {TextExport::VeteranElimination,
         40,
         {{&T::sixteenthFinal, 16}},
         20,
         {{"MATCH OF THE FIRST TURN/64", 20},
          {"16TH FINALS/54", 16},
          {"8TH FINALS/59", 0},
          {"QUARTER FINALS/59", 0},
          {"SEMIFINALS/59", 0},
          {"FINAL/51", 1}}},
        {TextExport::ConsolationElimination,
         15,
         {},
         8,
         {{"MATCH OF THE FIRST TURN/65", 8},
          {"BARRAGES/59", 0},
          {"QUARTER FINALS/59", 0},
          {"SEMIFINALS/59", 0},
          {"FINAL/51", 1}}},
        // Counts an earlier final stage left behind write nothing: 6 finalists now, 40 before.
        {TextExport::GroupsOf3And4,
         6,
         {{&T::thirtySecondFinal, 8},
          {&T::sixteenthFinal, 16},
          {&T::eighthFinal, 8},
          {&T::quarterFinal, 2},
          {&T::semiFinal, 2}},
         0,
         {{"BARRAGES/59", 2}, {"SEMIFINALS/59", 2}, {"FINAL/50", 1}}},
    };
    for (const Case& c : cases) {
        // Consolation exports use the consolation capacity, and all others use the open one.
        TournamentState t(c.kind == TextExport::ConsolationGroups ||
                                  c.kind == TextExport::ConsolationElimination
                              ? state::Capacity::consolation()
                              : state::Capacity::open());
        t.finalStagePlayerCount = c.x;
        for (const auto& [round, count] : c.counts) {
            state::KnockoutRound& r = t.*round;
            // The count field is chosen by the round's address, and anything not matched falls
            // through to the semi-final count.
            int* cell = &r == &t.thirtySecondFinal ? &t.thirtySecondFinalMatchCount
                        : &r == &t.sixteenthFinal  ? &t.sixteenthFinalMatchCount
                        : &r == &t.eighthFinal     ? &t.eighthFinalMatchCount
                        : &r == &t.quarterFinal    ? &t.quarterFinalMatchCount
                                                   : &t.semiFinalMatchCount;
            *cell = count;
            // Each filled match gets names Am and Bm and a 1-0 score.
            for (int m = 1; m <= count; ++m)
                setRoundMatch(r, m, "A" + std::to_string(m), "B" + std::to_string(m), "1", "0");
        }
        t.firstStageMatchCount = c.firstTurn;
        for (int m = 1; m <= c.firstTurn; ++m) {
            // Only the names are set for the first stage; their results are not stored here.
            t.firstStageSide1Names[m] = "F" + std::to_string(m);
            t.firstStageSide2Names[m] = "G" + std::to_string(m);
        }
        EXPECT_EQ(blocks(knockoutSection(t, c.kind)), c.expected) << static_cast<int>(c.kind) << " x=" << c.x;
    }
}

TEST(TextExportKnockout, TheFirstTurnTakesItsResultsFromTheThirtySecondFinalRecord) {
    TournamentState t(state::Capacity::open());
    t.finalStagePlayerCount = 4;
    t.firstStageMatchCount = 2;
    t.firstStageSide1Names[2] = "Adams";
    t.firstStageSide2Names[2] = "Baker";
    // The thirty-second final's match 2 has no names. It supplies the score and referee that the
    // first-turn line shows.
    setRoundMatch(t.thirtySecondFinal, 2, "", "", "3", "1", "", "", "", "Clark");
    const auto lines = knockoutSection(t, TextExport::DirectElimination);
    EXPECT_EQ(lines[2], " 2  Adams - Baker   3 - 1   Clark");
}

} // namespace
} // namespace korvel::printouts

namespace korvel::printouts {
namespace {

// Three players, one match a turn, one resting: the single group or the Switzerland formula.
TournamentState threePlayerTurns(int turnCount, int side2Offset) {
    TournamentState t(state::Capacity::open());
    // Players are in ranking order from index 1.
    t.playerCount = 3;
    t.rankedNames[1] = "Adams";
    t.rankedNames[2] = "Baker";
    t.rankedNames[3] = "Clark";
    t.matchesPerTurn = 1;
    t.turnCount = turnCount;
    // Turn cells are indexed by match and then turn.
    t.turnSide1Names(1, 1) = "Adams";
    t.turnSide2Names(1, 1) = "Baker";
    t.groupScores(1, 1) = "9";
    // Side 1's score is stored at key 1 and side 2's at 1 + side2Offset. The tests use 10 for the
    // single group and 25 for the Swiss export.
    t.groupScores(1 + side2Offset, 1) = "1";
    t.groupReferees(1, 1) = "Clark";
    // Clark referees the match and also rests in turn 1.
    t.restingPlayers[1] = "Clark";
    return t;
}

TEST(TextExportTurns, ASingleGroupTurnWithItsRestAndStandings) {
    TournamentState t = threePlayerTurns(2, 10);
    const auto plain = turnSection(t, TextExport::SingleGroup, false);
    // Each turn writes a heading, its match, the rest line, two standings headings and three
    // places, then two blanks: 10 lines. Clark, who has not played, stands above Baker.
    EXPECT_EQ(std::vector<std::string>(plain.begin(), plain.begin() + 10),
              (std::vector<std::string>{
                  "TURN N. 1" + std::string(34, ' ') + "Referee",
                  " 1 Adams - Baker   9 - 1   Clark",
                  "Rest in this turn: Clark",
                  "Final standings" + std::string(24, ' ') + "P  G  W  D  L    S    F",
                  "Classifica" + std::string(24, ' ') + "P   G  V  N  P    F    S",
                  " 1 Adams         3   1  1  0  0    9    1",
                  " 2 Clark         0   0  0  0  0    0    0",
                  " 3 Baker         0   1  0  0  1    1    9",
                  "",
                  "",
              }));
    // The two standings headings are 62 and 58 characters wide.
    EXPECT_EQ(plain[3].size(), 62u);
    EXPECT_EQ(plain[4].size(), 58u);
    // Turn 2 has no result yet: its match line keeps its separators and the standings stay.
    EXPECT_EQ(plain[11], " 1  -     -    ");
    EXPECT_EQ(plain[12], "Rest in this turn: ");
    EXPECT_EQ(plain[15], plain[5]);

    // The five-goal option: the winner gains 6, the loser suffers 6.
    const auto capped = turnSection(t, TextExport::SingleGroup, true);
    // The 9 goals count as 6 for Adams, while his 1 goal against stays.
    EXPECT_EQ(capped[5], " 1 Adams         3   1  1  0  0    6    1");
    EXPECT_EQ(capped[7], " 3 Baker         0   1  0  0  1    1    6");
}

TEST(TextExportTurns, TheSwissExportCountsTheRestAndWritesEveryTurnDrawn) {
    TournamentState t = threePlayerTurns(1, 25);
    // Two turns were drawn although turnCount is 1.
    t.turnsGenerated = 2;
    t.turnSide1Names(1, 2) = "Clark";
    t.turnSide2Names(1, 2) = "Adams";
    t.restingPlayers[2] = "Baker";
    const auto lines = turnSection(t, TextExport::Swiss, false);
    EXPECT_EQ(lines[0], "TURN N. 1" + std::string(32, ' ') + "Referee");
    // The Swiss standings have no games column, and the heading is 59 characters wide.
    EXPECT_EQ(lines[3], "Final standings" + std::string(24, ' ') + "P  W  D  L    S    F");
    EXPECT_EQ(lines[3].size(), 59u);
    // The rest counts as a win by 5 goals to none; level players keep the ranking order.
    EXPECT_EQ(lines[4], " 1 Adams         2   1  0  0    9    1");
    EXPECT_EQ(lines[5], " 2 Clark         2   1  0  0    5    0");
    EXPECT_EQ(lines[6], " 3 Baker         0   0  0  1    1    9");
    // Turn 2 was drawn before the number of turns was lowered to 1: it is written all the same.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[9], "TURN N. 2" + std::string(32, ' ') + "Referee");
    EXPECT_EQ(lines[10], " 1 Clark - Adams    -    ");
    // Baker rests in turn 2, so he gains a 5-0 win on top of his 1-9 loss, making 6-9.
    EXPECT_EQ(lines[14], " 2 Baker         2   1  0  1    6    9");
}

} // namespace
} // namespace korvel::printouts
