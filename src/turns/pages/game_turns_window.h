#pragma once

// The game-turn windows frmTurni, frmTurni2 (Open) and frmTurniVE (Veteran): one window class with a
// table of differences. The window keeps its plan of up to 50 fields by 50 game turns and reads the
// group table and the referee table of its tournament.

#include "app/activation.h"
#include "turns/schedules.h"
#include "turns/turn_plan.h"

#include <memory>
#include <string>

namespace korvel::turns {

struct GameTurnsProfile {
    std::string name;
    std::string caption;
    state::TournamentId tournament = state::TournamentId::Open;
    std::string returnCaption; // Command7
    std::string returnWindow;  // the group page Command7 shows
    std::string openCaption;   // Command3
    ScheduleFamily family = ScheduleFamily::GroupsOf3Window;
    std::string noFieldsMessage;    // the automatic scheduling without playing-fields
    bool refusesFewPlayers = false; // fewer than 7 players: no automatic turns
};

const GameTurnsProfile& openGameTurnsProfile();
const GameTurnsProfile& openGroupsOf4GameTurnsProfile();
const GameTurnsProfile& veteranGameTurnsProfile();

// Registers frmTurni, frmTurni2 and frmTurniVE.
void registerGameTurnsWindows(app::Context& ctx);

class GameTurnsWindow : public app::TournamentWindow {
  public:
    GameTurnsWindow(app::Context& ctx, const GameTurnsProfile& profile);

    void onLoad() override;

    const TurnPlan& plan() const { return *plan_; }
    // The game turn shown: the number in etcnt, 0 when none.
    int shownTurn() const;

  private:
    void buildControls();
    void buildTopBand();
    void buildRows();
    void wireRows();

    // Counts and paging.
    void fieldsChanged();
    void turnsChanged();
    void showTurn(int turn);
    void forward();
    void back();

    // Rows.
    void groupTyped(int row);
    void matchTyped(int row);
    void checkGroup(int field, int turn);
    void checkMatch(int field, int turn);
    void updateRow(int field, int turn);
    void refereeTyped(int row);
    void emptyRow(int row);
    void writeRow(int field, const TurnCell& cell);

    // Commands.
    void makeAutomaticTurns();
    void saveTurns();
    void openTurns();
    void printTurns();

    const GameTurnsProfile& profile_;
    std::unique_ptr<TurnPlan> plan_;
    bool writing_ = false; // the window writes its rows: the boxes' own handling stays still
};

} // namespace korvel::turns
