/*
 * Sets up, draws and navigates the groups-of-3 window. onLoad runs setUpHeat, which plans the heat
 * and fills the band lists, and then drawHeat. drawHeat draws the groups, fills the referee combos
 * and, in a mixed composition, loads the groups-of-4 twin and fills its lists. Groups of 3 are
 * numbered first and groups of 4 follow them, so goForward hands over to the twin after the last
 * group of 3.
 */
#include "groups/pages/groups3/groups_of_3_window.h"

#include "groups/draw.h"
#include "groups/group_matches.h"
#include "groups/heat_state.h"
#include "groups/pages/group_page.h"
#include "registration/pages/registration.h"
#include "state/loading_guard.h"

namespace korvel::groups3 {

using namespace korvel::forms;
using namespace korvel::groups;
using namespace korvel::groups::page;

// ---- Set-up ----

void GroupsOf3Window::onLoad() {
    // With loadingFlag at 1, the window is only loaded: no plan, no draw and no focus change.
    if (ctx().state.loadingFlag == 1) return;
    setUpHeat();
    drawHeat();
    if (profile_.scoreBoxesFirstInTabOrder)
        setFocus(textBox("txtr11"));
    else
        setFocus(listBox("lstElenco1"));
}

void GroupsOf3Window::setUpHeat() {
    const HeatPlan plan = setUpHeatPlan(state::TournamentFormula::GroupsOf3, profile_.heat, &composeHeat,
                                        profile_.fistfByPlayerCount);
    const auto& t = tournament();

    label("etcnumerogirone").setCaption("1");
    label("etcnumgir").setCaption(std::to_string(t.groupCount));
    fillBands(*this);
    // Selecting the option runs its handler, which tells the director and stores the count.
    if (plan.composition.qualifiedPerGroup == 1) option("Option1").setValue(true);
}

void GroupsOf3Window::drawHeat() {
    auto& t = tournament();
    // Manual creation skips the draw entirely. Only a mixed composition then needs the twin's band
    // lists filled.
    if (profile_.manualCreation && t.manualGroupsFlag == 1) {
        if (t.groupsOf4Count > 0) prepareGroupsOf4Window(false);
        return;
    }
    const Composition composition = compositionOf(t);
    const std::vector<std::string> ranked = rankedNames();
    const SeedOption seeds = registration::seedsDrawn(ctx(), profile_.generalDataTournament)
                                 ? SeedOption::DrawSeeds
                                 : SeedOption::SeedNumberIsGroupNumber;
    const std::vector<SlotNames> groups =
        memberNames(drawGroups(t.playerCount, composition, seeds, app().startDraw()), ranked);
    writeGroups(t, groups, composition);
    const auto lists = refereeLists(groups, composition, ranked);
    for (int m = 1; m <= 3; ++m)
        fillList(*this, "cmbarbitro" + std::to_string(m), lists[m - 1]);
    // With only groups of 3, the default referees are written. In a mixed composition none are
    // written, and the twin's six combos get the full ranked list instead.
    if (t.groupsOf4Count == 0)
        writeReferees(t, defaultReferees(groups, composition));
    else
        prepareGroupsOf4Window(true);
    showGroup(1);
}

void GroupsOf3Window::prepareGroupsOf4Window(bool fillReferees) {
    // An unregistered twin is skipped without a message.
    if (!ctx().forms.isRegistered(profile_.groupsOf4Window)) return;
    Form* other = nullptr;
    {
        // The guard lives only in this block, so the fill below runs after it is released.
        state::LoadingGuard guard(ctx().state);
        other = &ctx().forms.load(profile_.groupsOf4Window);
    }
    if (!fillReferees) {
        fillBands(*other);
        return;
    }
    const std::vector<std::string> ranked = rankedNames();
    for (int m = 1; m <= 6; ++m)
        fillList(*other, "cmbarbitro" + std::to_string(m), ranked);
}

void GroupsOf3Window::fillBands(Form& window) const {
    const auto& t = tournament();
    const std::array<Band, 3> bands = bandLayout(t.playerCount, t.groupCount);
    fillBandLists(window, rankedNames(), {bands.begin(), bands.end()});
}

// ---- Navigation ----

bool GroupsOf3Window::showsGroup(int group) const {
    // Groups of 3 take numbers 1..groupsOf3Count, so this window owns exactly those.
    return group <= tournament().groupsOf3Count;
}

void GroupsOf3Window::goForward() {
    const auto& t = tournament();
    const int g = shownGroup();
    // This check runs before the range test, which would otherwise stop at the last group of 3.
    // With 5 groups of 3 and 2 of 4, pressing forward on group 5 hands group 6 to the twin.
    if (t.groupsOf4Count != 0 && g == t.groupsOf3Count) {
        handOverToTwin(g + 1, 0);
        return;
    }
    if (g < 1 || g >= t.groupsOf3Count) return;
    showGroup(g + 1);
    focusFirstEmptyScore();
}

void GroupsOf3Window::goBack() {
    const int g = shownGroup();
    // Group 1 is the first group of 3, so there is nothing before it to go back to.
    if (g <= 1) return;
    showGroup(g - 1);
    focusFirstEmptyScore();
}

} // namespace korvel::groups3
