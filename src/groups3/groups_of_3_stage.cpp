/*
 * Wires the qualification options, the stage buttons and, if the profile asks, the arrow-button
 * hints and keys. It also checks the heat before the final stage opens. The options go through
 * onlyFirstQualify and firstTwoQualify, which may refuse and select the other option instead, then
 * through setQualifiedPerGroup, which stores the count. goToNextStage asks checkNextStage for a
 * blocking case, shows the group at fault, or opens the profile's final-stage page for the
 * finalists' count.
 */
#include "groups3/groups_of_3_window.h"

#include "groups/heat_state.h"
#include "groups/next_stage.h"

namespace korvel::groups3 {

using namespace korvel::forms;
using namespace korvel::groups;
using state::FinalStageDefinition;

namespace {

const std::string kOnlyFirst = "Only the first classified will qualify.";
const std::string kFirstTwo = "Two players for group will qualify.";
const std::string kFistfTwo = "FISTF Guidelines establish two classified for group.";
const std::string kNotAbove96 = "With groups of 3 it's not possible two qualified per group if the number of "
                                "competitors is more than 96.";
const std::string kMissingResult =
    "I am sorry, but you have to insert oll the results of the preliminary heat "
    "before to go to the final stage.";
const std::string kDefinitionLost =
    "You had defined the matches of Final Stage. If you modify number of qualified "
    "you have also to change the final stage.";

} // namespace

void GroupsOf3Window::wireOptionsAndButtons() {
    // When qualification is disabled the options get no handler, so clicking them changes nothing
    // stored.
    if (profile_.qualificationEnabled) {
        option("Option1").onClick = [this] { onlyFirstQualify(); };
        option("Option2").onClick = [this] { firstTwoQualify(); };
    }
    if (profile_.hasFinalStagePredefinition)
        button("Command4").onClick = [this] { ctx().showStage(profile_.predefinitionWindow); };
    button("Command8").onClick = [this] { showGameTurns(); };
    button("Command3").onClick = [this] { goToNextStage(); };

    // Only profiles with arrowHintsAndKeys get focus hints and the Left/Right keys that move focus
    // between Command1 and Command2.
    if (!profile_.arrowHintsAndKeys) return;
    auto& forward = button("Command1");
    auto& back = button("Command2");
    forward.onGotFocus = [this] { ctx().hint("Passa al girone successivo."); };
    back.onGotFocus = [this] { ctx().hint("Passa al girone precedente."); };
    forward.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == keys::Right) setFocus(button("Command2"));
    };
    back.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == keys::Left) setFocus(button("Command1"));
    };
}

void GroupsOf3Window::onlyFirstQualify() {
    // The FISTF pairings seat two players of every group: the Consolation's as well as the Open's.
    if (tournament().finalStageDefinition == FinalStageDefinition::FistfGuidelines) {
        ctx().attention(kFistfTwo);
        // Selecting Option2 runs firstTwoQualify, which stores two per group. That handler never
        // refuses under the FISTF guidelines, so the two handlers cannot bounce back and forth.
        option("Option2").setValue(true);
        return;
    }
    setQualifiedPerGroup(1);
}

void GroupsOf3Window::firstTwoQualify() {
    const auto& t = tournament();
    // Above profile_.heat.oneQualifiedAbove players, two per group is refused unless the FISTF
    // guidelines are in force. Option1 is selected instead, and its handler stores one.
    if (profile_.qualificationChecks && t.playerCount > profile_.heat.oneQualifiedAbove &&
        t.finalStageDefinition != FinalStageDefinition::FistfGuidelines) {
        ctx().attention(kNotAbove96);
        option("Option1").setValue(true);
        return;
    }
    setQualifiedPerGroup(2);
}

void GroupsOf3Window::setQualifiedPerGroup(int count) {
    auto& t = tournament();
    // The director is told the new count before it is stored.
    ctx().attention(count == 1 ? kOnlyFirst : kFirstTwo);
    t.qualifiedPerGroup = count;
    // Pairings defined for the other count no longer fit.
    if (profile_.qualificationChecks && t.finalStageDefinition == FinalStageDefinition::UserDefined) {
        ctx().attention(kDefinitionLost);
        t.finalStageDefinition = FinalStageDefinition::None;
    }
}

void GroupsOf3Window::showGameTurns() {
    // The Consolation window prints its game turns instead; that printout comes with the printing.
    if (profile_.gameTurnsWindow.empty()) return;
    // A tournament run in groups of 4 is refused with the profile's message.
    if (tournament().tournamentFormula == state::TournamentFormula::GroupsOf4) {
        ctx().attention(profile_.gameTurnsRefusal);
        return;
    }
    ctx().showStage(profile_.gameTurnsWindow);
}

void GroupsOf3Window::goToNextStage() {
    auto& t = tournament();
    const NextStageCheck check = checkNextStage(gateGroups(t), t.qualifiedPerGroup);
    switch (check.outcome) {
    // Each blocking case shows its message. The first two also bring the group at fault onto the
    // screen.
    case NextStageCheck::Outcome::MissingResult:
        ctx().attention(kMissingResult);
        showGroupOnItsPage(check.group, check.match);
        return;
    case NextStageCheck::Outcome::EmptyQualifierSlot:
        ctx().attention(emptyQualifierSlotMessage(check.group, check.slot));
        // A focus match of 0 lets the page focus the first empty score of that group.
        showGroupOnItsPage(check.group, 0);
        return;
    case NextStageCheck::Outcome::TooFewFinalists:
        ctx().attention(kTooFewFinalistsMessage);
        return;
    case NextStageCheck::Outcome::Ready:
        break;
    }
    std::string page;
    // The page kind chosen from the finalists' count selects which of the profile's three pages
    // opens.
    switch (firstFinalStagePage(check.finalists)) {
    case FinalStagePage::ThirtySecondFinals:
        page = profile_.pageAbove32;
        break;
    case FinalStagePage::SixteenthFinals:
        page = profile_.page17To32;
        break;
    case FinalStagePage::FinalStage:
        page = profile_.pageUpTo16;
        break;
    }
    if (page.empty()) {
        // A refused count is not stored: the final stage keeps reading the last count it was built for.
        if (!profile_.tooManyFinalistsMessage.empty()) app().msgBox(profile_.tooManyFinalistsMessage);
        return;
    }
    // Stored only for an accepted count, just before the page opens.
    t.finalStagePlayerCount = check.finalists;
    ctx().showStage(page);
}

void GroupsOf3Window::showGroupOnItsPage(int group, int focusMatch) {
    // Groups numbered past groupsOf3Count belong to the groups-of-4 window. Example: with 5 groups
    // of 3, group 7 is handed over.
    if (group > tournament().groupsOf3Count) {
        handOverToGroupsOf4(group, focusMatch);
        return;
    }
    showGroup(group);
    if (focusMatch > 0)
        focusScore(focusMatch);
    else
        focusFirstEmptyScore();
}

} // namespace korvel::groups3
