/*
 * Runs the three pairing commands of the top band: a draw into a list, the automatic calculation
 * and the list update. Each works on a copy of the page's bracket or lists and writes back only on
 * success. Any other outcome becomes an attention message, and nothing is shown when that message
 * is empty.
 */
#include "knockout/bracket_draws.h"
#include "knockout/pages/final_stage_window.h"
#include "knockout/pages/match_row.h"
#include "knockout/pairing_aids.h"

namespace korvel::knockout {

using forms::Answer;
using state::TournamentFormula;

void FinalStageWindow::drawList(int list) {
    Bracket b = bracket();
    const auto unplaced =
        runListDraw(ctx(), b, lists(), list, tournament().qualifiedPerGroup, profile_.veteranTexts);
    // When the draw gives no result, the bracket copy is dropped and the state stays as it was.
    if (!unplaced) return;
    commit(b);
    tellUnplaced(*unplaced);
}

void FinalStageWindow::automaticCalculation() {
    Bracket b = bracket();
    const GroupTable table = groups();
    const auto& t = tournament();
    const bool directElimination = t.tournamentFormula == TournamentFormula::DirectElimination;
    AutomaticStatus status =
        knockout::automaticCalculation(b, table, directElimination, t.qualifiedPerGroup, false);
    // The first run goes ahead without confirmation. A second run with confirmation happens only
    // when the first asks for it and the director agrees.
    if (status == AutomaticStatus::NeedsConfirmation) {
        if (!confirmNewMatchList(ctx())) return;
        status = knockout::automaticCalculation(b, table, directElimination, t.qualifiedPerGroup, true);
    }
    if (status == AutomaticStatus::Done) {
        commit(b);
        return;
    }
    const std::string_view message = automaticMessage(status);
    if (!message.empty()) ctx().attention(std::string(message));
}

void FinalStageWindow::updateLists() {
    PlayerLists players = lists();
    const ListUpdateResult result = knockout::updateLists(bracket(), players);
    // The list boxes change only when the update is Done; otherwise they keep what they showed.
    if (result.status == ListUpdateStatus::Done) {
        showLists(players);
        return;
    }
    const std::string_view message = listUpdateMessage(result, profile_.veteranTexts);
    if (!message.empty()) ctx().attention(std::string(message));
}

} // namespace korvel::knockout
