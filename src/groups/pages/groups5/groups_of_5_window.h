#pragma once

// The preliminary heat with groups of 5 of the Open Tournament, frmGironida5: up to 64 groups of five
// slots, ten matches a group in five turns of two, shown one group at a time on the shared group page.

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "groups/pages/group_window.h"

#include <string>
#include <vector>

namespace korvel::groups5 {

inline constexpr const char* kGroupsOf5Window = app::kOpenWindows.groupsOf5;

// Registers frmGironida5.
void registerGroupsOf5Window(app::Context& ctx);

class GroupsOf5Window : public groups::GroupWindow {
  public:
    explicit GroupsOf5Window(app::Context& ctx);

    void onLoad() override;

    // For a file reader, which shows the window under the loading guard and has put the heat into the
    // state: the band lists from the competitor list, the referee lists as stored (refereeLists[m - 1]
    // for match m; missing lists stay empty), the qualification shown as stored, group 1 on the page with
    // its standings recomputed.
    void rebuildFromState(const std::vector<std::vector<std::string>>& refereeLists);

  protected:
    bool showsGroup(int) const override { return true; }

  private:
    // Layout.
    void buildControls();
    void buildBandLists();
    void buildGroupLine();
    void buildMatches();
    void buildStandings();
    void buildButtons();
    void setTabOrder();

    // Set-up.
    void setUpHeat();
    void drawHeat();
    void fillBands();

    // Navigation and the stage buttons.
    void goForward();
    void goBack();
    void wireButtons();
};

} // namespace korvel::groups5
