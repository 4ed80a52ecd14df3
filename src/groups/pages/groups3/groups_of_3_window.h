#pragma once

// The preliminary heat with groups of 3: frmGironida3 (Open), frmGironida3VE (Veteran) and frmGironi3IV
// (Consolation), one window class with a table of differences.

#include "app/activation.h"
#include "groups/composition.h"
#include "groups/pages/group_window.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::groups3 {

// What differs between the three windows beyond what every group size tells apart.
struct Groups3Profile : groups::GroupWindowProfile {
    std::array<std::string, 3> bandHeadings; // above lstElenco1..3
    bool scoreBoxesFirstInTabOrder = false;  // txtr11 takes the focus when the window opens
    bool arrowHintsAndKeys = true;           // "----->" / "<-----" hint on focus and answer the arrow keys
    int leftShift = 0;                       // twips every control stands left of the Open layout
    int height = 7305;                       // designed height, twips
    std::string groupsOf4Window;             // the other window of a mixed composition
    std::string gameTurnsRefusal;            // Command8 in a groups-of-4 tournament
};

const Groups3Profile& openGroups3Profile();
const Groups3Profile& veteranGroups3Profile();
const Groups3Profile& consolationGroups3Profile();

// Registers frmGironida3, frmGironida3VE and frmGironi3IV.
void registerGroupsOf3Windows(app::Context& ctx);

class GroupsOf3Window : public groups::GroupWindow {
  public:
    GroupsOf3Window(app::Context& ctx, const Groups3Profile& profile);

    void onLoad() override;

  protected:
    bool showsGroup(int group) const override;

  private:
    // Layout.
    void buildControls();
    void buildBandColumn();
    void buildGroupPage();
    void buildStandings();
    void setTabOrder();
    int x(int left) const { return left + profile_.leftShift; }

    // Set-up.
    void setUpHeat();
    void drawHeat();
    void prepareGroupsOf4Window(bool fillReferees);
    void fillBands(forms::Form& window) const;

    // Navigation and the stage buttons.
    void goForward();
    void goBack();
    void wireButtons();
    void showGameTurns();

    const Groups3Profile& profile_;
};

} // namespace korvel::groups3
