#pragma once

// The final-stage pages, 8th finals to the final: frmOttavi (Open), frmOttaviVE (Veteran) and
// frmOttaviIV (Consolation), one window class with a table of differences.

#include <optional>
#include <string>
#include <vector>

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "knockout/bracket_page.h"
#include "knockout/knockout_types.h"
#include "knockout/pages/match_row.h"
#include "knockout/referee_lists.h"
#include "printouts/pages/knockout_print_commands.h"

namespace korvel::knockout {

// What differs between the three pages.
struct FinalStageProfile {
    std::string name;
    std::string caption;
    app::ActivationProfile activation;
    int height = 7305; // twips
    std::string list1Heading, list2Heading;
    std::string rowShotsCaption;   // Option2 of every row
    std::string printTurnsCaption; // Command7
    // Titles of the reports with matches (Command9): after a quarter-final's number, and of the final.
    std::string quarterFinalReportSuffix = " OF THE QUARTER FINALS";
    std::string finalReportTitle = "FINAL MATCH";
    bool veteranTexts = false;           // Italian refusals of the draws and the list update
    bool hasAutomaticCalculation = true; // Command3 present
    bool automaticCalculationWorks = true;
    bool listCommandsEnabled = true;                 // Command5, Command6, Command1 on a fresh page
    bool listCommandsAfterDirectElimination = false; // the set-up enables them then
    bool noDefinitionAfterDirectElimination = false; // the set-up sets the mode to None then
    bool pairingHints = true;   // Command1 and Command3 explain themselves in the status bar
    int updateListsLeft = 8760; // Command1
    std::string backCaption = "To the page of 16th";
    int backTop = 0;
    int refereeHeadingWidth = 735;
    bool hasConsolationTransfer = false; // Command10
    // Pages before this one besides its tournament's group windows; "" = none. The Consolation page goes
    // back by formula alone.
    std::string sixteenthFinalPage, directEliminationPage;
    bool backByFormulaOnly = false;
};

const FinalStageProfile& openFinalStageProfile();
const FinalStageProfile& veteranFinalStageProfile();
const FinalStageProfile& consolationFinalStageProfile();

// The page "To the preliminary heat" / "To the page of 16th" shows, by the first stage's formula and the
// number of finalists; "" when the tournament has none.
std::string previousPage(const FinalStageProfile& profile, state::TournamentFormula formula, int finalists);

// Registers frmOttavi, frmOttaviVE and frmOttaviIV.
void registerFinalStageWindows(app::Context& ctx);

class FinalStageWindow : public app::TournamentWindow, private MatchRowHandler {
  public:
    FinalStageWindow(app::Context& ctx, const FinalStageProfile& profile);

    void onLoad() override;

    // After a file reader filled the page under the loading guard: the items of each round's referee
    // boxes become that round's offers, and stored referees missing from them count as chosen.
    void takeRefereeListsFromPage();
    // The heading over the round reads "BARRAGES"; nothing changes without a round.
    void showBarrageHeading(std::optional<Level> round);
    // The name boxes show the seats as the state holds them.
    void showNames();
    // An earlier page moved its winners again: the seats as the state holds them, and referee boxes that
    // offer the losers of the results as they stand.
    void showEarlierResultsAgain();

  private:
    // Layout.
    void buildControls();
    void buildTopBand();
    void buildHeadings();
    void buildRow(int row);
    void buildBottomBand();
    // The ticks of the S.D. and R.S. boxes of every row, as the final-stage list prints them.
    printouts::BracketMarks marks() const;

    // Set-up.
    void setUp();
    PageSetUpInput setUpInput() const;
    std::vector<std::string> sixteenthPageReferees() const;
    void showRow(int row, bool visible);

    // The tournament as the rules see it, and the page as the state stands.
    Bracket bracket() const;
    GroupTable groups() const;
    PlayerLists lists() const;
    void showLists(const PlayerLists& lists);
    void commit(const Bracket& bracket);
    void refreshRefereeLists(const Bracket& bracket);
    // Winners the advance could not seat, each told once; players a draw could not seat.
    void reportUnplaced(const std::vector<std::string>& names);
    void tellUnplaced(const std::vector<std::string>& names);
    bool loading() const;
    // The row's match with the scores its boxes show.
    Match shownMatch(const Bracket& bracket, int row) const;

    // Scores, tie-breaks and marks.
    void onRegulationChanged(int row, int side) override;
    void onTiebreakChanged(int row, int side) override;
    void onMarkClicked(int row, int box) override;
    void advance(Bracket& bracket, int row);

    // Keyboard and hints.
    std::optional<int> rowAfter(int row, int step) const override;

    // Referees.
    void onRefereeChosen(int row) override;
    void onRefereeTyped(int row) override;

    // Pairing.
    void drawList(int list);
    void automaticCalculation();
    void updateLists();

    // Placement by hand.
    void holdPlayer(const std::string& list);
    void placeHeldPlayer(int row, int side) override;
    void emptySlot(int row, int side) override;

    void backToPreviousPage();

    const FinalStageProfile& profile_;
    // Working values of the page.
    RefereeLists refereeLists_;
    std::string heldPlayerName_;
    std::vector<std::string> reportedUnplaced_; // winners already reported without a seat
    bool programChange_ = false;                // the page itself is emptying or unticking a box
};

} // namespace korvel::knockout
