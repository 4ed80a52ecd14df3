// The commands of the game-turn windows: automatic scheduling, Save and Open of the .tur file, and
// the printout.

#include "files/current_file.h"
#include "turns/pages/game_turns_window.h"
#include "turns/plan_sources.h"
#include "turns/turn_file.h"
#include "turns/turn_printout.h"

namespace korvel::turns {

namespace {

// Shared by Save and Open, so both dialogs offer only .tur files.
const std::string kFilter = "Game turns (*.tur)|*.tur";

} // namespace

void GameTurnsWindow::makeAutomaticTurns() {
    auto& t = tournament();
    // Only profiles with refusesFewPlayers stop here; the others go on to the schedule choice
    // whatever the player count.
    if (profile_.refusesFewPlayers && t.playerCount < 7) {
        ctx().attention("Number of players too small. I cannot make automatic turns.");
        return;
    }
    const int fields = plan_->fieldCount;
    if (fields == 0) {
        ctx().attention(profile_.noFieldsMessage);
        return;
    }
    // Every refusal comes before the plan or the referee table changes.
    const AutomaticPlan automatic = planAutomatically(profile_.family, t, fields);
    if (!automatic.refusal.empty()) {
        ctx().attention(automatic.refusal);
        return;
    }
    // The referee table is written first because fillPlan copies each cell's referee from that
    // table; in the other order the cells would keep the names from before.
    writeScheduleReferees(t, automatic.logicalTurns);
    fillPlan(*plan_, automatic.gameTurns, fields, t);
    const int count = plan_->turnCount;
    // Setting the box may run turnsChanged through its onChange, but the caption and turn 1 are
    // set below in any case, so the rows show the new plan also when the box already held this
    // number.
    textBox("txtnumturni").setText(std::to_string(count));
    plan_->turnCount = count;
    label("etcnt").setCaption("1");
    showTurn(1);
}

void GameTurnsWindow::saveTurns() {
    forms::FileDialogRequest request;
    request.save = true;
    request.filter = kFilter;
    request.overwritePrompt = true;
    const auto chosen = ctx().forms.files().ask(request);
    if (!chosen) return;
    // The file gets the plan as writeTurnFile encodes it; a failed write changes nothing in the
    // window and only reports the file name.
    if (!files::writeOwnFile(tournament(), chosen->path, writeTurnFile(*plan_)))
        ctx().attention("The game turns were not saved: the file " + chosen->fileName +
                        " could not be written.");
}

void GameTurnsWindow::openTurns() {
    forms::FileDialogRequest request;
    request.filter = kFilter;
    request.fileName = "*.tur";
    request.fileMustExist = true;
    const auto chosen = ctx().forms.files().ask(request);
    if (!chosen) return;
    // The file is read into a copy, so a damaged or foreign file leaves the window's plan as it
    // was; the copy replaces it only after a full take.
    auto staged = std::make_unique<TurnPlan>(*plan_);
    std::string error;
    // read starts as Damaged, so a refusal that comes before take runs reports the damaged
    // message.
    TurnFileRead read = TurnFileRead::Damaged;
    const auto take = [&](const std::string& data) {
        read = readTurnFile(data, heatBoundsOf(tournament()), *staged, error);
        return read == TurnFileRead::Taken;
    };
    switch (files::readOwnFile(tournament(), chosen->path, take)) {
    case files::ReadEnd::Unreadable:
        ctx().attention("The game turns were not opened: the file " + chosen->fileName +
                        " could not be read.");
        return;
    case files::ReadEnd::Refused:
        if (read == TurnFileRead::OtherKind)
            ctx().attention("The game turns were not opened: the file " + chosen->fileName +
                            " is not a game-turns file.");
        else
            ctx().attention("The game turns were not opened: the file is damaged (" + error + ").");
        return;
    case files::ReadEnd::Taken:
        break;
    }
    plan_ = std::move(staged);
    auto& t = tournament();
    // Every cell with both numbers puts its referee back into the tournament's referee table, so
    // the file's referees win over those chosen before.
    for (int turn = 1; turn <= plan_->turnCount; ++turn)
        for (int f = 1; f <= plan_->fieldCount; ++f) {
            const TurnCell& cell = plan_->cell(f, turn);
            if (cell.group > 0 && cell.match > 0) setReferee(t, cell.group, cell.match, cell.referee);
        }
    // The count boxes enable the rows and show game turn 1, also when they already held these numbers.
    const int fields = plan_->fieldCount;
    const int turns = plan_->turnCount;
    if (!textBox("txtnumcamp").setText(std::to_string(fields))) fieldsChanged();
    if (!textBox("txtnumturni").setText(std::to_string(turns))) turnsChanged();
}

void GameTurnsWindow::printTurns() {
    if (plan_->fieldCount == 0) {
        ctx().attention("Insert the number of available playing-field.");
        return;
    }
    if (plan_->turnCount == 0) {
        ctx().attention("Insert the number of game turns to print.");
        return;
    }
    app::PrinterSurface printer(ctx().forms.printer());
    if (!printGameTurns(printer, "GAME TURN N.", printedTurns(*plan_, tournament())))
        ctx().attention("The printer did not print the game turns.");
}

} // namespace korvel::turns
