#pragma once

// The standings windows of the single group (frmClassificaU) and of the Switzerland formula
// (frmSvizzeraClass): counted once, when they load, up to the turn their turn window shows.

#include "app/context.h"
#include "forms/form.h"

#include <string>

namespace korvel::roundrobin {

struct StandingsWindowProfile {
    std::string name;
    std::string caption;
    std::string turnWindow;   // whose shown turn and rule count
    std::string designTitle;  // Label4 before the load replaces it
    std::string closeCaption; // Command1
    int rows = 20;            // places shown at most
    int rowsPerBlock = 20;    // places in the left block; the rest stand in a block beside it
    bool playedColumn = true; // "G"
};

class StandingsWindow : public forms::Form {
  public:
    StandingsWindow(app::Context& ctx, const StandingsWindowProfile& profile);
    void onLoad() override;
    void onMouseMove() override;

  private:
    void buildControls();
    app::Context& ctx_;
    const StandingsWindowProfile& profile_;
};

void registerSingleGroupStandingsWindow(app::Context& ctx);
void registerSwissStandingsWindow(app::Context& ctx);

} // namespace korvel::roundrobin
