/*
 * Wires the groups-of-3 stage buttons and decides what Command8 opens. Depending on the
 * tournament, it prints the consolation turns directly, refuses, or shows the profile's turns
 * window.
 */
#include "groups/pages/groups3/groups_of_3_window.h"

#include "knockout/pages/final_stage_definition_window.h"
#include "turns/pages/consolation_turns.h"

namespace korvel::groups3 {

using namespace korvel::forms;

void GroupsOf3Window::wireButtons() {
    wireQualification();
    wirePrintouts();
    if (profile_.hasFinalStagePredefinition)
        button("Command4").onClick = [this] {
            knockout::showFinalStagePredefinition(ctx(), profile_.activation.tournament);
        };
    button("Command8").onClick = [this] { showGameTurns(); };

    // Veteran turns arrowHintsAndKeys off. Only Open and Consolation get the focus hints and the
    // Right/Left keys that move focus between Command1 and Command2.
    if (!profile_.arrowHintsAndKeys) return;
    auto& forward = button("Command1");
    auto& back = button("Command2");
    forward.onGotFocus = [this] { ctx().hint("Passa al girone successivo."); };
    back.onGotFocus = [this] { ctx().hint("Passa al girone precedente."); };
    forward.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == keys::Right) setFocus(button("Command2"));
    };
    back.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == keys::Left) setFocus(button("Command1"));
    };
}

void GroupsOf3Window::showGameTurns() {
    // The Consolation window has no game-turn window: it plans and prints at once.
    if (profile_.gameTurnsWindow.empty()) {
        turns::printConsolationGameTurns(ctx(), tournament());
        showRefereesAgain();
        return;
    }
    // A groups-of-4 tournament keeps its turns window on the groups-of-4 page, so this window
    // refuses with the profile's text.
    if (tournament().tournamentFormula == state::TournamentFormula::GroupsOf4) {
        ctx().attention(profile_.gameTurnsRefusal);
        return;
    }
    ctx().showStage(profile_.gameTurnsWindow);
}

} // namespace korvel::groups3
