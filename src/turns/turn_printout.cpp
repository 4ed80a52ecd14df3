/*
 * Turns a game-turn plan into printed rows and draws them through a page writer. printedTurns
 * looks up each placed cell's encounter and referee in the tournament state as it is now, so the
 * printout shows the current names and not the text stored in the cell. printGameTurns starts each
 * game turn on a new page with its title and column headings, draws one ruled row for each field,
 * and breaks to a further page with the headings repeated when the next row would not fit.
 * TurnPage keeps the top of the next row, and each heading resets it to just under the heading
 * rule.
 */
#include "turns/turn_printout.h"

#include "printing/page_writer.h"
#include "turns/plan_sources.h"

#include <array>

namespace korvel::turns {

namespace {

constexpr double kTitleY = 200;
constexpr double kHeadingsY = 550;
constexpr double kRowsTop = 800;
constexpr double kRowHeight = 400;
constexpr double kLeft = 400;
constexpr double kRight = 11000;
// The vertical rules that bound the group, encounter, referee and field columns, from the left
// edge to kRight.
constexpr std::array<double, 5> kColumnLines{400, 700, 6300, 9500, 11000};
constexpr double kGroupCentre = 550;
constexpr double kEncounterX = 750;
constexpr double kRefereeX = 6350;
constexpr double kRefereeHeadingCentre = 7900;
constexpr double kFieldCentre = 10000;

// A number with the place of its sign: " 7".
std::string numberText(int n) {
    // Used for the group and field numbers and for the title number; "GAME TURN" with turn 1
    // becomes "GAME TURN  1", with two blanks.
    return " " + std::to_string(n);
}

// Matches 3 and 6 join their names without blanks.
std::string printedEncounter(const state::TournamentState& t, int group, int match) {
    // An empty field or a missing match gives an empty encounter, so row() leaves that column
    // blank.
    if (group < 1 || match < 1) return {};
    const auto [side1, side2] = sidesOf(t, group, match);
    // With sides "A" and "B", match 2 prints "A - B" and match 3 prints "A-B".
    return side1 + (match == 3 || match == 6 ? "-" : " - ") + side2;
}

class TurnPage {
  public:
    explicit TurnPage(printing::PageSurface& printer) : page_(printer, {}) {}

    void begin() { page_.preamble(); }

    void heading(const std::string& title) {
        page_.setFont(18, true);
        page_.centred(kTitleY, title);
        page_.setFont(12, true);
        page_.text(kLeft, kHeadingsY, "Group");
        page_.centredAt(kFieldCentre, kHeadingsY, "Field");
        page_.centredAt(kRefereeHeadingCentre, kHeadingsY, "Referee");
        page_.line(kLeft, kRowsTop, kRight, kRowsTop);
        // Rows start under the rule drawn at kRowsTop, on the first page of a turn and on each
        // page it runs over onto.
        top_ = kRowsTop;
    }

    // Whether one more row stays within the printable height.
    bool rowFits() const { return page_.fits(top_ + kRowHeight); }

    void row(int field, const PrintedRow& r) {
        // Each row draws its bottom rule and its vertical rules; its top rule is the heading rule
        // or the previous row's bottom rule.
        page_.line(kLeft, top_ + kRowHeight, kRight, top_ + kRowHeight);
        for (double x : kColumnLines)
            page_.line(x, top_, x, top_ + kRowHeight);
        const double y = top_ + 50;
        page_.setFont(12, true);
        page_.centredAt(kGroupCentre, y, numberText(r.group));
        // Only the encounter and the referee are in regular weight; the group and field numbers
        // stay bold.
        page_.setBold(false);
        if (!r.encounter.empty()) page_.text(kEncounterX, y, r.encounter);
        if (!r.referee.empty()) page_.text(kRefereeX, y, r.referee);
        page_.setBold(true);
        page_.centredAt(kFieldCentre, y, numberText(field));
        top_ += kRowHeight;
    }

    void newPage() { page_.newPage(); }
    bool end() { return page_.endDoc(); }

  private:
    printing::PageWriter page_;
    double top_ = kRowsTop;
};

} // namespace

std::vector<PrintedTurn> printedTurns(const TurnPlan& plan, const state::TournamentState& t) {
    std::vector<PrintedTurn> turns;
    for (int turn = 1; turn <= plan.turnCount; ++turn) {
        PrintedTurn& rows = turns.emplace_back();
        for (int f = 1; f <= plan.fieldCount; ++f) {
            const TurnCell& cell = plan.cell(f, turn);
            // The referee is looked up only when both group and match are set; a cell with a group
            // but match 0 still prints its group number, with an empty encounter.
            const bool placed = cell.group > 0 && cell.match > 0;
            rows.push_back({cell.group, printedEncounter(t, cell.group, cell.match),
                            placed ? refereeOf(t, cell.group, cell.match) : std::string()});
        }
    }
    return turns;
}

bool printGameTurns(printing::PageSurface& printer, const std::string& title,
                    const std::vector<PrintedTurn>& turns) {
    TurnPage page(printer);
    page.begin();
    for (std::size_t t = 0; t < turns.size(); ++t) {
        // A new page comes between game turns, never before the first one.
        if (t > 0) page.newPage();
        const std::string turnTitle = title + " " + numberText(static_cast<int>(t) + 1);
        page.heading(turnTitle);
        for (std::size_t f = 0; f < turns[t].size(); ++f) {
            // A game turn with more fields than a sheet holds goes on over the next sheet.
            if (!page.rowFits()) {
                page.newPage();
                page.heading(turnTitle);
            }
            page.row(static_cast<int>(f) + 1, turns[t][f]);
        }
    }
    // False when the printer did not print, which the caller gets as the result.
    return page.end();
}

} // namespace korvel::turns
