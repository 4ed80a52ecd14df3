// The competitor list under a running stage: from the creation of the first stage until File Close the
// general-data window's Save and Cancel are refused before any question, so that the tournament saved
// opens as the same one; the window loaded again over the stage shows the stage's own choices, which the
// next stage follows after File Close.

#include "../support/program_fixture.h"
#include "registration/pages/general_data_window.h"
#include "scenario/reopen_check.h"

#include <filesystem>
#include <functional>
#include <map>

#include <unistd.h>

namespace korvel::registration {
namespace {

namespace fs = std::filesystem;
using state::FinalStageDefinition;
using state::TournamentFormula;

const char* const kFrozen =
    "The tournament is in progress. Close the tournament before changing its list of players.";

struct Stage {
    const char* menu; // shows the general-data window
    const char* general;
    const char* formula;  // its option
    bool guidelines;      // the FISTF box left ticked
    const char* creation; // Command3 automatic, Command4 manual
    int players;
    const char* window; // where the stage runs
};

struct StageRun : korvel::testing::Program {
    explicit StageRun(const Stage& s) : stage(s) {
        messages().unscripted = [](const forms::MessageRequest&) { return forms::Answer::Yes; };
        gestures.chooseMenu(s.menu);
        id = window().generalData().tournament;
        for (int i = 1; i <= s.players; ++i)
            type("Player " + std::to_string(i), std::to_string(i), "Command2");
        if (!s.guidelines) gestures.click(window().checkBox("Check1"));
        gestures.click(window().option(s.formula));
        gestures.click(window().button(s.creation));
        EXPECT_EQ(forms().activeChild()->name(), s.window);
        takeMessages();
    }
    // The messages shown since the last look, each with its title.
    std::vector<std::string> titledMessages() {
        std::vector<std::string> out;
        for (std::size_t i = seenMessages; i < messages().shown.size(); ++i)
            out.push_back(messages().shown[i].request.title + ": " + messages().shown[i].request.text);
        seenMessages = messages().shown.size();
        return out;
    }
    GeneralDataWindow& window() { return forms().formAs<GeneralDataWindow>(stage.general); }
    state::TournamentState& tournament() { return st().tournament(id); }
    void type(const std::string& name, const std::string& ranking, const std::string& button) {
        gestures.typeText(window().textBox("txtnome"), name);
        gestures.typeText(window().textBox("txtrank"), ranking);
        gestures.click(window().button(button));
    }
    // What the list shows and holds.
    std::string list() {
        std::string out = window().label("etcnumero").caption() + " unsaved " +
                          std::to_string(tournament().playerListUnsaved) + ":";
        for (const Competitor& c : competitors(tournament()))
            out += " " + c.name + "/" + c.ranking;
        for (const std::string& item : window().listBox("lstElenco").texts())
            out += " [" + item + "]";
        return out;
    }
    // Each file File Save would write: its tournament and kind, its size and a digest of its bytes.
    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> out;
        for (const scenario::SavedFile& file : scenario::filesToSave(program))
            out[std::to_string(static_cast<int>(file.tournament)) + "." + file.extension] =
                std::to_string(file.bytes.size()) + " " +
                std::to_string(std::hash<std::string>{}(file.bytes));
        return out;
    }
    std::string reopenFailure() {
        // Of this process alone: other test runs may share the temporary folder.
        const fs::path folder =
            fs::temp_directory_path() / ("korvel_list_frozen_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::string failure = scenario::reopenFailure(program, folder);
        fs::remove_all(folder);
        return failure;
    }
    void fileClose() {
        gestures.activate(stage.window);
        gestures.chooseMenu("mnuchiudi");
        EXPECT_FALSE(forms().isLoaded(stage.window));
        EXPECT_EQ(forms().activeChild()->name(), stage.general);
        takeMessages();
    }

    const Stage& stage;
    state::TournamentId id = state::TournamentId::None;
};

const Stage kStages[] = {
    {"mnucoord", "frmGen", "Option1", true, "Command3", 7, "frmGironida3"},
    {"mnucoord", "frmGen", "Option2", true, "Command3", 8, "frmGironida4"},
    {"mnucoord", "frmGen", "Option3", true, "Command3", 10, "frmGironida5"},
    {"mnucoord", "frmGen", "Option1", false, "Command4", 7, "frmGironida3"},
    {"mnucoord", "frmGen", "Option4", true, "Command3", 8, "frmElimin"},
    {"mnucoord", "frmGen", "Option9", true, "Command3", 6, "frmGironeU"},
    {"mnucoord", "frmGen", "Option10", true, "Command3", 8, "frmSvizzera"},
    {"mnuveteran", "frmGenVE", "Option1", true, "Command3", 6, "frmGironida3VE"},
    {"mnuveteran", "frmGenVE", "Option2", true, "Command3", 8, "frmGironida4VE"},
    {"mnuveteran", "frmGenVE", "Option4", true, "Command3", 8, "frmEliminVE"},
};

TEST(ListUnderRunningStage, SaveAndCancelAreRefusedUntilFileCloseAndTheTournamentReopensTheSame) {
    for (const Stage& s : kStages) {
        SCOPED_TRACE(std::string(s.window) + " made by " + s.creation);
        StageRun run(s);
        run.gestures.activate(s.general);
        const std::string list = run.list();
        const auto files = run.files();
        // A late registration, and two players of the list (no group holds them yet in a manual creation).
        for (const auto& [name, button] : {std::pair{"Late", "Command2"}, std::pair{"Player 1", "Command5"},
                                           std::pair{"Player 2", "Command5"}}) {
            SCOPED_TRACE(std::string(button) + " of " + name);
            run.type(name, "99", button);
            EXPECT_EQ(run.titledMessages(), std::vector<std::string>{std::string("ATTENTION: ") + kFrozen});
            EXPECT_EQ(run.list(), list);
            EXPECT_EQ(run.files(), files);
        }
        EXPECT_EQ(run.reopenFailure(), "");

        run.fileClose();
        run.type("Late", "99", "Command2");
        EXPECT_EQ(run.takeMessages(), std::vector<std::string>{});
        run.type("Player 1", "1", "Command5");
        EXPECT_EQ(run.takeMessages(), std::vector<std::string>{"Are you sure to cancel the player?"});
        EXPECT_EQ(run.window().label("etcnumero").caption(), std::to_string(s.players));
        EXPECT_EQ(competitors(run.tournament()).back().name, "Late");
    }
}

struct ShownAgain {
    Stage stage;
    const char* shows; // the toolbar image or the menu entry that shows the window again
    bool boxShown;
};

const ShownAgain kShownAgain[] = {
    {{"mnucoord", "frmGen", "Option1", false, "Command3", 10, "frmGironida3"}, "imgfsin", false},
    {{"mnucoord", "frmGen", "Option2", false, "Command3", 12, "frmGironida4"}, "mnucoord", false},
    {{"mnucoord", "frmGen", "Option3", true, "Command3", 10, "frmGironida5"}, "mnucoord", true},
    {{"mnucoord", "frmGen", "Option4", true, "Command3", 8, "frmElimin"}, "imgfsin", false},
    {{"mnucoord", "frmGen", "Option9", false, "Command3", 6, "frmGironeU"}, "mnucoord", false},
    {{"mnuveteran", "frmGenVE", "Option2", true, "Command3", 8, "frmGironida4VE"}, "mnuveteran", true},
    {{"mnuveteran", "frmGenVE", "Option4", true, "Command3", 8, "frmEliminVE"}, "mnuveteran", true},
};

TEST(ListUnderRunningStage, TheWindowShownAgainOverTheStageShowsItsChoicesAndTheNextStageFollowsThem) {
    for (const ShownAgain& c : kShownAgain) {
        const Stage& s = c.stage;
        SCOPED_TRACE(std::string(s.window) + " shown again by " + c.shows);
        StageRun run(s);
        run.gestures.activate(s.general);
        run.gestures.click(run.window().button("Command7"));
        ASSERT_FALSE(run.forms().isLoaded(s.general));
        run.takeMessages();
        const state::TournamentState before = run.tournament();
        const auto files = run.files();

        if (std::string(c.shows) == "imgfsin")
            run.gestures.click(run.forms().frame()->control(c.shows));
        else
            run.gestures.chooseMenu(c.shows);
        auto& w = run.window();
        EXPECT_TRUE(w.option(s.formula).value());
        EXPECT_EQ(w.checkBox("Check1").checked(), c.boxShown);
        EXPECT_EQ(run.takeMessages(), std::vector<std::string>{});
        EXPECT_EQ(run.tournament().tournamentFormula, before.tournamentFormula);
        EXPECT_EQ(run.tournament().finalStageDefinition, before.finalStageDefinition);
        EXPECT_EQ(run.files(), files);
        EXPECT_EQ(run.reopenFailure(), "");

        // After File Close the stage made anew follows what the window shows.
        run.fileClose();
        run.gestures.click(w.button("Command3"));
        run.takeMessages();
        const auto& t = run.tournament();
        EXPECT_EQ(t.tournamentFormula, w.selectedFormula());
        const bool guidelines =
            w.selectedFormula() != TournamentFormula::DirectElimination && w.checkBox("Check1").checked();
        EXPECT_EQ(t.finalStageDefinition,
                  guidelines ? FinalStageDefinition::FistfGuidelines : FinalStageDefinition::None);
        EXPECT_EQ(run.forms().activeChild()->name(), s.window);
    }
}

} // namespace
} // namespace korvel::registration
