/*
 * Keeps the active tournament and the frame's Window menu in step. Activation records the
 * tournament as active, optionally sets its kind and window code, unchecks mnu0 and checks its own
 * entry; deactivation only unchecks that entry. A tournament without a list ends by hiding its
 * entry and clearing its window code. TournamentWindow routes its activate and deactivate events
 * here.
 */
#include "app/activation.h"

#include "app/window_catalogue.h"

namespace korvel::app {

using state::TournamentId;

std::string windowMenuEntry(TournamentId id) {
    // Built from the tournament's numeric code: code 2 gives "mnu2".
    return "mnu" + std::to_string(state::code(id));
}

void activateTournament(Context& ctx, const ActivationProfile& p) {
    auto& st = ctx.state;
    // A guarded profile changes nothing, not even the active tournament, while loadingFlag is 1.
    if (p.guarded && st.loadingFlag == 1) return;
    st.activeTournament = p.tournament;
    auto& t = st.tournament(p.tournament);
    if (p.kind) t.tournamentKind = *p.kind;
    if (p.windowCode) t.currentWindow = *p.windowCode;
    // Without a frame the state changes still stand; only the menu work is skipped.
    if (forms::Form* frame = ctx.forms.frame()) {
        frame->menu("mnu0").setChecked(false);
        auto& entry = frame->menu(windowMenuEntry(p.tournament));
        if (p.makeEntryVisible) entry.setVisible(true);
        entry.setChecked(true);
    }
}

void deactivateTournament(Context& ctx, TournamentId id) {
    if (forms::Form* frame = ctx.forms.frame()) frame->menu(windowMenuEntry(id)).setChecked(false);
}

void endTournamentWithoutList(Context& ctx, TournamentId id) {
    if (forms::Form* frame = ctx.forms.frame()) {
        auto& entry = frame->menu(windowMenuEntry(id));
        entry.setChecked(false);
        entry.setVisible(false);
    }
    ctx.state.tournament(id).currentWindow = state::code(state::ConsolationStageWindow::None);
}

bool tournamentInProgress(Context& ctx, TournamentId id) {
    // A stored window code above 0 counts even when none of the tournament's windows is loaded.
    if (ctx.state.tournament(id).currentWindow > 0) return true;
    for (const std::string& name : inProgressWindows(id))
        if (ctx.forms.isLoaded(name)) return true;
    return false;
}

TournamentWindow::TournamentWindow(Context& ctx, std::string name, ActivationProfile profile)
    : forms::Form(ctx.forms, std::move(name), forms::FormRole::Child), ctx_(ctx), profile_(profile) {}

} // namespace korvel::app
