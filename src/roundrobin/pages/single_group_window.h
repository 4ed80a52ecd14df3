#pragma once

// The single group: frmGironeU, every player against every other in turns drawn at random (or composed
// by hand), and frmClassificaU, the standings up to the turn shown.

#include "roundrobin/pages/turn_window.h"
#include "roundrobin/schedule_draw.h"

#include <optional>
#include <string>

namespace korvel::roundrobin {

// Registers frmGironeU and frmClassificaU.
void registerSingleGroupWindows(app::Context& ctx);

// Stores a drawn schedule (players by number in `ranked`) as turns 1..T with empty scores and referees.
void writeSchedule(state::TournamentState& t, const Schedule& schedule,
                   const std::vector<std::string>& ranked);

class SingleGroupWindow : public TurnWindow {
  public:
    explicit SingleGroupWindow(app::Context& ctx);

    void onLoad() override;
    void onUnload() override;

    // The set-up a file reader does after showing the window under the loading guard: rows, player
    // labels and referee lists from the state, then turn 1.
    void rebuildFromState();
    // Puts turn t on the screen.
    void showTurn(int turn);
    bool fiveGoalCap() const;
    groups::Standings standingsOf(const std::vector<Turn>& turns) const override;

  private:
    void buildControls();
    void fillPlayerLabels();
    void fillRefereeLists();
    void drawSchedule();

    void scoreTyped(int row, int side) override;
    void forwardPressed() override;
    void backPressed() override;
    void moveToTurn(int turn);

    void dropOnSide(forms::Control& source, int row, int side);
    void dropOnRest(forms::Control& source);
    std::optional<std::string> draggedPlayer(const forms::Control& source) const;
    void swapSides(int row);
    void checkRepeats();
    std::optional<int> askPlayer();
    void listPlayerMatches();
    void printPlayerMatchList();
    std::vector<std::string> playerLines(int player) const;
};

} // namespace korvel::roundrobin
