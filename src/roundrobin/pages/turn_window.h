#pragma once

// What the single-group window and the Switzerland-formula window share: the rows of the turn shown
// (sides, score boxes, referee combos), the turn label, the score keys and hints, the rest box, the
// activation protocol and the print buttons of the turn.

#include "app/activation.h"
#include "roundrobin/turn_standings.h"

#include <string>
#include <vector>

namespace korvel::roundrobin {

struct TurnWindowProfile {
    std::string name;
    std::string caption;
    app::ActivationProfile activation;
    TurnTableLayout layout;
    int rowsTop = 0;               // top of row 0, twips; rows stand 240 apart
    std::string restHeading;       // Label50
    forms::Rect restLabel;         // Label50
    forms::Rect restBox;           // etcriposa
    bool playedColumn = true;      // the printed standings show the matches played
    bool upFromFirstSide2 = false; // Up in the first row's side-2 box goes to its side-1 box
    std::string generalDataWindow; // shown again on unload
};

inline constexpr forms::Color kMatchSquareColor = 0x0080FFFF; // light yellow
inline constexpr forms::Color kMetBeforeColor = 0x000080FF;   // orange: a pair or a rest seen before

class TurnWindow : public app::TournamentWindow {
  public:
    TurnWindow(app::Context& ctx, const TurnWindowProfile& profile);

    // The turn shown: the number in etcnumerogirone.
    int shownTurn() const;
    const TurnWindowProfile& turnProfile() const { return profile_; }

    // The competitors in ranking order.
    std::vector<std::string> ranked() const;
    // Turns 1..last as the state holds them.
    std::vector<Turn> turnsUpTo(int last) const;

    // The standings over the turns given, as this formula counts them.
    virtual groups::Standings standingsOf(const std::vector<Turn>& turns) const = 0;

    // Makes rows 0..M-1 and, for an odd count, the rest heading and box visible (the set-up of a window
    // a file reader shows under the loading guard).
    void showRowsFor(int players);

  protected:
    struct ButtonSpec {
        const char* name;
        const char* caption;
        forms::Rect rect;
    };
    // "Turn N.", the turn label "1", the two arrows (wired to forwardPressed and backPressed) at
    // `arrowsTop`; "Matches" and the referee heading at `headingsTop`.
    void buildTurnHeader(int arrowsTop, int headingsTop, const std::string& refereeHeading);
    void addButtons(std::initializer_list<ButtonSpec> buttons);
    void buildTurnControls();
    // Writes turn t into the rows: sides, scores, referees, and the rest box for an odd count.
    void fillRows(int turn);
    void setTurnCaption(int turn);
    int rowCount() const { return profile_.layout.maxMatches; }
    bool oddField() const { return tournament().playerCount % 2 == 1; }

    virtual void scoreTyped(int row, int side) = 0;
    virtual void refereeTyped(int row);
    virtual void forwardPressed() = 0;
    virtual void backPressed() = 0;

    // Command4 (every turn to the shown one), Command6 (the shown one), Command5 (referee reports).
    void printTurns(bool onlyShown);
    void printRefereeReports();

    void clearHintOnMove(forms::Control& c);

  private:
    void onScoreKeyDown(int row, int side, int& keyCode);
    const TurnWindowProfile& profile_;
};

} // namespace korvel::roundrobin
