#pragma once

// The preliminary heat with groups of 4: frmGironida4 (Open), frmGironida4VE (Veteran) and frmGironi4IV
// (Consolation), one window class with a table of differences. In a mixed composition it shows the groups
// of 4 and the groups-of-3 window of the same tournament the groups of 3 before them.

#include "app/activation.h"
#include "groups/composition.h"
#include "groups/group_window.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::groups4 {

// What differs between the three windows.
struct Groups4Profile {
    std::string name;
    std::string caption;
    app::ActivationProfile activation;
    groups::HeatRules heat;
    std::string groupCountCaption;           // beside etcnumgir
    std::array<std::string, 4> bandHeadings; // above lstElenco1..4
    std::string nextStageCaption;            // Command3
    std::string gameTurnsCaption;            // Command8; "" = no such button
    printouts::TurnTitles reportTitles;      // titles of the reports with the programmed matches (Command7)
    bool hasFinalStagePredefinition = false; // Command4 "Before stablish the matches of the Final Stage"
    bool qualificationEnabled = true;        // Option1 / Option2 clickable
    bool qualificationChecks = false;        // the Open tests (more than 128, user-defined stage)
    bool manualCreation = false;             // honours "Manual creation of groups"
    bool fistfByPlayerCount = false;         // follows the guidelines whenever its count allows
    std::string bandThreeQuestion;           // asked by lstElenco3 in a groups-of-3 tournament
    // Whose general-data window holds the competitor list of the club marks and the seed option.
    state::TournamentId generalDataTournament = state::TournamentId::Open;
    std::string generalDataWindow;   // shown again on unload; "" for the Consolation window
    std::string groupsOf3Window;     // the other window of a mixed composition
    std::string gameTurnsWindow;     // shown by Command8; "" when Command8 has no action
    int gameTurnsMaxPlayers = 20;    // above this many players the game turns are not planned
    // First page of the final stage by number of finalists; "" = that count is refused.
    std::string pageAbove32, page17To32, pageUpTo16;
    std::string tooManyFinalistsMessage; // shown, without a title, for a refused count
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

    const Groups4Profile& groups4Profile() const { return profile_; }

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
    std::vector<std::string> rankedNames() const;
    forms::Form* loadGroupsOf3Window();

    // Navigation and the stage buttons.
    void goForward();
    void goBack();
    void wireButtons();
    void showPredefinition();
    void showGameTurns();

    const Groups4Profile& profile_;
};

} // namespace korvel::groups4
