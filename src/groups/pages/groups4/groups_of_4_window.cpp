// The groups-of-4 windows' set-up, draw, navigation, band-3 placement and stage buttons.

#include "groups/pages/groups4/groups_of_4_window.h"

#include "groups/draw.h"
#include "groups/heat_state.h"
#include "groups/pages/group_page.h"
#include "knockout/pages/final_stage_definition_window.h"
#include "registration/pages/registration.h"
#include "state/loading_guard.h"

namespace korvel::groups4 {

using namespace korvel::forms;
using namespace korvel::groups;
using namespace korvel::groups::page;
using state::TournamentFormula;

namespace {

// Shown when the answer is neither 3 nor 4. An empty or cancelled answer counts as 0 and also
// lands here.
const std::string kWrongSquare = "Indicare il numero giusto: 3 oppure 4.";

} // namespace

// ---- Set-up ----

void GroupsOf4Window::onLoad() {
    // With loadingFlag at 1, the window is only loaded: nothing is planned or drawn.
    if (ctx().state.loadingFlag == 1) return;
    setUpHeat();
    drawHeat();
}

void GroupsOf4Window::setUpHeat() {
    const HeatPlan plan = setUpHeatPlan(TournamentFormula::GroupsOf4, profile_.heat, &composeHeatOf4,
                                        profile_.fistfByPlayerCount);
    const auto& t = tournament();

    // Groups of 4 are numbered after the groups of 3, so the first one is groupsOf3Count + 1. With
    // 5 groups of 3, this reads 6.
    label("etcnumerogirone").setCaption(std::to_string(t.groupsOf3Count + 1));
    label("etcnumgir").setCaption(std::to_string(t.groupCount));
    // Fills all four band lists of this window from one four-band split.
    fillBandListsOf4(*this, 4);
    // Selecting the option runs its handler, which tells the director and stores the count.
    if (plan.composition.qualifiedPerGroup == 1) option("Option1").setValue(true);
}

void GroupsOf4Window::drawHeat() {
    auto& t = tournament();
    const std::vector<std::string> ranked = rankedNames();
    // Manual creation skips the draw. If groups of 3 exist, only the twin's first three band lists
    // are filled, from the same split.
    if (profile_.manualCreation && t.manualGroupsFlag == 1) {
        if (t.groupsOf3Count == 0) return;
        if (Form* groupsOf3 = loadGroupsOf3Window()) fillBandListsOf4(*groupsOf3, 3);
        return;
    }
    const Composition composition = compositionOf(t);
    // The seed option depends on whether seeds were drawn for the profile's generalDataTournament.
    const SeedOption seeds = registration::seedsDrawn(ctx(), profile_.generalDataTournament)
                                 ? SeedOption::DrawSeeds
                                 : SeedOption::SeedNumberIsGroupNumber;
    const std::vector<SlotNames> groups =
        memberNames(drawGroupsOf4(t.playerCount, composition, seeds, app().startDraw()), ranked);
    writeGroups(t, groups, composition);
    // No group of 4 has default referees: every competitor is offered for every match.
    for (int m = 1; m <= 6; ++m)
        fillList(*this, "cmbarbitro" + std::to_string(m), ranked);
    // In a mixed composition, the groups-of-3 twin's three combos get the same full ranked list.
    if (t.groupsOf3Count > 0) {
        if (Form* groupsOf3 = loadGroupsOf3Window())
            for (int m = 1; m <= 3; ++m)
                fillList(*groupsOf3, "cmbarbitro" + std::to_string(m), ranked);
    }
    // Shows the first group of 4: group 6 after 5 groups of 3, or group 1 when there are no groups
    // of 3.
    showGroup(t.groupsOf3Count + 1);
}

void GroupsOf4Window::fillBandListsOf4(Form& window, int lists) const {
    // bandListsOf4 splits the ranked names by group count. Only the first `lists` bands go into
    // lstElenco1..lists, so the groups-of-3 twin (lists 3) gets bands 1 to 3.
    const auto bands = bandListsOf4(rankedNames(), tournament().groupCount);
    for (int b = 0; b < lists; ++b)
        fillList(window, "lstElenco" + std::to_string(b + 1), bands[static_cast<std::size_t>(b)]);
}

Form* GroupsOf4Window::loadGroupsOf3Window() {
    // Returns nullptr for an unregistered twin, which both callers test before using it.
    if (!ctx().forms.isRegistered(profile_.groupsOf3Window)) return nullptr;
    // The guard lasts until the return, so the whole load runs under it.
    state::LoadingGuard guard(ctx().state);
    return &ctx().forms.load(profile_.groupsOf3Window);
}

// ---- Navigation ----

bool GroupsOf4Window::showsGroup(int group) const {
    // Any group numbered above the groups-of-3 count belongs to this window.
    return group > tournament().groupsOf3Count;
}

void GroupsOf4Window::goForward() {
    const int g = shownGroup();
    // Stops at groupCount, the last group this window steps to, so moving forward never hands
    // over.
    if (g < 1 || g >= tournament().groupCount) return;
    showGroup(g + 1);
    focusFirstEmptyScore();
}

void GroupsOf4Window::goBack() {
    const int g = shownGroup();
    const int groupsOf3 = tournament().groupsOf3Count;
    // Pressing back on the first group of 4 goes to the twin's last group of 3. With 5 groups of
    // 3, group 6 hands over group 5.
    if (groupsOf3 > 0 && g == groupsOf3 + 1) {
        handOverToTwin(groupsOf3, 0);
        return;
    }
    if (g <= 1) return;
    showGroup(g - 1);
    focusFirstEmptyScore();
}

// ---- Band lists ----

void GroupsOf4Window::placeFromBand(int band) {
    // Only band 3 needs special handling. Other bands use the base placement.
    if (band != 3) {
        GroupWindow::placeFromBand(band);
        return;
    }
    const std::string name = selectedBandEntry(3);
    // The drag on square 3 is cancelled before the formula is checked, so it is cancelled even
    // when nothing gets placed.
    onDragCancel(label(squareName(3)));
    switch (tournament().tournamentFormula) {
    case TournamentFormula::GroupsOf4:
        placeIntoSquare(3, name);
        return;
    case TournamentFormula::GroupsOf3: {
        // The groups-of-3 window of a mixed composition fills this list with bands 3 and 4 together.
        const auto answer =
            app().input().ask(profile_.bandThreeQuestion, "Inserimento giocatore", "3", app::kInputBoxPlace);
        // An empty answer, as from a cancelled box, becomes 0 and is refused below.
        const long square = answer ? state::leadingNumber(*answer) : 0;
        if (square != 3 && square != 4) {
            ctx().attention(kWrongSquare);
            return;
        }
        placeIntoSquare(static_cast<int>(square), name);
        return;
    }
    // Any other formula places nothing, although the drag is already cancelled.
    default:
        return;
    }
}

// ---- Stage buttons ----

void GroupsOf4Window::wireButtons() {
    wireQualification();
    wirePrintouts();
    // Command4 is wired under the same flag the layout uses to add it.
    if (profile_.hasFinalStagePredefinition) button("Command4").onClick = [this] { showPredefinition(); };
    if (!profile_.gameTurnsWindow.empty()) button("Command8").onClick = [this] { showGameTurns(); };
}

void GroupsOf4Window::showPredefinition() {
    // A groups-of-3 tournament keeps its predefinition on the groups-of-3 page, so this window
    // only points there.
    if (tournament().tournamentFormula == TournamentFormula::GroupsOf3) {
        ctx().attention(
            "This is a tournament with groups of 3. Press this button in the windowe of groups of 3.");
        return;
    }
    knockout::showFinalStagePredefinition(ctx(), profile_.activation.tournament);
}

void GroupsOf4Window::showGameTurns() {
    const auto& t = tournament();
    // Refusals come first: a groups-of-3 tournament, then more players than gameTurnsMaxPlayers.
    // Only after both checks pass is the turns stage shown.
    if (t.tournamentFormula == TournamentFormula::GroupsOf3) {
        ctx().attention(
            "This is a tournament with groups of 3. Watch the window of game turn with the button "
            "in the page of groups of 3.");
        return;
    }
    if (t.playerCount > profile_.gameTurnsMaxPlayers) {
        ctx().attention("Be patient for this option when the player are more than 20.");
        return;
    }
    ctx().showStage(profile_.gameTurnsWindow);
}

} // namespace korvel::groups4
