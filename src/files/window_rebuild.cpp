#include "files/window_rebuild.h"

#include "app/activation.h"
#include "groups/composition.h"
#include "groups/group_page.h"
#include "groups3/groups_of_3_window.h"
#include "registration/registration.h"

namespace korvel::files {

using groups::page::LoadingGuard;
using state::TournamentId;

namespace {

struct GroupWindows {
    const char* groupsOf3;
    const char* groupsOf4;
};

GroupWindows groupWindows(TournamentId id) {
    switch (id) {
    case TournamentId::Veteran:
        return {"frmGironida3VE", "frmGironida4VE"};
    case TournamentId::Consolation:
        return {"frmGironi3IV", "frmGironi4IV"};
    default:
        return {"frmGironida3", "frmGironida4"};
    }
}

// The Window menu of a tournament read back: its own entry ticked, every other one unticked.
void tickOnly(app::Context& ctx, TournamentId id) {
    forms::Form* frame = ctx.forms.frame();
    if (!frame) return;
    for (const char* entry : {"mnu0", "mnu1", "mnu2", "mnu3", "mnu4", "mnu5", "mnu6"})
        frame->menu(entry).setChecked(false);
    auto& own = frame->menu(app::windowMenuEntry(id));
    own.setVisible(true);
    own.setChecked(true);
}

} // namespace

void showReadCompetitorList(app::Context& ctx, TournamentId id) {
    {
        LoadingGuard guard(ctx.state);
        ctx.forms.show(registration::generalDataWindowName(id));
    }
    auto* window = registration::generalDataWindow(ctx, id);
    if (!window) return;
    window->refillCompetitorList();
    window->tournament().playerListUnsaved = 0;
    window->clearEntryBoxes();
    window->showPlayerCount();
}

void rebuildGeneralData(app::Context& ctx, TournamentId id) {
    auto& t = ctx.state.tournament(id);
    {
        LoadingGuard guard(ctx.state);
        ctx.forms.show(registration::generalDataWindowName(id));
        t.playerListUnsaved = 0;
    }
    auto* window = registration::generalDataWindow(ctx, id);
    if (!window) return;
    // The options' own handlers run as for a click; what they would store stays as the file gave it.
    const state::TournamentState read = t;
    window->buildRankedNames();
    window->showPlayerCount();
    window->selectFormula(read.tournamentFormula);
    if (!window->generalData().fistfFollowsFormula)
        window->setFistfBox(read.finalStageDefinition == state::FinalStageDefinition::FistfGuidelines);
    state::Cells ranked = t.rankedNames;
    t = read;
    t.rankedNames = std::move(ranked);
}

void rebuildGroupsOf3(app::Context& ctx, TournamentId id, const RefereeLists& lists) {
    auto& t = ctx.state.tournament(id);
    const GroupWindows names = groupWindows(id);
    {
        LoadingGuard guard(ctx.state);
        ctx.forms.show(names.groupsOf3);
    }
    t.tournamentKind = state::TournamentKind::GroupsOf3;
    // The guard holds back the group window's own activation. Its code is stored here all the same, so
    // that the Window menu leads back to the heat and never to the general-data window, whose list must
    // not change under groups that hold its players.
    t.currentWindow = static_cast<int>(state::StageWindow::GroupsOf3);
    if (id != TournamentId::Consolation) tickOnly(ctx, id);
    if (t.groupsOf4Count > 0 && ctx.forms.isRegistered(names.groupsOf4)) {
        LoadingGuard guard(ctx.state);
        ctx.forms.load(names.groupsOf4);
    }
    auto& window = ctx.forms.formAs<groups3::GroupsOf3Window>(names.groupsOf3);
    const auto ranked = registration::rankedNameList(t);
    const auto bands = groups::bandLayout(t.playerCount, t.groupCount);
    for (int b = 1; b <= 3; ++b)
        groups::page::fillList(window, "lstElenco" + std::to_string(b),
                               groups::bandMembers(ranked, bands[static_cast<std::size_t>(b - 1)]));
    for (std::size_t k = 0; k < 3; ++k)
        groups::page::fillList(window, "cmbarbitro" + std::to_string(k + 1),
                               k < lists.size() ? lists[k] : std::vector<std::string>{});
    window.receiveGroup(1, 0);
}

} // namespace korvel::files
