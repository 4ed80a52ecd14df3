#pragma once

// The whole-tournament text export: File Print with "Print in a text file" ticked writes the active
// tournament into a plain-text file the director names. The lines are built from the tournament state by
// the pure functions below; one place writes them.

#include "registration/competitor_list.h"
#include "state/tournament_state.h"

#include <string>
#include <vector>

namespace korvel::printouts {

// The exports, each with its own headings (their blanks and spellings are part of the file format).
enum class TextExport {
    GroupsOf3And4,
    GroupsOf5,
    DirectElimination,
    SingleGroup,
    Swiss,
    VeteranGroups,
    VeteranElimination,
    ConsolationGroups,
    ConsolationElimination,
};

// The Open competitor list in the order the general-data window shows it: its title line, one row per
// competitor, then two empty lines. Each row shows its own entry's ranking and club.
std::vector<std::string> openListSection(const state::TournamentState& t, registration::ListOrder order);
// The Veteran or Consolation list: the ranking title and the names in ranking order, then two empty lines.
std::vector<std::string> rankedNamesSection(const state::TournamentState& t);

// The group blocks of a heat: the groups of 3, then the groups of 4 (groups of 5 for GroupsOf5), each with
// its matches, standings as stored, legend and two empty lines.
std::vector<std::string> groupSection(const state::TournamentState& t, TextExport kind);

// The knock-out blocks from the first turn of a direct elimination (or the first round after the groups)
// to the final. A round the current final stage does not play writes no match line, whatever count an
// earlier final stage left.
std::vector<std::string> knockoutSection(const state::TournamentState& t, TextExport kind);

// What an export reads beyond the tournament state.
struct ExportOptions {
    registration::ListOrder listOrder = registration::ListOrder::Ranking; // the Open list's order
    bool fiveGoalCap = false; // the single group's "For the difference goals you consider maximum 5 goals"
};

// The turns of a single group or a Switzerland-formula tournament, each with its matches, its rest and the
// standings after it. A Switzerland export writes every turn drawn, even when fewer are left to play.
std::vector<std::string> turnSection(const state::TournamentState& t, TextExport kind, bool fiveGoalCap);

// Every line of an export, from the competitor list to its last section.
std::vector<std::string> exportLines(const state::TournamentState& t, TextExport kind,
                                     const ExportOptions& options);

} // namespace korvel::printouts
