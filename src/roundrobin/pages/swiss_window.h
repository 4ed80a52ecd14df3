#pragma once

// The Switzerland formula: frmSvizzera, one turn at a time, each new turn paired from the standings of
// the turns before it, with frmSvizzeraClass for the standings up to the turn shown.

#include "roundrobin/pages/turn_window.h"
#include "roundrobin/swiss_pairing.h"

namespace korvel::roundrobin {

// Registers frmSvizzera and frmSvizzeraClass.
void registerSwissWindows(app::Context& ctx);

class SwissWindow : public TurnWindow {
  public:
    explicit SwissWindow(app::Context& ctx);

    void onLoad() override;
    void onUnload() override;

    // The set-up a file reader does after showing the window under the loading guard: the rows and the
    // number of turns from the state, then turn 1 with its colours and referee lists.
    void rebuildFromState();
    // Puts turn t on the screen: sides, colours, scores, referee lists and texts, rest.
    void showTurn(int turn);
    // Colours the rows of the shown turn: orange where the pair met in an earlier turn.
    void colourRows();

    groups::Standings standingsOf(const std::vector<Turn>& turns) const override;

  private:
    void buildControls();
    void scoreTyped(int row, int side) override;
    void forwardPressed() override;
    void backPressed() override;
    void pairTurn(int turn);
    void refillRefereeLists(int turn);
    void colourRest();
    void turnCountTyped();
    void drop(forms::Control& source, forms::Control& target);
    void writeSide(int row, int side, const std::string& name);
    void writeRest(const std::string& name);

    bool screenBusy_ = false; // the window itself rewrites the rows: the score boxes store nothing
};

} // namespace korvel::roundrobin
