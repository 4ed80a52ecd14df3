/*
 * Checks what the groups-of-4 windows compose when shown. This covers plain bands in ranking
 * order, the FISTF composition that puts groups of 3 first and loads the matching groups-of-3
 * window alongside, the winners-only case at large player counts, and the final-stage tables.
 * Later tests cover manual creation, the Veteran and Consolation windows on their own data, paging
 * across the hand-over between the two windows, and standings redrawn on every page.
 */
#include "groups4_window_fixture.h"

#include "groups/heat_state.h"
#include "knockout/bracket_state.h"

#include <utility>

namespace korvel::groups4::testing {
namespace {

using state::FinalStageDefinition;
using state::TournamentFormula;

TEST_F(Groups4WindowTest, PlainCompositionFillsTheBandsAndLeavesShortGroupsWithoutSlot4) {
    // 10 players make 3 groups, so band 4 holds only P10 and groups 2 and 3 lack slot 4.
    enter(TournamentId::Open, 10, false);
    show();
    EXPECT_EQ(tour().tournamentFormula, TournamentFormula::GroupsOf4);
    EXPECT_EQ(text("etcnumgir"), "3");
    EXPECT_EQ(text("etcnumerogirone"), "1");
    EXPECT_EQ(items("lstElenco1"), (std::vector<std::string>{"P01", "P02", "P03"}));
    EXPECT_EQ(items("lstElenco4"), (std::vector<std::string>{"P10"}));
    EXPECT_EQ(tour().groupMemberNames(4, 1), "P10");
    for (int g = 2; g <= 3; ++g) {
        EXPECT_EQ(tour().groupMemberNames(4, g), "");
        // Match 1 pairs slots 1 and 4, so in these groups its side 2 is empty.
        EXPECT_EQ(groups::storedMatchSides(tour(), g, 1).side2Name, "") << "match 1 has an empty side";
    }
    EXPECT_EQ(text("etc1"), "P01");
    EXPECT_EQ(text("etc4"), "P10");
    EXPECT_EQ(text("etc12"), "P10");
    EXPECT_EQ(items("cmbarbitro6").size(), 10u) << "every competitor may referee a group of 4";
    // A plain composition leaves the groups-of-3 window unloaded.
    EXPECT_FALSE(forms().isLoaded("frmGironida3"));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Groups4WindowTest, FivePlayersShowPlace6AsAnEmptyEntryOfBand3) {
    using Strings = std::vector<std::string>;
    for (const auto& [id, page] :
         {std::pair{TournamentId::Open, "frmGironida4"}, std::pair{TournamentId::Veteran, "frmGironida4VE"},
          std::pair{TournamentId::Consolation, "frmGironi4IV"}}) {
        SCOPED_TRACE(page);
        // 5 players make two groups, so band 3 holds P05 and an empty entry for place 6.
        enter(id, 5, false);
        show(page);
        EXPECT_EQ(tour(id).groupCount, 2);
        EXPECT_EQ(items("lstElenco1", page), (Strings{"P01", "P02"}));
        EXPECT_EQ(items("lstElenco2", page), (Strings{"P03", "P04"}));
        EXPECT_EQ(items("lstElenco3", page), (Strings{"P05", ""}));
        EXPECT_EQ(items("lstElenco4", page), Strings{});
        // Place 6 holds nobody: the draw gives group 2 no third player.
        EXPECT_EQ(tour(id).groupMemberNames(3, 1), "P05");
        EXPECT_EQ(tour(id).groupMemberNames(3, 2), "");
    }
    // Without a draw the director places from the same bands.
    forms().unload("frmGironida4");
    enter(TournamentId::Open, 5, false);
    tour().manualGroupsFlag = 1;
    show();
    EXPECT_EQ(items("lstElenco3"), (Strings{"P05", ""}));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Groups4WindowTest, Above128PlayersOnlyTheWinnersGoOn) {
    // 129 players give 33 groups with only the winners qualifying.
    enter(TournamentId::Open, 129, false);
    show();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Only the first classified will qualify."});
    EXPECT_TRUE(dynamic_cast<forms::OptionButton&>(control("Option1")).value());
    EXPECT_EQ(tour().qualifiedPerGroup, 1);
    EXPECT_EQ(tour().groupCount, 33);
}

TEST_F(Groups4WindowTest, TheFistfCompositionPutsItsGroupsOf3FirstAndFillsTheTable) {
    // 13 players under the guidelines give 4 groups: 3 of 3 and 1 of 4.
    enter(TournamentId::Open, 13, true);
    show();
    EXPECT_EQ(tour().groupCount, 4);
    EXPECT_EQ(tour().groupsOf3Count, 3);
    EXPECT_EQ(tour().groupsOf4Count, 1);
    EXPECT_EQ(tour().finalStageDefinition, FinalStageDefinition::FistfGuidelines);
    EXPECT_EQ(tour().quarterFinalMatchCount, 4);
    EXPECT_EQ(tour().quarterFinal.side1SourceGroups[2].number(), 2);
    EXPECT_EQ(text("etcnumerogirone"), "4");
    EXPECT_EQ(tour().groupMemberNames(4, 4), "P13") << "band 4 moves to the last group";
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(tour().groupMemberNames(4, g), "");
    // The groups-of-3 window is loaded but hidden, and its referee combo lists all 13 players.
    ASSERT_TRUE(forms().isLoaded("frmGironida3"));
    EXPECT_FALSE(forms().isShown("frmGironida3"));
    EXPECT_EQ(items("cmbarbitro3", "frmGironida3").size(), 13u);
    EXPECT_EQ(items("cmbarbitro6").size(), 13u);
    // The groups-of-4 window stays the active one.
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida4");
}

TEST_F(Groups4WindowTest, ACountWithoutACompositionRowIsComposedPlainlyAndNeverWithOldCounts) {
    enter(TournamentId::Open, 5, true);
    tour().groupsOf3Count = 7; // left by an earlier heat
    // A stale semi-final count must not lead to predefined pairings either.
    tour().semiFinalMatchCount = 2;
    show();
    EXPECT_EQ(tour().groupCount, 2);
    EXPECT_EQ(tour().groupsOf3Count, 0);
    EXPECT_EQ(tour().groupsOf4Count, 2);
    EXPECT_EQ(knockout::pairingDefinition(tour()), FinalStageDefinition::None) << "no predefined pairings";
    EXPECT_EQ(tour().finalStageDefinition, FinalStageDefinition::FistfGuidelines)
        << "the guidelines stay chosen, as the general-data window shows them";
    EXPECT_EQ(tour().groupMemberNames(3, 1), "P05");
    EXPECT_EQ(tour().groupMemberNames(3, 2), "");
    forms().unload("frmGironida4");
    EXPECT_EQ(tour().finalStageDefinition, FinalStageDefinition::FistfGuidelines)
        << "the guidelines hold for the next heat";
}

TEST_F(Groups4WindowTest, AUserDefinitionWhoseTablesAreBlankedGoesBackToNone) {
    enter(TournamentId::Open, 16, false);
    tour().finalStageDefinition = FinalStageDefinition::UserDefined;
    // A value written into the table before showing is blanked by the set-up, and the UserDefined
    // choice drops to None with it.
    tour().eighthFinal.side1SourceGroups[1] = 3;
    show();
    EXPECT_EQ(tour().finalStageDefinition, FinalStageDefinition::None);
    EXPECT_EQ(tour().eighthFinal.side1SourceGroups[1].text(), "");
}

TEST_F(Groups4WindowTest, ManualCreationDrawsNothingAndGivesTheGroupsOf3WindowItsBands) {
    // 14 players under the guidelines make groups 1 and 2 of 3, so this window opens on group 3.
    enter(TournamentId::Open, 14, true);
    tour().manualGroupsFlag = 1;
    show();
    EXPECT_EQ(text("etcnumerogirone"), "3");
    EXPECT_EQ(text("etc1"), "");
    EXPECT_EQ(tour().groupMemberNames(1, 1), "");
    EXPECT_EQ(items("lstElenco4"), (std::vector<std::string>{"P13", "P14"}));
    // The groups-of-3 window gets its own band 3, P09 to P12.
    EXPECT_EQ(items("lstElenco3", "frmGironida3"), (std::vector<std::string>{"P09", "P10", "P11", "P12"}));
}

TEST_F(Groups4WindowTest, VeteranAndConsolationWindowsOnTheirOwnData) {
    enter(TournamentId::Veteran, 13, true);
    show("frmGironida4VE");
    EXPECT_EQ(tour(TournamentId::Veteran).groupsOf3Count, 3);
    EXPECT_EQ(text("etcnumerogirone", "frmGironida4VE"), "4");
    EXPECT_TRUE(forms().isLoaded("frmGironida3VE"));
    // The Veteran window disables Option1, shows its own Command3 caption and has no Command4.
    EXPECT_FALSE(control("Option1", "frmGironida4VE").enabled());
    EXPECT_EQ(text("Command3", "frmGironida4VE"), "Go to the next turn");
    EXPECT_EQ(forms().form("frmGironida4VE").find("Command4"), nullptr);
    EXPECT_EQ(tour().groupCount, 0) << "the Open tournament is untouched";

    // The Consolation window chooses the guidelines by its player count alone.
    enter(TournamentId::Consolation, 25, false);
    show("frmGironi4IV");
    const auto& c = tour(TournamentId::Consolation);
    EXPECT_EQ(c.finalStageDefinition, FinalStageDefinition::FistfGuidelines);
    EXPECT_EQ(c.groupCount, 7);
    EXPECT_EQ(c.groupsOf3Count, 3);
    EXPECT_EQ(c.eighthFinalMatchCount, 6);
    EXPECT_EQ(text("etcnumerogirone", "frmGironi4IV"), "4");
    EXPECT_TRUE(forms().isLoaded("frmGironi3IV"));
    EXPECT_EQ(c.currentWindow, state::code(state::ConsolationStageWindow::GroupsOf4));
    // The mnu6 menu is visible only while the Consolation window is loaded.
    EXPECT_TRUE(forms().frame()->menu("mnu6").visible());
    forms().unload("frmGironi4IV");
    EXPECT_FALSE(forms().frame()->menu("mnu6").visible());
    // After unloading, group 1's slot 1 is read back empty.
    EXPECT_EQ(c.groupMemberNames(1, 1), "");
}

TEST_F(Groups4WindowTest, ConsolationAbove32PlayersQualifiesTheWinnersWithoutTheGuidelines) {
    // 49 Consolation players make 13 groups, and group 13 has no slot 4.
    enter(TournamentId::Consolation, 49, false);
    show("frmGironi4IV");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Only the first classified will qualify."});
    const auto& c = tour(TournamentId::Consolation);
    EXPECT_EQ(c.finalStageDefinition, FinalStageDefinition::None);
    EXPECT_EQ(c.qualifiedPerGroup, 1);
    EXPECT_EQ(c.groupCount, 13);
    EXPECT_EQ(c.groupMemberNames(4, 13), "");
}

// ---- Navigation and the hand-over ----

TEST_F(Groups4WindowTest, TheMixedCompositionHandsOverBothWays) {
    enter(TournamentId::Open, 14, true); // groups 1 and 2 of 3, groups 3 and 4 of 4
    show();
    EXPECT_EQ(text("etcnumerogirone"), "3");
    // Command1 moves to group 4, and a second press stays on the last group.
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etcnumerogirone"), "4");
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etcnumerogirone"), "4") << "the last group stays";
    // The first Command2 goes back to group 3. The second hands over to the groups-of-3 window,
    // which opens on its last group.
    gestures.click(control("Command2"));
    gestures.click(control("Command2"));
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida3");
    EXPECT_EQ(text("etcnumerogirone", "frmGironida3"), "2");
    EXPECT_EQ(text("etc1", "frmGironida3"), "P02");
    EXPECT_EQ(text("etcclass1", "frmGironida3"), "P02") << "its standings show group 2";
    EXPECT_EQ(text("etcnumerogirone"), "3") << "this window still shows its first group";
    // The tournament still records the groups-of-4 window as current.
    EXPECT_EQ(tour().currentWindow, state::code(state::StageWindow::GroupsOf4));
    // Command1 on the groups-of-3 window's last group hands back to group 3, with focus on the
    // first score box.
    gestures.click(control("Command1", "frmGironida3"));
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida4");
    EXPECT_EQ(text("etcnumerogirone"), "3");
    EXPECT_EQ(forms().form("frmGironida4").focused(), &control("txtr11"));
}

TEST_F(Groups4WindowTest, ShowingAGroupAlwaysRedrawsItsStandings) {
    // 12 players make three groups; Command1 shows group 2, led in standings by its seed P02.
    enter(TournamentId::Open, 12, false);
    show();
    EXPECT_EQ(text("etcclass1"), "P01");
    gestures.click(control("Command1"));
    EXPECT_EQ(text("etcclass1"), "P02") << "no box changed, the rows show group 2 all the same";
}

} // namespace
} // namespace korvel::groups4::testing
