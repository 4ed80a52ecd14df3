#pragma once

// The rules of the final-stage predefinition: the rounds it sizes from the groups, the pairing it
// proposes, the judgement of every box, and the tables Save and Cancel write.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knockout/knockout_types.h"
#include "state/tournament_state.h"

namespace korvel::knockout {

// The rounds a predefinition fixes, earliest first: the final always pairs the two semifinal winners.
inline constexpr int kDefinedLevelCount = 5;
inline constexpr std::array<Level, kDefinedLevelCount> kDefinedLevels{
    Level::ThirtySecondFinal, Level::SixteenthFinal, Level::EighthFinal, Level::QuarterFinal,
    Level::SemiFinal};

// The final stage as the groups make it.
struct DefinitionSizes {
    int groupCount = 0;        // G
    int qualifiedPerGroup = 0; // q: 1 or 2; anything else sizes nothing
    int finalists = 0;         // Q = G x q; 0 when q is neither 1 nor 2
    // Matches of each defined round, by levelIndex; 0 = not played. All 0 with two finalists or fewer,
    // who meet in the final straight away.
    std::array<int, kDefinedLevelCount> counts{};

    // Matches of the level; 0 for the final and for a round not played.
    int count(Level level) const;
    // Matches of the round before the level; 0 when there is none.
    int previousCount(Level level) const;
};

DefinitionSizes definitionSizes(int groupCount, int qualifiedPerGroup);

// The boxes of one round, match i at [i - 1]: column 1 side-1 source, 2 side-1 number, 3 side-2 source,
// 4 side-2 number, as the PairingSource cells hold them.
using DefinitionRound = std::vector<PairingSides>;
using DefinitionRounds = std::array<DefinitionRound, kDefinedLevelCount>;

// The text of column 1..4 of a row.
std::string& column(PairingSides& row, int column);
const std::string& column(const PairingSides& row, int column);
inline bool isSourceColumn(int column) {
    return column == 1 || column == 3;
}

// The pairing proposed with two qualified per group: the last groups cross in the first round played,
// the first groups cross in the round after it, and every later round takes the winners in order.
// Each round is sized to its count; a cell left for a winner of the first round stays "". Group and match
// numbers read " 14", places "1" and "2", letters "T", "S", "O", "Q". Empty rounds with one qualified.
DefinitionRounds defaultPairings(const DefinitionSizes& sizes);

// What a box's change makes of its text.
struct BoxJudgement {
    enum class Outcome { Stays, Capitalise, Refused };
    Outcome outcome = Outcome::Stays;
    std::string_view message; // the refusal, shown titled "ATTENTION"; the box is emptied
};

// A source box (columns 1 and 3): a group 1..G, or from the 16th finals on the letter of the round
// before when that round is played. The lower-case letter becomes the capital, which is judged again.
BoxJudgement judgeSource(const DefinitionSizes& sizes, Level level, const std::string& text);
// A number box (columns 2 and 4) beside the source box's text: a place 1..q after a group, else the
// number 1..count of a match of the round before.
BoxJudgement judgeNumber(const DefinitionSizes& sizes, Level level, const std::string& sourceText,
                         const std::string& text);

// Save refuses a definition with a match among 1..count of some round with an empty box: the earliest
// such round.
std::optional<Level> firstIncompleteRound(const DefinitionSizes& sizes, const DefinitionRounds& rounds);
std::string_view incompleteMessage(Level level);

// A box Save refuses on judging every box again, sources before their numbers.
struct RefusedBox {
    Level level = Level::ThirtySecondFinal;
    int match = 1;  // 1-based
    int column = 1; // 1..4
    std::string_view message;
};
std::optional<RefusedBox> firstRefusedBox(const DefinitionSizes& sizes, const DefinitionRounds& rounds);

// The messages of the refusals.
inline constexpr std::string_view kFistfSaveReminder =
    "Si ricorda che è attiva la scelta delle direttive FISCT, per cui eventuali variazioni apportate in "
    "questa pagina non verranno memorizzate. Per poter effettuare scelte diverse occorre disabilitare "
    "l'opzione delle direttive FISCT nella pagina dell'elenco giocatori.";
inline constexpr std::string_view kFistfCancelRefusal =
    "E' attiva la scelta dei gironi secondo le direttive FISTF. Non è possibile cambiarle in questa "
    "finestra. Occorre cambiare l'opzione nella pagina dell'elenco giocatori.";
inline constexpr std::string_view kCancelQuestion =
    "Tutte le modifiche effettuate verranno annullate e non sarà più attiva la definizione preventiva "
    "della fase finale. Sei sicuro di voler continuare?";
inline constexpr std::string_view kCancelTitle = "Conferma di nuovo elenco partite";

// The definition tables of matches 1..count of every round, as text.
DefinitionRounds readDefinition(const state::TournamentState& t, const DefinitionSizes& sizes);
// Save: the rows go as they stand into the tables of matches 1..count; cells past a count stay.
void storeDefinition(state::TournamentState& t, const DefinitionSizes& sizes, const DefinitionRounds& rounds);
// Cancel: the tables of matches 1..count become empty text.
void clearDefinition(state::TournamentState& t, const DefinitionSizes& sizes);

} // namespace korvel::knockout
