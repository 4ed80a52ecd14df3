/*
 * Holds the rules of the final-stage predefinition: sizing each round from the group count and
 * qualified per group, proposing a pairing, judging each typed box, and moving the pairing cells
 * in and out of the tournament state. definitionSizes gives the match counts that bound every
 * other function's rows. defaultPairings fills rows of those sizes, and judgeSource and
 * judgeNumber judge one box. firstIncompleteRound and firstRefusedBox run those checks over all
 * rows for Save. readDefinition, storeDefinition and clearDefinition copy rows to and from the
 * state's 1-based KnockoutRound arrays.
 */
#include "knockout/final_stage_definition.h"

#include <algorithm>

#include "knockout/bracket_state.h"
#include "knockout/round_ladder.h"

namespace korvel::knockout {

namespace {

using Outcome = BoxJudgement::Outcome;

constexpr std::string_view kGroupTooHigh = "The number of group is too high.";
constexpr std::string_view kGroupTooLow = "The number of group is too low.";
constexpr std::string_view kOnlyFirst = "Only the first classified of each group go to the final stage.";
constexpr std::string_view kOnlyTwo = "Only two player for group go to the final stage.";
constexpr std::string_view kPlaceTooLow = "The position in the group is too low.";
constexpr std::string_view kMatchTooLow = "The number of match is too low.";

// The letter a source box of the level accepts: the one naming the winners of the round before.
std::string_view acceptedLetter(Level level) {
    // The 32nd finals have no round before them, so their accepted letter is empty and only group
    // numbers pass there.
    auto previous = previousLevel(level);
    return previous ? roundLetter(*previous) : std::string_view{};
}

// Shifts each character by the distance from 'A' to 'a'; its inputs here are the capital round
// letters from roundLetter.
std::string lowerCase(std::string_view letter) {
    std::string lower(letter);
    for (char& c : lower)
        c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The refusals that name a round, by levelIndex.
struct RoundMessages {
    std::string_view missingRound; // its letter names a round this tournament does not play
    std::string_view matchTooHigh; // the match number passes the round before
    std::string_view incomplete;   // Save with a box of the round empty
};

const RoundMessages& messagesOf(Level level) {
    // Rows follow levelIndex in kDefinedLevels order. In each row, missingRound and matchTooHigh
    // name the round before the level, while incomplete names the level itself. The 32nd-final row
    // has no round before, so its first two texts are empty.
    static const RoundMessages messages[kDefinedLevelCount] = {
        {"", "", "Non tutte le partite dei 32esimi sono state definite."},
        {"In this tournament there aren't the 32th.",
         "The number is more high than the match's number of 32th.",
         "Non tutte le partite dei 16esimi sono state definite."},
        {"In this tournament there aren't the 16th.",
         "The number is more high than the match's number of 16th.",
         "Non tutte le partite degli Ottavi sono state definite."},
        {"In this tournament there aren't the 8th.",
         "The number is more high than the match's number of 8th.",
         "Non tutte le partite dei Quarti sono state definite."},
        {"In this tournament there aren't the Quarter.",
         "The number is more high than the match's number of Quarter.",
         "Non tutte le partite delle Semifinali sono state definite."},
    };
    // An index outside 0..4 is clamped to the nearest row instead of reading past the array.
    return messages[std::clamp(levelIndex(level), 0, kDefinedLevelCount - 1)];
}

BoxJudgement refused(std::string_view message) {
    return {Outcome::Refused, message};
}

// Group and match numbers carry one leading blank; places do not.
std::string numberText(int n) {
    // Example: group 14 gives " 14", the form the stored pairing cells hold.
    return " " + std::to_string(n);
}

PairingSource groupSource(int group, int place) {
    return {numberText(group), std::to_string(place)};
}

PairingSource winnerSource(Level earlier, int match) {
    return {std::string(roundLetter(earlier)), numberText(match)};
}

// Every match i of the level takes the winners of matches 2i - 1 and 2i of the round before.
void fillFromWinners(DefinitionRound& round, Level earlier) {
    // Example: match 3 (i = 2) takes the winners of matches 5 and 6 of the earlier round.
    for (std::size_t i = 0; i < round.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        round[i] = {winnerSource(earlier, 2 * m - 1), winnerSource(earlier, 2 * m)};
    }
}

// Groups a, a + 1 crossed into matches j and j + 1: the first of each against the second of the other.
void crossGroups(DefinitionRound& round, int j, int a) {
    // j is 1-based. Example: j = 1, a = 7 gives match 1 = first of group 7 against second of group
    // 8, and match 2 = first of group 8 against second of group 7.
    round[j - 1] = {groupSource(a, 1), groupSource(a + 1, 2)};
    round[j] = {groupSource(a + 1, 1), groupSource(a, 2)};
}

} // namespace

int DefinitionSizes::count(Level level) const {
    const int i = levelIndex(level);
    // A level outside the five defined ones, the final among them, counts 0.
    return i >= 0 && i < kDefinedLevelCount ? counts[i] : 0;
}

int DefinitionSizes::previousCount(Level level) const {
    auto previous = previousLevel(level);
    return previous ? count(*previous) : 0;
}

DefinitionSizes definitionSizes(int groupCount, int qualifiedPerGroup) {
    DefinitionSizes sizes;
    sizes.groupCount = groupCount;
    sizes.qualifiedPerGroup = qualifiedPerGroup;
    // Any other q leaves finalists and every count at 0, so the later steps size no rows.
    if (qualifiedPerGroup != 1 && qualifiedPerGroup != 2) return sizes;
    sizes.finalists = groupCount * qualifiedPerGroup;
    // Two finalists or fewer meet in the final: no round before it is played.
    if (auto ladder = roundLadder(sizes.finalists); ladder && sizes.finalists > 2)
        for (Level level : kDefinedLevels)
            sizes.counts[levelIndex(level)] = ladder->matchCount(level);
    return sizes;
}

// Columns 1 and 2 are side 1's group and position, 3 and 4 side 2's; any other number falls on
// side 2's position.
std::string& column(PairingSides& row, int c) {
    switch (c) {
    case 1:
        return row.side1.group;
    case 2:
        return row.side1.position;
    case 3:
        return row.side2.group;
    default:
        return row.side2.position;
    }
}

const std::string& column(const PairingSides& row, int c) {
    // Reuses the mutable overload, but hands back a const reference, so the row is read only.
    return column(const_cast<PairingSides&>(row), c);
}

DefinitionRounds defaultPairings(const DefinitionSizes& sizes) {
    DefinitionRounds rounds;
    // Rounds are sized before the q test, so with one qualified the caller still gets empty rows
    // of each count.
    for (Level level : kDefinedLevels)
        rounds[levelIndex(level)].resize(static_cast<std::size_t>(sizes.count(level)));
    if (sizes.qualifiedPerGroup != 2) return rounds;
    const int g = sizes.groupCount;

    // F: the first round played, played by the last m groups.
    std::optional<Level> first;
    for (Level level : kDefinedLevels)
        if (!first && sizes.count(level) > 0) first = level;
    if (!first) return rounds;
    // Example: g = 12 and m = 8. j = 1, 3, 5 and 7 cross groups 5&6, 7&8, 9&10 and 11&12, so
    // groups 1..4 remain for the next round.
    const int m = sizes.count(*first);
    DefinitionRound& f = rounds[levelIndex(*first)];
    // The j + 1 <= m bound means an odd m leaves its last match empty.
    for (int j = 1; j + 1 <= m; j += 2)
        crossGroups(f, j, g - m + j);

    // N: the round after F, where the first d groups enter.
    const Level next = *nextLevel(*first);
    if (next == Level::Final) return rounds;
    DefinitionRound& n = rounds[levelIndex(next)];
    const int d = g - m;
    if (d == 0) {
        // With d = 0 every group played in F, so N takes F's winners in order.
        fillFromWinners(n, *first);
    } else {
        // Example: d = 4 crosses groups 1&2 into matches 1–2 and 3&4 into 3–4. With d = 3, group 3
        // puts its first on side 1 of match 3 and its second on side 2 of match 4. The other sides
        // of those matches stay "" for F's winners.
        for (int j = 1; j <= d; j += 2) {
            if (j < d) {
                crossGroups(n, j, j);
            } else {
                n[j - 1].side1 = groupSource(d, 1);
                n[j].side2 = groupSource(d, 2);
            }
        }
    }
    // Each round after N, up to the semifinals, takes the winners of the round before in order;
    // the final is not filled here.
    for (Level level = next; nextLevel(level) && *nextLevel(level) != Level::Final;) {
        const Level later = *nextLevel(level);
        fillFromWinners(rounds[levelIndex(later)], level);
        level = later;
    }
    return rounds;
}

BoxJudgement judgeSource(const DefinitionSizes& sizes, Level level, const std::string& text) {
    // An empty box passes, so a half-filled row is only caught on Save by firstIncompleteRound.
    if (text.empty()) return {};
    const std::string_view letter = acceptedLetter(level);
    if (!letter.empty()) {
        if (text == lowerCase(letter)) return {Outcome::Capitalise, {}};
        if (text == letter)
            return sizes.previousCount(level) == 0 ? refused(messagesOf(level).missingRound) : BoxJudgement{};
    }
    // Any other text must read as a group 1..groupCount.
    const int group = cellNumber(text);
    if (group > sizes.groupCount) return refused(kGroupTooHigh);
    if (group < 1) return refused(kGroupTooLow);
    return {};
}

BoxJudgement judgeNumber(const DefinitionSizes& sizes, Level level, const std::string& sourceText,
                         const std::string& text) {
    if (text.empty()) return {};
    const int n = cellNumber(text);
    // The number is a group place at the 32nd finals, which have no round before, or when the
    // source reads as a positive number. Otherwise it is a match number of the round before.
    const bool fromGroup = level == Level::ThirtySecondFinal || cellNumber(sourceText) > 0;
    if (fromGroup) {
        if (sizes.qualifiedPerGroup == 1 && n > 1) return refused(kOnlyFirst);
        if (sizes.qualifiedPerGroup == 2 && n > 2) return refused(kOnlyTwo);
        if (n < 1) return refused(kPlaceTooLow);
        return {};
    }
    // Example: with 8 matches in the 32nd finals, a 16th-final box beside "T" refuses 9.
    if (n > sizes.previousCount(level)) return refused(messagesOf(level).matchTooHigh);
    if (n < 1) return refused(kMatchTooLow);
    return {};
}

// Rounds are checked earliest first and rows 1..count in order. A round whose vector is shorter
// than its count counts as having an empty box.
std::optional<Level> firstIncompleteRound(const DefinitionSizes& sizes, const DefinitionRounds& rounds) {
    for (Level level : kDefinedLevels) {
        const DefinitionRound& round = rounds[levelIndex(level)];
        for (int i = 0; i < sizes.count(level); ++i) {
            if (i >= static_cast<int>(round.size())) return level;
            for (int c = 1; c <= 4; ++c)
                if (column(round[i], c).empty()) return level;
        }
    }
    return std::nullopt;
}

std::string_view incompleteMessage(Level level) {
    return messagesOf(level).incomplete;
}

// Within a match side 1 comes before side 2 and a source before its number, and the first refusal
// is returned with its 1-based match and column. A lower-case letter only gives Capitalise, which
// does not stop Save. Rows past a round's vector are skipped here.
std::optional<RefusedBox> firstRefusedBox(const DefinitionSizes& sizes, const DefinitionRounds& rounds) {
    for (Level level : kDefinedLevels) {
        const DefinitionRound& round = rounds[levelIndex(level)];
        const int count = std::min(sizes.count(level), static_cast<int>(round.size()));
        for (int i = 0; i < count; ++i) {
            for (int source : {1, 3}) {
                const std::string& text = column(round[i], source);
                const std::string& number = column(round[i], source + 1);
                const BoxJudgement s = judgeSource(sizes, level, text);
                if (s.outcome == Outcome::Refused) return RefusedBox{level, i + 1, source, s.message};
                const BoxJudgement n = judgeNumber(sizes, level, text, number);
                if (n.outcome == Outcome::Refused) return RefusedBox{level, i + 1, source + 1, n.message};
            }
        }
    }
    return std::nullopt;
}

DefinitionRounds readDefinition(const state::TournamentState& t, const DefinitionSizes& sizes) {
    DefinitionRounds rounds;
    for (Level level : kDefinedLevels) {
        // The defined levels exclude the final, the one level for which roundCells gives nullptr.
        const state::KnockoutRound& cells = *roundCells(t, level);
        // The state's array size also bounds the count; entries are read from index 1.
        const int count = std::min(sizes.count(level), cells.size());
        for (int m = 1; m <= count; ++m)
            rounds[levelIndex(level)].push_back(
                {{cells.side1SourceGroups[m].text(), cells.side1SourcePositions[m].text()},
                 {cells.side2SourceGroups[m].text(), cells.side2SourcePositions[m].text()}});
    }
    return rounds;
}

void storeDefinition(state::TournamentState& t, const DefinitionSizes& sizes,
                     const DefinitionRounds& rounds) {
    for (Level level : kDefinedLevels) {
        state::KnockoutRound& cells = *roundCells(t, level);
        const DefinitionRound& round = rounds[levelIndex(level)];
        // Writes no further than the sizes, the state's arrays or the rows given; cells past the
        // count keep their stored text.
        const int count = std::min({sizes.count(level), cells.size(), static_cast<int>(round.size())});
        for (int m = 1; m <= count; ++m) {
            const PairingSides& row = round[static_cast<std::size_t>(m - 1)];
            cells.side1SourceGroups[m] = row.side1.group;
            cells.side1SourcePositions[m] = row.side1.position;
            cells.side2SourceGroups[m] = row.side2.group;
            cells.side2SourcePositions[m] = row.side2.position;
        }
    }
}

void clearDefinition(state::TournamentState& t, const DefinitionSizes& sizes) {
    // Rows of empty PairingSides sized to each count make storeDefinition write "" into exactly
    // matches 1..count.
    DefinitionRounds empty;
    for (Level level : kDefinedLevels)
        empty[levelIndex(level)].resize(static_cast<std::size_t>(sizes.count(level)));
    storeDefinition(t, sizes, empty);
}

} // namespace korvel::knockout
