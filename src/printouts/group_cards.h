#pragma once

// "Print all the preliminary heat": one card per group with its matches, scores, referees and final
// standings, the groups of 3 four to a page, then from a new page the groups of 4 three to a page; a
// groups-of-5 heat two to a page.

#include "printing/print_outcome.h"

#include <string>
#include <vector>

namespace korvel::printouts {

// One group as its card shows it; every value is the text printed ("" prints nothing).
struct GroupCard {
    int number = 0;                     // the group's number in the heat
    std::string titleWord = "GROUP N."; // the title: this, a blank and the number
    struct Match {
        std::string side1Name, side2Name, side1Score, side2Score, referee;
    };
    struct Place {
        std::string name, points, played, wins, draws, losses, goalsFor, goalsAgainst;
    };
    std::vector<Match> matches; // match m at [m - 1]: 3, 6 or 10 for a group of 3, 4 or 5
    std::vector<Place> places;  // place p at [p - 1]: 3, 4 or 5
};

// The measures that set the cards of 3, 4 and 5 apart.
struct CardShape {
    double matchRowHeight;   // 400 / 350 / 350
    double matchTextOffset;  // 50 / 25 / 25: a match text below the rule above it
    bool ruleUnderLastPlace; // cards of 4 and 5 draw one over the bottom edge
    int legendUpToGroup;     // the legend stands under groups 1..this (every card of 5)
    double step;             // cardTop advance after the card: 4050 / 5350 / 7600
};
// The shape of a card of 3, 4 or 5 players.
CardShape cardShapeOf(int groupSize);

// The heat's cards: every group of 3 first, then every group of 4; or the groups of a groups-of-5 heat.
struct HeatCards {
    std::vector<GroupCard> groupsOf3, groupsOf4, groupsOf5;
};

// Draws the card with its top at `top`.
void drawGroupCard(printing::PageWriter& page, double top, const GroupCard& card, const CardShape& shape);

// The lowest mark of a card: its box, or the legend under it.
double cardBottom(const GroupCard& card, const CardShape& shape, double legendHeight);

// Lays the cards out from `top` on the page; gives the running position after the last one.
double drawCards(printing::PageWriter& page, double top, const std::vector<GroupCard>& cards, int groupSize);

// The whole job.
printing::PrintOutcome printPreliminaryHeat(printing::PageSurface& printer, const HeatCards& heat);

} // namespace korvel::printouts
