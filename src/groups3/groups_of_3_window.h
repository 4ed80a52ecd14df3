#pragma once

// The preliminary heat with groups of 3: frmGironida3 (Open), frmGironida3VE (Veteran) and frmGironi3IV
// (Consolation), one window class with a table of differences.

#include "app/activation.h"
#include "groups/composition.h"
#include "groups/standings.h"
#include "groups3/group_page_link.h"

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
    std::string generalDataWindow;   // shown again on unload; "" for the Consolation window
    std::string groupsOf4Window;     // the other window of a mixed composition
    std::string predefinitionWindow; // shown by Command4
    std::string gameTurnsWindow;     // shown by Command8; "" when Command8 prints
    std::string gameTurnsRefusal;    // Command8 in a groups-of-4 tournament
    // First page of the final stage by number of finalists; "" = that count is refused.
    std::string pageAbove32, page17To32, pageUpTo16;
    std::string tooManyFinalistsMessage; // shown, without a title, for a refused count
};

const Groups3Profile& openGroups3Profile();
const Groups3Profile& veteranGroups3Profile();
const Groups3Profile& consolationGroups3Profile();

// Registers frmGironida3, frmGironida3VE and frmGironi3IV.
void registerGroupsOf3Windows(app::Context& ctx);

class GroupsOf3Window : public app::TournamentWindow, public GroupPageLink {
  public:
    GroupsOf3Window(app::Context& ctx, const Groups3Profile& profile);

    void onLoad() override;
    void onUnload() override;

    // The group shown: the number in etcnumerogirone.
    int shownGroup() const;
    // Puts group g on the page: squares, match labels, score boxes, referees, standings and marks.
    void showGroup(int group);
    void receiveGroup(int group, int focusMatch) override;

    const Groups3Profile& groups3Profile() const { return profile_; }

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
    void fillBandLists(forms::Form& window) const;
    std::vector<std::string> rankedNames() const;

    // Page.
    void goForward();
    void goBack();
    void focusFirstEmptyScore();
    void focusScore(int match);
    void markSameClub();
    void recomputeStandings();
    void showStandings(const groups::Standings& standings);
    void wireScoresAndStandings();
    void onScoreChanged(int match, int side);
    void onScoreKeyDown(int match, int side, int keyCode);
    void modifyFinalStandings();
    void handOverToGroupsOf4(int group, int focusMatch);

    // Placement and referees.
    void wirePlacement();
    void recordDrag(forms::Control& source);
    void onDragCancel(forms::Control& source) override;
    void dropOnSquare(int target);
    void dropOnMatchLabel(int match, int side);
    void squareChanged(int square);
    void placeFromBand(int band);
    void refreshAfterPlacement();
    void refereePicked(int match);

    // Qualification options and stage buttons.
    void wireOptionsAndButtons();
    void onlyFirstQualify();
    void firstTwoQualify();
    void setQualifiedPerGroup(int count);
    void showGameTurns();
    void goToNextStage();
    void showGroupOnItsPage(int group, int focusMatch);

    const Groups3Profile& profile_;
    // Working values of the window.
    bool screenBusy_ = false;  // the page is being rewritten or a drag is under way: squares copy nothing
    bool dragPending_ = false; // a drag is under way and waits for its drop
    std::string draggedPlayerName_; // caption of the square the drag began on
    int dragSourceSquare_ = 0;      // that square, 1..3
    // The set-up turned the guidelines off for a count without a table row; closing turns them back on.
    bool fistfSetAside_ = false;
};

} // namespace korvel::groups3
