/*
 * Sets up, draws and shows the groups-of-3 heat, and keeps the page in step with the tournament's
 * group tables. onLoad runs setUpHeat and then drawHeat, unless the state's loading flag is 1.
 * showGroup copies one group's slots, match sides, scores and referees onto the page with
 * screenBusy_ raised, and the label etcnumerogirone holds the shown group number that shownGroup
 * reads back. Groups past groupsOf3Count live in the groups-of-4 window, reached through
 * handOverToGroupsOf4. onUnload clears the group data and restores a FISTF definition set aside at
 * set-up.
 */
#include "groups3/groups_of_3_window.h"

#include "groups/draw.h"
#include "groups/group_matches.h"
#include "groups/heat_state.h"
#include "groups3/groups_of_3_page.h"
#include "registration/registration.h"

namespace korvel::groups3 {

using namespace korvel::forms;
using namespace korvel::groups;
using namespace korvel::groups3::page;
using state::FinalStageDefinition;

namespace page {

void fillList(Form& window, const std::string& name, const std::vector<std::string>& items) {
    // A missing control, or one that is not an ItemList, is skipped silently.
    if (auto* list = dynamic_cast<ItemList*>(window.find(name))) list->setItems(items);
}

} // namespace page

// ---- Set-up ----

std::vector<std::string> GroupsOf3Window::rankedNames() const {
    return registration::rankedNameList(tournament());
}

void GroupsOf3Window::onLoad() {
    // With the loading flag at 1 the window is only loaded: no heat is set up or drawn.
    if (ctx().state.loadingFlag == 1) return;
    setUpHeat();
    drawHeat();
    if (profile_.scoreBoxesFirstInTabOrder)
        setFocus(textBox("txtr11"));
    else
        setFocus(listBox("lstElenco1"));
}

void GroupsOf3Window::setUpHeat() {
    auto& t = tournament();
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    t.qualifiedPerGroup = 2;
    const bool fistf =
        profile_.fistfByPlayerCount || t.finalStageDefinition == FinalStageDefinition::FistfGuidelines;
    const HeatPlan plan = groups3::composeHeat(profile_.heat, t.playerCount, fistf);
    // Pairings stay predefined only where a table row fixes them: a count without a row, like a new heat
    // after a user-defined one, must not be seated from cells the clearing blanks or an older heat left.
    // The general-data window's FISTF box still stands for the guidelines, and its next heats follow it.
    fistfSetAside_ = !profile_.fistfByPlayerCount &&
                     t.finalStageDefinition == FinalStageDefinition::FistfGuidelines && !plan.usesFistf();
    // Rewritten at each set-up: the guidelines stand only when this heat's plan uses a FISTF row.
    t.finalStageDefinition =
        plan.usesFistf() ? FinalStageDefinition::FistfGuidelines : FinalStageDefinition::None;
    if (plan.usesFistf()) writeFistfRow(t, *plan.fistfRow, profile_.heat.firstRound);
    writeComposition(t, plan.composition);
    // Set again after writeComposition, so two per group stands until the option below says
    // otherwise.
    t.qualifiedPerGroup = 2;
    // Clearing comes after the composition and any FISTF row are written.
    clearHeat(t, profile_.heat.firstRound, plan.usesFistf());

    label("etcnumerogirone").setCaption("1");
    label("etcnumgir").setCaption(std::to_string(t.groupCount));
    fillBandLists(*this);
    // Selecting the option runs its handler, which tells the director and stores the count.
    if (plan.composition.qualifiedPerGroup == 1) option("Option1").setValue(true);
}

void GroupsOf3Window::drawHeat() {
    auto& t = tournament();
    // With manual creation chosen nothing is drawn. Only the groups-of-4 window's band lists are
    // filled, when such groups exist.
    if (profile_.manualCreation && t.manualGroupsFlag == 1) {
        if (t.groupsOf4Count > 0) prepareGroupsOf4Window(false);
        return;
    }
    const Composition composition = compositionOf(t);
    const std::vector<std::string> ranked = rankedNames();
    // The seed option comes from the general-data tournament named by the profile.
    const SeedOption seeds = registration::seedsDrawn(ctx(), profile_.generalDataTournament)
                                 ? SeedOption::DrawSeeds
                                 : SeedOption::SeedNumberIsGroupNumber;
    const std::vector<SlotNames> groups =
        memberNames(drawGroups(t.playerCount, composition, seeds, app().startDraw()), ranked);
    writeGroups(t, groups, composition);
    const auto lists = refereeLists(groups, composition, ranked);
    for (int m = 1; m <= 3; ++m)
        fillList(*this, "cmbarbitro" + std::to_string(m), lists[m - 1]);
    // Without groups of 4, default referees are written. In a mixed composition, the groups-of-4
    // window gets the ranked list in its six referee combos instead.
    if (t.groupsOf4Count == 0)
        writeReferees(t, defaultReferees(groups, composition));
    else
        prepareGroupsOf4Window(true);
    showGroup(1);
}

void GroupsOf3Window::prepareGroupsOf4Window(bool fillReferees) {
    // An unregistered groups-of-4 window is left alone.
    if (!ctx().forms.isRegistered(profile_.groupsOf4Window)) return;
    Form* other = nullptr;
    {
        // The guard is scoped to the load alone, so the loaded window sees the loading state only
        // while it loads.
        LoadingGuard guard(ctx().state);
        other = &ctx().forms.load(profile_.groupsOf4Window);
    }
    if (!fillReferees) {
        fillBandLists(*other);
        return;
    }
    const std::vector<std::string> ranked = rankedNames();
    for (int m = 1; m <= 6; ++m)
        fillList(*other, "cmbarbitro" + std::to_string(m), ranked);
}

void GroupsOf3Window::fillBandLists(Form& window) const {
    const auto& t = tournament();
    const std::vector<std::string> ranked = rankedNames();
    const std::array<Band, 3> bands = bandLayout(t.playerCount, t.groupCount);
    for (int b = 1; b <= 3; ++b)
        fillList(window, "lstElenco" + std::to_string(b), bandMembers(ranked, bands[b - 1]));
}

void GroupsOf3Window::onUnload() {
    auto& t = tournament();
    t.clearGroupData();
    // The guidelines come back only when nothing replaced None during the heat.
    if (fistfSetAside_ && t.finalStageDefinition == FinalStageDefinition::None)
        t.finalStageDefinition = FinalStageDefinition::FistfGuidelines;
    // Without a general-data window, the profile's menu entry is unchecked and hidden and the
    // current window is reset.
    if (profile_.generalDataWindow.empty()) {
        if (Form* frame = ctx().forms.frame()) {
            auto& entry = frame->menu(app::windowMenuEntry(profile_.activation.tournament));
            entry.setChecked(false);
            entry.setVisible(false);
        }
        t.currentWindow = state::code(state::ConsolationStageWindow::None);
    } else if (ctx().forms.isRegistered(profile_.generalDataWindow)) {
        ctx().forms.show(profile_.generalDataWindow);
    }
}

// ---- The page ----

int GroupsOf3Window::shownGroup() const {
    // Example: a caption of "3" gives group 3. A caption with no leading number gives whatever
    // leadingNumber returns, and callers treat values below 1 as no group.
    return static_cast<int>(state::leadingNumber(label("etcnumerogirone").caption()));
}

void GroupsOf3Window::showGroup(int g) {
    auto& t = tournament();
    // Raised for the whole fill, so the square caption changes do not rewrite the stored matches.
    screenBusy_ = true;
    label("etcnumerogirone").setCaption(std::to_string(g));
    for (int s = 1; s <= 3; ++s)
        label(squareName(s)).setCaption(t.groupMemberNames(s, g).text());
    for (int m = 1; m <= 3; ++m) {
        const MatchSides sides = storedMatchSides(t, g, m);
        label(matchLabelName(m, 1)).setCaption(sides.side1Name);
        label(matchLabelName(m, 2)).setCaption(sides.side2Name);
    }
    bool boxChanged = false;
    for (int m = 1; m <= 3; ++m)
        for (int side = 1; side <= 2; ++side)
            boxChanged |= textBox(scoreBoxName(m, side)).setText(t.groupScores(scoreCell(m, side), g).text());
    for (int m = 1; m <= 3; ++m)
        comboBox("cmbarbitro" + std::to_string(m)).setText(t.groupReferees(m, g).text());
    // Standings are recomputed here only when no score box text changed.
    if (!boxChanged) recomputeStandings();
    markSameClub();
    screenBusy_ = false;
}

void GroupsOf3Window::receiveGroup(int group, int focusMatch) {
    label("etcnumgir").setCaption(std::to_string(tournament().groupCount));
    showGroup(group);
    if (focusMatch > 0)
        focusScore(focusMatch);
    else
        focusFirstEmptyScore();
}

void GroupsOf3Window::goForward() {
    const auto& t = tournament();
    const int g = shownGroup();
    // On the last group of 3 in a mixed composition, forward continues into the groups-of-4
    // window. Example: with 4 groups of 3, group 4 hands over group 5.
    if (t.groupsOf4Count != 0 && g == t.groupsOf3Count) {
        handOverToGroupsOf4(g + 1, 0);
        return;
    }
    // No wrap: forward from the last group, or with no group shown, does nothing.
    if (g < 1 || g >= t.groupsOf3Count) return;
    showGroup(g + 1);
    focusFirstEmptyScore();
}

void GroupsOf3Window::goBack() {
    const int g = shownGroup();
    // Back stops at group 1.
    if (g <= 1) return;
    showGroup(g - 1);
    focusFirstEmptyScore();
}

void GroupsOf3Window::handOverToGroupsOf4(int group, int focusMatch) {
    // An unregistered window is opened through the stage route, with no group passed.
    if (!ctx().forms.isRegistered(profile_.groupsOf4Window)) {
        ctx().showStage(profile_.groupsOf4Window);
        return;
    }
    Form* other = nullptr;
    {
        LoadingGuard guard(ctx().state);
        other = &ctx().forms.show(profile_.groupsOf4Window);
    }
    // The group reaches the other window only if that form implements GroupPageLink.
    if (auto* link = dynamic_cast<GroupPageLink*>(other)) link->receiveGroup(group, focusMatch);
}

void GroupsOf3Window::focusScore(int match) {
    setFocus(textBox(scoreBoxName(match, 1)));
}

void GroupsOf3Window::focusFirstEmptyScore() {
    for (int m = 1; m <= 3; ++m) {
        // Focus goes to the first match whose side-1 score is empty. When all are filled, focus
        // stays where it was.
        if (textBox(scoreBoxName(m, 1)).text().empty()) {
            focusScore(m);
            return;
        }
    }
}

void GroupsOf3Window::markSameClub() {
    std::vector<std::string> names, clubs;
    for (const auto& competitor :
         registration::competitors(ctx().state.tournament(profile_.generalDataTournament))) {
        names.push_back(competitor.name);
        clubs.push_back(competitor.club);
    }
    std::vector<std::string> squares;
    for (int s = 1; s <= 3; ++s)
        squares.push_back(label(squareName(s)).caption());
    // One mark per square, against the competitors' clubs. A marked square turns orange, any other
    // goes back to the button face colour.
    const std::vector<bool> marks = sameClubMarks(squares, names, clubs);
    for (int s = 1; s <= 3; ++s)
        label(squareName(s)).setBackColor(marks[s - 1] ? colors::Orange : colors::ButtonFace);
}

} // namespace korvel::groups3
