// File Close of the Consolation Tournament ends it, whichever of its pages was shown last: a new
// transfer and its files are let through again.

#include "../support/program_fixture.h"
#include "app/activation.h"
#include "knockout/consolation_transfer.h"

#include <string>
#include <vector>

namespace korvel::app {
namespace {

using state::TournamentFormula;
using state::TournamentId;

struct ConsolationCloseTest : korvel::testing::ProgramTest {
    // The Consolation list of `players` as the transfer leaves it, and its first page shown.
    void startConsolation(TournamentFormula formula, int players) {
        auto& c = st().consolation;
        c.playerCount = players;
        for (int i = 1; i <= players; ++i)
            c.rankedNames[i] = "C" + std::to_string(i);
        c.tournamentFormula = formula;
        forms::Application::EventScope scope(forms());
        forms().show(formula == TournamentFormula::DirectElimination ? "frmEliminIV" : "frmGironi3IV");
    }
    void show(const std::string& window) {
        forms::Application::EventScope scope(forms());
        forms().show(window);
    }
};

TEST_F(ConsolationCloseTest, FileCloseEndsTheConsolationWhicheverPageWasShownLast) {
    struct Case {
        TournamentFormula formula;
        int players;
        std::vector<const char*> shown; // the pages shown after the first one, in order
    };
    using enum TournamentFormula;
    const Case cases[] = {
        {DirectElimination, 6, {}},
        {DirectElimination, 6, {"frmOttaviIV"}},
        {DirectElimination, 6, {"frmOttaviIV", "frmEliminIV"}},
        {GroupsOf3, 9, {}},
        {GroupsOf3, 9, {"frmOttaviIV"}},
        {GroupsOf3, 9, {"frmOttaviIV", "frmGironi3IV"}},
        // Seven players make a group of 4 beside a group of 3.
        {GroupsOf3, 7, {"frmGironi4IV", "frmOttaviIV", "frmGironi3IV"}},
        {GroupsOf3, 7, {"frmOttaviIV", "frmGironi4IV"}},
    };
    // The Open tournament stays open behind, as after a transfer from its final stage.
    show("frmGen");
    for (const Case& c : cases) {
        std::string trace = std::to_string(c.players) + " players:";
        for (const char* page : c.shown)
            trace += std::string(" ") + page;
        SCOPED_TRACE(trace);
        startConsolation(c.formula, c.players);
        for (const char* page : c.shown)
            show(page);
        messages().nextAnswer(forms::Answer::Yes);
        gestures.chooseMenu("mnuchiudi");
        takeMessages();
        for (const char* page : {"frmEliminIV", "frmGironi3IV", "frmGironi4IV", "frmOttaviIV"})
            EXPECT_FALSE(forms().isLoaded(page)) << page;
        EXPECT_EQ(st().consolation.currentWindow, state::code(state::ConsolationStageWindow::None));
        EXPECT_FALSE(tournamentInProgress(program.context(), TournamentId::Consolation));
        EXPECT_FALSE(forms().frame()->menu(windowMenuEntry(TournamentId::Consolation)).visible());
        EXPECT_FALSE(forms().frame()->menu(windowMenuEntry(TournamentId::Consolation)).checked());
        EXPECT_EQ(st().activeTournament, TournamentId::Open);
    }
}

} // namespace
} // namespace korvel::app
