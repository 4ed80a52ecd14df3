/*
 * Tests the match rules: `decideMatch` picks a winner from score strings, `tiebreakEntryRefusal`
 * decides when tie-break scores may be entered, and `clickTiebreakMark` ticks or unticks the S.D.
 * and R.S. marks. The winner cases show how score text is read. Leading blanks are skipped,
 * trailing text is ignored, text with no digits counts as 0, and values compare as numbers, so
 * "03" equals "3". Regulation time decides before any tie-break.
 */
#include <gtest/gtest.h>

#include "knockout/match_rules.h"

namespace korvel::knockout {
namespace {

// One row of the winner table: a label for failure messages, the four score strings and the
// outcome that must follow.
struct WinnerCase {
    const char* label;
    const char* s1;
    const char* s2;
    const char* t1;
    const char* t2;
    Outcome expected;
};

class WinnerRule : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(WinnerRule, DecidesAsTheScoresSay) {
    const WinnerCase& c = GetParam();
    // Each case runs under each of the three marks and must give the same outcome every time, so
    // the mark does not change the decision in these cases.
    for (std::string_view mark : {kNoTiebreak, kSuddenDeath, kRowShots}) {
        // The seventh field is the tie-break mark stored on the match.
        Match match{"Rossi", "Bianchi", c.s1, c.s2, c.t1, c.t2, std::string(mark), ""};
        Decision d = decideMatch(match);
        EXPECT_EQ(d.outcome, c.expected) << c.label << " mark " << mark;
        // Undecided and incomplete results name no winner and no loser, and `decided()` is false.
        switch (c.expected) {
        case Outcome::Side1Wins:
            EXPECT_EQ(d.winner, "Rossi");
            EXPECT_EQ(d.loser, "Bianchi");
            break;
        case Outcome::Side2Wins:
            EXPECT_EQ(d.winner, "Bianchi");
            EXPECT_EQ(d.loser, "Rossi");
            break;
        default:
            EXPECT_EQ(d.winner, "");
            EXPECT_EQ(d.loser, "");
            EXPECT_FALSE(d.decided());
        }
    }
}

// The last case has 21-digit tie-breaks, which are too big for a 64-bit integer, yet side 1 must
// still win by one.
INSTANTIATE_TEST_SUITE_P(
    Knockout, WinnerRule,
    ::testing::Values(WinnerCase{"regulation side 1", "10", "9", "", "", Outcome::Side1Wins},
                      WinnerCase{"regulation side 2", "1", "3", "", "", Outcome::Side2Wins},
                      WinnerCase{"regulation decides over tie-break", "3", "2", "0", "9", Outcome::Side1Wins},
                      WinnerCase{"leading zero is level", "03", "3", "", "", Outcome::Undecided},
                      WinnerCase{"level, one tie-break missing", "2", "2", "3", "", Outcome::Undecided},
                      WinnerCase{"level, S.D. side 1", "2", "2", "2", "1", Outcome::Side1Wins},
                      WinnerCase{"level, R.S. numeric not textual", "1", "01", "9", "10", Outcome::Side2Wins},
                      WinnerCase{"level, equal tie-break", "2", "2", "4", "4", Outcome::Undecided},
                      WinnerCase{"side 1 not entered", "", "3", "", "", Outcome::Incomplete},
                      WinnerCase{"side 2 not entered", "4", "", "1", "0", Outcome::Incomplete},
                      WinnerCase{"no digits count as 0", "x", "0", "", "", Outcome::Undecided},
                      WinnerCase{"leading blanks skipped", " 5", "4", "", "", Outcome::Side1Wins},
                      WinnerCase{"trailing text ignored", "5x", "12", "", "", Outcome::Side2Wins},
                      WinnerCase{"long tie-break compared exactly", "1", "1", "123456789012345678901",
                                 "123456789012345678900", Outcome::Side1Wins}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

// A decided match whose winning side has no name gives an empty winner but still names the loser.
TEST(WinnerRuleNames, DecidedSideWithoutNameGivesEmptyWinner) {
    Match match{"", "Bianchi", "3", "1", "", "", "", ""};
    Decision d = decideMatch(match);
    EXPECT_EQ(d.outcome, Outcome::Side1Wins);
    EXPECT_EQ(d.winner, "");
    EXPECT_EQ(d.loser, "Bianchi");
}

// A Match with only the regulation scores set, for the tie-break checks.
Match regulation(const char* s1, const char* s2) {
    Match m;
    m.side1Score = s1;
    m.side2Score = s2;
    return m;
}

// Tie-break entry needs both regulation scores present and equal as numbers. So 1 against 01 is
// accepted, while one or both empty boxes are refused.
TEST(TiebreakEntry, NeedsLevelRegulationScores) {
    EXPECT_EQ(tiebreakEntryRefusal(regulation("2", "3")), TiebreakRefusal::NotLevel);
    EXPECT_EQ(tiebreakEntryRefusal(regulation("2", "")), TiebreakRefusal::NotLevel);
    EXPECT_EQ(tiebreakEntryRefusal(regulation("", "")), TiebreakRefusal::NotLevel);
    EXPECT_EQ(tiebreakEntryRefusal(regulation("1", "01")), TiebreakRefusal::None);
    EXPECT_EQ(tiebreakRefusalText(TiebreakRefusal::NotLevel),
              "The match is not in a draw at end of regulation time.");
}

// Ticking S.D. stores "1" and ticking R.S. stores "2", replacing the other mark; unticking R.S.
// clears the mark.
TEST(TiebreakMarks, TickUntickAndSwitch) {
    Match match{"a", "b", "2", "2", "5", "4", "", ""};
    EXPECT_EQ(clickTiebreakMark(match, kSuddenDeath, true), TiebreakRefusal::None);
    EXPECT_EQ(match.tiebreakKind, "1");
    EXPECT_EQ(clickTiebreakMark(match, kRowShots, true), TiebreakRefusal::None);
    EXPECT_EQ(match.tiebreakKind, "2");
    EXPECT_EQ(clickTiebreakMark(match, kRowShots, false), TiebreakRefusal::None);
    EXPECT_EQ(match.tiebreakKind, "");
}

// A refused click leaves the stored mark as it was.
TEST(TiebreakMarks, RefusalsLeaveTheMark) {
    Match notLevel{"a", "b", "3", "2", "5", "4", "2", ""};
    EXPECT_EQ(clickTiebreakMark(notLevel, kSuddenDeath, true), TiebreakRefusal::NotLevelForMark);
    EXPECT_EQ(notLevel.tiebreakKind, "2");
    // R.S. does not look at regulation time.
    EXPECT_EQ(clickTiebreakMark(notLevel, kRowShots, true), TiebreakRefusal::None);

    // A missing tie-break score is refused even for R.S.
    Match missing{"a", "b", "2", "2", "5", "", "1", ""};
    EXPECT_EQ(clickTiebreakMark(missing, kRowShots, true), TiebreakRefusal::ImpossibleForMark);
    Match equal{"a", "b", "2", "2", "4", "04", "1", ""};
    // Unticking is checked too: equal tie-breaks (4 against 04) are refused, and the mark stays
    // "1".
    EXPECT_EQ(clickTiebreakMark(equal, kSuddenDeath, false), TiebreakRefusal::ImpossibleForMark);
    EXPECT_EQ(equal.tiebreakKind, "1");

    // Empty regulation boxes count as 0 for the S.D. test.
    Match emptyRegulation{"a", "b", "", "", "5", "4", "", ""};
    // Both regulation boxes are empty, so they read 0-0 as a level score and S.D. is allowed, even
    // though tie-break entry refuses empty boxes.
    EXPECT_EQ(clickTiebreakMark(emptyRegulation, kSuddenDeath, true), TiebreakRefusal::None);
    EXPECT_EQ(tiebreakRefusalText(TiebreakRefusal::ImpossibleForMark),
              "The score inserted for this match it's impossible with this option.");
}

} // namespace
} // namespace korvel::knockout
