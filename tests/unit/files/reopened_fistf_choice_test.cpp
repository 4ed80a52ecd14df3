// A heat created with the FISTF guidelines chosen keeps them chosen through its file, whether or not
// the guidelines' table has a row for its number of players; only a row fixes its final-stage pairings.

#include "file_commands_fixture.h"
#include "knockout/bracket_state.h"

namespace korvel::files {
namespace {

using namespace files::testing;
using state::FinalStageDefinition;
using state::TournamentId;

TEST_F(FileCommandsTest, TheFistfChoiceOfAHeatGoesThroughItsFileRowOrNot) {
    const struct {
        TournamentId id;
        const char* menu;
        const char* generalData;
        const char* formula; // the formula's option on the general-data window
        int players;
        const char* file;
        bool row; // the guidelines' table has a row for the count
    } cases[] = {
        {TournamentId::Open, "mnucoord", "frmGen", "Option3", 5, "heat.cnq", false},
        {TournamentId::Open, "mnucoord", "frmGen", "Option1", 3, "heat.tre", false},
        {TournamentId::Open, "mnucoord", "frmGen", "Option2", 6, "heat.qtr", false},
        {TournamentId::Veteran, "mnuveteran", "frmGenVE", "Option1", 5, "heat.3ve", false},
        {TournamentId::Veteran, "mnuveteran", "frmGenVE", "Option2", 5, "heat.4ve", false},
        {TournamentId::Open, "mnucoord", "frmGen", "Option1", 6, "heat.tre", true},
        {TournamentId::Veteran, "mnuveteran", "frmGenVE", "Option1", 6, "heat.3ve", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + std::to_string(c.players) + " players");
        const auto path = (folder / c.file).string();
        {
            // The heat created with the general-data window's FISTF box ticked as it comes, and saved.
            FreshProgram played;
            played.gestures.chooseMenu(c.menu);
            auto& general = played.forms().form(c.generalData);
            for (int i = 1; i <= c.players; ++i) {
                played.gestures.typeText(general.control("txtnome"), "Player " + std::to_string(i));
                played.gestures.typeText(general.control("txtrank"), std::to_string(i));
                played.gestures.click(general.control("Command2"));
            }
            played.gestures.click(general.control(c.formula));
            played.gestures.click(general.control("Command3"));
            played.dialogs().nextAnswer(path);
            played.program.context().fileSave();
            ASSERT_TRUE(played.messages().shown.empty());
        }
        FreshProgram fresh;
        fresh.open(c.generalData, path);
        EXPECT_TRUE(fresh.messages().shown.empty());
        const auto& t = fresh.st().tournament(c.id);
        EXPECT_EQ(t.finalStageDefinition, FinalStageDefinition::FistfGuidelines);
        EXPECT_TRUE(fresh.forms().form(c.generalData).checkBox("Check1").checked());
        EXPECT_EQ(knockout::pairingDefinition(t),
                  c.row ? FinalStageDefinition::FistfGuidelines : FinalStageDefinition::None);
    }
}

} // namespace
} // namespace korvel::files
