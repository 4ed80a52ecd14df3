#pragma once

// The page every group window shows, whatever the size of its groups: one group at a time with its
// squares, match labels, score grid, referees and standings, manual placement and drag and drop, the
// qualification options and the gate to the final stage. The window families (groups of 3, 4, 5) derive
// from it and add their layout, their set-up and their navigation.

#include "app/activation.h"
#include "groups/composition.h"
#include "groups/pages/group_page_link.h"
#include "groups/standings.h"
#include "printouts/group_reports.h"

#include <string>
#include <vector>

namespace korvel::groups {

// What the shared page needs to know of a window family and tournament.
struct GroupPageConfig {
    int groupSize = 3; // squares per group; matches and score boxes follow from it
    int bandLists = 3; // lstElenco1..bandLists
    // Whose competitor list gives the clubs of the same-club marks.
    state::TournamentId clubsTournament = state::TournamentId::Open;
    std::string generalDataWindow; // shown again on unload; "" for a Consolation window
    std::string twinWindow;        // the other group window of a mixed composition
    // Qualification options.
    bool qualificationEnabled = true; // Option1 / Option2 answer clicks
    bool qualificationChecks = false; // the Open tests (more than oneQualifiedAbove, user-defined stage)
    int oneQualifiedAbove = 0;        // above this many players two qualified per group are refused
    std::string twoQualifiedRefusal;  // the message of that refusal
    // First page of the final stage by number of finalists; "" = that count is refused.
    std::string pageAbove32, page17To32, pageUpTo16;
    std::string tooManyFinalistsMessage; // shown, without a title, for a refused count
    // Titles of the referee reports with the programmed matches, by game turn.
    printouts::TurnTitles reportTitles;
};

// What the twin windows (Open, Veteran, Consolation) of one group size tell apart; each size adds its own.
struct GroupWindowProfile {
    std::string name;
    std::string caption;
    app::ActivationProfile activation;
    HeatRules heat;
    std::string gameTurnsCaption;            // Command8; "" = no such button
    printouts::TurnTitles reportTitles;      // titles of the reports with the programmed matches (Command7)
    bool hasFinalStagePredefinition = false; // Command4, the definition of the final stage before the draw
    bool qualificationEnabled = true;        // Option1 / Option2 clickable
    bool qualificationChecks = false;        // the Open tests (more than so many players, user-defined stage)
    bool manualCreation = false;             // honours "Manual creation of groups"
    bool fistfByPlayerCount = false;         // follows the guidelines whenever its count allows
    // Whose general-data window holds the competitor list of the club marks and the seed option.
    state::TournamentId generalDataTournament = state::TournamentId::Open;
    std::string generalDataWindow; // shown again on unload; "" for the Consolation window
    std::string gameTurnsWindow;   // shown by Command8; "" when Command8 prints or has no action
    // First page of the final stage by number of finalists; "" = that count is refused.
    std::string pageAbove32, page17To32, pageUpTo16;
    std::string tooManyFinalistsMessage; // shown, without a title, for a refused count
};

// The shared page's settings for a window of the given group size (as many band lists as squares).
GroupPageConfig pageConfigOf(const GroupWindowProfile& profile, int groupSize, const std::string& twinWindow,
                             const std::string& twoQualifiedRefusal);

class GroupWindow : public app::TournamentWindow, public GroupPageLink {
  public:
    GroupWindow(app::Context& ctx, const std::string& name, const app::ActivationProfile& activation,
                GroupPageConfig config);

    void onActivate() override;
    void onUnload() override;
    void onDragCancel(forms::Control& source) override;

    // The group shown: the number in etcnumerogirone.
    int shownGroup() const;
    // Puts group g on the page: squares, match labels, score boxes, referees, marks and standings.
    void showGroup(int group);
    void receiveGroup(int group, int focusMatch) override;
    // The referee boxes of the shown group show the referee table as it stands: the game turns write it
    // behind the page.
    void showRefereesAgain();

    const GroupPageConfig& pageConfig() const { return config_; }

  protected:
    int matchCount() const { return config_.groupSize * (config_.groupSize - 1) / 2; }

    // Wiring of the controls the layout built.
    void wireScoreGrid();
    void wirePlacement();
    void wireQualification();
    // "Print all the preliminary heat", "Print arbitral report with matches programmed" and "Print
    // arbitral report empty" (Command5, Command7, Command6).
    void wirePrintouts();

    // Whether this window's page shows group g (the other groups belong to the twin window).
    virtual bool showsGroup(int group) const = 0;
    // A double click on band list b; by default its player goes into square b.
    virtual void placeFromBand(int band);

    // The competitors of this window's tournament in ranking order; [0] is place 1.
    std::vector<std::string> rankedNames() const;
    // Writes a new heat of the formula into the tournament and returns its plan: composed on the guidelines
    // when the director chose them (or, with fistfByPlayerCount, whenever a row fits the count), with its
    // FISTF row, its composition and its results and referees cleared.
    HeatPlan setUpHeatPlan(state::TournamentFormula formula, const HeatRules& heat,
                           HeatPlan (*compose)(const HeatRules&, int, bool), bool fistfByPlayerCount = false);

    std::string selectedBandEntry(int band) const;
    // Stores a player into a square of the shown group and shows it there: its matches follow.
    void placeIntoSquare(int square, const std::string& name);
    void focusScore(int match);
    void focusFirstEmptyScore();
    void markSameClub();
    void recomputeStandings();
    void goToNextStage();
    // The options show the count of qualified per group the tournament holds.
    void showQualifiedPerGroup();
    // Shows the group where it belongs, on this page or on the twin's, with the focus on a match's
    // side-1 box (0: the first empty one).
    void showGroupOnItsPage(int group, int focusMatch);
    void handOverToTwin(int group, int focusMatch);
    // The score boxes in page order: side 1 then side 2 of every match.
    std::vector<std::string> scoreBoxNames() const;
    // Empties each band list and fills it with its band.
    void fillBandLists(forms::Form& window, const std::vector<std::string>& rankedNames,
                       const std::vector<Band>& bands) const;

    // The page is being rewritten or a drag is under way: squares copy nothing into the matches.
    bool screenBusy_ = false;

  private:
    // Scores and standings.
    void onScoreChanged(int match, int side);
    void onScoreKeyDown(int match, int side, int keyCode);
    void modifyFinalStandings();
    void showStandings(const Standings& standings);

    // Placement and referees.
    void recordDrag(forms::Control& source);
    void dropOnSquare(int target);
    void dropOnMatchLabel(int match, int side);
    void squareChanged(int square);
    void refreshAfterPlacement();
    void refereePicked(int match);

    // Qualification.
    void onlyFirstQualify();
    void firstTwoQualify();
    void setQualifiedPerGroup(int count);
    // Whether a page of this tournament's final stage is loaded, kept while the heat is shown again.
    bool finalStageKept() const;

    GroupPageConfig config_;
    bool dragPending_ = false;      // a drag is under way and waits for its drop
    std::string draggedPlayerName_; // caption of the square the drag began on
    int dragSourceSquare_ = 0;      // that square
};

} // namespace korvel::groups
