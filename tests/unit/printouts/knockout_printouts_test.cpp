/*
 * Tests knockout match lists and referee reports printed to a recording surface. They check the
 * page layout by exact positions of texts and lines. fillRound and fullBracket build an Open
 * tournament with every round played. The list tests run from that bracket through finalStageList
 * or a RoundBlock of match rows into the printers. The report tests build ReportContent from
 * early-round matches or print blank sets, then read titles back tagged with page and height.
 */
#include "../support/recording_surface.h"
#include "printouts/knockout_lists.h"
#include "printouts/knockout_printouts.h"
#include "printouts/knockout_reports.h"
#include "recorded_job.h"

#include <gtest/gtest.h>

namespace korvel::printouts::testing {
namespace {

using state::Capacity;
using state::KnockoutRound;
using state::TournamentState;

// Slots are numbered from 1 to count. Every match is won 2-1, and names carry the prefix and match
// number. For example, prefix "O" and match 3 give "O3a", "O3b" and referee "Ref O3", which the
// list test reads on row 3 of the 8th finals.
void fillRound(KnockoutRound& round, int count, const std::string& prefix) {
    for (int m = 1; m <= count; ++m) {
        const std::string n = std::to_string(m);
        round.side1Names[m] = prefix + n + "a";
        round.side2Names[m] = prefix + n + "b";
        round.side1Scores[m] = "2";
        round.side2Scores[m] = "1";
        round.referees[m] = "Ref " + prefix + n;
    }
}

// The Open tournament after a heat of 64 qualified: every round played in full.
TournamentState fullBracket() {
    TournamentState t(Capacity::open());
    t.finalStagePlayerCount = 64;
    t.thirtySecondFinalMatchCount = 32;
    t.sixteenthFinalMatchCount = 16;
    t.eighthFinalMatchCount = 8;
    t.quarterFinalMatchCount = 4;
    t.semiFinalMatchCount = 2;
    fillRound(t.thirtySecondFinal, 32, "T");
    fillRound(t.sixteenthFinal, 16, "S");
    fillRound(t.eighthFinal, 8, "O");
    fillRound(t.quarterFinal, 4, "Q");
    fillRound(t.semiFinal, 2, "F");
    t.finalMatch.side1Name = "Winner";
    t.finalMatch.side2Name = "Runner-up";
    // The final is level at 1-1 and goes to the tie-break at 4-3. Its kind "2" is what the list
    // test below expects to print as "R.S.".
    t.finalMatch.side1Score = "1";
    t.finalMatch.side2Score = "1";
    t.finalMatch.side1TiebreakScore = "4";
    t.finalMatch.side2TiebreakScore = "3";
    t.finalMatch.tiebreakKind = "2";
    t.finalMatch.referee = "Chief";
    return t;
}

// Collects the size-18 texts, the round headings, as "page:text@y" with pages counted from 1. An
// example is "1:FINAL@9700".
std::vector<std::string> headings(const Job& job) {
    std::vector<std::string> found;
    for (std::size_t p = 0; p < job.pages.size(); ++p)
        for (const Item& i : job.pages[p].items)
            if (i.font.size == 18)
                found.push_back(std::to_string(p + 1) + ":" + i.text + "@" + std::to_string(int(i.y)));
    return found;
}

TEST(KnockoutLists, TheFinalStageOfAFullBracketOnOnePage) {
    korvel::testing::RecordingSurface printer;
    EXPECT_EQ(printFinalStageList(printer, finalStageList(fullBracket())), printing::PrintOutcome::Printed);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const Job& job = printer.jobs[0];
    // Each block has its heading, a frame rule 600 below it, 400 per row and 700 before the next
    // heading. The 8th finals take 200 + 600 + 8×400 + 700 = 4700, the quarter finals 4700 + 600 +
    // 1600 + 700 = 7600, and the semifinals reach 9700.
    EXPECT_EQ(headings(job), (std::vector<std::string>{"1:8TH FINALS@200", "1:QUARTER FINALS@4700",
                                                       "1:SEMIFINALS@7600", "1:FINAL@9700"}));
    const Page& p = job.pages[0];
    // The final's frame ends at 9700 + 600 + 400 = 10700, the lowest mark on the page.
    EXPECT_EQ(lowestMark(p), 10700);
    EXPECT_TRUE(hasLine(p, 500, 800, 11000, 800));
    EXPECT_TRUE(hasLine(p, 400, 1200, 11000, 1200));
    EXPECT_TRUE(hasLine(p, 8000, 800, 8000, 1200));
    EXPECT_FALSE(hasLine(p, 11000, 800, 11000, 1200)) << "the referee cell is open on the right";
    // Row 3 of the 8th finals: number, names, score, referee; not level, so no tie-break cell.
    const double y = 850 + 2 * 400;
    // Match numbers carry a leading space and are bold, centred on 550.
    EXPECT_EQ(itemAt(p, centredX(550, " 3", 12, true), y)->text, " 3");
    EXPECT_EQ(itemAt(p, 750, y)->text, "O3a");
    EXPECT_EQ(itemAt(p, 3550, y)->text, "O3b");
    EXPECT_EQ(itemAt(p, centredX(6650, "2 - 1", 12, false), y)->text, "2 - 1");
    EXPECT_EQ(itemAt(p, 8050, y)->text, "Ref O3");
    EXPECT_EQ(itemAt(p, centredX(9500, "Referee", 12, false), 550)->text, "Referee");
    // The final: level, decided by row shots.
    EXPECT_EQ(itemAt(p, centredX(7500, "4-3 R.S.", 12, false), 9500 + 850)->text, "4-3 R.S.");
}

TEST(KnockoutLists, HeadingsByThePlayersWhoEnteredTheFinalStage) {
    struct Case {
        int finalists;
        std::array<int, 3> counts;
        std::vector<std::string> headings;
    };
    // The first heading drops 500 for each block fewer than four: 200, 700, 1200 and 1700. Barrage
    // rows follow the finalists beyond the next round: 12 give 4 rows (3100 − 200 = 1300 + 4×400),
    // 9 give 1, 6 give 2 and 3 give 1.
    const Case cases[] = {
        {12, {4, 4, 2}, {"1:BARRAGES@200", "1:QUARTER FINALS@3100", "1:SEMIFINALS@6000", "1:FINAL@8100"}},
        {9, {1, 4, 2}, {"1:BARRAGES@200", "1:QUARTER FINALS@1900", "1:SEMIFINALS@4800", "1:FINAL@6900"}},
        {8, {0, 4, 2}, {"1:QUARTER FINALS@700", "1:SEMIFINALS@3600", "1:FINAL@5700"}},
        {6, {0, 2, 2}, {"1:BARRAGES@700", "1:SEMIFINALS@2800", "1:FINAL@4900"}},
        {3, {0, 0, 1}, {"1:BARRAGES@1200", "1:FINAL@2900"}},
        {2, {0, 0, 0}, {"1:FINAL@1700"}},
        {0, {0, 0, 0}, {"1:FINAL@1700"}},
        // Counts left from an earlier final stage of 16 are held to what x allows.
        {8, {8, 4, 2}, {"1:QUARTER FINALS@700", "1:SEMIFINALS@3600", "1:FINAL@5700"}},
        {0, {8, 4, 2}, {"1:FINAL@1700"}},
        // A direct elimination of 12: the 8th finals gave way to the first stage.
        {12, {0, 4, 2}, {"1:BARRAGES@200", "1:QUARTER FINALS@1500", "1:SEMIFINALS@4400", "1:FINAL@6500"}},
    };
    for (const Case& c : cases) {
        // Every case starts from the full bracket, so only the finalists and the three counts
        // differ between cases.
        TournamentState t = fullBracket();
        t.finalStagePlayerCount = c.finalists;
        t.eighthFinalMatchCount = c.counts[0];
        t.quarterFinalMatchCount = c.counts[1];
        t.semiFinalMatchCount = c.counts[2];
        korvel::testing::RecordingSurface printer;
        printFinalStageList(printer, finalStageList(t));
        EXPECT_EQ(headings(printer.jobs[0]), c.headings) << c.finalists;
    }
}

TEST(KnockoutLists, TieBreakCellOnlyForALevelMatchWithItsMarks) {
    // Both scores are empty, which the function takes as level, so the cell is only the separator
    // passed in.
    MatchRow row{"A", "B", "", "", "", "", false, false, ""};
    EXPECT_EQ(tiebreakText(row, "-"), "-") << "two empty scores are level";
    EXPECT_EQ(tiebreakText(row, " - "), " - ");
    row.side1Score = "2";
    // "2" and "02" still count as level, so the tie-break prints; " S.D." and then " R.S." are
    // appended as their flags are set.
    row.side2Score = "02";
    row.side1Tiebreak = "3";
    row.side2Tiebreak = "2";
    row.suddenDeath = true;
    EXPECT_EQ(tiebreakText(row, "-"), "3-2 S.D.");
    row.rowShots = true;
    EXPECT_EQ(tiebreakText(row, "-"), "3-2 S.D. R.S.");
    // Unequal scores give an empty cell whatever the tie-break fields hold.
    row.side2Score = "1";
    EXPECT_EQ(tiebreakText(row, "-"), "");
}

TEST(KnockoutLists, ThirtySecondFinalsOf64FillOnePageAndAShortPageContinuesUnderTheHeading) {
    const TournamentState t = fullBracket();
    // The rows are built in place from the round's matches through matchRowOf, under the title
    // earlyRoundTitle gives for the full bracket.
    const RoundBlock round{true, earlyRoundTitle(t, EarlyRound::ThirtySecondFinals, "32TH FINALS"), [&] {
                               std::vector<MatchRow> rows;
                               for (const auto& m : earlyRoundMatches(t, EarlyRound::ThirtySecondFinals))
                                   rows.push_back(matchRowOf(m));
                               return rows;
                           }()};
    ASSERT_EQ(round.rows.size(), 32u);
    korvel::testing::RecordingSurface a4;
    printRoundMatchList(a4, round, " - ");
    ASSERT_EQ(a4.jobs[0].pages.size(), 1u);
    // On the default page 32 rows end at 800 + 32×400 = 13600, and row 32 sits at 850 + 31×400.
    EXPECT_EQ(lowestMark(a4.jobs[0].pages[0]), 13600);
    EXPECT_EQ(itemAt(a4.jobs[0].pages[0], 750, 850 + 31 * 400)->text, "T32a");

    korvel::testing::RecordingSurface shortPage;
    // At a height of 9000 the rows cannot all fit, so the round must continue on a second page
    // under a repeated heading.
    shortPage.pageHeight = 9000;
    printRoundMatchList(shortPage, round, " - ");
    const Job& job = shortPage.jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    for (const Page& p : job.pages)
        EXPECT_LE(lowestMark(p), 9000);
    EXPECT_EQ(headings(job), (std::vector<std::string>{"1:32TH FINALS@200", "2:32TH FINALS@200"}));
    // 800 + 20 rows of 400 end at 8800: row 21 opens the second page.
    EXPECT_EQ(itemAt(job.pages[1], 750, 850)->text, "T21a");
}

TEST(KnockoutLists, EarlyRoundTitlesAndBoundedCounts) {
    TournamentState t = fullBracket();
    EXPECT_EQ(earlyRoundTitle(t, EarlyRound::ThirtySecondFinals, "32TH FINALS"), "32TH FINALS");
    EXPECT_EQ(earlyRoundTitle(t, EarlyRound::SixteenthFinals, "16th FINALS"), "16th FINALS");
    t.finalStagePlayerCount = 40;
    // With 40 finalists the 32nd finals become barrages of 40 − 32 = 8 matches, while the 16th
    // finals keep all 16.
    EXPECT_EQ(earlyRoundTitle(t, EarlyRound::ThirtySecondFinals, "32TH FINALS"), "BARRAGES");
    EXPECT_EQ(earlyRoundMatches(t, EarlyRound::ThirtySecondFinals).size(), 8u) << "40 players: 8 barrages";
    EXPECT_EQ(earlyRoundMatches(t, EarlyRound::SixteenthFinals).size(), 16u);
    // With 21 finalists the stored count of 5 gives 5 barrages in the 16th finals, and the 32nd
    // finals print nothing.
    t.finalStagePlayerCount = 21;
    t.sixteenthFinalMatchCount = 5;
    EXPECT_EQ(earlyRoundTitle(t, EarlyRound::SixteenthFinals, "16TH FINALS"), "BARRAGES");
    EXPECT_EQ(earlyRoundMatches(t, EarlyRound::SixteenthFinals).size(), 5u);
    EXPECT_TRUE(earlyRoundMatches(t, EarlyRound::ThirtySecondFinals).empty()) << "a count left from before";
    t.playerCount = 20;
    t.firstStageMatchCount = 4;
    // Slots are 1-based, so slot 4 is the fourth match returned.
    t.firstStageSide1Names[4] = "E4a";
    const auto first = earlyRoundMatches(t, EarlyRound::FirstStage);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3].side1Name, "E4a");
    EXPECT_EQ(first[3].referee, "Ref T4") << "the first stage keeps its results in the 32nd finals";
    t.firstStageMatchCount = 99;
    // A count of 99 is held to 10 matches when 20 players are entered.
    EXPECT_EQ(earlyRoundMatches(t, EarlyRound::FirstStage).size(), 10u);
}

// ---- Reports ----

std::vector<std::string> reportTitles(const Job& job) {
    // Collects every text starting with "MATCH", plus "FINAL MATCH", as "page:text@y".
    std::vector<std::string> titles;
    for (std::size_t p = 0; p < job.pages.size(); ++p)
        for (const Item& i : job.pages[p].items)
            if (i.text.rfind("MATCH", 0) == 0 || i.text == "FINAL MATCH")
                titles.push_back(std::to_string(p + 1) + ":" + i.text + "@" + std::to_string(int(i.y)));
    return titles;
}

TEST(KnockoutReports, ThirtyTwoReportsOnElevenPagesWithTheirPlayersAndReferees) {
    const auto matches = earlyRoundMatches(fullBracket(), EarlyRound::ThirtySecondFinals);
    std::vector<printing::ReportContent> reports;
    // Reports are numbered from 1 in match order and titled with the round suffix.
    for (std::size_t i = 0; i < matches.size(); ++i)
        reports.push_back({knockoutReportTitle(int(i) + 1, " OF THE 32TH FINALS"), matches[i].side1Name,
                           matches[i].side2Name, matches[i].referee});
    korvel::testing::RecordingSurface printer;
    EXPECT_EQ(printKnockoutReports(printer, reports), printing::PrintOutcome::Printed);
    const Job& job = printer.jobs[0];
    // Three reports go on a page, with titles at 1000, 6450 and 11900 (5450 apart). 32 reports
    // fill ten pages and leave two for an eleventh, so report 12 is third on page 4.
    ASSERT_EQ(job.pages.size(), 11u);
    const auto titles = reportTitles(job);
    ASSERT_EQ(titles.size(), 32u);
    EXPECT_EQ(titles[0], "1:MATCH N.  1 OF THE 32TH FINALS@1000");
    EXPECT_EQ(titles[11], "4:MATCH N.  12 OF THE 32TH FINALS@11900");
    EXPECT_EQ(titles[31], "11:MATCH N.  32 OF THE 32TH FINALS@6450");
    const Page& p = job.pages[3];
    // The third slot starts at 10900: players are 2100 below it, at 900 and 6100, and the referee
    // is 3400 below.
    EXPECT_EQ(itemAt(p, 900, 10900 + 2100)->text, "T12a");
    EXPECT_EQ(itemAt(p, 6100, 10900 + 2100)->text, "T12b");
    EXPECT_EQ(itemAt(p, 5100, 10900 + 3400)->text, "Ref T12");
    // The knock-out form: tie-break boxes, the two squares, the referee box lower; a separator under every
    // report, the third of a page too.
    EXPECT_TRUE(hasLine(p, 4500, 2650, 5200, 2650));
    EXPECT_TRUE(hasLine(p, 6000, 2750, 6300, 2750));
    EXPECT_EQ(itemAt(p, 7850, 2750)->text, "R.S.");
    EXPECT_TRUE(hasLine(p, 5000, 3300, 8000, 3300));
    // The third report's separator falls at 10900 + 5450 = 16350.
    EXPECT_TRUE(hasLine(p, 0, 16350, 11400, 16350));
    for (const Page& page : job.pages)
        EXPECT_LE(lowestMark(page), 16838);
}

TEST(KnockoutReports, TheFinalStageBlankSetIsFourteenReportsOnSixPages) {
    korvel::testing::RecordingSurface printer;
    // The set is 8 reports for the 8th finals, 4 for the quarter finals and 2 for the semifinals.
    // Each round opens a new page, giving pages of 3, 3, 2, 3, 1 and 2 reports.
    printFinalStageBlankReports(printer);
    const Job& job = printer.jobs[0];
    ASSERT_EQ(job.pages.size(), 6u);
    const auto titles = reportTitles(job);
    ASSERT_EQ(titles.size(), 14u);
    EXPECT_EQ(titles[7], "3:MATCH N.       OF 8TH FINALS@6450");
    EXPECT_EQ(titles[8], "4:MATCH N.       OF QUARTER FINALS@1000");
    EXPECT_EQ(titles[11], "5:MATCH N.       OF QUARTER FINALS@1000");
    EXPECT_EQ(titles[13], "6:MATCH N.       OF THE SEMIFINALS@6450");
    // A full page has no rule at 16350. Pages with two or one report get one under the last, at
    // 10900 or 5450.
    EXPECT_FALSE(hasLine(job.pages[0], 0, 16350, 11400, 16350)) << "no separator under a third report";
    EXPECT_TRUE(hasLine(job.pages[2], 0, 10900, 11400, 10900));
    EXPECT_TRUE(hasLine(job.pages[4], 0, 5450, 11400, 5450));
    EXPECT_TRUE(job.pages[5].items.size() > 0);
}

TEST(KnockoutReports, BlankEarlyRoundReportsAndAShortPage) {
    korvel::testing::RecordingSurface printer;
    printBlankKnockoutReports(printer, "MATCH N.       OF THE 16TH FINALS", 4);
    EXPECT_EQ(reportTitles(printer.jobs[0]),
              (std::vector<std::string>{
                  "1:MATCH N.       OF THE 16TH FINALS@1000", "1:MATCH N.       OF THE 16TH FINALS@6450",
                  "1:MATCH N.       OF THE 16TH FINALS@11900", "2:MATCH N.       OF THE 16TH FINALS@1000"}));
    EXPECT_TRUE(hasLine(printer.jobs[0].pages[1], 0, 5450, 11400, 5450));
    korvel::testing::RecordingSurface shortPage;
    // A height of 14400 holds only two slots (2×5450 = 10900), so five reports take pages of 2, 2
    // and 1.
    shortPage.pageHeight = 14400;
    printBlankKnockoutReports(shortPage, "MATCH N.       OF THE 32TH FINALS", 5);
    ASSERT_EQ(shortPage.jobs[0].pages.size(), 3u);
    for (const Page& p : shortPage.jobs[0].pages)
        EXPECT_LE(lowestMark(p), 14400);
}

TEST(KnockoutReports, TheRoundLetterTable) {
    struct Case {
        std::optional<std::string> answer;
        std::optional<FinalStageRound> round;
    };
    // Only a single O, Q, S or F in either case names a round. Cancel, empty, padded, doubled,
    // digit and other letters all give no round.
    const Case cases[] = {
        {"O", FinalStageRound::EighthFinals},
        {"o", FinalStageRound::EighthFinals},
        {"Q", FinalStageRound::QuarterFinals},
        {"q", FinalStageRound::QuarterFinals},
        {"S", FinalStageRound::Semifinals},
        {"s", FinalStageRound::Semifinals},
        {"F", FinalStageRound::Final},
        {"f", FinalStageRound::Final},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {" O", std::nullopt},
        {"O ", std::nullopt},
        {"OO", std::nullopt},
        {"1", std::nullopt},
        {"X", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundOfLetter(c.answer), c.round) << c.answer.value_or("(cancel)");
}

} // namespace
} // namespace korvel::printouts::testing
