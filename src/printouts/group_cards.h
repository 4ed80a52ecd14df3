#pragma once

// "Print all the preliminary heat": one card per group with its matches, scores, referees and final
// standings, the groups of 3 four to a page, then from a new page the groups of 4 three to a page.

#include "printouts/print_outcome.h"

#include <string>
#include <vector>

namespace korvel::printouts {

// One group as its card shows it; every value is the text printed ("" prints nothing).
struct GroupCard {
    int number = 0; // the group's number in the heat
    struct Match {
        std::string side1Name, side2Name, side1Score, side2Score, referee;
    };
    struct Place {
        std::string name, points, played, wins, draws, losses, goalsFor, goalsAgainst;
    };
    std::vector<Match> matches; // match m at [m - 1]: 3 for a group of 3, 6 for a group of 4
    std::vector<Place> places;  // place p at [p - 1]: 3 or 4
};

// The measures that set a card of 3 apart from a card of 4.
struct CardShape {
    double matchRowHeight;   // 400 / 350
    double matchTextOffset;  // 50 / 25: a match text below the rule above it
    bool ruleUnderLastPlace; // a card of 4 draws one over the bottom edge
    int legendUpToGroup;     // the legend stands under groups 1..this
    double step;             // cardTop advance after the card: 4050 / 5350
};
CardShape cardShapeOf(int groupSize);

// The heat's cards: every group of 3 first, then every group of 4.
struct HeatCards {
    std::vector<GroupCard> groupsOf3, groupsOf4;
};

// Draws the card with its top at `top`.
void drawGroupCard(printing::PageWriter& page, double top, const GroupCard& card, const CardShape& shape);

// The lowest mark of a card: its box, or the legend under it.
double cardBottom(const GroupCard& card, const CardShape& shape, double legendHeight);

// Lays the cards out from `top` on the page; gives the running position after the last one.
double drawCards(printing::PageWriter& page, double top, const std::vector<GroupCard>& cards, int groupSize);

// The whole job.
PrintOutcome printPreliminaryHeat(forms::Printer& printer, const HeatCards& heat);

} // namespace korvel::printouts
