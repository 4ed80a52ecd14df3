/*
 * Basic operations on the knockout bracket: the match count and neighbours of each level, access
 * to a match or one side of it by 1-based number, and clearing names across levels. It also looks
 * up a group's ranked player and maps the window's rows 0–14 to the matches from the eighth finals
 * to the final. Bracket keeps every round sized to its full match count, while matchCount and
 * finalists narrow how many of those matches are in play.
 */
#include "knockout/knockout_types.h"

#include <algorithm>
#include <climits>

#include "state/state_value.h"

namespace korvel::knockout {

// Each level has half the matches of the level before it. A value outside the enum gives 0.
int fullMatchCount(Level level) {
    switch (level) {
    case Level::ThirtySecondFinal:
        return 32;
    case Level::SixteenthFinal:
        return 16;
    case Level::EighthFinal:
        return 8;
    case Level::QuarterFinal:
        return 4;
    case Level::SemiFinal:
        return 2;
    case Level::Final:
        return 1;
    }
    return 0;
}

std::optional<Level> nextLevel(Level level) {
    if (level == Level::Final) return std::nullopt;
    // The neighbouring index is cast back to a Level, so Level values must run in the same order
    // as levelIndex. The final has no next level, and the 32nd finals have no previous one.
    return static_cast<Level>(levelIndex(level) + 1);
}

std::optional<Level> previousLevel(Level level) {
    if (level == Level::ThirtySecondFinal) return std::nullopt;
    return static_cast<Level>(levelIndex(level) - 1);
}

// Semifinals and the final have no letter and give an empty string.
std::string_view roundLetter(Level level) {
    switch (level) {
    case Level::ThirtySecondFinal:
        return "T";
    case Level::SixteenthFinal:
        return "S";
    case Level::EighthFinal:
        return "O";
    case Level::QuarterFinal:
        return "Q";
    default:
        return "";
    }
}

Bracket::Bracket() {
    // Every round holds its full count of matches from the start, so match() accepts any number up
    // to that count. Only the final's matchCount is set here.
    for (Level level : kAllLevels)
        round(level).matches.resize(fullMatchCount(level));
    round(Level::Final).matchCount = 1;
}

Match* Bracket::match(Level level, int number) {
    auto& matches = round(level).matches;
    // Numbers count from 1; outside 1..size the result is nullptr.
    if (number < 1 || number > static_cast<int>(matches.size())) return nullptr;
    return &matches[number - 1];
}

const Match* Bracket::match(Level level, int number) const {
    return const_cast<Bracket*>(this)->match(level, number);
}

int playedMatchCount(const Bracket& bracket, Level level) {
    const Round& round = bracket.round(level);
    // Keeps the stored matchCount between 0 and the round's size.
    return std::clamp(round.matchCount, 0, static_cast<int>(round.matches.size()));
}

int currentMatchCount(const Bracket& bracket, Level level) {
    const int full = fullMatchCount(level);
    // The played count is further capped by the level's full count and by finalists minus that
    // count, floored at 0. Example with 24 finalists: the sixteenth finals get min(16, 24 − 16) =
    // 8 matches, the eighth finals min(8, 16) = 8, and the thirty-second finals 0.
    return std::min(playedMatchCount(bracket, level), std::max(0, std::min(full, bracket.finalists - full)));
}

void emptyNamesFrom(Bracket& bracket, Level from, Sides sides, Level through) {
    // Covers every level from `from` through `through` by index, both included. Only names are
    // cleared; scores stay.
    for (int i = levelIndex(from); i <= levelIndex(through); ++i) {
        for (Match& match : bracket.rounds[i].matches) {
            // Side2 leaves side 1 alone and Side1 leaves side 2 alone; any other value clears both
            // sides.
            if (sides != Sides::Side2) match.side1Name.clear();
            if (sides != Sides::Side1) match.side2Name.clear();
        }
    }
}

std::string* slotName(Bracket& bracket, Slot slot) {
    Match* m = bracket.match(slot.level, slot.match);
    if (!m) return nullptr;
    if (slot.side == 1) return &m->side1Name;
    if (slot.side == 2) return &m->side2Name;
    // A side other than 1 or 2 has no name.
    return nullptr;
}

const std::string* slotName(const Bracket& bracket, Slot slot) {
    return slotName(const_cast<Bracket&>(bracket), slot);
}

bool slotTaken(const Bracket& bracket, Slot slot) {
    const std::string* name = slotName(bracket, slot);
    return name && !name->empty();
}

std::string groupPlayer(const GroupTable& table, int group, int place) {
    if (group < 1 || group > static_cast<int>(table.groups.size())) return "";
    const Group& g = table.groups[group - 1];
    // Places and slots count from 1, so entry 0 of standingsOrder and of memberNames is never
    // read. Any index out of range gives an empty name.
    if (place < 1 || place >= static_cast<int>(g.standingsOrder.size())) return "";
    int slot = g.standingsOrder[place];
    if (slot < 1 || slot >= static_cast<int>(g.memberNames.size())) return "";
    return g.memberNames[slot];
}

int cellNumber(const std::string& text) {
    // The leading number of the text, clamped into int range so that the cast cannot overflow.
    return static_cast<int>(std::clamp<long>(state::leadingNumber(text), INT_MIN, INT_MAX));
}

int bracketRow(Level level, int match) {
    // Only rounds from the eighth finals on have rows. The 32nd and 16th finals, and any match
    // number outside the level's count, give −1.
    if (match < 1 || match > fullMatchCount(level)) return -1;
    switch (level) {
    case Level::EighthFinal:
        return match - 1;
    case Level::QuarterFinal:
        // For example, quarter final 3 is row 10, and rowMatch(10) gives it back.
        return match + 7;
    case Level::SemiFinal:
        return match + 11;
    case Level::Final:
        return 14;
    default:
        return -1;
    }
}

std::optional<std::pair<Level, int>> rowMatch(int row) {
    // The inverse of bracketRow for rows 0–14; any other row gives no match.
    if (row < 0 || row > 14) return std::nullopt;
    if (row <= 7) return std::pair{Level::EighthFinal, row + 1};
    if (row <= 11) return std::pair{Level::QuarterFinal, row - 7};
    if (row <= 13) return std::pair{Level::SemiFinal, row - 11};
    return std::pair{Level::Final, 1};
}

} // namespace korvel::knockout
