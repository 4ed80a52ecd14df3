#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/codes.h"

namespace korvel::knockout {

// Levels of the knock-out ladder, earliest first; the value indexes Bracket::rounds.
enum class Level { ThirtySecondFinal, SixteenthFinal, EighthFinal, QuarterFinal, SemiFinal, Final };
inline constexpr int kLevelCount = 6;
inline constexpr std::array<Level, kLevelCount> kAllLevels{Level::ThirtySecondFinal, Level::SixteenthFinal,
                                                           Level::EighthFinal,       Level::QuarterFinal,
                                                           Level::SemiFinal,         Level::Final};

constexpr int levelIndex(Level level) {
    return static_cast<int>(level);
}
// Matches of the level when it is played in full: 32, 16, 8, 4, 2, 1.
int fullMatchCount(Level level);
std::optional<Level> nextLevel(Level level);
std::optional<Level> previousLevel(Level level);
// Letter that names this level's winners in a later round's pairing cell: "T", "S", "O", "Q";
// "" for the semifinals and the final, whose winners are never named by a cell.
std::string_view roundLetter(Level level);

using state::FinalStageDefinition;
// The pairings come from the pairing table (user-defined or FISTF).
inline bool isPredefined(FinalStageDefinition d) {
    return d != FinalStageDefinition::None;
}

// Tie-break marks as stored in Match::tiebreakKind.
inline constexpr std::string_view kNoTiebreak = "";
inline constexpr std::string_view kSuddenDeath = "1"; // S.D.
inline constexpr std::string_view kRowShots = "2";    // R.S. (T.P. on the Veteran page)

// One knock-out match; every field holds the text as typed or seated.
struct Match {
    std::string side1Name;          // player on side 1, "" = not seated yet
    std::string side2Name;          // player on side 2, "" = not seated yet
    std::string side1Score;         // regulation goals of side 1, "" = not entered
    std::string side2Score;         // regulation goals of side 2, "" = not entered
    std::string side1TiebreakScore; // S.D./R.S. score of side 1, "" = not entered
    std::string side2TiebreakScore; // S.D./R.S. score of side 2, "" = not entered
    std::string tiebreakKind;       // kNoTiebreak, kSuddenDeath or kRowShots
    std::string referee;            // referee's name, "" = none
};

// One side of a predefined match: two cells of the pairing table, as text.
struct PairingSource {
    std::string group;    // a group number, or the round letter of the earlier round ("T", "S", "O", "Q")
    std::string position; // the standing place (1 or 2) in that group, or the number of the earlier match
};

struct PairingSides {
    PairingSource side1;
    PairingSource side2;
};

struct Round {
    int matchCount = 0;                // matches played, 0 = not played; below the full size = barrage round
    std::vector<Match> matches;        // match i at [i - 1]; sized to the level's full match count
    std::vector<PairingSides> sources; // pairing table, match i at [i - 1]; may be shorter or empty
};

// The knock-out part of one tournament's state.
struct Bracket {
    Bracket(); // every round sized to its full match count, the final with count 1

    int finalists = 0; // x: players entering the knock-out (N after a direct elimination)
    FinalStageDefinition definition = FinalStageDefinition::None;
    std::array<Round, kLevelCount> rounds; // indexed by levelIndex

    Round& round(Level level) { return rounds[levelIndex(level)]; }
    const Round& round(Level level) const { return rounds[levelIndex(level)]; }
    // Match `number` (1-based) of the level; nullptr outside the round's array.
    Match* match(Level level, int number);
    const Match* match(Level level, int number) const;
};

// Matches played in the level, bounded by its array.
int playedMatchCount(const Bracket& bracket, Level level);
// Matches of the level that the players entering the knock-out can have: never more than its full size,
// nor than the players beyond it, so a count an earlier final stage left reads as none.
int currentMatchCount(const Bracket& bracket, Level level);

// The sides of a match a step touches.
enum class Sides { Both, Side1, Side2 };

// Empties the names on `sides` of every match from level `from` through level `through`.
void emptyNamesFrom(Bracket& bracket, Level from, Sides sides, Level through = Level::Final);

// A seat of a match: side 1 or 2 of match `match` (1-based) of a level.
struct Slot {
    Level level = Level::Final;
    int match = 1;
    int side = 1;
    friend bool operator==(const Slot&, const Slot&) = default;
};

// The name seated in the slot; nullptr when the slot is outside the bracket.
std::string* slotName(Bracket& bracket, Slot slot);
const std::string* slotName(const Bracket& bracket, Slot slot);
// The slot exists and a name stands in it.
bool slotTaken(const Bracket& bracket, Slot slot);

struct Group {
    std::array<std::string, 6> memberNames{}; // player in slot s (1..5); [0] unused; "" = empty slot
    std::array<int, 6> standingsOrder{};      // slot of the player at place p (1..5); [0] unused; 0 = none
};

struct GroupTable {
    std::vector<Group> groups; // group g at [g - 1]
};

// The two player lists of the final-stage page, entries in list order.
struct PlayerLists {
    std::vector<std::string> list1; // "List first classified": firsts of the groups, or all players still in
    std::vector<std::string> list2; // "List second classified": seconds of the groups; often empty
};

// The player at `place` of `group`; "" when group, place or slot is out of range or the slot is empty.
std::string groupPlayer(const GroupTable& table, int group, int place);

// The leading number of a pairing or standings cell as the state reads it, kept within int so that a
// huge number never wraps round to a valid group or match.
int cellNumber(const std::string& text);

// Rows of the final-stage page: 0-7 the 8th finals, 8-11 the quarter-finals, 12-13 the semifinals, 14 the
// final. -1 for a match that has no row.
int bracketRow(Level level, int match);
// The level and match of a row; none outside 0..14.
std::optional<std::pair<Level, int>> rowMatch(int row);

} // namespace korvel::knockout
