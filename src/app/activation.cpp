#include "app/activation.h"

namespace korvel::app {

using state::TournamentId;

std::string windowMenuEntry(TournamentId id) {
    return "mnu" + std::to_string(state::code(id));
}

void activateTournament(Context& ctx, const ActivationProfile& p) {
    auto& st = ctx.state;
    if (p.guarded && st.loadingFlag == 1) return;
    st.activeTournament = p.tournament;
    auto& t = st.tournament(p.tournament);
    if (p.kind) t.tournamentKind = *p.kind;
    if (p.windowCode) t.currentWindow = *p.windowCode;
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

bool tournamentInProgress(Context& ctx, TournamentId id) {
    static const char* const open[] = {"frmGironida3",    "frmGironida4", "frmGironida5", "frmElimin",
                                       "frmGironeU",      "frmSvizzera",  "frm32esimi",   "frm16esimi",
                                       "frmOttavi",       "frmTurni",     "frmTurni2",    "frmClassificaU",
                                       "frmSvizzeraClass"};
    static const char* const veteran[] = {"frmGironida3VE", "frmGironida4VE", "frmEliminVE",
                                          "frm16esimiVE",   "frmOttaviVE",    "frmTurniVE"};
    static const char* const consolation[] = {"frmGironi3IV", "frmGironi4IV", "frmEliminIV", "frmOttaviIV"};
    auto anyLoaded = [&ctx](const auto& names) {
        for (const char* name : names)
            if (ctx.forms.isLoaded(name)) return true;
        return false;
    };
    if (ctx.state.tournament(id).currentWindow > 0) return true;
    switch (id) {
    case TournamentId::Veteran:
        return anyLoaded(veteran);
    case TournamentId::Consolation:
        return anyLoaded(consolation);
    default:
        return anyLoaded(open);
    }
}

std::string windowForCode(TournamentId id, int code) {
    switch (id) {
    case TournamentId::Open: {
        static const char* names[] = {"frmGen",     "frmGironida3", "frmGironida4", "frmGironida5",
                                      "frmElimin",  "frmGironeU",   "frmSvizzera",  "frm32esimi",
                                      "frm16esimi", "frmOttavi"};
        return code >= 0 && code <= 9 ? names[code] : "";
    }
    case TournamentId::Veteran: {
        static const char* names[] = {
            "frmGenVE", "frmGironida3VE", "frmGironida4VE", "", "frmEliminVE", "", "",
            "",         "frm16esimiVE",   "frmOttaviVE"};
        return code >= 0 && code <= 9 ? names[code] : "";
    }
    case TournamentId::Consolation: {
        static const char* names[] = {"", "frmGironi3IV", "frmGironi4IV", "frmEliminIV", "frmOttaviIV"};
        return code >= 0 && code <= 4 ? names[code] : "";
    }
    default:
        return "";
    }
}

TournamentWindow::TournamentWindow(Context& ctx, std::string name, ActivationProfile profile)
    : forms::Form(ctx.forms, std::move(name), forms::FormRole::Child), ctx_(ctx), profile_(profile) {}

} // namespace korvel::app
