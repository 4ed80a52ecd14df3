/*
 * Covers the final-stage definition. definitionSizes turns a group count and the places qualified
 * per group into finalists and a match count per defined round, and defaultPairings proposes
 * source cells for each round. judgeSource and judgeNumber judge one typed box, while
 * firstIncompleteRound and firstRefusedBox judge a whole definition before saving.
 * storeDefinition, readDefinition and clearDefinition move it in and out of TournamentState.
 * Expected rows are written through shown, which prints a row as text, and winners, which builds a
 * round fed in order by the previous round's winners.
 */
#include <gtest/gtest.h>

#include "knockout/final_stage_definition.h"

namespace korvel::knockout {
namespace {

using L = Level;
using Outcome = BoxJudgement::Outcome;

// A row as "a b - c d", an empty cell as "_", numbers without their leading blank.
std::string shown(const PairingSides& row) {
    // Empty cells print as "_" and one leading blank is dropped, since group and match numbers are
    // stored with a blank and places without one.
    auto cell = [](const std::string& text) {
        if (text.empty()) return std::string("_");
        return text[0] == ' ' ? text.substr(1) : text;
    };
    return cell(row.side1.group) + " " + cell(row.side1.position) + " - " + cell(row.side2.group) + " " +
           cell(row.side2.position);
}

std::vector<std::string> shown(const DefinitionRounds& rounds, Level level) {
    std::vector<std::string> rows;
    for (const PairingSides& row : rounds[levelIndex(level)])
        rows.push_back(shown(row));
    return rows;
}

// Matches i = (letter, 2i - 1) v (letter, 2i) for i = 1..count.
std::vector<std::string> winners(const std::string& letter, int count) {
    // For example, winners("Q", 2) gives "Q 1 - Q 2" and "Q 3 - Q 4".
    std::vector<std::string> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(letter + " " + std::to_string(2 * i - 1) + " - " + letter + " " +
                       std::to_string(2 * i));
    return rows;
}

// counts run from the thirty-second finals to the semifinals; the final has no count. For 19
// groups of 2, the 38 finalists exceed 32 by 6, which gives 6 thirty-second matches, then 16, 8, 4
// and 2. Twenty groups of 1 give 4 sixteenth-final matches above a full eighth round.
TEST(DefinitionSizes, EveryRoundFromTheFinalistCount) {
    struct Row {
        int groups, qualified, finalists;
        std::array<int, kDefinedLevelCount> counts;
    };
    const Row rows[] = {
        {32, 2, 64, {32, 16, 8, 4, 2}},
        {19, 2, 38, {6, 16, 8, 4, 2}},
        {20, 1, 20, {0, 4, 8, 4, 2}},
        {8, 2, 16, {0, 0, 8, 4, 2}},
        {3, 2, 6, {0, 0, 0, 2, 2}},
        {3, 1, 3, {0, 0, 0, 0, 1}},
        {2, 2, 4, {0, 0, 0, 0, 2}},
        // Two finalists or fewer go straight to the final: no round before it.
        {1, 2, 2, {0, 0, 0, 0, 0}},
        {2, 1, 2, {0, 0, 0, 0, 0}},
        {1, 1, 1, {0, 0, 0, 0, 0}},
        {0, 2, 0, {0, 0, 0, 0, 0}},
        // Neither one nor two qualified, or more finalists than the rounds hold: nothing is sized.
        {8, 3, 0, {0, 0, 0, 0, 0}},
        {40, 2, 80, {0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        const DefinitionSizes sizes = definitionSizes(row.groups, row.qualified);
        EXPECT_EQ(sizes.finalists, row.finalists) << row.groups << " x " << row.qualified;
        EXPECT_EQ(sizes.counts, row.counts) << row.groups << " x " << row.qualified;
    }
    // previousCount looks one round back. It is 6 for the sixteenth finals and 0 for the
    // thirty-second finals, which have no earlier round.
    const DefinitionSizes q38 = definitionSizes(19, 2);
    EXPECT_EQ(q38.previousCount(L::SixteenthFinal), 6);
    EXPECT_EQ(q38.previousCount(L::ThirtySecondFinal), 0);
    EXPECT_EQ(q38.count(L::Final), 0);
}

TEST(DefaultPairings, NineteenGroupsCrossTheLastSixInThe32ndAndTheFirstThirteenInThe16th) {
    const DefinitionRounds d = defaultPairings(definitionSizes(19, 2));
    // Groups 14 to 19 cross here and groups 1 to 12 cross in the sixteenth finals: first place of
    // one group meets second place of the next, then the reverse.
    EXPECT_EQ(shown(d, L::ThirtySecondFinal),
              (std::vector<std::string>{"14 1 - 15 2", "15 1 - 14 2", "16 1 - 17 2", "17 1 - 16 2",
                                        "18 1 - 19 2", "19 1 - 18 2"}));
    const auto sixteenth = shown(d, L::SixteenthFinal);
    ASSERT_EQ(sixteenth.size(), 16u);
    EXPECT_EQ(sixteenth[0], "1 1 - 2 2");
    EXPECT_EQ(sixteenth[1], "2 1 - 1 2");
    EXPECT_EQ(sixteenth[10], "11 1 - 12 2");
    EXPECT_EQ(sixteenth[11], "12 1 - 11 2");
    // Group 13 waits for two winners of the 32nd finals, who also fill matches 15 and 16.
    EXPECT_EQ(sixteenth[12], "13 1 - _ _");
    EXPECT_EQ(sixteenth[13], "_ _ - 13 2");
    EXPECT_EQ(sixteenth[14], "_ _ - _ _");
    EXPECT_EQ(sixteenth[15], "_ _ - _ _");
    EXPECT_EQ(shown(d, L::EighthFinal), winners("S", 8));
    EXPECT_EQ(shown(d, L::QuarterFinal), winners("O", 4));
    EXPECT_EQ(shown(d, L::SemiFinal), winners("Q", 2));
    // Group and match numbers carry a leading blank, places none.
    EXPECT_EQ(d[levelIndex(L::ThirtySecondFinal)][0].side1.group, " 14");
    EXPECT_EQ(d[levelIndex(L::ThirtySecondFinal)][0].side1.position, "1");
    EXPECT_EQ(d[levelIndex(L::EighthFinal)][0].side2.position, " 2");
}

TEST(DefaultPairings, SeventeenGroups) {
    const DefinitionRounds d = defaultPairings(definitionSizes(17, 2));
    EXPECT_EQ(shown(d, L::ThirtySecondFinal), (std::vector<std::string>{"16 1 - 17 2", "17 1 - 16 2"}));
    const auto sixteenth = shown(d, L::SixteenthFinal);
    // For odd j from 1 to 13, matches j and j + 1 cross groups j and j + 1. Group 15 is only half
    // paired, leaving room for the thirty-second-final winners.
    for (int j = 1; j < 15; j += 2) {
        EXPECT_EQ(sixteenth[j - 1], std::to_string(j) + " 1 - " + std::to_string(j + 1) + " 2");
        EXPECT_EQ(sixteenth[j], std::to_string(j + 1) + " 1 - " + std::to_string(j) + " 2");
    }
    EXPECT_EQ(sixteenth[14], "15 1 - _ _");
    EXPECT_EQ(sixteenth[15], "_ _ - 15 2");
    EXPECT_EQ(shown(d, L::EighthFinal), winners("S", 8));
}

TEST(DefaultPairings, EightGroupsFillTheWholeFinalStage) {
    const DefinitionRounds d = defaultPairings(definitionSizes(8, 2));
    EXPECT_TRUE(d[levelIndex(L::ThirtySecondFinal)].empty());
    EXPECT_TRUE(d[levelIndex(L::SixteenthFinal)].empty());
    EXPECT_EQ(shown(d, L::EighthFinal),
              (std::vector<std::string>{"1 1 - 2 2", "2 1 - 1 2", "3 1 - 4 2", "4 1 - 3 2", "5 1 - 6 2",
                                        "6 1 - 5 2", "7 1 - 8 2", "8 1 - 7 2"}));
    EXPECT_EQ(shown(d, L::QuarterFinal), winners("O", 4));
    EXPECT_EQ(shown(d, L::SemiFinal), winners("Q", 2));
}

TEST(DefaultPairings, FewGroups) {
    // Three groups: groups 2 and 3 cross in the quarter-finals, group 1 waits in the semifinals.
    DefinitionRounds d = defaultPairings(definitionSizes(3, 2));
    EXPECT_EQ(shown(d, L::QuarterFinal), (std::vector<std::string>{"2 1 - 3 2", "3 1 - 2 2"}));
    EXPECT_EQ(shown(d, L::SemiFinal), (std::vector<std::string>{"1 1 - _ _", "_ _ - 1 2"}));
    // Two groups meet crossed in the semifinals.
    d = defaultPairings(definitionSizes(2, 2));
    EXPECT_EQ(shown(d, L::SemiFinal), (std::vector<std::string>{"1 1 - 2 2", "2 1 - 1 2"}));
    for (Level level : {L::ThirtySecondFinal, L::SixteenthFinal, L::EighthFinal, L::QuarterFinal})
        EXPECT_TRUE(d[levelIndex(level)].empty());
    // Four groups: the quarter-final winners meet in order in the semifinals.
    d = defaultPairings(definitionSizes(4, 2));
    EXPECT_EQ(shown(d, L::QuarterFinal),
              (std::vector<std::string>{"1 1 - 2 2", "2 1 - 1 2", "3 1 - 4 2", "4 1 - 3 2"}));
    EXPECT_EQ(shown(d, L::SemiFinal), (std::vector<std::string>{"Q 1 - Q 2", "Q 3 - Q 4"}));
    // Thirty-two groups fill all 32 matches and every later round from the winners.
    d = defaultPairings(definitionSizes(32, 2));
    // With 32 groups the last match pairs group 32's first place with group 31's second place, and
    // the sixteenth finals take only "T" winners.
    EXPECT_EQ(shown(d, L::ThirtySecondFinal).back(), "32 1 - 31 2");
    EXPECT_EQ(shown(d, L::SixteenthFinal), winners("T", 16));
    // One qualified, or a single group: nothing is proposed.
    d = defaultPairings(definitionSizes(20, 1));
    // With one qualified per group, every row exists but stays blank: 4 in the sixteenth finals
    // and 2 in the semifinals.
    EXPECT_EQ(shown(d, L::SixteenthFinal), std::vector<std::string>(4, "_ _ - _ _"));
    EXPECT_EQ(shown(d, L::SemiFinal), std::vector<std::string>(2, "_ _ - _ _"));
    d = defaultPairings(definitionSizes(1, 2));
    for (const DefinitionRound& round : d)
        EXPECT_TRUE(round.empty());
}

// Every pairing the default proposes passes the box checks.
TEST(DefaultPairings, PassEveryCheckForEveryGroupCount) {
    // For each group count from 2 to 32 the proposal has no refused box, and it is complete
    // exactly when the group count is a power of two.
    for (int g = 2; g <= 32; ++g) {
        const DefinitionSizes sizes = definitionSizes(g, 2);
        const DefinitionRounds d = defaultPairings(sizes);
        EXPECT_FALSE(firstRefusedBox(sizes, d)) << g;
        const bool full = g == 2 || g == 4 || g == 8 || g == 16 || g == 32;
        EXPECT_EQ(firstIncompleteRound(sizes, d).has_value(), !full) << g;
    }
}

// Each row holds the groups, the qualified per group, the round, the source beside a number box,
// whether the box is a number box, the typed text and the expected refusal.
TEST(DefinitionChecks, RefusalMessages) {
    struct Row {
        int groups, qualified;
        Level level;
        std::string source; // "" for a source box; else the source box beside a number box
        bool numberBox;
        std::string text;
        std::string message; // "" = the text stays
    };
    const std::string tooHighGroup = "The number of group is too high.";
    const std::string onlyFirst = "Only the first classified of each group go to the final stage.";
    const std::string onlyTwo = "Only two player for group go to the final stage.";
    // In the source rows, a round letter is refused when the previous round has no matches; for
    // example, 10 groups of 2 have no thirty-second finals, so "T" is refused. A group number must
    // lie between 1 and the group count, a leading blank is accepted, and a 20-digit number gets
    // the too-high message. A letter that is not the round's own gets the too-low message.
    const Row rows[] = {
        // Source boxes.
        {10, 2, L::SixteenthFinal, "", false, "T", "In this tournament there aren't the 32th."},
        {20, 2, L::SixteenthFinal, "", false, "T", ""},
        {4, 2, L::EighthFinal, "", false, "S", "In this tournament there aren't the 16th."},
        {4, 2, L::QuarterFinal, "", false, "O", "In this tournament there aren't the 8th."},
        {2, 2, L::SemiFinal, "", false, "Q", "In this tournament there aren't the Quarter."},
        {3, 2, L::SemiFinal, "", false, "Q", ""},
        {19, 2, L::ThirtySecondFinal, "", false, "20", tooHighGroup},
        {19, 2, L::ThirtySecondFinal, "", false, "19", ""},
        {19, 2, L::ThirtySecondFinal, "", false, " 19", ""},
        {19, 2, L::EighthFinal, "", false, "99999999999999999999", tooHighGroup},
        {19, 2, L::ThirtySecondFinal, "", false, "0", "The number of group is too low."},
        {19, 2, L::SixteenthFinal, "", false, "00", "The number of group is too low."},
        {19, 2, L::ThirtySecondFinal, "", false, "T", "The number of group is too low."},
        {19, 2, L::QuarterFinal, "", false, "S", "The number of group is too low."},
        // Number boxes beside a group.
        {19, 2, L::ThirtySecondFinal, " 3", true, "3", onlyTwo},
        {19, 1, L::ThirtySecondFinal, " 3", true, "2", onlyFirst},
        {19, 1, L::ThirtySecondFinal, "", true, "2", onlyFirst},
        {19, 2, L::ThirtySecondFinal, " 3", true, "2", ""},
        {19, 2, L::ThirtySecondFinal, " 3", true, "0", "The position in the group is too low."},
        {20, 1, L::QuarterFinal, "4", true, "2", onlyFirst},
        {20, 2, L::SemiFinal, "4", true, "3", onlyTwo},
        {20, 2, L::SemiFinal, "4", true, "0", "The position in the group is too low."},
        // Number boxes beside a round letter or an empty source.
        {10, 2, L::SixteenthFinal, "", true, "2", "The number is more high than the match's number of 32th."},
        {19, 2, L::SixteenthFinal, "T", true, "6", ""},
        {19, 2, L::SixteenthFinal, "T", true, "7",
         "The number is more high than the match's number of 32th."},
        {19, 2, L::EighthFinal, "S", true, "17", "The number is more high than the match's number of 16th."},
        {19, 2, L::QuarterFinal, "O", true, "9", "The number is more high than the match's number of 8th."},
        {19, 2, L::SemiFinal, "Q", true, "5", "The number is more high than the match's number of Quarter."},
        {19, 2, L::SemiFinal, "Q", true, "0", "The number of match is too low."},
        {19, 2, L::SemiFinal, "Q", true, "4", ""},
    };
    // Beside a group, a number is a place limited to the qualified count. Beside a round letter,
    // it is a match number limited to that round's count: 19 groups have 6 thirty-second matches,
    // so "T" with 6 stays and with 7 is refused. An empty source takes the place rule in the
    // thirty-second finals and the match rule in the sixteenth finals.
    for (const Row& row : rows) {
        const DefinitionSizes sizes = definitionSizes(row.groups, row.qualified);
        const BoxJudgement j = row.numberBox ? judgeNumber(sizes, row.level, row.source, row.text)
                                             : judgeSource(sizes, row.level, row.text);
        EXPECT_EQ(j.outcome, row.message.empty() ? Outcome::Stays : Outcome::Refused) << row.text;
        EXPECT_EQ(std::string(j.message), row.message) << row.text;
    }
    // The lower-case letter of the round becomes its capital; another round's letter is no letter.
    const DefinitionSizes sizes = definitionSizes(20, 2);
    // A lower-case letter is capitalised only when it is the round's own letter, so "t" in the
    // thirty-second finals is refused. An empty box of either kind stays.
    EXPECT_EQ(judgeSource(sizes, L::SixteenthFinal, "t").outcome, Outcome::Capitalise);
    EXPECT_EQ(judgeSource(sizes, L::SemiFinal, "q").outcome, Outcome::Capitalise);
    EXPECT_EQ(judgeSource(sizes, L::ThirtySecondFinal, "t").outcome, Outcome::Refused);
    EXPECT_EQ(judgeSource(sizes, L::SemiFinal, "").outcome, Outcome::Stays);
    EXPECT_EQ(judgeNumber(sizes, L::SemiFinal, "Q", "").outcome, Outcome::Stays);
}

// Nineteen groups leave four sixteenth-final matches with blanks for thirty-second winners.
// Filling them with T 1 to T 6 completes the definition without a refusal.
TEST(DefinitionChecks, SaveStopsAtTheEarliestIncompleteRoundAndJudgesEveryBoxAgain) {
    const DefinitionSizes sizes = definitionSizes(19, 2);
    DefinitionRounds d = defaultPairings(sizes);
    EXPECT_EQ(firstIncompleteRound(sizes, d), L::SixteenthFinal);
    EXPECT_EQ(incompleteMessage(L::SixteenthFinal), "Non tutte le partite dei 16esimi sono state definite.");
    DefinitionRound& sixteenth = d[levelIndex(L::SixteenthFinal)];
    sixteenth[12].side2 = {"T", " 1"};
    sixteenth[13].side1 = {"T", " 2"};
    sixteenth[14] = {{"T", " 3"}, {"T", " 4"}};
    sixteenth[15] = {{"T", " 5"}, {"T", " 6"}};
    EXPECT_FALSE(firstIncompleteRound(sizes, d));
    EXPECT_FALSE(firstRefusedBox(sizes, d));
    // The source of a match number became a group: the number is now a place out of range.
    sixteenth[15].side2.group = " 7";
    // Once the source is group 7, the number beside it is judged as a place and exceeds the two
    // qualified. The refusal points at match 16, column 4.
    auto refused = firstRefusedBox(sizes, d);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->level, L::SixteenthFinal);
    EXPECT_EQ(refused->match, 16);
    EXPECT_EQ(refused->column, 4);
    EXPECT_EQ(refused->message, "Only two player for group go to the final stage.");
    // An earlier semifinal gap is reported after an earlier round's gap only.
    d[levelIndex(L::SemiFinal)][1].side1.position = "";
    d[levelIndex(L::ThirtySecondFinal)][0].side2.group = "";
    EXPECT_EQ(firstIncompleteRound(sizes, d), L::ThirtySecondFinal);
}

// storeDefinition writes only matches 1 to each round's count: group and match numbers keep their
// leading blank and places have none. Quarter-final match 3, past the count of 2, keeps its 9.
// readDefinition returns the same rows, and clearDefinition stores empty text in the counted cells
// only.
TEST(DefinitionTables, SaveStoresTheTextsOfMatches1ToCountAndCancelEmptiesThem) {
    state::TournamentState t(state::Capacity::open());
    const DefinitionSizes sizes = definitionSizes(3, 2); // quarter-finals 2, semifinals 2
    t.quarterFinal.side1SourceGroups[3] = 9;             // past the count: left alone
    DefinitionRounds d = defaultPairings(sizes);
    d[levelIndex(L::SemiFinal)][0].side2 = {"Q", " 1"};
    d[levelIndex(L::SemiFinal)][1].side1 = {"Q", " 2"};
    storeDefinition(t, sizes, d);
    EXPECT_EQ(t.quarterFinal.side1SourceGroups[1], std::string(" 2"));
    EXPECT_EQ(t.quarterFinal.side2SourcePositions[2], std::string("2"));
    EXPECT_EQ(t.semiFinal.side2SourceGroups[1], std::string("Q"));
    EXPECT_EQ(t.quarterFinal.side1SourceGroups[3], 9);
    for (Level level : kDefinedLevels)
        EXPECT_EQ(shown(readDefinition(t, sizes), level), shown(d, level));
    clearDefinition(t, sizes);
    EXPECT_TRUE(t.quarterFinal.side1SourceGroups[1].isText());
    EXPECT_EQ(t.quarterFinal.side1SourceGroups[1].text(), "");
    EXPECT_EQ(t.semiFinal.side2SourcePositions[2].text(), "");
    EXPECT_EQ(t.quarterFinal.side1SourceGroups[3], 9);
}

} // namespace
} // namespace korvel::knockout
