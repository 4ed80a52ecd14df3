#pragma once

#include "app/activation.h"
#include "registration/competitor_list.h"

#include <string>

namespace korvel::registration {

// What sets the Open and the Veteran general-data windows apart.
struct GeneralDataProfile {
    state::TournamentId tournament;
    std::string name;
    std::string caption;
    std::string heading; // over the list
    std::string seedsFrameCaption;
    std::string exitQuestion, exitTitle; // asked by Exit while the list is unsaved
    std::string tournamentMenuEntry;     // disabled while the window is open
    bool disablesToolbarImage;           // imgfsin, which shows this window
    bool allFormulas;                    // groups of 5, single group and Switzerland formula offered
    bool manualCreation;                 // "Manual creation of groups"
    bool consolationOptions;             // the Consolation formula frame
    // The FISTF box is locked ticked, the formula options switch FISTF mode and the set-up records groups
    // of 3.
    bool fistfFollowsFormula;
    int height;

    static GeneralDataProfile open();
    static GeneralDataProfile veteran();
};

// How the window shows the tournament's choices: its options' and its box's handlers run as for a click,
// or are held back, so that nothing warns and the choice is not taken back from the box.
enum class ChoiceHandlers { Run, HeldBack };

// frmGen and frmGenVE: the competitor list of the Open or Veteran tournament, its orders, the formula
// choice with its options, the creation of the first stage and the list printout.
class GeneralDataWindow : public app::TournamentWindow {
  public:
    GeneralDataWindow(app::Context& ctx, GeneralDataProfile profile);

    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

    // For the file readers and the other windows of the tournament.
    ListOrder listOrder() const;
    // Selects the order's option; its handler refills the list.
    void selectListOrder(ListOrder order);
    void refillCompetitorList();
    // Ranking order selected, list refilled, rankedNames 1..N written.
    void buildRankedNames();
    state::TournamentFormula selectedFormula() const;
    // Selects the formula's option; its handler runs.
    void selectFormula(state::TournamentFormula formula);
    // Ticks or unticks "Creation of groups and tournament in order the FISTF guidelines"; its handler runs.
    void setFistfBox(bool ticked);
    // The formula option and the FISTF box show the tournament's choices: the box ticked under the
    // guidelines, unticked for a direct elimination, which has none (the Veteran's stays locked).
    void showTournamentChoices(const state::TournamentState& t, ChoiceHandlers handlers);
    // The tournament's guidelines choice becomes the box's (the Veteran's is locked). A window loaded under
    // the loading guard comes up ticked but leaves the choice as it was: where nothing in progress follows
    // the choice, the file readers make the two one again, as the window's load does for the director.
    void settleFistfChoice();
    // "To draw lots also for seeds" rather than "Number of seed=Number of group".
    bool seedsDrawn() const;
    // "with groups of 3" rather than "with direct elimination" (Open only).
    bool consolationWithGroups() const;
    // etcnumero shows N.
    void showPlayerCount();
    // The three entry boxes emptied and the focus on the name box.
    void clearEntryBoxes();

    const GeneralDataProfile& generalData() const { return profile_; }

  private:
    void buildList();
    void buildEntryFrame();
    void buildOrderFrame();
    void buildFormulaFrame();
    void buildOptionFrames();
    void buildButtons();
    struct NamedCaption {
        std::string name, caption;
    };
    // A frame of two option buttons, the second selected.
    void optionPair(const std::string& frameName, const std::string& caption, int top,
                    const NamedCaption& first, const NamedCaption& second);
    void wireEntryBox(const std::string& name, const std::string& hint, const std::string& up,
                      const std::string& down, const std::string& enter);
    void hoverHint(forms::Control& c, const std::string& hint);

    // The list as changed by Save or Cancel: stored, counted, shown, marked unsaved, boxes emptied.
    void listChanged(const std::vector<Competitor>& list);
    // While a stage of the tournament runs, shows the refusal and answers true: Save and Cancel then change
    // nothing. Otherwise shows nothing and answers false.
    bool refusedWhileTournamentRuns();
    void saveCompetitor();
    void cancelCompetitor();
    void recallCompetitor();
    void exitWindow();
    void printList();
    forms::OptionButton* formulaOption(state::TournamentFormula formula);
    // A stage of the tournament is open: its formula is no longer the window's to choose.
    bool tournamentRunning() const;
    void formulaChosen(state::TournamentFormula formula);
    void fistfBoxChanged();
    void createFirstStage(bool manual);

    GeneralDataProfile profile_;
};

} // namespace korvel::registration
