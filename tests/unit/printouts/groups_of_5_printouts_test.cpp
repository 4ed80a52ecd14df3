// The printouts of a groups-of-5 heat: the whole heat two groups to a page, and a referee report for each
// of the ten matches of every group, four pages a group.
#include "../support/recording_surface.h"
#include "printouts/group_cards.h"
#include "printouts/group_reports.h"
#include "printouts/heat_printouts.h"
#include "recorded_job.h"

#include "groups/heat_state.h"

#include <gtest/gtest.h>

namespace korvel::printouts::testing {
namespace {

using state::TournamentState;

// A groups-of-5 heat of `groups` groups, every slot named "G<g>S<s>" (slot 5 empty in the groups listed as
// short) and drawn into its matches, referees "R<g>.<m>".
TournamentState heatOf5(int groups, const std::vector<int>& short4 = {}) {
    TournamentState t(state::Capacity::open());
    t.tournamentFormula = state::TournamentFormula::GroupsOf5;
    t.groupCount = groups;
    std::vector<groups::SlotNames> slots;
    for (int g = 1; g <= groups; ++g) {
        groups::SlotNames names;
        const bool isShort = std::find(short4.begin(), short4.end(), g) != short4.end();
        for (int s = 1; s <= (isShort ? 4 : 5); ++s)
            names[s - 1] = "G" + std::to_string(g) + "S" + std::to_string(s);
        slots.push_back(names);
    }
    groups::writeGroups(t, slots, groups::compositionOf(t));
    for (int g = 1; g <= groups; ++g)
        for (int m = 1; m <= 10; ++m)
            t.groupReferees(m, g) = "R" + std::to_string(g) + "." + std::to_string(m);
    return t;
}

std::vector<std::string> titlesOf(const Page& page, const std::string& prefix) {
    std::vector<std::string> titles;
    for (const Item& i : page.items)
        if (i.text.rfind(prefix, 0) == 0) titles.push_back(i.text + "@" + std::to_string(int(i.y)));
    return titles;
}

const Job& onlyJob(const forms::RecordingPrinter& printer) {
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs.back().ended);
    return printer.jobs.back();
}

TEST(HeatOf5Printout, TwoGroupsToAPageEachWithTenMatchesFivePlacesAndTheLegend) {
    korvel::testing::RecordingSurface printer;
    TournamentState t = heatOf5(3, {2});
    t.groupScores(11, 1) = "3";
    t.groupScores(12, 1) = "1";
    t.groupScores(101, 1) = "2";
    groups::storeStandings(t, 1, groups::computeStandings(groups::standingsInput(t, 1, 5, false)));
    EXPECT_EQ(printPreliminaryHeat(printer, heatCards(t)), printing::PrintOutcome::Printed);
    const Job& job = onlyJob(printer);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(titlesOf(job.pages[0], "GROUP N."),
              (std::vector<std::string>{"GROUP N. 1@200", "GROUP N. 2@7800"}));
    EXPECT_EQ(titlesOf(job.pages[1], "GROUP N."), std::vector<std::string>{"GROUP N. 3@200"});
    const Page& p = job.pages[0];
    // The frame of group 2 from B + 600 to B + 7100, ten match rules 350 apart and five place rows.
    EXPECT_TRUE(hasLine(p, 1000, 7600 + 600, 10500, 7600 + 600));
    EXPECT_TRUE(hasLine(p, 10500, 7600 + 600, 10500, 7600 + 7100));
    EXPECT_TRUE(hasLine(p, 1000, 7600 + 4250, 10500, 7600 + 4250));
    EXPECT_TRUE(hasLine(p, 1000, 7600 + 4600, 10500, 7600 + 4600));
    EXPECT_TRUE(hasLine(p, 1000, 7600 + 6700, 10500, 7600 + 6700));
    EXPECT_TRUE(hasLine(p, 1000, 7600 + 7100, 10500, 7600 + 7100)) << "a rule under the fifth place";
    EXPECT_TRUE(hasLine(p, 7500, 7600 + 600, 7500, 7600 + 4600));
    EXPECT_TRUE(hasLine(p, 6000, 7600 + 4600, 6000, 7600 + 7100));
    // Match 10 of group 1 at B + 4275: the players, the score as typed, the referee.
    EXPECT_NE(itemAt(p, 1250, 4275), nullptr);
    EXPECT_EQ(itemAt(p, 1250, 4275)->text, "G1S2");
    EXPECT_EQ(itemAt(p, 4050, 4275)->text, "G1S4");
    EXPECT_EQ(itemAt(p, 7550, 4275)->text, "R1.10");
    EXPECT_EQ(itemsReading(p, "2 - ").size(), 1u);
    EXPECT_EQ(itemsReading(p, "3 - 1")[0].y, 1125);
    EXPECT_DOUBLE_EQ(itemsReading(p, "3 - 1")[0].x, centredX(7150, "3 - 1", 12, false));
    // Group 2 has four players: matches 3, 5, 7 and 9 print an empty side 2, and its empty slot a row.
    EXPECT_EQ(itemAt(p, 1250, 7600 + 1825)->text, "G2S1");
    EXPECT_EQ(itemAt(p, 4050, 7600 + 1825), nullptr);
    EXPECT_EQ(itemsReading(p, "5").size(), 4u) << "match 5 and place 5 of both groups";
    // Match numbers "1" to "9" bold; "10" regular, centred on 1100 in its own weight.
    for (double top : {0.0, 7600.0}) {
        const Item* nine = itemAt(p, centredX(1100, "9", 12, true), top + 3925);
        ASSERT_NE(nine, nullptr);
        EXPECT_TRUE(nine->font.bold);
        const Item* ten = itemAt(p, centredX(1100, "10", 12, false), top + 4275);
        ASSERT_NE(ten, nullptr);
        EXPECT_EQ(ten->text, "10");
        EXPECT_FALSE(ten->font.bold);
    }
    // Places at B + 5150 .. 6750; the legend under every block.
    EXPECT_EQ(itemAt(p, 1250, 5150)->text, "G1S1") << "group 1 leads on its single result";
    EXPECT_EQ(itemAt(p, 1250, 7600 + 5150), nullptr) << "group 2, never counted, names nobody";
    EXPECT_EQ(
        itemsReading(p, "P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.")
            .size(),
        2u);
    EXPECT_EQ(itemsReading(job.pages[1],
                           "P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.")
                  .size(),
              1u);
    for (const Page& page : job.pages)
        EXPECT_LE(lowestMark(page), 16838);
}

TEST(HeatOf5Printout, OnAShortPageOneGroupToAPage) {
    korvel::testing::RecordingSurface printer;
    printer.pageHeight = 14400; // Letter less margins: two blocks would run past the bottom
    EXPECT_EQ(printPreliminaryHeat(printer, heatCards(heatOf5(3))), printing::PrintOutcome::Printed);
    const Job& job = onlyJob(printer);
    ASSERT_EQ(job.pages.size(), 3u);
    for (const Page& page : job.pages) {
        EXPECT_EQ(titlesOf(page, "GROUP N.").size(), 1u);
        EXPECT_LE(lowestMark(page), 14400);
    }
    printer.jobs.clear();
    printer.pageHeight = 6000;
    EXPECT_EQ(printPreliminaryHeat(printer, heatCards(heatOf5(1))), printing::PrintOutcome::PageTooSmall);
}

TEST(ReportsOf5, TenReportsAGroupOnFourPagesTitledByTurn) {
    korvel::testing::RecordingSurface printer;
    const TournamentState t = heatOf5(2, {2});
    EXPECT_EQ(printRefereeReportsWithMatches(printer, heatMatchLists(t), groupsOf5TurnTitles()),
              printing::PrintOutcome::Printed);
    const Job& job = onlyJob(printer);
    ASSERT_EQ(job.pages.size(), 8u) << "four pages a group, no empty page at the end";
    const std::string prefix = "MATCH OF";
    auto centred = [](const std::string& title) {
        return std::to_string(int(centredX(11906 / 2.0, title, 12, true)));
    };
    EXPECT_EQ(titlesOf(job.pages[0], prefix),
              (std::vector<std::string>{"MATCH OF FIRST TURN OF GROUP N.  1@1000",
                                        "MATCH OF FIRST TURN OF GROUP N.  1@6450",
                                        "MATCH OF SECOND TURN OF GROUP N.  1@11900"}));
    EXPECT_EQ(titlesOf(job.pages[2], prefix),
              (std::vector<std::string>{"MATCH OF FOURTH TURN OF GROUP N.  1@1000",
                                        "MATCH OF FOURTH TURN OF GROUP N.  1@6450",
                                        "MATCH OF FIFTH TURN OF GROUP N.  1@11900"}));
    EXPECT_EQ(titlesOf(job.pages[3], prefix),
              std::vector<std::string>{"MATCH OF FIFTH TURN OF GROUP N.  1@1000"});
    EXPECT_EQ(titlesOf(job.pages[4], prefix)[0], "MATCH OF FIRST TURN OF GROUP N.  2@1000");
    const Item title = itemsReading(job.pages[3], "MATCH OF FIFTH TURN OF GROUP N.  1")[0];
    EXPECT_EQ(std::to_string(int(title.x)), centred(title.text));
    // Match 10 alone: its players and referee in their boxes, and its separator.
    EXPECT_EQ(itemAt(job.pages[3], 900, 2100)->text, "G1S2");
    EXPECT_EQ(itemAt(job.pages[3], 6100, 2100)->text, "G1S4");
    EXPECT_EQ(itemAt(job.pages[3], 5100, 3000)->text, "R1.10");
    EXPECT_TRUE(hasLine(job.pages[3], 0, 5450, 11400, 5450));
    // Match 9 of the group of four (slot 3 against the empty slot 5) still gets its report.
    EXPECT_EQ(itemAt(job.pages[6], 6100, 10900 + 2100), nullptr);
    EXPECT_EQ(itemAt(job.pages[6], 900, 10900 + 2100)->text, "G2S3");
    for (const Page& page : job.pages)
        EXPECT_LE(lowestMark(page), 16838);
}

} // namespace
} // namespace korvel::printouts::testing
