// frmGironida5: the set-up of the heat (composition, FISTF row, band lists, draw), navigation, the stage
// buttons and the rebuilding from a file.

#include "groups/pages/groups5/groups_of_5_window.h"

#include "groups/draw.h"
#include "groups/heat_state.h"
#include "groups/pages/group_page.h"
#include "knockout/pages/final_stage_definition_window.h"
#include "registration/pages/registration.h"

#include <memory>

namespace korvel::groups5 {

using namespace korvel::forms;
using namespace korvel::groups;
using namespace korvel::groups::page;

namespace {

// This must match the layout's kMatches, since cmbarbitro1..10 are filled by this count.
constexpr int kMatches = 10;

} // namespace

// ---- Set-up ----

void GroupsOf5Window::onLoad() {
    // Under the loading guard the file reader calls rebuildFromState, so neither set-up nor draw
    // may run and overwrite the heat it put into the state.
    if (ctx().state.loadingFlag == 1) return;
    // Set-up comes first because drawHeat reads the group count from the tournament after
    // setUpHeat has run.
    setUpHeat();
    drawHeat();
}

void GroupsOf5Window::setUpHeat() {
    const HeatPlan plan = setUpHeatPlan(state::TournamentFormula::GroupsOf5, openHeatOf5, &composeHeatOf5);
    const auto& t = tournament();

    // The page starts on group 1, the one drawHeat shows.
    label("etcnumerogirone").setCaption("1");
    label("etcnumgir").setCaption(std::to_string(t.groupCount));
    fillBands();
    // Selecting the option runs its handler, which tells the director and stores the count.
    if (plan.composition.qualifiedPerGroup == 1) option("Option1").setValue(true);
}

void GroupsOf5Window::fillBands() {
    const auto& t = tournament();
    // The band layout is worked out from the player and group counts, and the ranked names are
    // then spread over the five lists.
    const std::array<Band, 5> bands = bandLayoutOf5(t.playerCount, t.groupCount);
    fillBandLists(*this, rankedNames(), {bands.begin(), bands.end()});
}

void GroupsOf5Window::drawHeat() {
    auto& t = tournament();
    // With manual groups nothing is drawn, and the referee boxes are left unfilled too.
    if (t.manualGroupsFlag == 1) return;
    const std::vector<std::string> ranked = rankedNames();
    // When the registration has drawn the seeds, the draw places them; otherwise seed n goes to
    // group n.
    const SeedOption seeds = registration::seedsDrawn(ctx(), state::TournamentId::Open)
                                 ? SeedOption::DrawSeeds
                                 : SeedOption::SeedNumberIsGroupNumber;
    const std::vector<SlotNames> groups =
        memberNames(drawGroupsOf5(t.playerCount, t.groupCount, seeds, app().startDraw()), ranked);
    writeGroups(t, groups, compositionOf(t));
    // Every competitor is offered as referee of every match; the pick refuses the group's own players.
    for (int m = 1; m <= kMatches; ++m)
        fillList(*this, "cmbarbitro" + std::to_string(m), ranked);
    showGroup(1);
}

void GroupsOf5Window::rebuildFromState(const std::vector<std::vector<std::string>>& refereeLists) {
    const auto& t = tournament();
    label("etcnumgir").setCaption(std::to_string(t.groupCount));
    fillBands();
    // refereeLists[m - 1] fills match m; a match past the end of refereeLists gets an empty list.
    for (int m = 1; m <= kMatches; ++m) {
        const auto index = static_cast<std::size_t>(m - 1);
        fillList(*this, "cmbarbitro" + std::to_string(m),
                 index < refereeLists.size() ? refereeLists[index] : std::vector<std::string>{});
    }
    showQualifiedPerGroup();
    // With no groups there is nothing to show, so group 1 is only received when at least one
    // exists.
    if (t.groupCount >= 1) receiveGroup(1, 0);
}

// ---- Navigation ----

void GroupsOf5Window::goForward() {
    const int g = shownGroup();
    // A g below 1 means no group is shown; at the last group the button does nothing and never
    // wraps round.
    if (g < 1 || g >= tournament().groupCount) return;
    showGroup(g + 1);
    // After changing group, focus goes to the first score still to be entered.
    focusFirstEmptyScore();
}

void GroupsOf5Window::goBack() {
    const int g = shownGroup();
    if (g <= 1) return;
    showGroup(g - 1);
    focusFirstEmptyScore();
}

// ---- Stage buttons ----

void GroupsOf5Window::wireButtons() {
    wireQualification();
    wirePrintouts();
    // Command1 and Command2 step one group forward and back, within 1..groupCount.
    button("Command1").onClick = [this] { goForward(); };
    button("Command2").onClick = [this] { goBack(); };
    button("Command4").onClick = [this] {
        knockout::showFinalStagePredefinition(ctx(), state::TournamentId::Open);
    };
    // No game-turn plan exists for groups of 5.
    button("Command8").onClick = [this] { ctx().attention("Be patient for this option with groups of 5."); };
}

void registerGroupsOf5Window(app::Context& ctx) {
    // The factory captures ctx by reference, so the context must outlive every window the
    // catalogue creates.
    ctx.forms.registerForm(kGroupsOf5Window,
                           [&ctx](forms::Application&) { return std::make_unique<GroupsOf5Window>(ctx); });
}

} // namespace korvel::groups5
