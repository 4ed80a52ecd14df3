// The group page: showing a group, same-club marks, the hand-over to the twin window, the qualification
// options and the gate to the final stage.

#include "groups/pages/group_window.h"

#include "groups/group_matches.h"
#include "groups/heat_state.h"
#include "groups/next_stage.h"
#include "groups/pages/group_page.h"
#include "registration/pages/registration.h"
#include "state/loading_guard.h"

namespace korvel::groups {

using namespace korvel::forms;
using namespace korvel::groups::page;
using state::FinalStageDefinition;

namespace page {

void fillList(Form& window, const std::string& name, const std::vector<std::string>& items) {
    if (auto* list = dynamic_cast<ItemList*>(window.find(name))) list->setItems(items);
}

} // namespace page

namespace {

const std::string kOnlyFirst = "Only the first classified will qualify.";
const std::string kFirstTwo = "Two players for group will qualify.";
const std::string kFistfTwo = "FISTF Guidelines establish two classified for group.";
const std::string kMissingResult =
    "I am sorry, but you have to insert oll the results of the preliminary heat "
    "before to go to the final stage.";
const std::string kDefinitionLost =
    "You had defined the matches of Final Stage. If you modify number of qualified "
    "you have also to change the final stage.";
const std::string kFinalStageKept =
    "The final stage is kept with the players qualified now. To change the number of qualified per group, "
    "annul it first: leave its pages answering No.";

} // namespace

GroupPageConfig pageConfigOf(const GroupWindowProfile& p, int groupSize, const std::string& twinWindow,
                             const std::string& twoQualifiedRefusal) {
    GroupPageConfig c;
    c.groupSize = groupSize;
    c.bandLists = groupSize;
    c.clubsTournament = p.generalDataTournament;
    c.generalDataWindow = p.generalDataWindow;
    c.twinWindow = twinWindow;
    c.qualificationEnabled = p.qualificationEnabled;
    c.qualificationChecks = p.qualificationChecks;
    c.oneQualifiedAbove = p.heat.oneQualifiedAbove;
    c.twoQualifiedRefusal = twoQualifiedRefusal;
    c.pageAbove32 = p.pageAbove32;
    c.page17To32 = p.page17To32;
    c.pageUpTo16 = p.pageUpTo16;
    c.tooManyFinalistsMessage = p.tooManyFinalistsMessage;
    c.reportTitles = p.reportTitles;
    return c;
}

GroupWindow::GroupWindow(app::Context& ctx, const std::string& name, const app::ActivationProfile& activation,
                         GroupPageConfig config)
    : app::TournamentWindow(ctx, name, activation), config_(std::move(config)) {}

void GroupWindow::onActivate() {
    app::TournamentWindow::onActivate();
    // Back from the game turns, whose schedules and referee boxes write the referee table. A file reader
    // fills the page itself.
    if (ctx().state.loadingFlag != 1) showRefereesAgain();
}

void GroupWindow::onUnload() {
    auto& t = tournament();
    t.clearGroupData();
    if (config_.generalDataWindow.empty()) {
        app::endTournamentWithoutList(ctx(), profile().tournament);
    } else if (ctx().forms.isRegistered(config_.generalDataWindow)) {
        ctx().forms.show(config_.generalDataWindow);
    }
}

std::vector<std::string> GroupWindow::rankedNames() const {
    return registration::rankedNameList(tournament());
}

HeatPlan GroupWindow::setUpHeatPlan(state::TournamentFormula formula, const HeatRules& heat,
                                    HeatPlan (*compose)(const HeatRules&, int, bool),
                                    bool fistfByPlayerCount) {
    auto& t = tournament();
    t.tournamentFormula = formula;
    t.qualifiedPerGroup = 2;
    const bool fistfChosen = t.finalStageDefinition == FinalStageDefinition::FistfGuidelines;
    const HeatPlan plan = compose(heat, t.playerCount, fistfByPlayerCount || fistfChosen);
    // Pairings are predefined only where a table row fixes them. Without a row the guidelines stay chosen,
    // as the general-data window's box and the file show them: the clearing below blanks the pairing
    // cells, and the final stage reads blank cells as pairings to make on its pages. A definition made for
    // an older heat does not fit this one.
    if (plan.usesFistf())
        t.finalStageDefinition = FinalStageDefinition::FistfGuidelines;
    else if (fistfByPlayerCount || !fistfChosen)
        t.finalStageDefinition = FinalStageDefinition::None;
    if (plan.usesFistf()) writeFistfRow(t, *plan.fistfRow, heat.firstRound);
    writeComposition(t, plan.composition);
    t.qualifiedPerGroup = 2;
    clearHeat(t, heat.firstRound, plan.usesFistf());
    return plan;
}

void GroupWindow::fillBandLists(Form& window, const std::vector<std::string>& rankedNames,
                                const std::vector<Band>& bands) const {
    for (std::size_t b = 0; b < bands.size(); ++b)
        fillList(window, "lstElenco" + std::to_string(b + 1), bandMembers(rankedNames, bands[b]));
}

std::vector<std::string> GroupWindow::scoreBoxNames() const {
    std::vector<std::string> names;
    for (int m = 1; m <= matchCount(); ++m)
        for (int side = 1; side <= 2; ++side)
            names.push_back(scoreBoxName(m, side));
    return names;
}

// ---- The page ----

int GroupWindow::shownGroup() const {
    return static_cast<int>(state::leadingNumber(label("etcnumerogirone").caption()));
}

void GroupWindow::showGroup(int g) {
    auto& t = tournament();
    screenBusy_ = true;
    // The number first: every box and combo written below stores into the group it names.
    label("etcnumerogirone").setCaption(std::to_string(g));
    for (int s = 1; s <= config_.groupSize; ++s)
        label(squareName(s)).setCaption(t.groupMemberNames(s, g).text());
    for (int m = 1; m <= matchCount(); ++m) {
        const MatchSides sides = storedMatchSides(t, g, m);
        label(matchLabelName(m, 1)).setCaption(sides.side1Name);
        label(matchLabelName(m, 2)).setCaption(sides.side2Name);
    }
    for (int m = 1; m <= matchCount(); ++m)
        for (int side = 1; side <= 2; ++side)
            textBox(scoreBoxName(m, side)).setText(t.groupScores(scoreCell(m, side), g).text());
    showRefereesAgain();
    markSameClub();
    screenBusy_ = false;
    // Whether or not a box changed, the rows show this group.
    recomputeStandings();
}

void GroupWindow::showRefereesAgain() {
    const auto& t = tournament();
    const int g = shownGroup();
    if (g < 1 || !t.groupReferees.inRange(matchCount(), g)) return;
    for (int m = 1; m <= matchCount(); ++m)
        comboBox("cmbarbitro" + std::to_string(m)).setText(t.groupReferees(m, g).text());
}

void GroupWindow::receiveGroup(int group, int focusMatch) {
    label("etcnumgir").setCaption(std::to_string(tournament().groupCount));
    showGroup(group);
    if (focusMatch > 0)
        focusScore(focusMatch);
    else
        focusFirstEmptyScore();
}

void GroupWindow::focusScore(int match) {
    setFocus(textBox(scoreBoxName(match, 1)));
}

void GroupWindow::focusFirstEmptyScore() {
    for (int m = 1; m <= matchCount(); ++m) {
        if (textBox(scoreBoxName(m, 1)).text().empty()) {
            focusScore(m);
            return;
        }
    }
}

void GroupWindow::markSameClub() {
    std::vector<std::string> names, clubs;
    for (const auto& competitor :
         registration::competitors(ctx().state.tournament(config_.clubsTournament))) {
        names.push_back(competitor.name);
        clubs.push_back(competitor.club);
    }
    std::vector<std::string> squares;
    for (int s = 1; s <= config_.groupSize; ++s)
        squares.push_back(label(squareName(s)).caption());
    const std::vector<bool> marks = sameClubMarks(squares, names, clubs);
    for (int s = 1; s <= config_.groupSize; ++s)
        label(squareName(s)).setBackColor(marks[s - 1] ? colors::Orange : colors::ButtonFace);
}

void GroupWindow::handOverToTwin(int group, int focusMatch) {
    if (!ctx().forms.isRegistered(config_.twinWindow)) {
        ctx().showStage(config_.twinWindow);
        return;
    }
    Form* other = nullptr;
    {
        state::LoadingGuard guard(ctx().state);
        other = &ctx().forms.show(config_.twinWindow);
    }
    if (auto* link = dynamic_cast<GroupPageLink*>(other)) link->receiveGroup(group, focusMatch);
}

void GroupWindow::showGroupOnItsPage(int group, int focusMatch) {
    if (!showsGroup(group)) {
        handOverToTwin(group, focusMatch);
        return;
    }
    showGroup(group);
    if (focusMatch > 0)
        focusScore(focusMatch);
    else
        focusFirstEmptyScore();
}

// ---- Qualification and the final stage ----

void GroupWindow::wireQualification() {
    if (config_.qualificationEnabled) {
        // A file reader shows the count it read under the loading guard: nothing to tell or store.
        option("Option1").onClick = [this] {
            if (ctx().state.loadingFlag != 1) onlyFirstQualify();
        };
        option("Option2").onClick = [this] {
            if (ctx().state.loadingFlag != 1) firstTwoQualify();
        };
    }
    button("Command3").onClick = [this] { goToNextStage(); };
}

void GroupWindow::onlyFirstQualify() {
    // The FISTF pairings seat two players of every group, in every tournament.
    if (tournament().finalStageDefinition == FinalStageDefinition::FistfGuidelines) {
        ctx().attention(kFistfTwo);
        option("Option2").setValue(true);
        return;
    }
    setQualifiedPerGroup(1);
}

void GroupWindow::firstTwoQualify() {
    const auto& t = tournament();
    if (config_.qualificationChecks && t.playerCount > config_.oneQualifiedAbove &&
        t.finalStageDefinition != FinalStageDefinition::FistfGuidelines) {
        ctx().attention(config_.twoQualifiedRefusal);
        option("Option1").setValue(true);
        return;
    }
    setQualifiedPerGroup(2);
}

void GroupWindow::setQualifiedPerGroup(int count) {
    auto& t = tournament();
    // A kept page only comes forward again, with the rounds it was built for: another count would leave
    // the tournament, and its file, describing a final stage other than the one being played.
    if (count != t.qualifiedPerGroup && finalStageKept()) {
        ctx().attention(kFinalStageKept);
        showQualifiedPerGroup();
        return;
    }
    ctx().attention(count == 1 ? kOnlyFirst : kFirstTwo);
    t.qualifiedPerGroup = count;
    // Pairings defined for the other count no longer fit.
    if (config_.qualificationChecks && t.finalStageDefinition == FinalStageDefinition::UserDefined) {
        ctx().attention(kDefinitionLost);
        t.finalStageDefinition = FinalStageDefinition::None;
    }
}

bool GroupWindow::finalStageKept() const {
    for (const std::string* page : {&config_.pageAbove32, &config_.page17To32, &config_.pageUpTo16})
        if (!page->empty() && ctx().forms.isLoaded(*page)) return true;
    return false;
}

void GroupWindow::showQualifiedPerGroup() {
    // Under the guard the options neither tell nor store: the count is shown, not chosen again.
    state::LoadingGuard guard(ctx().state);
    option(tournament().qualifiedPerGroup == 1 ? "Option1" : "Option2").setValue(true);
}

void GroupWindow::goToNextStage() {
    auto& t = tournament();
    const NextStageCheck check = checkNextStage(gateGroups(t), t.qualifiedPerGroup);
    switch (check.outcome) {
    case NextStageCheck::Outcome::MissingResult:
        ctx().attention(kMissingResult);
        showGroupOnItsPage(check.group, check.match);
        return;
    case NextStageCheck::Outcome::EmptyQualifierSlot:
        ctx().attention(emptyQualifierSlotMessage(check.group, check.slot));
        showGroupOnItsPage(check.group, 0);
        return;
    case NextStageCheck::Outcome::TooFewFinalists:
        ctx().attention(kTooFewFinalistsMessage);
        return;
    case NextStageCheck::Outcome::Ready:
        break;
    }
    std::string page;
    switch (firstFinalStagePage(check.finalists)) {
    case FinalStagePage::ThirtySecondFinals:
        page = config_.pageAbove32;
        break;
    case FinalStagePage::SixteenthFinals:
        page = config_.page17To32;
        break;
    case FinalStagePage::FinalStage:
        page = config_.pageUpTo16;
        break;
    }
    if (page.empty()) {
        // A refused count is not stored: the final stage keeps reading the last count it was built for.
        if (!config_.tooManyFinalistsMessage.empty()) app().msgBox(config_.tooManyFinalistsMessage);
        return;
    }
    t.finalStagePlayerCount = check.finalists;
    ctx().showStage(page);
}

} // namespace korvel::groups
