#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "knockout/knockout_types.h"

namespace korvel::knockout {

// Compares two score texts by numeric value (the digits they begin with after blanks, none = 0),
// exactly for any length: -1, 0 or 1.
int compareScores(std::string_view a, std::string_view b);

enum class Outcome {
    Incomplete, // a regulation score is not entered
    Side1Wins,
    Side2Wins,
    Undecided, // level after regulation without two differing tie-break scores
};

struct Decision {
    Outcome outcome = Outcome::Incomplete;
    std::string winner; // winner's name; "" unless a side wins (or when the winning side is not seated)
    std::string loser;  // loser's name; "" unless a side wins
    bool decided() const { return outcome == Outcome::Side1Wins || outcome == Outcome::Side2Wins; }
};

bool hasBothRegulationScores(const Match& match);
// Regulation scores decide; level ones go to the tie-break scores once both hold text. The mark plays
// no part.
Decision decideMatch(const Match& match);

// The first match of a round whose result decides nothing, as the next-page buttons check it.
enum class ResultGap {
    None,
    Missing,              // a regulation score is not entered
    LevelWithoutTiebreak, // level, and a tie-break score is missing
    LevelTiebreak,        // level, and the tie-break scores are level too
};

struct ResultCheck {
    ResultGap gap = ResultGap::None;
    int match = 0; // 1-based index of the first such match
};

// One tie-break score alone decides nothing, as for decideMatch.
ResultCheck checkResults(const std::vector<Match>& matches);
// The message of a next-page button ("... to go to the following stage.").
std::string_view resultGapText(ResultGap gap);

enum class TiebreakRefusal {
    None,
    NotLevel,         // "The match is not in a draw at end of regulation time."
    NotLevelForMark,  // the Italian text of the S.D. box
    ImpossibleForMark // "The score inserted for this match it's impossible with this option."
};

std::string_view tiebreakRefusalText(TiebreakRefusal refusal);

// A tie-break score may be typed only when both regulation scores hold text and are level.
TiebreakRefusal tiebreakEntryRefusal(const Match& match);

// Click on the S.D. (kSuddenDeath) or R.S. (kRowShots) box of the match; `ticked` is the box's new
// state. When refused, the mark stays and the box is to be left unticked; otherwise the mark becomes
// `mark` (ticked) or kNoTiebreak (unticked), and the other box is to show unticked.
TiebreakRefusal clickTiebreakMark(Match& match, std::string_view mark, bool ticked);

} // namespace korvel::knockout
