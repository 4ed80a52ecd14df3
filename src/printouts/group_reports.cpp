/*
 * Builds the referee reports of a preliminary heat. The turn-title sets give each window's texts
 * and turnOfMatch picks the title of a match. printRefereeReportsWithMatches feeds one report per
 * match to a ReportPager, breaking the page at each group and after every three matches of a
 * group, while printEmptyRefereeReports hands identical blank reports to printReports.
 */
#include "printouts/group_reports.h"

#include "printing/referee_report.h"

#include <algorithm>

namespace korvel::printouts {

TurnTitles openGroupsOf3TurnTitles() {
    return {"MATCH OF THE FIRST TURN OF THE GROUP N. ", "MATCH OF THE SECOND TURN OF THE GROUP N. ",
            "MATCH OF THE THIRD TURN OF THE GROUP N. "};
}

TurnTitles groupTurnTitles() {
    return {"MATCH OF THE FIRST TURN OF GROUP N. ", "MATCH OF THE SECOND TURN OF GROUP N. ",
            "MATCH OF THE THIRD TURN OF GROUP N. "};
}

TurnTitles veteranGroupsOf4TurnTitles() {
    return {"MATCH OF FIRST TURN OF GROUP N. ", "MATCH OF SECOND TURN OF GROUP N. ",
            "MATCH OF THIRD TURN OF GROUP N. "};
}

TurnTitles groupsOf5TurnTitles() {
    TurnTitles titles = veteranGroupsOf4TurnTitles();
    // The three sets above fill only entries 0 to 2; this one also fills the fourth and fifth
    // turns.
    titles[3] = "MATCH OF FOURTH TURN OF GROUP N. ";
    titles[4] = "MATCH OF FIFTH TURN OF GROUP N. ";
    return titles;
}

int turnOfMatch(int groupSize, int match) {
    // Groups of 3 play one match per turn, larger groups two, so match 6 is turn 3 and match 10
    // turn 5.
    return groupSize == 3 ? match : (match + 1) / 2;
}

namespace {

constexpr const char* kBlankTitle = "MATCH OF               TURN OF THE GROUP N.";

// Matches of a group per page: a group of 4 fills two, a group of 5 four.
constexpr std::size_t kMatchesPerPage = 3;

} // namespace

printing::PrintOutcome printRefereeReportsWithMatches(printing::PageSurface& printer,
                                                      const std::vector<GroupMatchList>& groups,
                                                      const TurnTitles& titles) {
    printing::PageWriter page(printer, {});
    page.preamble();
    printing::ReportPager pager(page, printing::groupReportForm());
    if (!groups.empty() && !pager.pageHoldsAReport()) return printing::finish(page, true);
    for (const GroupMatchList& group : groups) {
        // Each group starts a page; for the first group the page is still empty and nothing
        // happens.
        pager.breakPage();
        for (std::size_t i = 0; i < group.matches.size(); ++i) {
            // A group of 5 places matches 1 to 3, 4 to 6, 7 to 9 and then 10 alone, on four pages.
            if (i > 0 && i % kMatchesPerPage == 0) pager.breakPage();
            const int m = static_cast<int>(i) + 1;
            const GroupMatchList::Match& match = group.matches[i];
            const std::string& title = titles[static_cast<std::size_t>(turnOfMatch(group.size, m) - 1)];
            pager.place(
                {printing::numbered(title, group.number), match.side1Name, match.side2Name, match.referee});
        }
    }
    return printing::finish(page);
}

printing::PrintOutcome printEmptyRefereeReports(printing::PageSurface& printer, int count) {
    // A negative count prints no reports.
    return printing::printReports(
        printer, printing::groupBlankReportForm(),
        std::vector<printing::ReportContent>(static_cast<std::size_t>(std::max(count, 0)),
                                             {kBlankTitle, "", "", ""}));
}

} // namespace korvel::printouts
