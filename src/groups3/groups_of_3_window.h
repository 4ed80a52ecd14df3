#pragma once

// The preliminary heat with groups of 3: frmGironida3 (Open), frmGironida3VE (Veteran) and frmGironi3IV
// (Consolation), one window class with a table of differences.

#include "app/activation.h"
#include "groups/composition.h"
#include "groups/group_window.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::groups3 {

// What differs between the three windows.
struct Groups3Profile {
    std::string name;
    std::string caption;
    app::ActivationProfile activation;
    groups::HeatRules heat;
    std::array<std::string, 3> bandHeadings; // above lstElenco1..3
    std::string gameTurnsCaption;            // Command8
    printouts::TurnTitles reportTitles;      // titles of the reports with the programmed matches (Command7)
    bool hasFinalStagePredefinition = false; // Command4 "Before establish the matches of Final Stage"
    bool qualificationEnabled = true;        // Option1 / Option2 clickable
    bool qualificationChecks = false;        // the Open tests (FISTF, more than 96, user-defined stage)
    bool manualCreation = false;             // honours "Manual creation of groups"
    bool fistfByPlayerCount = false;         // follows the guidelines whenever its count allows
    bool scoreBoxesFirstInTabOrder = false;  // txtr11 takes the focus when the window opens
    bool arrowHintsAndKeys = true;           // "----->" / "<-----" hint on focus and answer the arrow keys
    int leftShift = 0;                       // twips every control stands left of the Open layout
    int height = 7305;                       // designed height, twips
    // Whose general-data window holds the competitor list of the club marks and the seed option.
    state::TournamentId generalDataTournament = state::TournamentId::Open;
    std::string generalDataWindow; // shown again on unload; "" for the Consolation window
    std::string groupsOf4Window;   // the other window of a mixed composition
    std::string gameTurnsWindow;   // shown by Command8; "" when Command8 prints
    std::string gameTurnsRefusal;  // Command8 in a groups-of-4 tournament
    // First page of the final stage by number of finalists; "" = that count is refused.
    std::string pageAbove32, page17To32, pageUpTo16;
    std::string tooManyFinalistsMessage; // shown, without a title, for a refused count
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

    const Groups3Profile& groups3Profile() const { return profile_; }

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
    std::vector<std::string> rankedNames() const;

    // Navigation and the stage buttons.
    void goForward();
    void goBack();
    void wireButtons();
    void showGameTurns();

    const Groups3Profile& profile_;
};

} // namespace korvel::groups3
