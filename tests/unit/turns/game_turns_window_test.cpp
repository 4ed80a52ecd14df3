// The game-turn windows: counts, rows, paging and the automatic scheduling.

#include "game_turns_fixture.h"

namespace korvel::turns::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(GameTurnsTest, TheGroupPagesOpenTheirGameTurnWindows) {
    heat(TournamentId::Open, 6, 0);
    st().open.tournamentFormula = state::TournamentFormula::GroupsOf3;
    forms::Application::EventScope scope(forms());
    forms().show("frmGironida3");
    // Command8 on a groups-of-3 page opens frmTurni as the active child.
    gestures.click(forms().form("frmGironida3").control("Command8"));
    EXPECT_EQ(forms().activeChild()->name(), "frmTurni");
    EXPECT_EQ(window().caption(), "Management game turns Open Tournament");
    EXPECT_EQ(text("Command3"), "Open saved turn ");
    EXPECT_EQ(text("Command7"), "Return to groups");
    // combo1 row 49 is the referee box of field 50. It lists 18 names, the players of the six
    // groups of 3.
    EXPECT_EQ(dynamic_cast<forms::ComboBox&>(control("combo1", 49)).count(), 18);
    click("Command7");
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida3");
    // Command7 returns to the group page but leaves frmTurni loaded.
    EXPECT_TRUE(forms().isLoaded("frmTurni"));

    // The Veteran page opens its own turn window and makes Veteran the active tournament; the
    // outer EventScope is still in force.
    heat(TournamentId::Veteran, 3, 0);
    st().veteran.tournamentFormula = state::TournamentFormula::GroupsOf3;
    forms().show("frmGironida3VE");
    gestures.click(forms().form("frmGironida3VE").control("Command8"));
    EXPECT_EQ(forms().activeChild()->caption(), "Management game turns Veteran Tournament");
    EXPECT_EQ(st().activeTournament, TournamentId::Veteran);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(GameTurnsTest, TheCountBoxesRefuseMoreThan50AndBoundLongNumbers) {
    heat(TournamentId::Open, 6, 0);
    show();
    type("txtnumcamp", "8");
    // 8 fields enable rows 0 to 7 only.
    EXPECT_TRUE(control("txtngirone", 7).enabled());
    EXPECT_FALSE(control("txtngirone", 8).enabled());
    // 51 is refused with a message, the box is emptied and every row is disabled again.
    type("txtnumcamp", "51");
    EXPECT_EQ(takeMessages(), Strings{"The maximum number of playing-fields is 50"});
    EXPECT_EQ(text("txtnumcamp"), "");
    EXPECT_FALSE(control("txtngirone", 0).enabled());
    // A long digit string, as a paste would bring it, is a large number, not an overflow.
    window().textBox("txtnumcamp").setText("99999999999999999999999");
    EXPECT_EQ(takeMessages(), Strings{"The maximum number of playing-fields is 50"});
    type("txtnumcamp", "50");
    // At exactly 50 the last row, index 49, becomes enabled and the plan takes 50 fields.
    EXPECT_TRUE(control("combo1", 49).enabled());
    EXPECT_EQ(window().plan().fieldCount, 50);

    type("txtnumturni", "3");
    // etcnt shows the current turn: 1 once there are turns, and 0 after the turn count is refused.
    EXPECT_EQ(text("etcnt"), "1");
    window().textBox("txtnumturni").setText("123456789012345678901");
    EXPECT_EQ(takeMessages(), Strings{"The maximum number of game turns is 50"});
    EXPECT_EQ(text("txtnumturni"), "");
    EXPECT_EQ(text("etcnt"), "0");
    EXPECT_EQ(window().plan().turnCount, 0);
    // A letter typed into a count box is dropped, so the box stays empty.
    gestures.typeChar(control("txtnumturni"), 'x');
    EXPECT_EQ(text("txtnumturni"), "");
}

TEST_F(GameTurnsTest, RowsCheckTheirNumbersAndTakeEncounterAndRefereeFromTheTournament) {
    // One group of 3 (G1S1..G1S3) and one group of 4 (G2S1..G2S4).
    heat(TournamentId::Open, 1, 1);
    // The indices are match then group: match 6 of group 2 gets the referee Ref before the window
    // opens.
    st().open.groupReferees(6, 2) = "Ref";
    show();
    type("txtnumcamp", "2");
    type("txtnumturni", "2");
    // Group 3 is above the heat's 2 groups, so the box is refused and emptied.
    type("txtngirone", "3", 0);
    EXPECT_EQ(takeMessages(), Strings{"The number inserted is more high then the number of groups"});
    EXPECT_EQ(text("txtngirone", 0), "");
    // No group yet counts as a group of 3.
    type("txtnpartita", "4", 0);
    // Match 4 is refused because a group of 3 plays only 3 matches.
    EXPECT_EQ(takeMessages(),
              Strings{"The number inserted is more high than the number of matches of the group."});
    type("txtngirone", "2", 0);
    // A group of 4 plays 6 matches, and match 6 of group 2 is G2S3 against G2S4, refereed by the
    // Ref set above.
    type("txtnpartita", "6", 0);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(text("etcincontro", 0), "G2S3-G2S4");
    EXPECT_EQ(text("combo1", 0), "Ref");
    // A very long group number is refused like any other too high.
    window().textBox("txtngirone", 1).setText("999999999999999999999999");
    EXPECT_EQ(takeMessages(), Strings{"The number inserted is more high then the number of groups"});

    // Choosing a referee changes the referee table and the cell at once.
    gestures.clickItem(control("combo1", 0), 0);
    EXPECT_EQ(st().open.groupReferees(6, 2).text(), "G1S1");
    EXPECT_EQ(window().plan().cell(1, 1).referee, "G1S1");

    // Paging: the other turn is empty; walking back shows the row again, from the tournament.
    click("Command1");
    EXPECT_EQ(text("etcnt"), "2");
    EXPECT_EQ(text("txtngirone", 0), "");
    click("Command1");
    EXPECT_EQ(text("etcnt"), "2");
    // This change is made while turn 2 is shown. It appears once turn 1 is shown again, because
    // the encounter is read anew from the tournament and not kept in the row.
    st().open.groupMatchSideNames[6][1][2] = "New";
    click("Command2");
    EXPECT_EQ(text("etcincontro", 0), "New-G2S4");
    // A further step back stays at turn 1.
    click("Command2");
    EXPECT_EQ(text("etcnt"), "1");

    // Emptying both boxes clears the cell; no turns shown keeps the plan for later.
    erase("txtngirone", 0);
    // Emptying the group box alone keeps the cell; the encounter goes only once the match box is
    // empty as well.
    EXPECT_EQ(text("etcincontro", 0), "New-G2S4");
    erase("txtnpartita", 0);
    EXPECT_EQ(text("etcincontro", 0), "");
    EXPECT_EQ(window().plan().cell(1, 1), TurnCell{});
    type("txtngirone", "1", 1);
    type("txtnpartita", "2", 1);
    // A turn count of 0 blanks the rows on screen, yet the cell typed into row 1 (field 2)
    // survives and returns when 2 turns are set again.
    type("txtnumturni", "0");
    EXPECT_EQ(text("etcnt"), "0");
    EXPECT_EQ(text("txtngirone", 1), "");
    type("txtnumturni", "2");
    EXPECT_EQ(text("etcincontro", 1), "G1S2-G1S3");
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(GameTurnsTest, LoweringTheFieldsClearsOnlyTheShownTurn) {
    heat(TournamentId::Open, 8, 0);
    show();
    type("txtnumcamp", "8");
    // Command6 schedules the 24 matches of eight groups of 3 on 8 fields, which takes 3 turns.
    click("Command6");
    EXPECT_EQ(window().plan().turnCount, 3);
    click("Command1");
    // Going down to 5 fields while on turn 2 clears field 6 only in that turn. Turn 3 keeps group
    // 6 in field 6, and row 5 is disabled.
    type("txtnumcamp", "5");
    EXPECT_EQ(window().plan().cell(6, 2), TurnCell{});
    EXPECT_EQ(window().plan().cell(6, 3).group, 6);
    EXPECT_FALSE(control("txtngirone", 5).enabled());
}

TEST_F(GameTurnsTest, GroupsOf3OnlyTakeTheRefereeTableAsItIs) {
    heat(TournamentId::Open, 5, 0);
    st().open.groupReferees(2, 4) = "Chosen";
    show();
    // Without a field count, the schedule only asks for one.
    click("Command6");
    EXPECT_EQ(takeMessages(), Strings{"Insert the number of available playing-field."});
    type("txtnumcamp", "2");
    click("Command6");
    // Five groups of 3 hold 15 matches. On 2 fields the table gives 9 turns, and its third turn
    // leaves field 2 empty.
    EXPECT_EQ(text("txtnumturni"), "9");
    EXPECT_EQ(text("etcnt"), "1");
    EXPECT_EQ(turnCells(1), (Strings{"1.1 (none)", "2.1 (none)"}));
    EXPECT_EQ(turnCells(3), (Strings{"5.1 (none)", "-"}));
    // No referees are chosen for groups of 3. Each cell shows the referee table as it stands, so
    // only 4.2, set before, has one.
    EXPECT_EQ(turnCells(5), (Strings{"3.2 (none)", "4.2 Chosen"}));
    EXPECT_EQ(text("etcincontro", 0), "G1S1-G1S3");
    EXPECT_EQ(st().open.groupReferees(2, 4).text(), "Chosen");
}

TEST_F(GameTurnsTest, TwentyPlayersOnFourFieldsFollowTheTable) {
    // Four groups of 3 and two groups of 4 make 20 players and 24 matches; on 4 fields the table
    // gives 8 turns.
    heat(TournamentId::Open, 4, 2);
    st().open.groupReferees(1, 1) = "Before";
    show();
    type("txtnumcamp", "4");
    click("Command6");
    EXPECT_EQ(text("txtnumturni"), "8");
    // Here the schedule names referees from other groups and writes them into the referee table,
    // replacing "Before" for match 1 of group 1.
    EXPECT_EQ(turnCells(1), (Strings{"1.1 G3S3", "2.1 G4S3", "5.1 G3S1", "5.2 G4S1"}));
    EXPECT_EQ(turnCells(2), (Strings{"6.1 G3S2", "6.2 G4S2", "-", "-"}));
    EXPECT_EQ(turnCells(3)[0], "1.2 G5S4");
    EXPECT_EQ(text("combo1", 0), "G3S3");
    EXPECT_EQ(st().open.groupReferees(1, 1).text(), "G3S3");
    // Running it again writes the same plan.
    const TurnPlan first = window().plan();
    // A second run must give exactly the same cells as the first.
    click("Command6");
    EXPECT_EQ(window().plan().cells, first.cells);
}

TEST_F(GameTurnsTest, TwentyTwoAndTwentyThreePlayersFollowTheLayouts) {
    // Six groups of 3 and one group of 4 make 22 players.
    heat(TournamentId::Open, 6, 1);
    show();
    type("txtnumcamp", "4");
    click("Command6");
    EXPECT_EQ(turnCells(1), (Strings{"1.1 G2S2", "2.1 G3S2", "3.1 G4S2", "4.1 G1S2"}));
    EXPECT_EQ(turnCells(2), (Strings{"5.1 G7S2", "7.1 G5S2", "-", "-"}));
    EXPECT_EQ(text("txtnumturni"), "8");

    // Five groups of 3 and two groups of 4 make 23 players; on 8 fields the table gives 4 turns.
    heat(TournamentId::Veteran, 5, 2);
    st().veteran.groupReferees(2, 7) = "Before";
    show("frmTurniVE");
    type("txtnumcamp", "8", -1, "frmTurniVE");
    click("Command6", "frmTurniVE");
    EXPECT_EQ(turnCells(1, "frmTurniVE"), (Strings{"1.1 G2S2", "2.1 G1S2", "3.1 G5S3", "4.1 G5S1", "6.1 G5S2",
                                                   "6.2 G4S2", "7.1 G3S2", "7.2 (none)"}));
    // Match 2 of group 7 gets no referee. Its stored "Before" is emptied rather than kept, unlike
    // the groups-of-3 case.
    EXPECT_EQ(st().veteran.groupReferees(2, 7).text(), "");
    EXPECT_EQ(text("txtnumturni", -1, "frmTurniVE"), "4");
}

TEST_F(GameTurnsTest, RefusalsComeBeforeThePlanOrTheRefereesChange) {
    // 50 players on one field would need 54 game turns.
    heat(TournamentId::Open, 14, 2);
    st().open.groupReferees(1, 1) = "Kept";
    show();
    type("txtnumcamp", "2");
    type("txtnumturni", "1");
    type("txtngirone", "1", 0);
    type("txtnpartita", "1", 0);
    // The cell typed by hand at field 1 of turn 1 survives the drop to one field.
    type("txtnumcamp", "1");
    click("Command6");
    // The refusal leaves the turn count, the hand-typed cell and the referee table unchanged.
    EXPECT_EQ(takeMessages(), Strings{"The game turns would be more than 50. Insert more playing-fields."});
    EXPECT_EQ(window().plan().turnCount, 1);
    EXPECT_EQ(window().plan().cell(1, 1).group, 1);
    EXPECT_EQ(st().open.groupReferees(1, 1).text(), "Kept");

    // Group counts left from another composition: no table assumes them.
    st().open.playerCount = 8;
    click("Command6");
    EXPECT_EQ(takeMessages(),
              Strings{"I cannot make automatic turns for these groups. Insert the game turns by hand."});
    EXPECT_EQ(window().plan().cell(1, 1).group, 1);
    EXPECT_EQ(st().open.groupReferees(1, 1).text(), "Kept");
}

TEST_F(GameTurnsTest, TheGroupsOf4WindowSchedulesTwelvePlayers) {
    // Three groups of 4 make 12 players and 18 matches; on 4 fields the table gives 5 turns.
    heat(TournamentId::Open, 0, 3);
    show("frmTurni2");
    EXPECT_EQ(text("Command7", -1, "frmTurni2"), "Return to the groups");
    click("Command6", "frmTurni2");
    EXPECT_EQ(takeMessages(), Strings{"Insert the number of available playing-fields."});
    type("txtnumcamp", "4", -1, "frmTurni2");
    click("Command6", "frmTurni2");
    EXPECT_EQ(text("txtnumturni", -1, "frmTurni2"), "5");
    EXPECT_EQ(turnCells(1, "frmTurni2"), (Strings{"1.1 G3S1", "1.2 G3S2", "2.1 G3S3", "2.2 G3S4"}));
    // The last turn fills only two fields, with matches 5 and 6 of group 3.
    EXPECT_EQ(turnCells(5, "frmTurni2"), (Strings{"3.5 G2S1", "3.6 G1S1", "-", "-"}));

    // Fewer than 7 players are refused before the fields; 9 players have no table.
    st().open.playerCount = 6;
    click("Command6", "frmTurni2");
    EXPECT_EQ(takeMessages(), Strings{"Number of players too small. I cannot make automatic turns."});
    // Rewriting the heat as three groups of 3 gives 9 players, for which the groups-of-4 window
    // has no table; the plan keeps its 5 turns.
    heat(TournamentId::Open, 3, 0);
    click("Command6", "frmTurni2");
    EXPECT_EQ(takeMessages(),
              Strings{"I cannot make automatic turns for these groups. Insert the game turns by hand."});
    EXPECT_EQ(window("frmTurni2").plan().turnCount, 5);
}

} // namespace
} // namespace korvel::turns::testing

namespace korvel::turns::testing {
namespace {

TEST_F(GameTurnsTest, HintsAndKeysLeadThroughTheRows) {
    heat(TournamentId::Open, 2, 0);
    show();
    auto& frame = *forms().frame();
    // Focusing a box puts its hint in the frame's etcStato label.
    gestures.focus(control("txtnumcamp"));
    EXPECT_EQ(frame.label("etcStato").caption(), "Insert the number of playing-fields available.");
    type("txtnumcamp", "2");
    // Enter moves the focus along: field count, turn count, row 0's group box, its match box, then
    // the next row's group box.
    gestures.key(control("txtnumcamp"), forms::keys::Enter);
    EXPECT_EQ(window().focused(), &control("txtnumturni"));
    gestures.key(control("txtnumturni"), forms::keys::Enter);
    EXPECT_EQ(window().focused(), &control("txtngirone", 0));
    EXPECT_EQ(frame.label("etcStato").caption(),
              "Insert the number of group of the match played in the field n.  1");
    gestures.key(control("txtngirone", 0), forms::keys::Enter);
    EXPECT_EQ(frame.label("etcStato").caption(),
              "Insert the number of match (of the group pointed in the first "
              "row) played in the playing-field n.  1 in the current game turn.");
    gestures.key(control("txtnpartita", 0), forms::keys::Enter);
    EXPECT_EQ(window().focused(), &control("txtngirone", 1));
    // The last row used goes no further down.
    gestures.key(control("txtngirone", 1), forms::keys::Down);
    EXPECT_EQ(window().focused(), &control("txtngirone", 1));
    gestures.key(control("txtngirone", 1), forms::keys::Up);
    EXPECT_EQ(window().focused(), &control("txtngirone", 0));
    // Hovering over the window itself clears the hint.
    gestures.hoverForm(window());
    EXPECT_EQ(frame.label("etcStato").caption(), "");
}

} // namespace
} // namespace korvel::turns::testing
