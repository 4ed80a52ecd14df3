/*
 * Decides knock-out matches from their score texts and checks a round's results before the next
 * stage opens. Every decision rests on compareScores, which ranks score texts by the digits they
 * begin with: first by digit count, then by digit order, so it is exact for any length and never
 * converts to an integer. Regulation scores decide first. The tie-break scores count only when
 * regulation is level, and the S.D./R.S. mark never decides. The gap and refusal enums become user
 * messages through the two text functions.
 */
#include "knockout/match_rules.h"

namespace korvel::knockout {
namespace {

// The significant digits a score text begins with ("" for 0).
std::string_view significantDigits(std::string_view text) {
    // Only spaces and tabs are skipped before the number.
    std::size_t begin = 0;
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    // The number ends at the first non-digit, so "3a" reads as 3, and "abc" reads as no digits,
    // which is 0.
    std::size_t end = begin;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // Dropping leading zeros makes "007" as long as "7", so the length comparison ranks correctly.
    // "0" and "000" both become "", which equals a box with no digits.
    while (begin < end && text[begin] == '0')
        ++begin;
    return text.substr(begin, end - begin);
}

// Any side other than 1 means side 2. An unseated winner comes back as "".
Decision sideWins(const Match& match, int side) {
    if (side == 1) return {Outcome::Side1Wins, match.side1Name, match.side2Name};
    return {Outcome::Side2Wins, match.side2Name, match.side1Name};
}

} // namespace

int compareScores(std::string_view a, std::string_view b) {
    std::string_view da = significantDigits(a);
    std::string_view db = significantDigits(b);
    // A longer significant run is the larger number: "12" against "9" gives 2 digits against 1, so
    // the result is 1.
    if (da.size() != db.size()) return da.size() < db.size() ? -1 : 1;
    // With equal lengths, comparing the digits as characters matches numeric order.
    int c = da.compare(db);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool hasBothRegulationScores(const Match& match) {
    return !match.side1Score.empty() && !match.side2Score.empty();
}

Decision decideMatch(const Match& match) {
    // An empty regulation box gives the default Decision, Incomplete. A box holding only blanks
    // counts as entered and reads as 0.
    if (!hasBothRegulationScores(match)) return {};
    int regulation = compareScores(match.side1Score, match.side2Score);
    if (regulation != 0) return sideWins(match, regulation > 0 ? 1 : 2);
    // When regulation is level, one missing tie-break score makes the match Undecided, not
    // Incomplete.
    if (match.side1TiebreakScore.empty() || match.side2TiebreakScore.empty())
        return {Outcome::Undecided, "", ""};
    int tiebreak = compareScores(match.side1TiebreakScore, match.side2TiebreakScore);
    if (tiebreak == 0) return {Outcome::Undecided, "", ""};
    return sideWins(match, tiebreak > 0 ? 1 : 2);
}

// Stops at the first match that decides nothing. Example: match 1 is 2-1, and match 2 is 1-1 with
// tie-break 3-3; the result is {LevelTiebreak, 2}.
ResultCheck checkResults(const std::vector<Match>& matches) {
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const Match& m = matches[i];
        const int number = static_cast<int>(i) + 1;
        if (!hasBothRegulationScores(m)) return {ResultGap::Missing, number};
        // Once regulation decides, any typed tie-break scores are ignored.
        if (compareScores(m.side1Score, m.side2Score) != 0) continue;
        if (m.side1TiebreakScore.empty() || m.side2TiebreakScore.empty())
            return {ResultGap::LevelWithoutTiebreak, number};
        if (compareScores(m.side1TiebreakScore, m.side2TiebreakScore) == 0)
            return {ResultGap::LevelTiebreak, number};
    }
    // Every match decided: gap None, match 0.
    return {};
}

std::string_view resultGapText(ResultGap gap) {
    switch (gap) {
    case ResultGap::Missing:
        return "You have to insert all the results. It is not possible to go to the following stage.";
    case ResultGap::LevelWithoutTiebreak:
        return "A score is in a draw, but you have to insert the information S.D. or R.S. It is not possible "
               "to "
               "go to the following stage.";
    case ResultGap::LevelTiebreak:
        return "It is not possible there is a draw to the S.D. or R.S.";
    case ResultGap::None:
        break;
    }
    // None and any unlisted value give "".
    return "";
}

std::string_view tiebreakRefusalText(TiebreakRefusal refusal) {
    switch (refusal) {
    case TiebreakRefusal::NotLevel:
        return "The match is not in a draw at end of regulation time.";
    case TiebreakRefusal::NotLevelForMark:
        return "La partita in esame non è terminata in parità al termine dei tempi regolamentari.";
    case TiebreakRefusal::ImpossibleForMark:
        return "The score inserted for this match it's impossible with this option.";
    case TiebreakRefusal::None:
        break;
    }
    return "";
}

TiebreakRefusal tiebreakEntryRefusal(const Match& match) {
    // Both regulation scores must hold text and be level; an empty box refuses here, unlike the
    // S.D. check in clickTiebreakMark.
    if (!hasBothRegulationScores(match) || compareScores(match.side1Score, match.side2Score) != 0)
        return TiebreakRefusal::NotLevel;
    return TiebreakRefusal::None;
}

TiebreakRefusal clickTiebreakMark(Match& match, std::string_view mark, bool ticked) {
    // Only S.D. looks at regulation time, and there an empty box counts as 0.
    if (mark == kSuddenDeath && compareScores(match.side1Score, match.side2Score) != 0)
        return TiebreakRefusal::NotLevelForMark;
    // Ticking and unticking both need two entered, differing tie-break scores, so neither box can
    // change while the tie-break is missing or level.
    if (match.side1TiebreakScore.empty() || match.side2TiebreakScore.empty() ||
        compareScores(match.side1TiebreakScore, match.side2TiebreakScore) == 0)
        return TiebreakRefusal::ImpossibleForMark;
    // Unticking either box clears the mark, whichever mark was stored.
    match.tiebreakKind = ticked ? std::string(mark) : std::string(kNoTiebreak);
    return TiebreakRefusal::None;
}

} // namespace korvel::knockout
