/*
 * Checks how showing the groups-of-5 window draws the heat from the ranked list and writes it into
 * the tournament state, and how later steps keep or clear it. The draw splits the ranking into
 * bands as wide as the group count and seeds band 1 into slot 1 in rank order. It then fills each
 * other slot from the band of the same number, so short fields leave trailing slots empty. Tests
 * also cover the forced qualifier count for large fields, the guideline final-stage row, manual
 * creation, the loading flag, and rebuilding the window from a state already written.
 */
#include "groups5_window_fixture.h"

#include "groups/heat_state.h"
#include "groups/pages/group_page.h"
#include "knockout/bracket_state.h"
#include "state/loading_guard.h"

namespace korvel::groups5::testing {
namespace {

using state::FinalStageDefinition;

struct Groups5SetupTest : Groups5WindowTest {
    // Names of ranking places first to last, the content expected in one band list.
    std::vector<std::string> band(int first, int last) {
        std::vector<std::string> names;
        for (int p = first; p <= last; ++p)
            names.push_back(player(p));
        return names;
    }
    // Closes the tournament as the director does: File Close, Yes.
    void closeTournament() {
        // Queues the Yes before choosing the menu, since the confirmation is asked while the menu
        // runs.
        answer({forms::Answer::Yes});
        gestures.chooseMenu("mnuchiudi");
    }
};

TEST_F(Groups5SetupTest, TheDrawFillsFiveSlotsByBandAndShowsGroupOne) {
    // 25 players make five full groups.
    enter(25, false);
    show();
    EXPECT_EQ(text("etcnumgir"), "5");
    EXPECT_EQ(text("etcnumerogirone"), "1");
    for (int b = 1; b <= 5; ++b)
        EXPECT_EQ(items("lstElenco" + std::to_string(b)), band(5 * b - 4, 5 * b)) << "band " << b;
    const auto& t = tour();
    EXPECT_EQ(t.tournamentFormula, state::TournamentFormula::GroupsOf5);
    EXPECT_EQ(t.qualifiedPerGroup, 2);
    EXPECT_EQ(t.groupCount, 5);
    for (int g = 1; g <= 5; ++g) {
        // Slot 1 is seeded, so group g gets place g.
        EXPECT_EQ(t.groupMemberNames(1, g), player(g)) << "the seed of group " << g << " is place " << g;
        for (int s = 2; s <= 5; ++s) {
            // Names are P plus three digits, so the number after P is the ranking place, and slot
            // s must come from band s.
            const long place = std::stol(t.groupMemberNames(s, g).text().substr(1));
            EXPECT_TRUE(place > 5 * (s - 1) && place <= 5 * s) << "group " << g << " slot " << s;
        }
        // Match 7 is slot 2 against slot 5, match 10 slot 2 against slot 4.
        EXPECT_EQ(groups::storedMatchSides(t, g, 7).side1Name, t.groupMemberNames(2, g).text());
        EXPECT_EQ(groups::storedMatchSides(t, g, 7).side2Name, t.groupMemberNames(5, g).text());
        EXPECT_EQ(groups::storedMatchSides(t, g, 10).side2Name, t.groupMemberNames(4, g).text());
    }
    const auto s = squares();
    EXPECT_EQ(s[0], "P001");
    // The labels of match 9 on the shown group give slot 3 against slot 5.
    EXPECT_EQ(text("etc91"), s[2]);
    EXPECT_EQ(text("etc92"), s[4]);
    EXPECT_EQ(places(), s) << "no score yet: the slots in order";
    EXPECT_EQ(text("etcpunti1"), "0");
    // Every referee list offers all 25 competitors, and no referee is chosen yet.
    for (int m = 1; m <= 10; ++m)
        EXPECT_EQ(items("cmbarbitro" + std::to_string(m)), band(1, 25)) << "every competitor for match " << m;
    EXPECT_EQ(t.groupReferees(1, 1), "");
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Groups5SetupTest, GroupsShortOfPlayersKeepTheirLastSlotsEmpty) {
    // 7 players make two groups; band 4 holds only P007 and band 5 is empty.
    enter(7, false);
    show();
    EXPECT_EQ(text("etcnumgir"), "2");
    EXPECT_EQ(items("lstElenco4"), band(7, 7));
    EXPECT_TRUE(items("lstElenco5").empty());
    EXPECT_EQ(tour().groupMemberNames(4, 1), "P007");
    EXPECT_EQ(tour().groupMemberNames(5, 1), "");
    gestures.click(control("Command1"));
    EXPECT_EQ(squares()[3], "") << "group 2 has three players";
    // Group 2 has slots 4 and 5 empty, so every match label naming them is blank while etc21 stays
    // filled.
    for (const char* label : {"etc22", "etc32", "etc51", "etc52", "etc72", "etc82", "etc92", "etc102"})
        EXPECT_EQ(text(label), "") << label;
    EXPECT_NE(text("etc21"), "");
}

TEST_F(Groups5SetupTest, AboveOneHundredSixtyPlayersOnlyTheWinnersGoOn) {
    // 161 players make 33 groups, and one qualifier per group is forced and announced.
    enter(161, false);
    show();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Only the first classified will qualify."});
    EXPECT_EQ(tour().groupCount, 33);
    EXPECT_EQ(tour().qualifiedPerGroup, 1);
    EXPECT_TRUE(dynamic_cast<forms::OptionButton&>(control("Option1")).value());
    // Band 5 holds 161 - 4*33 = 29 players, which fills slot 5 of groups 1 to 29 only.
    EXPECT_NE(tour().groupMemberNames(5, 29), "") << "29 players in band 5";
    EXPECT_EQ(tour().groupMemberNames(5, 30), "");
}

TEST_F(Groups5SetupTest, TheGuidelinesWriteTheRowOfTheGroupCount) {
    // 45 players under the guidelines make nine groups of two qualifiers. The final-stage counts
    // and sources are written at set-up.
    enter(45, true);
    show();
    const auto& t = tour();
    EXPECT_EQ(t.finalStageDefinition, FinalStageDefinition::FistfGuidelines);
    EXPECT_EQ(t.thirtySecondFinalMatchCount, 0);
    EXPECT_EQ(t.sixteenthFinalMatchCount, 2);
    EXPECT_EQ(t.eighthFinalMatchCount, 8);
    EXPECT_EQ(t.quarterFinalMatchCount, 4);
    EXPECT_EQ(t.semiFinalMatchCount, 2);
    // 16th finals 8/2-9/2 and 6/2-7/2; 8th final 1 is 1/1 against the winner of 16th final 2.
    EXPECT_EQ(t.sixteenthFinal.side1SourceGroups[1], 8);
    EXPECT_EQ(t.sixteenthFinal.side2SourceGroups[2], 7);
    EXPECT_EQ(t.sixteenthFinal.side2SourcePositions[2], 2);
    EXPECT_EQ(t.eighthFinal.side2SourceGroups[1], "S");
    EXPECT_EQ(t.eighthFinal.side2SourcePositions[1], 2);
    EXPECT_TRUE(takeMessages().empty());

    // "Only the first classified" is refused: the guidelines seat two players of every group.
    gestures.click(control("Option1"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"FISTF Guidelines establish two classified for group.",
                                        "Two players for group will qualify."}));
    // The window puts Option2 back on.
    EXPECT_TRUE(dynamic_cast<forms::OptionButton&>(control("Option2")).value());
    EXPECT_EQ(t.qualifiedPerGroup, 2);
}

TEST_F(Groups5SetupTest, FivePlayersHaveNoRowAndAreNotSeatedFromAnOlderHeat) {
    // 160 guideline players leave a row with 32 thirty-second finals in the state.
    enter(160, true);
    show();
    ASSERT_EQ(tour().thirtySecondFinalMatchCount, 32);
    closeTournament();
    // 5 players make a single group.
    enter(5, true);
    show();
    EXPECT_EQ(knockout::pairingDefinition(tour()), FinalStageDefinition::None)
        << "the row of 32 groups left in the cells is not read as this heat's";
    EXPECT_EQ(tour().finalStageDefinition, FinalStageDefinition::FistfGuidelines)
        << "the set-up leaves the guidelines chosen";
    EXPECT_EQ(tour().groupCount, 1);
    closeTournament();
    EXPECT_EQ(tour().finalStageDefinition, FinalStageDefinition::FistfGuidelines)
        << "the guidelines box still stands for the next heats";
    EXPECT_EQ(tour().groupMemberNames(1, 1), "") << "closing blanks the heat";
    // Closing returns to frmGen.
    EXPECT_EQ(forms().activeChild()->name(), "frmGen");
}

TEST_F(Groups5SetupTest, ManualCreationFillsOnlyTheBandLists) {
    enter(12, false);
    // With manual creation, the band lists are filled but no slot, member or referee list is.
    tour().manualGroupsFlag = 1;
    show();
    EXPECT_EQ(text("etcnumgir"), "3");
    EXPECT_EQ(items("lstElenco4"), band(10, 12));
    EXPECT_EQ(squares(), std::vector<std::string>(5, ""));
    EXPECT_EQ(tour().groupMemberNames(1, 1), "");
    EXPECT_TRUE(items("cmbarbitro1").empty());
}

TEST_F(Groups5SetupTest, UnderTheLoadingGuardTheSetUpDoesNothing) {
    enter(25, false);
    // A member written before show must survive while the loading flag is set.
    tour().groupMemberNames(1, 1) = "Kept";
    st().loadingFlag = 1;
    show();
    // Reset right after show, so only the set-up runs under the flag.
    st().loadingFlag = 0;
    EXPECT_EQ(tour().tournamentFormula, state::TournamentFormula::None);
    EXPECT_EQ(tour().groupMemberNames(1, 1), "Kept");
    EXPECT_EQ(text("etcnumgir"), "");
}

TEST_F(Groups5SetupTest, AFileReaderRebuildsTheWindowFromTheState) {
    // Fills the state by hand: formula, group count, one qualifier, explicit groups and one
    // result.
    enter(10, false);
    auto& t = tour();
    t.tournamentFormula = state::TournamentFormula::GroupsOf5;
    t.groupCount = 2;
    t.qualifiedPerGroup = 1;
    const groups::Composition c = groups::compositionOf(t);
    groups::writeGroups(
        t, {{"P001", "P003", "P005", "P007", "P009"}, {"P002", "P004", "P006", "P008", "P010"}}, c);
    t.groupScores(11, 1) = "3";
    t.groupScores(12, 1) = "0";
    {
        // The guard keeps show from drawing, so the window opens over the state as written.
        state::LoadingGuard guard(st());
        show();
    }
    // Each inner list becomes the referee choices of one match in turn: match 1 gets P010 and
    // P009, match 2 gets P008, and match 3 gets none.
    window().rebuildFromState({{"P010", "P009"}, {"P008"}});
    EXPECT_EQ(text("etcnumgir"), "2");
    // With two groups, band 2 is places 3 and 4.
    EXPECT_EQ(items("lstElenco2"), band(3, 4));
    EXPECT_EQ(items("cmbarbitro1"), (std::vector<std::string>{"P010", "P009"}));
    EXPECT_TRUE(items("cmbarbitro3").empty());
    EXPECT_EQ(squares()[4], "P009");
    EXPECT_EQ(text("txtr11"), "3");
    // P001 won match 1 3-0 for 3 points.
    EXPECT_EQ(row(1), (std::vector<std::string>{"P001", "3", "1", "1", "0", "0", "3", "0"}));
    EXPECT_TRUE(dynamic_cast<forms::OptionButton&>(control("Option1")).value());
    EXPECT_TRUE(takeMessages().empty()) << "the count read is shown without being chosen again";
    EXPECT_EQ(t.qualifiedPerGroup, 1);
}

TEST_F(Groups5SetupTest, TheMinorCommands) {
    enter(25, false);
    show();
    // Command8 gives only a notice for groups of 5. Command4 opens the predefinition window and
    // records groups of 5 as the current window.
    gestures.click(control("Command8"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Be patient for this option with groups of 5."});
    gestures.click(control("Command4"));
    EXPECT_EQ(forms().activeChild()->name(), "frmDefinizione");
    EXPECT_EQ(tour().currentWindow, state::code(state::StageWindow::GroupsOf5));
}

} // namespace
} // namespace korvel::groups5::testing
