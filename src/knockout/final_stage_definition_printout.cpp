/*
 * Prints the predefined pairing as a sheet: the 32nd and 16th finals a page each when played, then
 * the later rounds down to the final together. Each row shows the match number, the two sources,
 * the stored score and any referee. Sheet walks the sections in order and tracks the vertical
 * position y_, starting a new page when the next heading or row would pass the printable height.
 * printDefinition builds one Sheet and returns what endDoc reports.
 */
#include "knockout/final_stage_definition_printout.h"

#include <optional>
#include <string>

#include "knockout/bracket_state.h"
#include "printing/page_writer.h"

namespace korvel::knockout {

namespace {

constexpr double kRowHeight = 400;
constexpr double kHeadingHeight = 800;
constexpr double kGapAfterRound = 500;
constexpr double kRight = 11000;
// x positions of the vertical rules of a row; the texts at 550, 750, 3550, 6650 and 8050 sit
// between them.
constexpr double kUprights[] = {400, 700, 3500, 6300, 7000, 8000};

struct Section {
    Level level;
    const char* title;
    bool printed;
    // Example: 40 finalists make the 32nd-final section print as BARRAGES, since 40 lies between
    // 32 and 64.
    bool barrages; // titled "BARRAGES" instead
};

std::string source(const PairingSource& side) {
    // Example: group " 3" and place "2" print " 3 - 2"; an empty row prints " - ".
    return side.group + " - " + side.position;
}

class Sheet {
  public:
    Sheet(printing::PageSurface& printer, const DefinitionSizes& sizes, const DefinitionRounds& rows,
          const state::TournamentState& t)
        : page_(printer, {}), sizes_(sizes), rows_(rows), t_(t) {}

    bool print() {
        const int q = sizes_.finalists;
        page_.preamble();
        page_.setFont(12, true);
        // The 32nd and 16th finals take a page each; the later rounds share the last one.
        for (const Section& s : {Section{Level::ThirtySecondFinal, "TRENTADUESIMI DI FINALE",
                                         sizes_.count(Level::ThirtySecondFinal) > 0, q > 32 && q < 64},
                                 Section{Level::SixteenthFinal, "SEDICESIMI DI FINALE",
                                         sizes_.count(Level::SixteenthFinal) > 0, q > 16 && q < 32}}) {
            if (!s.printed) continue;
            y_ = 0;
            printSection(s);
            // Each printed early section ends its page, so the next section starts at the top.
            page_.newPage();
        }
        y_ = 0;
        const Section later[] = {{Level::EighthFinal, "OTTAVI DI FINALE", q > 8, q < 16},
                                 {Level::QuarterFinal, "QUARTI DI FINALE", q > 4, q < 8},
                                 {Level::SemiFinal, "SEMIFINALI", q > 2, q < 4},
                                 {Level::Final, "FINALE", true, false}};
        for (const Section& s : later) {
            // The gap is added before every later section, skipped ones included, so an unprinted
            // round still moves the later ones down.
            if (s.level != Level::EighthFinal) y_ += kGapAfterRound;
            if (s.printed) printSection(s);
        }
        return page_.endDoc();
    }

  private:
    // Keeps what follows within the printable height of the sheet.
    void makeRoom(double height) {
        if (y_ + height <= page_.pageHeight()) return;
        page_.newPage();
        y_ = 0;
    }

    void printSection(const Section& s) {
        // The heading is kept together with its first row, so a heading never ends a page alone.
        makeRoom(kHeadingHeight + kRowHeight);
        page_.setFont(18, true);
        page_.centred(y_ + 200, s.barrages ? "BARRAGES" : s.title);
        page_.setFont(12, false);
        page_.centredAt(9500, y_ + 550, "Referee");
        page_.line(500, y_ + kHeadingHeight, kRight, y_ + kHeadingHeight);
        y_ += kHeadingHeight;
        // The final prints one row; its count in the sizes is 0.
        const int count = s.level == Level::Final ? 1 : sizes_.count(s.level);
        for (int m = 1; m <= count; ++m) {
            makeRoom(kRowHeight);
            printRow(s.level, m);
            y_ += kRowHeight;
        }
    }

    void printRow(Level level, int m) {
        page_.line(400, y_ + kRowHeight, kRight, y_ + kRowHeight);
        for (double x : kUprights)
            page_.line(x, y_, x, y_ + kRowHeight);
        const double text = y_ + 50;
        page_.setFont(12, true);
        page_.centredAt(550, text, " " + std::to_string(m));
        page_.setBold(false);
        // The final's row shows only its number: no sources, score or referee.
        if (level == Level::Final) return;
        const DefinitionRound& round = rows_[levelIndex(level)];
        // A match beyond the rows given prints empty sources (" - ").
        const PairingSides row = m <= static_cast<int>(round.size()) ? round[m - 1] : PairingSides{};
        page_.text(750, text, source(row.side1));
        page_.text(3550, text, source(row.side2));
        const state::KnockoutRound& results = *roundCells(t_, level);
        // Score and referee come from the state only where its arrays reach; a score prints as
        // e.g. "2 - 1".
        if (m > results.size()) return;
        page_.centredAt(6650, text, results.side1Scores[m].text() + " - " + results.side2Scores[m].text());
        const std::string referee = results.referees[m].text();
        if (!referee.empty()) page_.text(8050, text, referee);
    }

    printing::PageWriter page_;
    const DefinitionSizes& sizes_;
    const DefinitionRounds& rows_;
    const state::TournamentState& t_;
    double y_ = 0;
};

} // namespace

bool printDefinition(printing::PageSurface& printer, const DefinitionSizes& sizes,
                     const DefinitionRounds& rows, const state::TournamentState& t) {
    return Sheet(printer, sizes, rows, t).print();
}

} // namespace korvel::knockout
