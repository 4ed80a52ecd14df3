/*
 * Checks the window catalogue, which ties each tournament to its window names. The tables cover
 * which windows exist, which window the Window menu shows for a stored code, which windows File
 * Close unloads per tournament and kind, which windows count as a tournament in progress, and
 * where each formula starts. An empty string stands for "no window" throughout. Two fixture tests
 * compare the catalogue with the windows a started program registers, in both directions. The
 * other tests call the catalogue functions directly, without a program.
 */
#include "app/window_catalogue.h"

#include "../support/program_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace korvel::app {
namespace {

using state::TournamentFormula;
using state::TournamentId;
using state::TournamentKind;
using Names = std::vector<std::string>;

using WindowCatalogueTest = testing::ProgramTest;

// Together with the next test, this makes the catalogue and the registered windows the same set.
TEST_F(WindowCatalogueTest, EveryCatalogueNameIsRegisteredOnceTheProgramStarts) {
    for (const std::string& name : catalogueNames())
        EXPECT_TRUE(forms().isRegistered(name)) << name;
}

TEST_F(WindowCatalogueTest, EveryRegisteredWindowIsInTheCatalogue) {
    const Names names = catalogueNames();
    const std::set<std::string> catalogue(names.begin(), names.end());
    for (const std::string& name : forms().registeredNames())
        EXPECT_TRUE(catalogue.count(name)) << name;
}

// The catalogue holds exactly 30 distinct names, and none of them is empty.
TEST(WindowCatalogue, NamesEveryWindowOnce) {
    const Names names = catalogueNames();
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    EXPECT_EQ(names.size(), 30u);
    EXPECT_FALSE(distinct.count(""));
}

// Open codes 0 to 9 each map to a window, while 10 and -1, outside that range, give "". Veteran
// has gaps at 3, 5, 6 and 7. Consolation starts at code 1, so 0 gives "". TournamentId::None gives
// "" for any code tried.
TEST(WindowCatalogue, TheWindowMenuShowsTheWindowOfTheStoredCode) {
    struct Case {
        TournamentId id;
        int code;
        std::string window;
    };
    const Case cases[] = {
        {TournamentId::Open, 0, "frmGen"},
        {TournamentId::Open, 1, "frmGironida3"},
        {TournamentId::Open, 2, "frmGironida4"},
        {TournamentId::Open, 3, "frmGironida5"},
        {TournamentId::Open, 4, "frmElimin"},
        {TournamentId::Open, 5, "frmGironeU"},
        {TournamentId::Open, 6, "frmSvizzera"},
        {TournamentId::Open, 7, "frm32esimi"},
        {TournamentId::Open, 8, "frm16esimi"},
        {TournamentId::Open, 9, "frmOttavi"},
        {TournamentId::Open, 10, ""},
        {TournamentId::Open, -1, ""},
        {TournamentId::Veteran, 0, "frmGenVE"},
        {TournamentId::Veteran, 1, "frmGironida3VE"},
        {TournamentId::Veteran, 2, "frmGironida4VE"},
        {TournamentId::Veteran, 3, ""},
        {TournamentId::Veteran, 4, "frmEliminVE"},
        {TournamentId::Veteran, 5, ""},
        {TournamentId::Veteran, 6, ""},
        {TournamentId::Veteran, 7, ""},
        {TournamentId::Veteran, 8, "frm16esimiVE"},
        {TournamentId::Veteran, 9, "frmOttaviVE"},
        {TournamentId::Consolation, 0, ""},
        {TournamentId::Consolation, 1, "frmGironi3IV"},
        {TournamentId::Consolation, 2, "frmGironi4IV"},
        {TournamentId::Consolation, 3, "frmEliminIV"},
        {TournamentId::Consolation, 4, "frmOttaviIV"},
        {TournamentId::Consolation, 5, ""},
        {TournamentId::None, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stageWindow(c.id, c.code), c.window) << state::code(c.id) << " code " << c.code;
}

// Open GroupsOf3 and GroupsOf4 unload the same list, which holds both group windows. Veteran
// unloads one shared stage list for its three kinds and nothing for kinds it lacks. Consolation
// unloads its four pages whatever the kind, even None.
TEST(WindowCatalogue, FileCloseUnloadsByTournamentAndKind) {
    struct Case {
        TournamentId id;
        TournamentKind kind;
        Names windows;
    };
    const Names veteranStages{"frmGironida3VE", "frmGironida4VE", "frmEliminVE",
                              "frm16esimiVE",   "frmOttaviVE",    "frmTurniVE"};
    const Names consolationStages{"frmGironi3IV", "frmGironi4IV", "frmEliminIV", "frmOttaviIV"};
    const Case cases[] = {
        {TournamentId::Open, TournamentKind::None, {}},
        {TournamentId::Open, TournamentKind::CompetitorList, {"frmGen"}},
        {TournamentId::Open,
         TournamentKind::GroupsOf3,
         {"frmGironida3", "frmGironida4", "frmTurni", "frmTurni2", "frm32esimi", "frm16esimi", "frmOttavi",
          "frmDefinizione"}},
        {TournamentId::Open,
         TournamentKind::GroupsOf4,
         {"frmGironida3", "frmGironida4", "frmTurni", "frmTurni2", "frm32esimi", "frm16esimi", "frmOttavi",
          "frmDefinizione"}},
        {TournamentId::Open,
         TournamentKind::GroupsOf5,
         {"frmGironida5", "frm32esimi", "frm16esimi", "frmOttavi", "frmDefinizione"}},
        {TournamentId::Open, TournamentKind::DirectElimination, {"frmElimin", "frm16esimi", "frmOttavi"}},
        {TournamentId::Open, TournamentKind::SingleGroup, {"frmGironeU", "frmClassificaU"}},
        {TournamentId::Open, TournamentKind::Switzerland, {"frmSvizzera", "frmSvizzeraClass"}},
        {TournamentId::Veteran, TournamentKind::None, {}},
        {TournamentId::Veteran, TournamentKind::CompetitorList, {"frmGenVE"}},
        {TournamentId::Veteran, TournamentKind::GroupsOf3, veteranStages},
        {TournamentId::Veteran, TournamentKind::GroupsOf4, veteranStages},
        {TournamentId::Veteran, TournamentKind::DirectElimination, veteranStages},
        {TournamentId::Veteran, TournamentKind::GroupsOf5, {}},
        {TournamentId::Veteran, TournamentKind::SingleGroup, {}},
        {TournamentId::Veteran, TournamentKind::Switzerland, {}},
        {TournamentId::Consolation, TournamentKind::None, consolationStages},
        {TournamentId::Consolation, TournamentKind::GroupsOf4, consolationStages},
        {TournamentId::Consolation, TournamentKind::DirectElimination, consolationStages},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileCloseWindows(c.id, c.kind), c.windows)
            << state::code(c.id) << " kind " << state::code(c.kind);
}

// The comparison is of vectors, so both the order and the content of each list are fixed.
TEST(WindowCatalogue, EveryStageWindowHoldsATournamentInProgress) {
    EXPECT_EQ(inProgressWindows(TournamentId::Open),
              (Names{"frmGironida3", "frmGironida4", "frmGironida5", "frmElimin", "frmGironeU", "frmSvizzera",
                     "frm32esimi", "frm16esimi", "frmOttavi", "frmTurni", "frmTurni2", "frmClassificaU",
                     "frmSvizzeraClass"}));
    EXPECT_EQ(inProgressWindows(TournamentId::Veteran),
              (Names{"frmGironida3VE", "frmGironida4VE", "frmEliminVE", "frm16esimiVE", "frmOttaviVE",
                     "frmTurniVE"}));
    EXPECT_EQ(inProgressWindows(TournamentId::Consolation),
              (Names{"frmGironi3IV", "frmGironi4IV", "frmEliminIV", "frmOttaviIV"}));
}

// `groupWindow` names a window only for group formulas, where it equals the first stage window.
// The other formulas, and the Veteran GroupsOf5 and Switzerland formulas, give "".
TEST(WindowCatalogue, FormulasStartInTheirTournamentsWindows) {
    struct Case {
        TournamentId id;
        TournamentFormula formula;
        std::string first, group;
    };
    const Case cases[] = {
        {TournamentId::Open, TournamentFormula::None, "", ""},
        {TournamentId::Open, TournamentFormula::GroupsOf3, "frmGironida3", "frmGironida3"},
        {TournamentId::Open, TournamentFormula::GroupsOf4, "frmGironida4", "frmGironida4"},
        {TournamentId::Open, TournamentFormula::GroupsOf5, "frmGironida5", "frmGironida5"},
        {TournamentId::Open, TournamentFormula::DirectElimination, "frmElimin", ""},
        {TournamentId::Open, TournamentFormula::SingleGroup, "frmGironeU", ""},
        {TournamentId::Open, TournamentFormula::Switzerland, "frmSvizzera", ""},
        {TournamentId::Veteran, TournamentFormula::GroupsOf3, "frmGironida3VE", "frmGironida3VE"},
        {TournamentId::Veteran, TournamentFormula::GroupsOf4, "frmGironida4VE", "frmGironida4VE"},
        {TournamentId::Veteran, TournamentFormula::GroupsOf5, "", ""},
        {TournamentId::Veteran, TournamentFormula::DirectElimination, "frmEliminVE", ""},
        {TournamentId::Veteran, TournamentFormula::Switzerland, "", ""},
        {TournamentId::Consolation, TournamentFormula::GroupsOf3, "frmGironi3IV", "frmGironi3IV"},
        {TournamentId::Consolation, TournamentFormula::GroupsOf4, "frmGironi4IV", "frmGironi4IV"},
        {TournamentId::Consolation, TournamentFormula::DirectElimination, "frmEliminIV", ""},
    };
    for (const Case& c : cases) {
        // Both lookups take the tournament's window set from `windowsOf`, so the same formula
        // gives each tournament's own names.
        EXPECT_EQ(firstStageWindow(windowsOf(c.id), c.formula), c.first)
            << state::code(c.id) << " formula " << state::code(c.formula);
        EXPECT_EQ(groupWindow(windowsOf(c.id), c.formula), c.group)
            << state::code(c.id) << " formula " << state::code(c.formula);
    }
}

} // namespace
} // namespace korvel::app
