#include "files/pages/window_rebuild.h"

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "groups/composition.h"
#include "groups/pages/group_page.h"
#include "groups/pages/group_window.h"
#include "groups/pages/groups5/groups_of_5_window.h"
#include "registration/pages/registration.h"
#include "state/loading_guard.h"

namespace korvel::files {

using state::LoadingGuard;
using state::TournamentId;

void tickOnlyEntryOf(app::Context& ctx, TournamentId id) {
    forms::Form* frame = ctx.forms.frame();
    if (!frame) return;
    for (const char* entry : {"mnu0", "mnu1", "mnu2", "mnu3", "mnu4", "mnu5", "mnu6"})
        frame->menu(entry).setChecked(false);
    auto& own = frame->menu(app::windowMenuEntry(id));
    own.setVisible(true);
    own.setChecked(true);
}

namespace {

// The general-data window shown under the loading guard, so that its set-up empties nothing just read;
// whether this showing loaded it.
bool showGeneralData(app::Context& ctx, TournamentId id) {
    const std::string name = registration::generalDataWindowName(id);
    const bool loadedNow = !ctx.forms.isLoaded(name);
    LoadingGuard guard(ctx.state);
    ctx.forms.show(name);
    return loadedNow;
}

} // namespace

void showReadCompetitorList(app::Context& ctx, TournamentId id) {
    const bool loadedNow = showGeneralData(ctx, id);
    auto* window = registration::generalDataWindow(ctx, id);
    if (!window) return;
    if (loadedNow) window->settleFistfChoice();
    window->refillCompetitorList();
    window->tournament().playerListUnsaved = 0;
    window->clearEntryBoxes();
    window->showPlayerCount();
}

void rebuildGeneralData(app::Context& ctx, TournamentId id) {
    auto& t = ctx.state.tournament(id);
    const bool loadedNow = showGeneralData(ctx, id);
    t.playerListUnsaved = 0;
    auto* window = registration::generalDataWindow(ctx, id);
    if (!window) return;
    // The options' own handlers run as for a click; what they would store stays as the file gave it.
    const state::TournamentState read = t;
    window->buildRankedNames();
    window->showPlayerCount();
    // A group file shows its definition in the FISTF box and a direct elimination has none; a single
    // group or a Swiss file stores no choice: it leaves the box as the director left it, or as a window
    // just loaded shows it, and takes the choice from there.
    bool settle = false;
    switch (read.tournamentFormula) {
    case state::TournamentFormula::GroupsOf3:
    case state::TournamentFormula::GroupsOf4:
    case state::TournamentFormula::GroupsOf5:
    case state::TournamentFormula::DirectElimination:
        window->showTournamentChoices(read, registration::ChoiceHandlers::Run);
        break;
    default:
        window->selectFormula(read.tournamentFormula);
        settle = loadedNow;
        break;
    }
    state::Cells ranked = t.rankedNames;
    t = read;
    t.rankedNames = std::move(ranked);
    if (settle) window->settleFistfChoice();
}

void rebuildGroupStage(app::Context& ctx, TournamentId id, const StoredRefereeLists& lists) {
    auto& t = ctx.state.tournament(id);
    if (t.tournamentFormula == state::TournamentFormula::GroupsOf5) {
        {
            LoadingGuard guard(ctx.state);
            ctx.forms.show(groups5::kGroupsOf5Window);
        }
        t.tournamentKind = state::TournamentKind::GroupsOf5;
        t.currentWindow = static_cast<int>(state::StageWindow::GroupsOf5);
        tickOnlyEntryOf(ctx, id);
        ctx.forms.formAs<groups5::GroupsOf5Window>(groups5::kGroupsOf5Window).rebuildFromState(lists);
        return;
    }
    const app::TournamentWindows& names = app::windowsOf(id);
    const bool of4 = t.tournamentFormula == state::TournamentFormula::GroupsOf4;
    const char* shown = of4 ? names.groupsOf4 : names.groupsOf3;
    const char* twin = of4 ? names.groupsOf3 : names.groupsOf4;
    {
        LoadingGuard guard(ctx.state);
        ctx.forms.show(shown);
    }
    t.tournamentKind = of4 ? state::TournamentKind::GroupsOf4 : state::TournamentKind::GroupsOf3;
    // The guard holds back the group window's own activation. Its code is stored here all the same, so
    // that the Window menu leads back to the heat and never to the general-data window, whose list must
    // not change under groups that hold its players.
    t.currentWindow = static_cast<int>(of4 ? state::StageWindow::GroupsOf4 : state::StageWindow::GroupsOf3);
    if (id != TournamentId::Consolation) tickOnlyEntryOf(ctx, id);
    if ((of4 ? t.groupsOf3Count : t.groupsOf4Count) > 0 && ctx.forms.isRegistered(twin)) {
        LoadingGuard guard(ctx.state);
        ctx.forms.load(twin);
    }
    auto& window = ctx.forms.formAs<groups::GroupWindow>(shown);
    const auto ranked = registration::rankedNameList(t);
    if (of4) {
        const auto bandLists = groups::bandListsOf4(ranked, t.groupCount);
        for (std::size_t b = 0; b < bandLists.size(); ++b)
            groups::page::fillList(window, "lstElenco" + std::to_string(b + 1), bandLists[b]);
    } else {
        const auto layout = groups::bandLayout(t.playerCount, t.groupCount);
        for (std::size_t b = 0; b < layout.size(); ++b)
            groups::page::fillList(window, "lstElenco" + std::to_string(b + 1),
                                   groups::bandMembers(ranked, layout[b]));
    }
    const std::size_t combos = of4 ? 6 : 3;
    for (std::size_t k = 0; k < combos; ++k)
        groups::page::fillList(window, "cmbarbitro" + std::to_string(k + 1),
                               k < lists.size() ? lists[k] : std::vector<std::string>{});
    window.receiveGroup(groupShownOnReading(t), 0);
}

int groupShownOnReading(const state::TournamentState& t) {
    switch (t.tournamentFormula) {
    case state::TournamentFormula::GroupsOf3:
    case state::TournamentFormula::GroupsOf5:
        return 1;
    case state::TournamentFormula::GroupsOf4:
        return t.groupsOf3Count + 1;
    default:
        return 0;
    }
}

} // namespace korvel::files
