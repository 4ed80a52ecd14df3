/*
 * Builds heats with named slots and referees, prints their group cards and referee reports to a
 * recording surface, and checks where the marks land. Small helpers key each title by its y, so
 * one comparison covers both order and placement. The card tests cover four groups of 3 to a page,
 * three groups of 4 to a page starting on a fresh page, the legend, stored standings, clamped
 * counts and short paper. The report tests cover three match forms to a page, a new page for each
 * group, two title sets and blank forms.
 */
#include "../support/recording_surface.h"
#include "printouts/group_cards.h"
#include "printouts/group_reports.h"
#include "printouts/heat_printouts.h"
#include "recorded_job.h"

#include "groups/heat_state.h"

#include <gtest/gtest.h>

namespace korvel::printouts::testing {
namespace {

using state::Capacity;
using state::TournamentState;

// A heat of g3 groups of 3 and g4 groups of 4, every slot named "G<g>S<s>" and drawn into its matches,
// referees "R<g>.<m>".
TournamentState heat(int g3, int g4, Capacity capacity = Capacity::open()) {
    // The counts are set before compositionOf(t) is called, so it sees this heat's sizes when
    // writeGroups places the names.
    TournamentState t(capacity);
    t.groupCount = g3 + g4;
    t.groupsOf3Count = g3;
    t.groupsOf4Count = g4;
    std::vector<groups::SlotNames> groups;
    // Groups 1..g3 get three slots and the rest get four, so the groups of 4 come last, as the
    // printouts expect.
    for (int g = 1; g <= g3 + g4; ++g) {
        groups::SlotNames names;
        for (int s = 1; s <= (g <= g3 ? 3 : 4); ++s)
            names[s - 1] = "G" + std::to_string(g) + "S" + std::to_string(s);
        groups.push_back(names);
    }
    groups::writeGroups(t, groups, groups::compositionOf(t));
    // All six referee rows are filled for every group, even groups of 3, whose cards show only
    // three matches.
    for (int g = 1; g <= g3 + g4; ++g)
        for (int m = 1; m <= 6; ++m)
            t.groupReferees(m, g) = "R" + std::to_string(g) + "." + std::to_string(m);
    return t;
}

// Each print call under test must open one job and close it; that job is returned so the test can
// inspect its pages.
const Job& onlyJob(const forms::RecordingPrinter& printer) {
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs.back().ended);
    return printer.jobs.back();
}

// Titles are tagged with their truncated y, e.g. "GROUP N. 2@4250", so the order and the vertical
// place are checked together.
std::vector<std::string> cardTitles(const Page& page) {
    std::vector<std::string> titles;
    for (const Item& i : page.items)
        if (i.text.rfind("GROUP N.", 0) == 0) titles.push_back(i.text + "@" + std::to_string(int(i.y)));
    return titles;
}

TEST(HeatPrintout, GroupsOf3FourToAPageWithTheirFrameTextsAndLegend) {
    korvel::testing::RecordingSurface printer;
    const TournamentState t = heat(5, 0);
    EXPECT_EQ(printPreliminaryHeat(printer, heatCards(t)), printing::PrintOutcome::Printed);
    const Job& job = onlyJob(printer);
    ASSERT_EQ(job.pages.size(), 2u);
    // Cards of 3 step by 4050 from a title at 200 (200, 4250, 8300, 12350), and the fifth card
    // starts page two.
    EXPECT_EQ(cardTitles(job.pages[0]), (std::vector<std::string>{"GROUP N. 1@200", "GROUP N. 2@4250",
                                                                  "GROUP N. 3@8300", "GROUP N. 4@12350"}));
    EXPECT_EQ(cardTitles(job.pages[1]), std::vector<std::string>{"GROUP N. 5@200"});
    const Page& p = job.pages[0];
    // Title centred on the A4 page in 18 bold.
    const Item title = itemsReading(p, "GROUP N. 2")[0];
    // 11906 is the page width the recording surface reports by default, and half of it is the
    // centre.
    EXPECT_DOUBLE_EQ(title.x, centredX(11906 / 2.0, "GROUP N. 2", 18, true));
    // Card 2 at cardTop 4050: its box, the rules of the three matches and the standings columns.
    EXPECT_TRUE(hasLine(p, 1000, 4650, 10500, 4650));
    EXPECT_TRUE(hasLine(p, 10500, 4650, 10500, 8050));
    EXPECT_TRUE(hasLine(p, 1000, 4050 + 2800, 10500, 4050 + 2800));
    EXPECT_TRUE(hasLine(p, 7500, 4650, 7500, 4050 + 2300));
    EXPECT_TRUE(hasLine(p, 1200, 4050 + 2800, 1200, 8050));
    EXPECT_TRUE(hasLine(p, 9750, 4050 + 2300, 9750, 8050));
    EXPECT_FALSE(hasLine(p, 1000, 8050 - 0.0, 10500, 8050)) << "no rule under the last place of a group of 3";
    // Match rows: side names, score, referee.
    ASSERT_NE(itemAt(p, 1250, 4050 + 1150), nullptr);
    EXPECT_EQ(itemAt(p, 1250, 4050 + 1150)->text, "G2S1");
    EXPECT_EQ(itemAt(p, 4050, 4050 + 1150)->text, "G2S3");
    EXPECT_EQ(itemAt(p, 4050, 4050 + 1550)->text, "G2S3");
    EXPECT_EQ(itemAt(p, 7550, 4050 + 1950)->text, "R2.3");
    // The " - " separator is printed even when no score has been entered.
    EXPECT_EQ(itemAt(p, centredX(7150, " - ", 12, false), 4050 + 1150)->text, " - ");
    // Column heads: "P" alone in bold.
    EXPECT_TRUE(itemsReading(p, "P")[0].font.bold);
    EXPECT_FALSE(itemsReading(p, "G")[0].font.bold);
    // The legend under groups 1 to 3 only.
    const std::string legend =
        "P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.";
    std::vector<double> legendYs;
    for (const auto& page : job.pages)
        for (const Item& i : itemsReading(page, legend))
            legendYs.push_back(i.y);
    // Each legend sits 20 below its card's box bottom (cardTop + 4020), for cards 1 to 3 only.
    EXPECT_EQ(legendYs, (std::vector<double>{4020, 8070, 12120}));
}

TEST(HeatPrintout, StandingsAreTheStoredOnes) {
    korvel::testing::RecordingSurface printer;
    TournamentState t = heat(2, 1);
    // Group 1 stored as last counted (slot 2 first, 9 goals), whatever its scores would give now.
    t.groupScores(11, 1) = "1";
    t.groupScores(12, 1) = "0";
    for (int p = 1; p <= 3; ++p)
        t.groupStandingsOrder(p, 1) = std::vector<int>{2, 1, 3}[static_cast<std::size_t>(p - 1)];
    t.groupPoints(2, 1) = 3;
    t.groupGoalsFor(2, 1) = 9;
    t.groupGoalsAgainst(2, 1) = 1;
    printPreliminaryHeat(printer, heatCards(t));
    const Job& job = onlyJob(printer);
    const Page& p = job.pages[0];
    // Place rows are at +2850 and +3250; points are centred on 6250, goals for on 9350 and goals
    // against on 10100.
    EXPECT_EQ(itemAt(p, 1250, 2850)->text, "G1S2");
    EXPECT_EQ(itemAt(p, 1250, 3250)->text, "G1S1");
    EXPECT_EQ(itemAt(p, centredX(6250, "3", 12, false), 2850)->text, "3");
    EXPECT_EQ(itemAt(p, centredX(9350, "9", 12, false), 2850)->text, "9");
    EXPECT_EQ(itemAt(p, centredX(10100, "1", 12, false), 2850)->text, "1");
    EXPECT_EQ(itemAt(p, centredX(7150, "1 - 0", 12, false), 1150)->text, "1 - 0");
    // Groups never counted show their place numbers alone.
    std::vector<std::string> group2Places;
    for (const Item& i : p.items)
        if (i.y > 4050 + 2800 && i.y < 4050 + 4000) group2Places.push_back(i.text);
    EXPECT_EQ(group2Places, (std::vector<std::string>{"1", "2", "3"}));
    const HeatCards cards = heatCards(t);
    // Group 3, the group of 4, has no stored order either, so every one of its places comes out
    // with empty fields.
    for (const GroupCard::Place& place : cards.groupsOf4.at(0).places)
        EXPECT_TRUE(place.name.empty() && place.points.empty() && place.goalsFor.empty());
}

TEST(HeatPrintout, GroupsOf4FollowOnANewPageThreeToAPage) {
    korvel::testing::RecordingSurface printer;
    printPreliminaryHeat(printer, heatCards(heat(5, 4)));
    const Job& job = onlyJob(printer);
    // Five cards of 3 take pages 0 and 1 (4 + 1); the groups of 4 start on page 2 with a pitch of
    // 5350.
    ASSERT_EQ(job.pages.size(), 4u);
    EXPECT_EQ(cardTitles(job.pages[2]),
              (std::vector<std::string>{"GROUP N. 6@200", "GROUP N. 7@5550", "GROUP N. 8@10900"}));
    EXPECT_EQ(cardTitles(job.pages[3]), std::vector<std::string>{"GROUP N. 9@200"});
    const Page& p = job.pages[2];
    // A card of 4: six match rows of 350, four places, a rule over the bottom edge.
    EXPECT_TRUE(hasLine(p, 1000, 5350 + 5300, 10500, 5350 + 5300));
    EXPECT_TRUE(hasLine(p, 7500, 5350 + 600, 7500, 5350 + 3200));
    // Match rows of a card of 4 are 350 apart from 1125, so match 6 (slots 3 and 4, referee R6.6)
    // is at 1125 + 1750.
    EXPECT_EQ(itemAt(p, 1250, 1125 + 350 * 5)->text, "G6S3");
    EXPECT_EQ(itemAt(p, 4050, 1125 + 350 * 5)->text, "G6S4");
    EXPECT_EQ(itemAt(p, 7550, 1125 + 350 * 5)->text, "R6.6");
    // The fourth place number, in bold and centred on 1100, sits at 4950, inside the rule at
    // +5300.
    EXPECT_EQ(itemAt(p, centredX(1100, "4", 12, true), 4950)->text, "4");
    // Once groups of 3 have carried the legend, the pages of groups of 4 carry none.
    EXPECT_TRUE(
        itemsReading(p, "P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.")
            .empty());
}

TEST(HeatPrintout, AHeatOfGroupsOf4AloneBeginsOnTheFirstSheetWithTheLegendUnderGroups1And2) {
    korvel::testing::RecordingSurface printer;
    printPreliminaryHeat(printer, heatCards(heat(0, 4)));
    const Job& job = onlyJob(printer);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(cardTitles(job.pages[0]).front(), "GROUP N. 1@200");
    const std::string legend =
        "P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.";
    ASSERT_EQ(itemsReading(job.pages[0], legend).size(), 2u);
    // With no groups of 3, the legend goes under the cards of 4 at cardTop + 5320, here under the
    // second card.
    EXPECT_EQ(itemsReading(job.pages[0], legend)[1].y, 5350 + 5320);
}

TEST(HeatPrintout, CountsBeyondTheGroupTableOrEachOtherPrintTheHeatTheWindowsShow) {
    struct Case {
        int groupCount, groupsOf3, groupsOf4;
        std::size_t cardsOf3, cardsOf4;
    };
    const Case cases[] = {
        {70, 70, 0, 16, 0}, // past the Veteran table's 16 groups
        {4, 4, 9, 0, 4},    // more groups of 4 than groups
        {5, 2, 1, 4, 1},    // the last groupsOf4Count groups have 4 players
        {-3, 2, 1, 0, 0},   // a negative count prints nothing
    };
    for (const Case& c : cases) {
        // The Veteran capacity has the 16-group table that the first case overflows.
        TournamentState t(Capacity::veteran());
        t.groupCount = c.groupCount;
        t.groupsOf3Count = c.groupsOf3;
        t.groupsOf4Count = c.groupsOf4;
        const HeatCards cards = heatCards(t);
        EXPECT_EQ(cards.groupsOf3.size(), c.cardsOf3) << c.groupCount;
        EXPECT_EQ(cards.groupsOf4.size(), c.cardsOf4) << c.groupCount;
        // heatMatchLists gives one list per card, so its size follows the same clamping as the
        // cards.
        EXPECT_EQ(heatMatchLists(t).size(), c.cardsOf3 + c.cardsOf4);
    }
}

TEST(HeatPrintout, OnAShortPageNoCardCrossesThePrintableHeight) {
    korvel::testing::RecordingSurface printer;
    printer.pageHeight = 14400; // Letter less margins
    printPreliminaryHeat(printer, heatCards(heat(7, 5)));
    const Job& job = onlyJob(printer);
    for (const Page& p : job.pages)
        EXPECT_LE(lowestMark(p), 14400);
    // On a height of 14400 a fourth card of 3 would end at 12150 + 4000 = 16150, so only three fit
    // on a page; for cards of 4 a third would end at 10700 + 5300.
    EXPECT_EQ(cardTitles(job.pages[0]).size(), 3u);
    EXPECT_EQ(cardTitles(job.pages[1]).back(), "GROUP N. 6@8300");
    ASSERT_EQ(job.pages.size(), 6u); // 3 + 3 + 1 groups of 3, then 2 + 2 + 1 groups of 4
    EXPECT_EQ(cardTitles(job.pages[3]), (std::vector<std::string>{"GROUP N. 8@200", "GROUP N. 9@5550"}));
}

TEST(HeatPrintout, APaperTooShortForOneCardPrintsNothingAndSaysSo) {
    korvel::testing::RecordingSurface printer;
    printer.pageHeight = 3000;
    // A card of 3 needs 4000, more than the 3000 page, so the job is still opened and closed but
    // its first page holds no card.
    EXPECT_EQ(printPreliminaryHeat(printer, heatCards(heat(2, 0))), printing::PrintOutcome::PageTooSmall);
    EXPECT_TRUE(cardTitles(onlyJob(printer).pages[0]).empty());
}

// ---- Referee reports ----

std::vector<std::string> reportTitles(const Page& page) {
    std::vector<std::string> titles;
    for (const Item& i : page.items)
        if (i.text.rfind("MATCH", 0) == 0) titles.push_back(i.text + "@" + std::to_string(int(i.y)));
    return titles;
}

TEST(GroupReports, EveryProgrammedMatchOnePageAGroupOf3TwoAGroupOf4) {
    korvel::testing::RecordingSurface printer;
    const TournamentState t = heat(3, 1);
    EXPECT_EQ(printRefereeReportsWithMatches(printer, heatMatchLists(t), groupTurnTitles()),
              printing::PrintOutcome::Printed);
    const Job& job = onlyJob(printer);
    // Each group of 3 fills one page with its three matches, and the group of 4 fills two, so the
    // total is 3 + 2 = 5.
    ASSERT_EQ(job.pages.size(), 5u);
    // Forms step by 5450 from a title at 1000; the title has two spaces before the group number.
    EXPECT_EQ(reportTitles(job.pages[2]),
              (std::vector<std::string>{"MATCH OF THE FIRST TURN OF GROUP N.  3@1000",
                                        "MATCH OF THE SECOND TURN OF GROUP N.  3@6450",
                                        "MATCH OF THE THIRD TURN OF GROUP N.  3@11900"}));
    EXPECT_EQ(reportTitles(job.pages[3]),
              (std::vector<std::string>{"MATCH OF THE FIRST TURN OF GROUP N.  4@1000",
                                        "MATCH OF THE FIRST TURN OF GROUP N.  4@6450",
                                        "MATCH OF THE SECOND TURN OF GROUP N.  4@11900"}));
    EXPECT_EQ(reportTitles(job.pages[4]),
              (std::vector<std::string>{"MATCH OF THE SECOND TURN OF GROUP N.  4@1000",
                                        "MATCH OF THE THIRD TURN OF GROUP N.  4@6450",
                                        "MATCH OF THE THIRD TURN OF GROUP N.  4@11900"}));
    const Page& p = job.pages[4];
    // Match 5 of group 4 (slots 1 and 2) at the second place.
    EXPECT_EQ(itemAt(p, 900, 5450 + 2100)->text, "G4S1");
    EXPECT_EQ(itemAt(p, 6100, 5450 + 2100)->text, "G4S2");
    EXPECT_EQ(itemAt(p, 5100, 5450 + 3000)->text, "R4.5");
    const Item title = itemsReading(p, "MATCH OF THE THIRD TURN OF GROUP N.  4")[0];
    EXPECT_DOUBLE_EQ(title.x, centredX(11906 / 2.0, title.text, 12, true));
    // The form: field box, name and score boxes, referee box, notes lines; separators under places 1, 2.
    EXPECT_TRUE(hasLine(p, 6000, 300, 7000, 300));
    EXPECT_TRUE(hasLine(p, 9700, 5450 + 2000, 10400, 5450 + 2000));
    EXPECT_TRUE(hasLine(p, 5000, 5450 + 2900, 8000, 5450 + 2900));
    EXPECT_TRUE(hasLine(p, 800, 10900 + 4800, 10000, 10900 + 4800));
    // Separators cross the page under the first and second forms only, at 5450 and 10900, and none
    // is drawn at 16350.
    EXPECT_TRUE(hasLine(p, 0, 5450, 11400, 5450));
    EXPECT_TRUE(hasLine(p, 0, 10900, 11400, 10900));
    EXPECT_FALSE(hasLine(p, 0, 16350, 11400, 16350));
    EXPECT_TRUE(itemsReading(p, "S.D.").empty());
}

TEST(GroupReports, TheOpenWindowsTitlesAndAHeatWithoutGroupsOf3) {
    korvel::testing::RecordingSurface printer;
    printRefereeReportsWithMatches(printer, heatMatchLists(heat(0, 2)), openGroupsOf3TurnTitles());
    const Job& job = onlyJob(printer);
    // Without groups of 3, the reports start straight on a group of 4: two groups of two pages
    // each.
    ASSERT_EQ(job.pages.size(), 4u) << "no blank first sheet";
    EXPECT_EQ(reportTitles(job.pages[0])[0], "MATCH OF THE FIRST TURN OF THE GROUP N.  1@1000");
    EXPECT_EQ(reportTitles(job.pages[3])[2], "MATCH OF THE THIRD TURN OF THE GROUP N.  2@11900");
}

TEST(GroupReports, OnAShortPageTheThirdReportGoesOverAndEveryGroupStillBeginsAPage) {
    korvel::testing::RecordingSurface printer;
    printer.pageHeight = 14400;
    printRefereeReportsWithMatches(printer, heatMatchLists(heat(2, 1)), groupTurnTitles());
    const Job& job = onlyJob(printer);
    // Each group of 3: two pages (2 + 1); the group of 4: 2 + 1 and 2 + 1.
    ASSERT_EQ(job.pages.size(), 8u);
    for (const Page& p : job.pages)
        EXPECT_LE(lowestMark(p), 14400);
    EXPECT_EQ(reportTitles(job.pages[1]),
              std::vector<std::string>{"MATCH OF THE THIRD TURN OF GROUP N.  1@1000"});
    EXPECT_TRUE(hasLine(job.pages[0], 0, 5450, 11400, 5450));
    EXPECT_TRUE(hasLine(job.pages[0], 0, 10900, 11400, 10900));
}

TEST(GroupReports, BlankReportsThreeToAPageWithTheFixedTitleAndItsBox) {
    korvel::testing::RecordingSurface printer;
    EXPECT_EQ(printEmptyRefereeReports(printer, 7), printing::PrintOutcome::Printed);
    const Job& job = onlyJob(printer);
    // Seven blank forms print three to a page: 3 + 3 + 1.
    ASSERT_EQ(job.pages.size(), 3u);
    const std::string title = "MATCH OF               TURN OF THE GROUP N.";
    EXPECT_EQ(itemsReading(job.pages[1], title).size(), 3u);
    const std::vector<Item> last = itemsReading(job.pages[2], title);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_DOUBLE_EQ(last[0].x, 800);
    EXPECT_DOUBLE_EQ(last[0].y, 1000);
    // The small box beside the fixed title, at y 900, and the separator under place 1 are drawn
    // even when the page holds a single form.
    EXPECT_TRUE(hasLine(job.pages[2], 8500, 900, 9500, 900));
    EXPECT_TRUE(hasLine(job.pages[2], 0, 5450, 11400, 5450));
    EXPECT_EQ(job.pages[2].items.size(), 6u) << "the form's six words and nothing else";
}

} // namespace
} // namespace korvel::printouts::testing
