/*
 * Handles the pairing buttons of the final stage window: drawing either player list, the automatic
 * calculation from the group standings, and updating the lists. Each action works on a copy of the
 * bracket and first runs unconfirmed. When the routine reports that confirmation is needed, the
 * user is asked and the routine runs again, confirmed. Only a Done result is committed or shown;
 * any other status ends with its message, if it has one, and leaves the stored bracket as it was.
 */
#include "knockout/bracket_draws.h"
#include "knockout/final_stage_window.h"
#include "knockout/pairing_aids.h"

namespace korvel::knockout {

using forms::Answer;
using state::TournamentFormula;

// Any answer other than Yes counts as a refusal.
bool FinalStageWindow::confirmNewMatchList() {
    return ctx().forms.msgBox(std::string(kConfirmNewMatchListText), forms::Buttons::YesNo,
                              std::string(kConfirmNewMatchListTitle)) == Answer::Yes;
}

void FinalStageWindow::drawList(int list) {
    Bracket b = bracket();
    const PlayerLists players = lists();
    // The same random source serves both the unconfirmed and the confirmed attempt.
    const RandomSource source = ctx().forms.startDraw();
    const int qualified = tournament().qualifiedPerGroup;
    // List 1 is drawn from the lists alone; list 2 also needs the number of players qualified per
    // group.
    auto draw = [&](bool confirmed) {
        return list == 1 ? drawList1(b, players, source, confirmed)
                         : drawList2(b, players, qualified, source, confirmed);
    };
    DrawResult result = draw(false);
    if (result.status == DrawStatus::NeedsConfirmation) {
        if (!confirmNewMatchList()) return;
        result = draw(true);
    }
    if (result.status != DrawStatus::Done) {
        const std::string_view message = drawMessage(result, profile_.veteranTexts);
        if (!message.empty()) ctx().attention(std::string(message));
        return;
    }
    commit(b);
    // Players the draw could not seat are reported after the commit.
    tellUnplaced(result.unplaced);
}

void FinalStageWindow::automaticCalculation() {
    Bracket b = bracket();
    const GroupTable table = groups();
    const auto& t = tournament();
    // The calculation is told whether the tournament is direct elimination, besides the number
    // qualified per group.
    const bool directElimination = t.tournamentFormula == TournamentFormula::DirectElimination;
    AutomaticStatus status =
        knockout::automaticCalculation(b, table, directElimination, t.qualifiedPerGroup, false);
    if (status == AutomaticStatus::NeedsConfirmation) {
        if (!confirmNewMatchList()) return;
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
    // The lists are a local copy: updateLists edits it against the bracket, and the window shows
    // it only when the update is Done.
    PlayerLists players = lists();
    const ListUpdateResult result = knockout::updateLists(bracket(), players);
    if (result.status == ListUpdateStatus::Done) {
        showLists(players);
        return;
    }
    const std::string_view message = listUpdateMessage(result, profile_.veteranTexts);
    if (!message.empty()) ctx().attention(std::string(message));
}

} // namespace korvel::knockout
