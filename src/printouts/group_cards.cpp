/*
 * Draws the preliminary heat's group cards: a title, a ruled box of match rows above standings
 * rows, the headings and the stored texts. cardShapeOf turns a group size into the row heights,
 * rules, legend range and advance that set a card apart, and boxBottom and cardBottom derive a
 * card's height from its match and place counts. drawCards stacks cards down the page with breaks,
 * and printPreliminaryHeat first checks that every card fits a page, then prints each group size
 * from a page of its own.
 */
#include "printouts/group_cards.h"

#include "printing/referee_report.h"

#include <array>
#include <limits>

namespace korvel::printouts {

namespace {

constexpr double kLeft = 1000, kRight = 10500;
constexpr double kBoxTop = 600;
// Rule under the "Results" and "Referee" heading; the match rows start here.
constexpr double kHeadingBottom = 1100;
constexpr double kStandingsHeading = 500;
constexpr double kPlaceRowHeight = 400;
constexpr double kPlaceTextOffset = 50;
constexpr double kLegendGap = 20;
// A card starts a new page once the running position is past this.
constexpr double kCardsPageLimit = 15000;

constexpr const char* kLegend =
    "P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.";

// One standings column: its heading, centre X, heading weight and the Place field it prints, read
// through the member pointer in drawData.
struct StatColumn {
    const char* head;
    double centre;
    bool boldHead;
    std::string GroupCard::Place::*value;
};

const StatColumn kStatColumns[] = {
    {"P", 6250, true, &GroupCard::Place::points},         {"G", 7250, false, &GroupCard::Place::played},
    {"W", 7750, false, &GroupCard::Place::wins},          {"D", 8250, false, &GroupCard::Place::draws},
    {"L", 8750, false, &GroupCard::Place::losses},        {"S", 9350, false, &GroupCard::Place::goalsFor},
    {"F", 10100, false, &GroupCard::Place::goalsAgainst},
};

// The rules between the standing columns, right to left.
const double kStatRules[] = {9750, 9000, 8500, 8000, 7500, 7000, 6500, 6000};

double matchesBottom(const GroupCard& card, const CardShape& shape) {
    // Group of 4: 1100 + 350 * 6 = 3200.
    return kHeadingBottom + shape.matchRowHeight * static_cast<double>(card.matches.size());
}

double boxBottom(const GroupCard& card, const CardShape& shape) {
    // Group of 4: 3200 + 500 + 400 * 4 = 5300, so its step of 5350 leaves 50 below the box; a
    // group of 3 ends at 4000 against 4050, a group of 5 at 7100 against 7600, leaving room for
    // its legend.
    return matchesBottom(card, shape) + kStandingsHeading +
           kPlaceRowHeight * static_cast<double>(card.places.size());
}

bool hasLegend(const GroupCard& card, const CardShape& shape) {
    // Group number 0 never gets the legend; cards of 3 show it under groups 1 to 3, cards of 4
    // under 1 and 2, cards of 5 under all.
    return card.number >= 1 && card.number <= shape.legendUpToGroup;
}

void drawFrame(printing::PageWriter& page, double top, const GroupCard& card, const CardShape& shape) {
    const double matchesEnd = top + matchesBottom(card, shape);
    const double placesTop = matchesEnd + kStandingsHeading;
    const double bottom = top + boxBottom(card, shape);
    page.box(kLeft, top + kBoxTop, kRight, bottom);
    page.line(kLeft, top + kHeadingBottom, kRight, top + kHeadingBottom);
    for (std::size_t m = 1; m <= card.matches.size(); ++m) {
        const double y = top + kHeadingBottom + shape.matchRowHeight * static_cast<double>(m);
        page.line(kLeft, y, kRight, y);
    }
    page.line(kLeft, placesTop, kRight, placesTop);
    const std::size_t places = card.places.size();
    // Cards of 3 leave out the last rule, which would fall on the box's bottom edge; the zero test
    // keeps places - 1 from wrapping.
    const std::size_t ruledPlaces = shape.ruleUnderLastPlace || places == 0 ? places : places - 1;
    for (std::size_t p = 1; p <= ruledPlaces; ++p) {
        const double y = placesTop + kPlaceRowHeight * static_cast<double>(p);
        page.line(kLeft, y, kRight, y);
    }
    // The number, name and score rules run only through the match rows; 7500 also cuts the
    // heading, splitting the results from the referee.
    for (double x : {1200.0, 4000.0, 6800.0})
        page.line(x, top + kHeadingBottom, x, matchesEnd);
    page.line(7500, top + kBoxTop, 7500, matchesEnd);
    page.line(1200, placesTop, 1200, bottom);
    // These start at matchesEnd so they also cross the standings heading.
    for (double x : kStatRules)
        page.line(x, matchesEnd, x, bottom);
}

void drawHeadings(printing::PageWriter& page, double top, const GroupCard& card, const CardShape& shape) {
    const double matchesEnd = top + matchesBottom(card, shape);
    page.setFont(14, true);
    page.centredAt(4150, top + 700, "Results");
    page.setFont(12, false);
    page.centredAt(9000, top + 700, "Referee");
    for (std::size_t m = 1; m <= card.matches.size(); ++m) {
        // The card of 5 prints its tenth number in regular weight, unlike the nine before it.
        page.setFont(12, m < 10);
        // Centred at 1100, between the box edge at 1000 and the rule at 1200.
        page.centredAt(1100,
                       top + kHeadingBottom + shape.matchRowHeight * static_cast<double>(m - 1) +
                           shape.matchTextOffset,
                       std::to_string(m));
    }
    page.setFont(14, true);
    page.centredAt(3700, matchesEnd + 100, "Final standings");
    for (const StatColumn& c : kStatColumns) {
        page.setFont(12, c.boldHead);
        page.centredAt(c.centre, matchesEnd + 100, c.head);
    }
    if (hasLegend(card, shape)) {
        page.setFont(8, false);
        // The legend sits 20 below the box, which is why cardBottom adds kLegendGap and the
        // legend's line height.
        page.centred(top + boxBottom(card, shape) + kLegendGap, kLegend);
    }
    page.setFont(12, true);
    for (std::size_t p = 1; p <= card.places.size(); ++p)
        page.centredAt(1100,
                       matchesEnd + kStandingsHeading + kPlaceRowHeight * static_cast<double>(p - 1) +
                           kPlaceTextOffset,
                       std::to_string(p));
}

void printIfAny(printing::PageWriter& page, double x, double y, const std::string& text) {
    if (!text.empty()) page.text(x, y, text);
}

void drawData(printing::PageWriter& page, double top, const GroupCard& card, const CardShape& shape) {
    page.setFont(12, false);
    auto matchY = [&](std::size_t i) {
        return top + kHeadingBottom + shape.matchRowHeight * static_cast<double>(i) + shape.matchTextOffset;
    };
    const double placesTop = top + matchesBottom(card, shape) + kStandingsHeading;
    auto placeY = [&](std::size_t i) {
        return placesTop + kPlaceRowHeight * static_cast<double>(i) + kPlaceTextOffset;
    };
    for (std::size_t i = 0; i < card.matches.size(); ++i) {
        printIfAny(page, 1250, matchY(i), card.matches[i].side1Name);
        printIfAny(page, 4050, matchY(i), card.matches[i].side2Name);
    }
    for (std::size_t i = 0; i < card.matches.size(); ++i)
        page.centredAt(7150, matchY(i), card.matches[i].side1Score + " - " + card.matches[i].side2Score);
    for (std::size_t i = 0; i < card.matches.size(); ++i)
        printIfAny(page, 7550, matchY(i), card.matches[i].referee);
    for (std::size_t i = 0; i < card.places.size(); ++i)
        printIfAny(page, 1250, placeY(i), card.places[i].name);
    for (const StatColumn& c : kStatColumns)
        for (std::size_t i = 0; i < card.places.size(); ++i) {
            // Reads the column's field from the place, such as goalsFor for "S".
            const std::string& value = card.places[i].*c.value;
            if (!value.empty()) page.centredAt(c.centre, placeY(i), value);
        }
}

} // namespace

CardShape cardShapeOf(int groupSize) {
    // Any size other than 4 or 5 gets the shape of the card of 3.
    if (groupSize == 5) return {350, 25, true, std::numeric_limits<int>::max(), 7600};
    if (groupSize == 4) return {350, 25, true, 2, 5350};
    return {400, 50, false, 3, 4050};
}

double cardBottom(const GroupCard& card, const CardShape& shape, double legendHeight) {
    const double box = boxBottom(card, shape);
    // Only a card with the legend reaches past its box.
    return hasLegend(card, shape) ? box + kLegendGap + legendHeight : box;
}

void drawGroupCard(printing::PageWriter& page, double top, const GroupCard& card, const CardShape& shape) {
    page.setFont(18, true);
    page.centred(top + 200, printing::numbered(card.titleWord, card.number));
    drawFrame(page, top, card, shape);
    drawHeadings(page, top, card, shape);
    drawData(page, top, card, shape);
}

double drawCards(printing::PageWriter& page, double top, const std::vector<GroupCard>& cards, int groupSize) {
    const CardShape shape = cardShapeOf(groupSize);
    // The legend's 8-point line height is measured once, in its own font, before any card changes
    // the font.
    page.setFont(8, false);
    const double legendHeight = page.lineHeight();
    for (const GroupCard& card : cards) {
        // Cards of 3 stand at 0, 4050, 8100 and 12150, and a fifth at 16200 passes 15000, so four
        // go to a page; cards of 4 go three, cards of 5 two. A card at top 0 is drawn even if it
        // does not fit.
        if (top > kCardsPageLimit || (top > 0 && !page.fits(top + cardBottom(card, shape, legendHeight)))) {
            page.newPage();
            top = 0;
        }
        drawGroupCard(page, top, card, shape);
        top += shape.step;
    }
    return top;
}

printing::PrintOutcome printPreliminaryHeat(printing::PageSurface& printer, const HeatCards& heat) {
    printing::PageWriter page(printer, {});
    page.preamble();
    page.setFont(8, false);
    const double legendHeight = page.lineHeight();
    // Print order: groups of 3, of 4, then of 5.
    const std::array<std::pair<const std::vector<GroupCard>*, int>, 3> sizes{
        {{&heat.groupsOf3, 3}, {&heat.groupsOf4, 4}, {&heat.groupsOf5, 5}}};
    // Every card is tested at top 0 before anything is drawn, so a paper too short for any one
    // card ends the job blank.
    for (const auto& [cards, size] : sizes)
        for (const GroupCard& card : *cards)
            if (!page.fits(cardBottom(card, cardShapeOf(size), legendHeight)))
                return printing::finish(page, true);
    bool pageUsed = false;
    for (const auto& [cards, size] : sizes) {
        if (cards->empty()) continue;
        // Each size begins a page of its own, but no blank sheet is wasted on it.
        if (pageUsed) page.newPage();
        // Each size starts at the top of its page.
        drawCards(page, 0, *cards, size);
        pageUsed = true;
    }
    return printing::finish(page);
}

} // namespace korvel::printouts
