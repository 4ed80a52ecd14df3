/*
 * Checks the general-data registration window and the choice of printout. GeneralDataTest opens
 * the window from its menu and registers competitors by typing into the boxes and pressing the
 * save button. Stub first-stage windows log their loading, so creation can be checked without the
 * real windows. The fixture tests cover creation, refusals, the ranking box filter, the FISTF box,
 * unloading and the File Print wiring. The free tests pin down decidePrint's order of refusals and
 * firstWindowName.
 */
#include "../support/program_fixture.h"
#include "printouts/pages/print_command.h"
#include "registration/pages/registration.h"

#include <gtest/gtest.h>

namespace korvel::registration {
namespace {

using state::FinalStageDefinition;
using state::TournamentFormula;
using state::TournamentId;

// A first-stage window that only records that it was shown.
struct StubStage : forms::Form {
    // Holds a reference to the fixture's shown vector, so it must not outlive the fixture.
    StubStage(forms::Application& app, const std::string& name, std::vector<std::string>& log)
        : forms::Form(app, name, forms::FormRole::Child), log_(log) {}
    void onLoad() override { log_.push_back(name()); }
    std::vector<std::string>& log_;
};

struct GeneralDataTest : korvel::testing::ProgramTest {
    void stub(const std::string& name) {
        // The name is captured by value, so each registered stub logs its own name.
        program.forms().registerForm(name, [this, name](forms::Application& a) {
            return std::make_unique<StubStage>(a, name, shown);
        });
    }
    GeneralDataWindow& open(const std::string& menu = "mnucoord") {
        gestures.chooseMenu(menu);
        // Any menu other than mnucoord is taken to open frmGenVE.
        return program.forms().formAs<GeneralDataWindow>(menu == "mnucoord" ? "frmGen" : "frmGenVE");
    }
    void add(GeneralDataWindow& w, const std::string& name, const std::string& club,
             const std::string& ranking) {
        gestures.typeText(w.textBox("txtnome"), name);
        // An empty club or ranking is not typed, so that box is left as it was.
        if (!club.empty()) gestures.typeText(w.textBox("txtsquadra"), club);
        if (!ranking.empty()) gestures.typeText(w.textBox("txtrank"), ranking);
        gestures.click(w.button("Command2"));
    }
    void addNumbered(GeneralDataWindow& w, int n) {
        // Rankings run backwards: with n = 12, P1 gets 12 and P12 gets 1.
        for (int i = 1; i <= n; ++i)
            add(w, "P" + std::to_string(i), "", std::to_string(n + 1 - i));
    }
    std::vector<std::string> messageTexts() {
        std::vector<std::string> out;
        // Texts of every message shown so far, in the order shown.
        for (const auto& m : messages().shown)
            out.push_back(m.request.text);
        return out;
    }
    state::TournamentState& openState() { return program.state().open; }

    std::vector<std::string> shown;
};

TEST_F(GeneralDataTest, CreationBuildsTheRankingOrderAndShowsTheFormulasFirstWindow) {
    stub("frmGironida3");
    auto& w = open();
    add(w, "Gamma", "", "3");
    add(w, "Delta", "", "");
    add(w, "Beta", "", "3");
    gestures.click(w.option("Option6"));
    gestures.click(w.checkBox("Check1")); // FISTF off: 3 players are enough
    gestures.click(w.button("Command4"));
    EXPECT_EQ(shown, std::vector<std::string>{"frmGironida3"});
    EXPECT_EQ(program.forms().activeChild()->name(), "frmGironida3");
    // Delta, with no ranking, comes first as 0000. The tie at 3 comes out Beta before Gamma, the
    // reverse of the order they were typed.
    EXPECT_EQ(rankedNameList(openState()), (std::vector<std::string>{"Delta", "Beta", "Gamma"}));
    // With Option6 chosen the flag ends at 1, while each formula in the next test leaves it at 0.
    EXPECT_EQ(openState().manualGroupsFlag, 1);
    EXPECT_TRUE(w.option("Option5").value()) << "the list switches to the Ranking order";
    EXPECT_EQ(w.listBox("lstElenco").texts(),
              (std::vector<std::string>{"0000 Delta", "0003 Beta", "0003 Gamma"}));
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(GeneralDataTest, EveryFormulaOpensItsOwnWindowWhenItExists) {
    struct Case {
        const char* option;
        const char* window;
        int players;
    };
    const Case cases[] = {{"Option2", "frmGironida4", 12},
                          {"Option3", "frmGironida5", 12},
                          {"Option4", "frmElimin", 12},
                          {"Option9", "frmGironeU", 12},
                          {"Option10", "frmSvizzera", 12}};
    for (const auto& c : cases)
        stub(c.window);
    auto& w = open();
    addNumbered(w, 12);
    for (const auto& c : cases) {
        gestures.click(w.option(c.option));
        gestures.click(w.button("Command3"));
        EXPECT_EQ(shown.back(), c.window);
        EXPECT_EQ(openState().manualGroupsFlag, 0);
        // Unloading lets the next case load its own window, so shown.back() names that window.
        program.forms().unload(c.window);
    }
    messages().shown.clear(); // the FISTF warnings of the box are not about this
}

TEST_F(GeneralDataTest, ARefusalChangesNothing) {
    auto& w = open();
    add(w, "Solo", "", "1");
    gestures.click(w.option("Option8"));
    // Set beforehand so the refusal can be seen to leave it alone.
    openState().manualGroupsFlag = 1;
    gestures.click(w.button("Command3"));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Number of competitors too small."});
    EXPECT_TRUE(w.option("Option8").value());
    EXPECT_TRUE(openState().rankedNames[1] == "");
    EXPECT_EQ(openState().manualGroupsFlag, 1);
}

TEST_F(GeneralDataTest, RankingBoxRefusesOtherKeysWithABeepAndEnterGoesToSaveWithoutPressingIt) {
    auto& w = open();
    auto& beeper = static_cast<forms::CountingBeeper&>(*program.forms().services().beeper);
    gestures.typeText(w.textBox("txtnome"), "Zed");
    gestures.typeText(w.textBox("txtrank"), "1a-2");
    // "1a-2" keeps only its digits; the two refused keys beep once each.
    EXPECT_EQ(w.textBox("txtrank").text(), "12");
    EXPECT_EQ(beeper.count, 2);
    gestures.key(w.textBox("txtrank"), forms::keys::Enter);
    // Enter moves focus to the save button without clicking it: the count and the beeps stay
    // unchanged.
    EXPECT_EQ(w.focused(), &w.button("Command2"));
    EXPECT_EQ(beeper.count, 2);
    EXPECT_EQ(openState().playerCount, 0);
}

TEST_F(GeneralDataTest, SaveChecksTheRankingAgainSinceAPastePassesTheKeyFilter) {
    auto& w = open();
    gestures.typeText(w.textBox("txtnome"), "Zed");
    // setText goes around the key filter, so only the check on save can catch the letter.
    w.textBox("txtrank").setText("12a4");
    gestures.click(w.button("Command2"));
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"The number of ranking can have only digits, maximum 4."});
    EXPECT_EQ(openState().playerCount, 0);
    EXPECT_EQ(openState().playerListUnsaved, 0);
    EXPECT_EQ(w.textBox("txtnome").text(), "Zed") << "the boxes stay for a correction";
}

TEST_F(GeneralDataTest, FistfBoxOfTheOpenWindowSwitchesTheModeAndWarnsForFormulasWithoutGuidelines) {
    auto& w = open();
    EXPECT_EQ(openState().finalStageDefinition, FinalStageDefinition::FistfGuidelines);
    gestures.click(w.option("Option4"));
    EXPECT_EQ(openState().tournamentFormula, TournamentFormula::DirectElimination);
    w.setFistfBox(false); // as the direct-elimination window does
    EXPECT_EQ(openState().finalStageDefinition, FinalStageDefinition::None);
    gestures.click(w.option("Option9"));
    gestures.click(w.checkBox("Check1"));
    EXPECT_EQ(openState().finalStageDefinition, FinalStageDefinition::FistfGuidelines);
    gestures.click(w.option("Option1"));
    gestures.click(w.checkBox("Check1"));
    // The two warnings in the order they were raised; no other message is shown during the
    // sequence.
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                  "For the tournament with direct elimination there aren't FISTF Guidelines",
                                  "For the tournament with Only Group there aren't FISTF Guidelines"}));
}

TEST_F(GeneralDataTest, VeteranFistfFollowsTheFormulaAndTheLockedBoxStaysTicked) {
    auto& w = open("mnuveteran");
    auto& vet = program.state().veteran;
    EXPECT_EQ(vet.tournamentFormula, TournamentFormula::GroupsOf3);
    // The Veteran box is disabled from the start.
    EXPECT_FALSE(w.checkBox("Check1").enabled());
    gestures.click(w.option("Option4"));
    EXPECT_EQ(vet.finalStageDefinition, FinalStageDefinition::None);
    gestures.click(w.option("Option2"));
    EXPECT_EQ(vet.finalStageDefinition, FinalStageDefinition::FistfGuidelines);
    vet.finalStageDefinition = FinalStageDefinition::None;
    w.setFistfBox(false);
    // Clearing the box is undone at once, the guideline mode comes back and the message below is
    // shown.
    EXPECT_TRUE(w.checkBox("Check1").checked());
    EXPECT_EQ(vet.finalStageDefinition, FinalStageDefinition::FistfGuidelines);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Per il torneo Veteran è prevista solo la direttiva FISTF."});
    EXPECT_EQ(w.find("Command4"), nullptr);
    EXPECT_EQ(w.find("Option3"), nullptr);
}

TEST_F(GeneralDataTest, OptionsReadByOtherWindows) {
    // Before the window has loaded, the option reads as not drawn.
    EXPECT_FALSE(seedsDrawn(program.context(), TournamentId::Open)) << "not loaded: seed i to group i";
    auto& w = open();
    gestures.click(w.option("Option11"));
    gestures.click(w.option("Option13"));
    EXPECT_TRUE(seedsDrawn(program.context(), TournamentId::Open));
    EXPECT_TRUE(seedsDrawn(program.context(), TournamentId::Consolation));
    EXPECT_FALSE(seedsDrawn(program.context(), TournamentId::Veteran));
    EXPECT_TRUE(consolationWithGroups(program.context()));
}

TEST_F(GeneralDataTest, LoadUnderTheGuardKeepsTheListThatAReaderFills) {
    openState().playerCount = 2;
    openState().playerNames[1] = "A";
    openState().playerNames[2] = "B";
    // The guard is on only while the window loads, so loading keeps the count and names already in
    // the state.
    program.state().loadingFlag = 1;
    auto& w = open();
    program.state().loadingFlag = 0;
    EXPECT_EQ(openState().playerCount, 2);
    w.refillCompetitorList();
    w.showPlayerCount();
    // Players without a ranking show as 0000.
    EXPECT_EQ(w.listBox("lstElenco").texts(), (std::vector<std::string>{"0000 A", "0000 B"}));
    EXPECT_EQ(w.label("etcnumero").caption(), "2");
}

TEST_F(GeneralDataTest, UnloadGivesBackTheMenuEntryAndTheToolbarImage) {
    open();
    auto* frame = program.forms().frame();
    EXPECT_FALSE(frame->menu("mnucoord").enabled());
    EXPECT_FALSE(frame->control("imgfsin").enabled());
    // Unloading resets this to 0.
    program.state().open.currentWindow = 3;
    program.forms().unload("frmGen");
    EXPECT_TRUE(frame->menu("mnucoord").enabled());
    EXPECT_TRUE(frame->control("imgfsin").enabled());
    EXPECT_FALSE(frame->menu("mnu1").visible());
    EXPECT_EQ(program.state().open.currentWindow, 0);
}

// File Print with the printouts connected: which ones run, in which order.
TEST_F(GeneralDataTest, FilePrintRunsTheListPageAndTheTournamentsPrintout) {
    std::vector<std::string> ran;
    auto& outputs = program.context().tournamentOutputs;
    // The replaced outputs only record that they ran, so the test sees the order without printing
    // any pages.
    outputs.printCompetitorListPage = [&] { ran.push_back("list"); };
    outputs.printGroupsOf3And4 = [&] { ran.push_back("groups"); };
    outputs.exportGroupsOf3And4Text = [&] { ran.push_back("export"); };
    auto& w = open();
    addNumbered(w, 2);
    auto& printer = static_cast<forms::RecordingPrinter&>(program.forms().printer());
    gestures.click(program.forms().frame()->control("imgstampa"));
    // With no tournament kind set, the toolbar image runs only the list page.
    EXPECT_EQ(ran, std::vector<std::string>{"list"});
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].ended) << "the list-only job is ended by the command";
    openState().tournamentKind = state::TournamentKind::GroupsOf4;
    gestures.chooseMenu("mnustampa");
    gestures.chooseMenu("mnustampatesto");
    gestures.chooseMenu("mnustampa");
    // Each further menu choice adds the outputs recorded here, and none of them raises a message.
    EXPECT_EQ(ran, (std::vector<std::string>{"list", "list", "groups", "export"}));
    EXPECT_TRUE(messageTexts().empty());
}

TEST(PrintDecision, MessagesComeFirstThenTheRowOfTheActiveTournament) {
    using printouts::PrintTarget;
    using printouts::TournamentPrintout;
    using K = state::TournamentKind;
    struct Case {
        PrintTarget target;
        TournamentId active;
        K kind;
        int players;
        std::string refusal;
        TournamentPrintout printout;
    };
    // Excel is refused before anything else, a missing tournament is refused even with 40 players,
    // and one player is refused for a text file. Veteran with a Switzerland kind still gets the
    // Veteran printout.
    const Case cases[] = {
        {PrintTarget::Excel, TournamentId::None, K::None, 0, "The print in excel file is not yet inserted",
         TournamentPrintout::ListOnly},
        {PrintTarget::Printer, TournamentId::None, K::None, 40, "There are not printing to do.",
         TournamentPrintout::ListOnly},
        {PrintTarget::TextFile, TournamentId::Open, K::GroupsOf3, 1,
         "There aren't players for a tournament. It's strange that you want the print.",
         TournamentPrintout::ListOnly},
        {PrintTarget::Printer, TournamentId::Open, K::CompetitorList, 2, "", TournamentPrintout::ListOnly},
        {PrintTarget::Printer, TournamentId::Open, K::GroupsOf4, 2, "", TournamentPrintout::GroupsOf3And4},
        {PrintTarget::Printer, TournamentId::Open, K::GroupsOf5, 2, "", TournamentPrintout::GroupsOf5},
        {PrintTarget::Printer, TournamentId::Open, K::DirectElimination, 2, "",
         TournamentPrintout::DirectElimination},
        {PrintTarget::Printer, TournamentId::Open, K::SingleGroup, 2, "", TournamentPrintout::SingleGroup},
        {PrintTarget::TextFile, TournamentId::Open, K::Switzerland, 2, "", TournamentPrintout::Swiss},
        {PrintTarget::Printer, TournamentId::Veteran, K::Switzerland, 2, "", TournamentPrintout::Veteran},
        {PrintTarget::TextFile, TournamentId::Consolation, K::None, 2, "", TournamentPrintout::Consolation},
    };
    for (const auto& c : cases) {
        const auto d = printouts::decidePrint(c.target, c.active, c.kind, c.players);
        EXPECT_EQ(d.refusal, c.refusal);
        // The printout is compared only when no refusal is expected.
        if (c.refusal.empty()) {
            EXPECT_EQ(d.printout, c.printout) << state::code(c.kind);
        }
    }
}

TEST(RegistrationWindows, FirstWindowOfEachFormula) {
    EXPECT_EQ(firstWindowName(TournamentId::Open, TournamentFormula::GroupsOf3), "frmGironida3");
    EXPECT_EQ(firstWindowName(TournamentId::Open, TournamentFormula::GroupsOf5), "frmGironida5");
    EXPECT_EQ(firstWindowName(TournamentId::Open, TournamentFormula::Switzerland), "frmSvizzera");
    EXPECT_EQ(firstWindowName(TournamentId::Veteran, TournamentFormula::GroupsOf3), "frmGironida3VE");
    EXPECT_EQ(firstWindowName(TournamentId::Veteran, TournamentFormula::DirectElimination), "frmEliminVE");
    // Veteran has no window for groups of 5, so the name is empty.
    EXPECT_EQ(firstWindowName(TournamentId::Veteran, TournamentFormula::GroupsOf5), "");
}

} // namespace
} // namespace korvel::registration
