#pragma once

// The preliminary heat with groups of 4: frmGironida4 (Open), frmGironida4VE (Veteran) and frmGironi4IV
// (Consolation), one window class with a table of differences. In a mixed composition it shows the groups
// of 4 and the groups-of-3 window of the same tournament the groups of 3 before them.

#include "app/activation.h"
#include "groups/composition.h"
#include "groups/pages/group_window.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::groups4 {

// What differs between the three windows beyond what every group size tells apart.
struct Groups4Profile : groups::GroupWindowProfile {
    std::string groupCountCaption;           // beside etcnumgir
    std::array<std::string, 4> bandHeadings; // above lstElenco1..4
    std::string nextStageCaption;            // Command3
    std::string bandThreeQuestion;           // asked by lstElenco3 in a groups-of-3 tournament
    std::string groupsOf3Window;             // the other window of a mixed composition
    int gameTurnsMaxPlayers = 20;            // above this many players the game turns are not planned
};

const Groups4Profile& openGroups4Profile();
const Groups4Profile& veteranGroups4Profile();
const Groups4Profile& consolationGroups4Profile();

// Registers frmGironida4, frmGironida4VE and frmGironi4IV.
void registerGroupsOf4Windows(app::Context& ctx);

class GroupsOf4Window : public groups::GroupWindow {
  public:
    GroupsOf4Window(app::Context& ctx, const Groups4Profile& profile);

    void onLoad() override;

  protected:
    bool showsGroup(int group) const override;
    void placeFromBand(int band) override;

  private:
    // Layout.
    void buildControls();
    void buildBandColumn();
    void buildGroupPage();
    void buildStandings();
    void setTabOrder();

    // Set-up.
    void setUpHeat();
    void drawHeat();
    forms::Form* loadGroupsOf3Window();
    // The first `lists` band lists of `window` (this one, or the groups-of-3 window of a mixed heat).
    void fillBandListsOf4(forms::Form& window, int lists) const;

    // Navigation and the stage buttons.
    void goForward();
    void goBack();
    void wireButtons();
    void showPredefinition();
    void showGameTurns();

    const Groups4Profile& profile_;
};

} // namespace korvel::groups4
