// The first stages of a tournament file that are not group stages: the direct-elimination page with the
// pages its complete rounds open, the single-group and the Switzerland-formula turn windows. And the
// rebuilding of a whole tournament read, by the formula of its file.

#include "files/pages/window_rebuild.h"

#include "app/window_catalogue.h"
#include "knockout/pages/knockout_page_window.h"
#include "roundrobin/pages/single_group_window.h"
#include "roundrobin/pages/swiss_window.h"
#include "state/loading_guard.h"

namespace korvel::files {

using state::LoadingGuard;
using state::TournamentFormula;
using state::TournamentId;

namespace {

template <typename Window> Window& showGuarded(app::Context& ctx, const std::string& name) {
    {
        LoadingGuard guard(ctx.state);
        ctx.forms.show(name);
    }
    return ctx.forms.formAs<Window>(name);
}

// The stage window just shown is the tournament's window: the Window menu leads back to it.
void enterStage(app::Context& ctx, TournamentId id, state::TournamentKind kind, int windowCode) {
    auto& t = ctx.state.tournament(id);
    t.tournamentKind = kind;
    t.currentWindow = windowCode;
    if (id != TournamentId::Consolation) tickOnlyEntryOf(ctx, id);
}

} // namespace

void rebuildDirectElimination(app::Context& ctx, TournamentId id, const StoredRefereeLists& lists) {
    auto& t = ctx.state.tournament(id);
    const auto& profile = knockout::firstStageProfile(id);
    auto& page = showGuarded<knockout::KnockoutPageWindow>(ctx, profile.name);
    t.tournamentFormula = TournamentFormula::DirectElimination;
    enterStage(ctx, id, state::TournamentKind::DirectElimination, profile.activation.windowCode.value_or(0));
    page.showFromState();
    // The referees the page offered when it was saved, as saved.
    page.offerStoredReferees(lists.empty() ? std::vector<std::string>{} : lists.front());
    rebuildKnockoutPages(ctx, id);
}

void rebuildRoundRobin(app::Context& ctx, TournamentId id) {
    auto& t = ctx.state.tournament(id);
    if (t.tournamentFormula == TournamentFormula::Switzerland) {
        auto& window = showGuarded<roundrobin::SwissWindow>(ctx, app::kOpenWindows.switzerland);
        enterStage(ctx, id, state::TournamentKind::Switzerland, state::code(state::StageWindow::Switzerland));
        window.rebuildFromState();
    } else {
        auto& window = showGuarded<roundrobin::SingleGroupWindow>(ctx, app::kOpenWindows.singleGroup);
        enterStage(ctx, id, state::TournamentKind::SingleGroup, state::code(state::StageWindow::SingleGroup));
        window.rebuildFromState();
    }
}

void rebuildTournament(app::Context& ctx, TournamentId id, const StoredRefereeLists& lists) {
    if (id != TournamentId::Consolation) rebuildGeneralData(ctx, id);
    switch (ctx.state.tournament(id).tournamentFormula) {
    case TournamentFormula::GroupsOf3:
    case TournamentFormula::GroupsOf4:
    case TournamentFormula::GroupsOf5:
        rebuildGroupStage(ctx, id, lists);
        rebuildKnockoutPages(ctx, id);
        break;
    case TournamentFormula::DirectElimination:
        rebuildDirectElimination(ctx, id, lists);
        break;
    case TournamentFormula::SingleGroup:
    case TournamentFormula::Switzerland:
        rebuildRoundRobin(ctx, id);
        break;
    default:
        break;
    }
}

} // namespace korvel::files
