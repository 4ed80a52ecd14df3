#pragma once

// The catalogue of the program's windows: the program-wide ones and each tournament's windows by stage,
// with the lists the commands walk over. Every window is named here and only here; the rest of the code
// reaches a window through this catalogue, so a misspelt name does not compile.

#include "state/codes.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::app {

// The windows that belong to no tournament.
namespace windows {
inline constexpr const char* kFrame = "frmMDI";
inline constexpr const char* kInformation = "frmINF"; // the start-up window, behind every other
inline constexpr const char* kLimits = "frmpcc";      // Help Information: the limits of the program
inline constexpr const char* kMaker = "frmPelmora";   // Help Pelmora Products
} // namespace windows

// Which windows File Close unloads for a tournament. At its competitor list (where it has one) it closes
// the general-data window; without a kind it closes nothing, unless said otherwise.
enum class FileCloseScope {
    FormulaRoute, // the windows the kind's formula runs through; the other formulas' stay as they are
    EveryStage,   // every stage window the tournament has, whatever its formula
    // Every stage window, whatever the kind, even none: the Consolation groups-of-3 and final-stage
    // windows store no kind.
    EveryStageWhateverKind,
};

// The windows of one tournament; "" where the tournament has no such window.
struct TournamentWindows {
    state::TournamentId tournament = state::TournamentId::Open;
    const char* generalData = ""; // the competitor list and the choice of formula
    // First stages, by formula, with the windows that go with them.
    const char* groupsOf3 = "";
    const char* groupsOf4 = "";
    const char* groupsOf5 = "";
    const char* gameTurnsOf3 = ""; // the playing-field plan of the groups of 3
    const char* gameTurnsOf4 = ""; // the playing-field plan of the groups of 4
    const char* directElimination = "";
    const char* singleGroup = "";
    const char* singleGroupStandings = "";
    const char* switzerland = "";
    const char* switzerlandStandings = "";
    // Knock-out pages after a first stage.
    const char* thirtySecondFinals = "";
    const char* sixteenthFinals = "";
    const char* finalStage = "";    // the 8th finals to the final
    const char* predefinition = ""; // the final stage's pairings fixed before the heat ends
    FileCloseScope fileClose = FileCloseScope::EveryStage;
};

inline constexpr TournamentWindows kOpenWindows{
    .tournament = state::TournamentId::Open,
    .generalData = "frmGen",
    .groupsOf3 = "frmGironida3",
    .groupsOf4 = "frmGironida4",
    .groupsOf5 = "frmGironida5",
    .gameTurnsOf3 = "frmTurni",
    .gameTurnsOf4 = "frmTurni2",
    .directElimination = "frmElimin",
    .singleGroup = "frmGironeU",
    .singleGroupStandings = "frmClassificaU",
    .switzerland = "frmSvizzera",
    .switzerlandStandings = "frmSvizzeraClass",
    .thirtySecondFinals = "frm32esimi",
    .sixteenthFinals = "frm16esimi",
    .finalStage = "frmOttavi",
    .predefinition = "frmDefinizione",
    .fileClose = FileCloseScope::FormulaRoute,
};

inline constexpr TournamentWindows kVeteranWindows{
    .tournament = state::TournamentId::Veteran,
    .generalData = "frmGenVE",
    .groupsOf3 = "frmGironida3VE",
    .groupsOf4 = "frmGironida4VE",
    .gameTurnsOf3 = "frmTurniVE",
    .directElimination = "frmEliminVE",
    .sixteenthFinals = "frm16esimiVE",
    .finalStage = "frmOttaviVE",
};

// Its players come from the Open tournament: it has no general data of its own.
inline constexpr TournamentWindows kConsolationWindows{
    .tournament = state::TournamentId::Consolation,
    .groupsOf3 = "frmGironi3IV",
    .groupsOf4 = "frmGironi4IV",
    .directElimination = "frmEliminIV",
    .finalStage = "frmOttaviIV",
    .fileClose = FileCloseScope::EveryStageWhateverKind,
};

inline constexpr std::array<const TournamentWindows*, 3> kTournamentWindows{&kOpenWindows, &kVeteranWindows,
                                                                            &kConsolationWindows};

// The windows of a tournament; any id but Veteran and Consolation reads as the Open tournament.
const TournamentWindows& windowsOf(state::TournamentId id);

// A kind of window every tournament may have, e.g. &TournamentWindows::finalStage.
using WindowSlot = const char* TournamentWindows::*;

// Every window the catalogue names, program-wide ones first.
std::vector<std::string> catalogueNames();

// The group window of a formula with groups; "" for any other formula or where the tournament has none.
std::string groupWindow(const TournamentWindows& windows, state::TournamentFormula formula);

// The window a formula starts with; "" for no formula or where the tournament has none.
std::string firstStageWindow(const TournamentWindows& windows, state::TournamentFormula formula);

// The window a tournament's stored window code stands for (state::StageWindow for Open and Veteran,
// state::ConsolationStageWindow for Consolation); "" when none.
std::string stageWindow(state::TournamentId id, int code);

// The windows that hold a tournament under way while one of them is loaded: every stage window. The
// general-data window does not count, as the list is made there before any stage, nor does the
// predefinition, which only opens over a heat.
std::vector<std::string> inProgressWindows(state::TournamentId id);

// The windows File Close unloads for the tournament in that kind, in the order it unloads them; empty when
// the command has nothing to close. See FileCloseScope.
std::vector<std::string> fileCloseWindows(state::TournamentId id, state::TournamentKind kind);

} // namespace korvel::app
