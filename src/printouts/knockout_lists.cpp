/*
 * Prints knock-out match lists: numbered rows of names, score, tiebreak and referee under round
 * headings. drawRoundBlocks lays a list of blocks down the pages, breaking pages and repeating a
 * block's heading on its new page. printRoundMatchList prints one round, and printFinalStageList
 * prints the blocks finalStageBlocks builds from the finalist count. Each job first checks that
 * one heading and one row fit.
 */
#include "printouts/knockout_lists.h"

#include "printing/referee_report.h"
#include "state/state_value.h"

namespace korvel::printouts {

namespace {

constexpr double kTextDrop = 50;
constexpr double kBlockGap = 500;
// The cell rules of a row, left to right; the referee cell stays open on the right.
constexpr double kCellRules[] = {400, 700, 3500, 6300, 7000, 8000};

void printIfAny(printing::PageWriter& page, double x, double y, const std::string& text) {
    if (!text.empty()) page.text(x, y, text);
}

} // namespace

double drawRoundHeading(printing::PageWriter& page, double y, const std::string& title) {
    page.setFont(18, true);
    page.centred(y + 200, title);
    page.setFont(12, false);
    page.centredAt(9500, y + 550, "Referee");
    // This rule also serves as the top of the first row, since a row draws only its bottom and its
    // cell rules.
    page.line(500, y + kRoundHeadingHeight, 11000, y + kRoundHeadingHeight);
    return y + kRoundHeadingHeight;
}

std::string tiebreakText(const MatchRow& row, const std::string& separator) {
    // Tiebreak goals show only when both scores have the same leading number; scores 2 and 2 with
    // tiebreaks 4 and 3 and sudden death give "4-3 S.D." with separator "-".
    if (state::leadingNumber(row.side1Score) != state::leadingNumber(row.side2Score)) return "";
    std::string text = row.side1Tiebreak + separator + row.side2Tiebreak;
    if (row.suddenDeath) text += " S.D.";
    if (row.rowShots) text += " R.S.";
    return text;
}

double drawMatchRow(printing::PageWriter& page, double y, int number, const MatchRow& row,
                    const std::string& separator) {
    page.line(400, y + kMatchRowHeight, 11000, y + kMatchRowHeight);
    for (double x : kCellRules)
        page.line(x, y, x, y + kMatchRowHeight);
    const double textY = y + kTextDrop;
    page.setFont(12, true);
    // numbered("", n) gives " n" with a leading blank, centred in the cell from 400 to 700.
    page.centredAt(550, textY, printing::numbered("", number));
    page.setFont(12, false);
    printIfAny(page, 750, textY, row.side1Name);
    printIfAny(page, 3550, textY, row.side2Name);
    page.centredAt(6650, textY, row.side1Score + " - " + row.side2Score);
    const std::string tiebreak = tiebreakText(row, separator);
    if (!tiebreak.empty()) page.centredAt(7500, textY, tiebreak);
    printIfAny(page, 8050, textY, row.referee);
    return y + kMatchRowHeight;
}

void drawRoundBlocks(printing::PageWriter& page, const std::vector<RoundBlock>& blocks, double gap,
                     const std::string& separator) {
    double y = 0;
    bool pageUsed = false;
    auto freshPage = [&] {
        // A page still empty is kept, so an oversized first block starts on the first page instead
        // of leaving it blank.
        if (!pageUsed) return;
        page.newPage();
        y = 0;
        pageUsed = false;
    };
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const RoundBlock& block = blocks[b];
        const double headingHeight = block.heading ? kRoundHeadingHeight : 0;
        const double firstRow = block.rows.empty() ? 0 : kMatchRowHeight;
        // Heading and first row are tested together so a heading is never left alone at a page's
        // foot.
        if (!page.fits(y + headingHeight + firstRow)) freshPage();
        if (block.heading) y = drawRoundHeading(page, y, block.title);
        // A block with neither heading nor rows leaves the page counted as empty.
        pageUsed = pageUsed || block.heading;
        for (std::size_t i = 0; i < block.rows.size(); ++i) {
            if (!page.fits(y + kMatchRowHeight)) {
                freshPage();
                // A headed block repeats its heading at the top of the new page.
                if (block.heading) y = drawRoundHeading(page, y, block.title);
            }
            y = drawMatchRow(page, y, static_cast<int>(i) + 1, block.rows[i], separator);
            pageUsed = true;
        }
        // The gap goes only between blocks, and also follows an empty one.
        if (b + 1 < blocks.size()) y += gap;
    }
}

printing::PrintOutcome printRoundMatchList(printing::PageSurface& printer, const RoundBlock& round,
                                           const std::string& separator) {
    printing::PageWriter page(printer, {});
    page.preamble();
    if (!page.fits(kRoundHeadingHeight + kMatchRowHeight)) return printing::finish(page, true);
    drawRoundBlocks(page, {round}, 0, separator);
    return printing::finish(page);
}

std::vector<RoundBlock> finalStageBlocks(const FinalStageList& list) {
    const int x = list.finalists;
    struct Round {
        int full;
        const char* title;
    };
    const Round rounds[] = {{8, "8TH FINALS"}, {4, "QUARTER FINALS"}, {2, "SEMIFINALS"}};
    std::vector<RoundBlock> blocks;
    for (std::size_t r = 0; r < 3; ++r) {
        const Round& round = rounds[r];
        // A round is headed when the finalists outnumber its full size and keeps its name from
        // twice that size up, else "BARRAGES". 12 finalists give a headed "BARRAGES" for the 8th
        // finals, then "QUARTER FINALS" and "SEMIFINALS"; 4 finalists head only "SEMIFINALS".
        blocks.push_back({x > round.full, x >= 2 * round.full ? round.title : "BARRAGES", list.rounds[r]});
    }
    blocks.push_back({true, "FINAL", {list.final}});
    return blocks;
}

printing::PrintOutcome printFinalStageList(printing::PageSurface& printer, const FinalStageList& list) {
    printing::PageWriter page(printer, {});
    page.preamble();
    if (!page.fits(kRoundHeadingHeight + kMatchRowHeight)) return printing::finish(page, true);
    drawRoundBlocks(page, finalStageBlocks(list), kBlockGap, "-");
    return printing::finish(page);
}

} // namespace korvel::printouts
