#pragma once

// The early knock-out pages, sixteen match rows each: the direct-elimination first stages (frmElimin,
// frmEliminVE, frmEliminIV), the 32nd finals (frm32esimi) and the 16th finals (frm16esimi,
// frm16esimiVE). One window class with a table of differences.

#include <optional>
#include <string>
#include <vector>

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "knockout/knockout_types.h"
#include "knockout/pages/match_row.h"
#include "knockout/referee_lists.h"
#include "printouts/pages/knockout_print_commands.h"

namespace korvel::knockout {

enum class PageRound {
    FirstStage,        // the direct elimination's first stage, kept in the 32nd-final records
    ThirtySecondFinal, // paged: matches 1-16 and 17-32
    SixteenthFinal,
};

inline constexpr int kPageRows = 16;

// What differs between the six pages.
struct KnockoutPageProfile {
    std::string name;
    std::string caption;
    PageRound round = PageRound::FirstStage;
    app::ActivationProfile activation;
    int capacity = 32;              // matches the state's arrays hold for the page
    bool paged = false;             // Command1 turns to matches 17-32
    bool numberParenthesis = false; // row labels read "1)" .. "16)"
    std::string list1Heading, list2Heading, matchesHeading;
    std::string emptyQuestion = "Sei sicuro di voler cancellare il giocatore?";
    std::string emptyTitle = "Conferma di cancellazione";
    // Buttons; "" = the page has none.
    std::string nextButton, nextCaption, backButton, backCaption, automaticButton;
    bool automaticCalculationWorks = true;
    bool drawsEnabled = true; // at creation; the Veteran 16th finals enable them after a direct elimination
    std::string printTurnsCaption;
    printouts::EarlyRoundTexts printTexts; // of the list (Command7) and the reports (Command8, Command9)
    bool hasConsolationTransfer = false;
    bool veteranTexts = false;       // Italian texts where the Veteran pages have their own
    bool filterSide1Tiebreak = true; // the digit filter on txts1
    bool hintClearedOnLeave = false; // a score box leaving the focus empties the hint
    bool nameBoxHint1 = true, nameBoxHint2 = true;
    bool hasFiller = false;        // the Consolation list is made even by "empty", which loses 3-0
    bool untickFistfBox = false;   // the Open first stage drops the FISTF guidelines of frmGen
    std::string generalDataWindow; // shown again when a first stage is unloaded; "" = hide the menu entry
    // Neighbouring pages.
    std::string sixteenthPage, finalStagePage, thirtySecondPage, firstStagePage;
};

const KnockoutPageProfile& firstStageProfile(state::TournamentId tournament);
const KnockoutPageProfile& thirtySecondFinalProfile();
const KnockoutPageProfile& sixteenthFinalProfile(state::TournamentId tournament);

// Registers the six pages.
void registerKnockoutPages(app::Context& ctx);

class KnockoutPageWindow : public app::TournamentWindow, private MatchRowHandler {
  public:
    KnockoutPageWindow(app::Context& ctx, const KnockoutPageProfile& profile);

    void onLoad() override;
    void onUnload() override;

    // The level whose records hold the page's results.
    Level level() const;
    // Rows, shown matches, lists and referee lists rebuilt from the state as it stands (the first page
    // of a paged page). A file reader that filled the state under the loading guard calls it.
    void showFromState();
    // Referee names still offered by the page (row 1's list).
    std::vector<std::string> refereeOffers() const;
    // For a file reader, after showFromState: every row offers every candidate of the round, the referees
    // its matches already have included.
    void offerEveryCandidate();
    // The same with the list a file stored as the round's entries.
    void offerStoredReferees(const std::vector<std::string>& referees);

  private:
    // Layout.
    void buildControls();
    void buildTopBand();
    void buildRow(int row);
    void buildBottomBand();

    // Set-up.
    void setUpFirstStage();
    void setUpThirtySecondFinals();
    void setUpSixteenthFinals();
    void showMatchRows(int count);
    // List 1 after the 32nd finals: side 1 and side 2 of every 16th-final match in turn.
    PlayerLists seatedSixteenthFinalists() const;

    // The page's round as the rules see it, and the page as the state stands.
    bool loading() const;
    bool directElimination() const;
    Bracket bracket() const;
    void store(const Bracket& bracket);
    GroupTable groups() const;
    PlayerLists lists() const;
    void showLists(const PlayerLists& lists);
    int matchCount() const;
    int firstShownMatch() const; // 1, or 17 on the second page
    int rowsShown() const;
    int matchOfRow(int row) const; // 0 when the label names no match of the page
    void fillRow(int row, int match);
    void emptyRow(int row);
    void fillRows();
    void refreshRefereeLists(const Bracket& bracket);

    // Scores, tie-breaks and marks.
    void onRegulationChanged(int row, int side) override;
    void onTiebreakChanged(int row, int side) override;
    void onMarkClicked(int row, int box) override;
    std::optional<int> rowAfter(int row, int step) const override;

    // Referees.
    void onRefereeChosen(int row) override;
    void onRefereeTyped(int row) override;

    // Paging, draws and the next page.
    void turnPage();
    void drawFirstStage(int list);
    void drawRound(int list);
    void automaticCalculation();
    void firstStageNext();
    void roundNext();
    void back();

    // Placement by hand.
    void holdPlayer(const std::string& list);
    void placeHeldPlayer(int row, int side) override;
    void emptySlot(int row, int side) override;

    const KnockoutPageProfile& profile_;
    // Working values of the page.
    RefereeLists refereeLists_;
    std::string heldPlayerName_;
    bool manualPlacement_ = false; // a first-stage seat was changed by hand since the last draw
    bool filling_ = false;         // the page itself writes its rows: their handlers store nothing
    bool secondPage_ = false;
};

} // namespace korvel::knockout
