/*
 * Builds the general-data window's formula options, its FISTF box, its option pairs and the
 * buttons that create the first stage or print the list, and keeps the tournament's formula and
 * FISTF mode in step with them. The window's profile decides which formulas appear, whether the
 * FISTF box follows the formula or is the director's choice, and whether manual creation and
 * consolation options exist. A formula click goes to formulaChosen, which writes the formula into
 * the state unless a tournament is running; a FISTF box click goes to fistfBoxChanged.
 * showTournamentChoices loads the controls from the state, either through those handlers or
 * quietly with clicks held back. createFirstStage checks for a running tournament, then the
 * player-count rules, then stores the ranked names and shows the first-stage window.
 */
#include "app/window_catalogue.h"
#include "forms/application.h"
#include "registration/creation_checks.h"
#include "registration/list_printout.h"
#include "registration/pages/general_data_window.h"
#include "registration/pages/registration.h"

#include <utility>

namespace korvel::registration {

using forms::CommandButton;
using forms::Frame;
using forms::OptionButton;
using state::FinalStageDefinition;
using state::TournamentFormula;

namespace {

// One formula option button: name is the control's name, by which find looks it up.
struct FormulaOption {
    TournamentFormula formula;
    const char* name;
    const char* caption;
    bool everyTournament; // offered by the Veteran window too
};

// The array order is the grid order, three options per row.
const FormulaOption formulaOptions[] = {
    {TournamentFormula::GroupsOf3, "Option1", "Groups of 3 players", true},
    {TournamentFormula::GroupsOf4, "Option2", "Groups of 4 players", true},
    {TournamentFormula::GroupsOf5, "Option3", "Groups of 5 players", false},
    {TournamentFormula::DirectElimination, "Option4", "Direct elimination", true},
    {TournamentFormula::SingleGroup, "Option9", "Single group", false},
    {TournamentFormula::Switzerland, "Option10", "Switzerland formula", false},
};

} // namespace

void GeneralDataWindow::buildFormulaFrame() {
    const bool veteran = profile_.fistfFollowsFormula;
    auto& frame = add<Frame>("Frame2");
    // The frame is taller when every formula is offered, to make room for the second row of
    // options.
    frame.move(5640, 3000, 5895, profile_.allFormulas ? 1215 : 855);
    frame.setCaption("Tournament formula");
    hoverHint(frame, "");
    int shown = 0;
    for (const FormulaOption& f : formulaOptions) {
        // shown counts only the buttons actually created, so the grid has no gaps. With every
        // formula, single group is the fifth option: row 1, column 1. Without them, the three
        // remaining options fill row 0.
        if (!f.everyTournament && !profile_.allFormulas) continue;
        auto& option = add<OptionButton>(f.name, -1, &frame);
        // The fifth option sits at x = 120 + 1*1920 = 2040 and y = 360 + 1*360 = 720.
        option.move(120 + (shown % 3) * 1920, 360 + (shown / 3) * 360, 1815, 255);
        option.setCaption(f.caption);
        ++shown;
    }
    // Option1, groups of 3, is offered by every profile, so it always exists to take the default.
    // The click handlers are attached in the second pass below, after this selection.
    option("Option1").setValue(true);
    // find gives null for options the profile did not create, so those get no handler. Each
    // handler captures its own formula by value.
    for (const FormulaOption& f : formulaOptions)
        if (OptionButton* o = dynamic_cast<OptionButton*>(find(f.name)))
            o->onClick = [this, formula = f.formula] { formulaChosen(formula); };

    auto& fistf = add<forms::CheckBox>("Check1");
    fistf.move(5640, veteran ? 3960 : 4320, 5895, 255);
    fistf.setCaption("Creation of groups and tournament in order the FISTF guidelines");
    // Ticked by default. It is disabled when it follows the formula, so then only code changes it.
    fistf.setValue(1);
    fistf.setEnabled(!veteran);
    fistf.onClick = [this] { fistfBoxChanged(); };
}

void GeneralDataWindow::buildOptionFrames() {
    const bool veteran = profile_.fistfFollowsFormula;
    // The seeds frame moves up 360 in the profile where the FISTF box follows the formula.
    optionPair("Frame4", profile_.seedsFrameCaption, veteran ? 4320 : 4680,
               {"Option11", "To draw lots also for seeds"}, {"Option12", "Number of seed=Number of group"});
    if (profile_.consolationOptions)
        optionPair("Frame5", "The formula or Consolation tournament is", 5400,
                   {"Option13", "with groups of 3"}, {"Option14", "with direct elimination"});
}

void GeneralDataWindow::optionPair(const std::string& frameName, const std::string& caption, int top,
                                   const NamedCaption& first, const NamedCaption& second) {
    auto& frame = add<Frame>(frameName);
    frame.move(5640, top, 5895, 615);
    frame.setCaption(caption);
    int left = 120;
    // The two options sit side by side, the first at 120 and the second at 3000.
    for (const NamedCaption* o : {&first, &second}) {
        auto& option = add<OptionButton>(o->name, -1, &frame);
        option.move(left, 240, 2775, 255);
        option.setCaption(o->caption);
        left += 2880;
    }
    // The second option of each pair starts selected.
    option(second.name).setValue(true);
}

void GeneralDataWindow::buildButtons() {
    // The button row moves up in the profile where the FISTF box follows the formula.
    const int top = profile_.fistfFollowsFormula ? 5400 : 6120;
    auto& automatic = add<CommandButton>("Command3");
    automatic.move(5640, top, 1695, 975);
    automatic.setCaption("Automatic creation of groups");
    automatic.onClick = [this] { createFirstStage(false); };
    hoverHint(automatic,
              "Press the button for going to the page of the preliminary heat of the tournament. The "
              "program forms the groups in automatic way with internal draw.");
    if (profile_.manualCreation) {
        auto& manual = add<CommandButton>("Command4");
        manual.move(7800, top, 1695, 975);
        manual.setCaption("Manual creation of groups");
        manual.onClick = [this] { createFirstStage(true); };
        hoverHint(manual, "Press the button for going to the page of the preliminary heat of the tournament "
                          "without automatic draw of the groups.");
    }
    auto& exit = add<CommandButton>("Command7");
    exit.move(9840, top, 1695, 975);
    exit.setCaption("Exit");
    exit.onClick = [this] { exitWindow(); };
    auto& print = add<CommandButton>("Command6");
    print.move(3240, 6720, 2175, 495);
    print.setCaption("Print competitors list");
    print.onClick = [this] { printList(); };
}

// Null when the formula has no row in the table or its button was not created in this profile.
OptionButton* GeneralDataWindow::formulaOption(TournamentFormula formula) {
    for (const FormulaOption& f : formulaOptions)
        if (f.formula == formula) return dynamic_cast<OptionButton*>(find(f.name));
    return nullptr;
}

bool GeneralDataWindow::tournamentRunning() const {
    return app::tournamentInProgress(ctx(), profile_.tournament);
}

TournamentFormula GeneralDataWindow::selectedFormula() const {
    for (const FormulaOption& f : formulaOptions)
        if (auto* o = dynamic_cast<const OptionButton*>(find(f.name)); o && o->value()) return f.formula;
    // None when no offered option is selected.
    return TournamentFormula::None;
}

// Setting an already selected option would not produce a click, so formulaChosen is called
// directly. Otherwise the option's own click handler, fired by the change of value, does the work.
void GeneralDataWindow::selectFormula(TournamentFormula formula) {
    OptionButton* o = formulaOption(formula);
    if (!o) return;
    if (o->value())
        formulaChosen(formula);
    else
        o->setValue(true);
}

void GeneralDataWindow::formulaChosen(TournamentFormula formula) {
    auto& t = tournament();
    // The formula, and in the Veteran window the FISTF mode it brings, belong to the stage that runs: its
    // saves and its windows read them. The option goes back to it; that option's own click lands here
    // again with the running formula and changes nothing either.
    if (tournamentRunning()) {
        // Re-choosing the running formula leaves nothing to undo.
        if (formula == t.tournamentFormula) return;
        // The running formula's option is selected back. When the profile has no button for that
        // formula, the clicked option is unticked instead.
        if (OptionButton* running = formulaOption(t.tournamentFormula))
            running->setValue(true);
        else if (OptionButton* clicked = formulaOption(formula))
            clicked->setValue(false);
        ctx().attention("The tournament is in progress. Close the tournament before changing its formula.");
        return;
    }
    t.tournamentFormula = formula;
    // Here the FISTF mode is derived from the formula: none for direct elimination, the guidelines
    // for every other formula.
    if (profile_.fistfFollowsFormula)
        t.finalStageDefinition = formula == TournamentFormula::DirectElimination
                                     ? FinalStageDefinition::None
                                     : FinalStageDefinition::FistfGuidelines;
}

void GeneralDataWindow::setFistfBox(bool ticked) {
    checkBox("Check1").setValue(ticked ? 1 : 0);
}

namespace {

// The value set with the control's Click held back.
template <class Control, class Value> void setQuietly(Control& control, Value value) {
    // The handler is taken out and left null, so setValue runs no click; it is then put back.
    auto click = std::exchange(control.onClick, nullptr);
    control.setValue(value);
    control.onClick = std::move(click);
}

} // namespace

void GeneralDataWindow::showTournamentChoices(const state::TournamentState& t, ChoiceHandlers handlers) {
    // Direct elimination never shows the guidelines, even when the state stores them.
    const bool guidelines = t.tournamentFormula != TournamentFormula::DirectElimination &&
                            t.finalStageDefinition == FinalStageDefinition::FistfGuidelines;
    // Running goes through the handlers, so derived state such as the formula's FISTF mode is
    // recomputed. The box is set only where it is the director's own choice.
    if (handlers == ChoiceHandlers::Run) {
        selectFormula(t.tournamentFormula);
        if (!profile_.fistfFollowsFormula) setFistfBox(guidelines);
        return;
    }
    // The quiet path changes only the controls: no handler runs, no message shows and nothing is
    // written to the state.
    if (OptionButton* o = formulaOption(t.tournamentFormula)) setQuietly(*o, true);
    if (!profile_.fistfFollowsFormula) setQuietly(checkBox("Check1"), guidelines ? 1 : 0);
}

void GeneralDataWindow::settleFistfChoice() {
    // In this profile formulaChosen sets the mode instead.
    if (profile_.fistfFollowsFormula) return;
    tournament().finalStageDefinition =
        checkBox("Check1").checked() ? FinalStageDefinition::FistfGuidelines : FinalStageDefinition::None;
}

void GeneralDataWindow::fistfBoxChanged() {
    auto& t = tournament();
    auto& box = checkBox("Check1");
    if (profile_.fistfFollowsFormula) {
        // Locked on: an untick from code is undone, and the re-tick's own event tells the director.
        if (!box.checked()) {
            box.setValue(1);
            return;
        }
        // The box is ticked here, so the guidelines are forced and the director is told.
        t.finalStageDefinition = FinalStageDefinition::FistfGuidelines;
        ctx().attention("Per il torneo Veteran è prevista solo la direttiva FISTF.");
        return;
    }
    // The state follows the box first. The warnings only inform: the box stays as the director
    // left it.
    settleFistfChoice();
    switch (selectedFormula()) {
    case TournamentFormula::DirectElimination:
        ctx().attention("For the tournament with direct elimination there aren't FISTF Guidelines");
        break;
    case TournamentFormula::SingleGroup:
        ctx().attention("For the tournament with Only Group there aren't FISTF Guidelines");
        break;
    case TournamentFormula::Switzerland:
        ctx().attention("For the tournament with switzerland formula there aren't FISTF Guidelines");
        break;
    default:
        break;
    }
}

bool GeneralDataWindow::seedsDrawn() const {
    return option("Option11").value();
}

bool GeneralDataWindow::consolationWithGroups() const {
    // Option13 exists only with consolation options; without it the answer is false.
    auto* o = dynamic_cast<const OptionButton*>(find("Option13"));
    return o && o->value();
}

void GeneralDataWindow::buildRankedNames() {
    selectListOrder(ListOrder::Ranking);
    auto& t = tournament();
    const auto names = rankedOrder(competitors(t));
    // Writes slots 1..n. Higher slots keep old names, but rankedNameList reads only up to
    // playerCount.
    for (std::size_t i = 0; i < names.size(); ++i)
        t.rankedNames[static_cast<int>(i) + 1] = names[i];
}

void GeneralDataWindow::createFirstStage(bool manual) {
    auto& t = tournament();
    // A first stage's set-up over the running one would overwrite its groups. Its own window, still
    // loaded, only comes forward again, as showing a loaded window runs no set-up.
    if (tournamentRunning()) {
        const std::string running =
            app::firstStageWindow(app::windowsOf(profile_.tournament), t.tournamentFormula);
        // A press during a running tournament passes only when the selected formula is the running
        // one and its first-stage window exists and is loaded.
        if (selectedFormula() != t.tournamentFormula || running.empty() || !ctx().forms.isLoaded(running)) {
            ctx().attention(
                "The tournament is in progress. Close the tournament before creating another one.");
            return;
        }
    }
    // The FISTF flag comes from the stored definition, which formulaChosen or settleFistfChoice
    // keeps in step with the controls.
    const CreationRequest request{selectedFormula(),
                                  t.finalStageDefinition == FinalStageDefinition::FistfGuidelines,
                                  t.playerCount, manual};
    if (const std::string refusal = creationRefusal(profile_.tournament, request); !refusal.empty()) {
        ctx().attention(refusal);
        return;
    }
    const std::string first = firstWindowName(profile_.tournament, request.formula);
    if (first.empty()) return; // a formula the window does not offer
    buildRankedNames();
    // The flag is stored as 1 or 0, and only in profiles that offer manual creation.
    if (profile_.manualCreation) t.manualGroupsFlag = manual ? 1 : 0;
    ctx().forms.show(first);
}

void GeneralDataWindow::printList() {
    const auto& t = tournament();
    // An empty list is refused before the printer is touched.
    if (t.playerCount == 0) {
        ctx().attention("Before insert some player in the list or load a saved file.");
        return;
    }
    // The application's printer is wrapped as the page surface that printCompetitorList draws on.
    app::PrinterSurface printer(ctx().forms.printer());
    if (!printCompetitorList(printer, competitors(t), listOrder()))
        ctx().attention("The printer did not print the list of competitors.");
}

} // namespace korvel::registration
