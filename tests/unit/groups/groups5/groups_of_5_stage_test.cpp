// Placement, referees, the qualification options and the gate to the final stage of frmGironida5.
#include "groups5_window_fixture.h"

#include "groups/heat_state.h"

namespace korvel::groups5::testing {
namespace {

using forms::Answer;

struct Groups5StageTest : Groups5WindowTest {
    // The list index must be set before the double click, because the double click places
    // whichever entry the list has selected.
    void pick(const std::string& list, int index) {
        dynamic_cast<forms::ListBox&>(control(list)).setListIndex(index);
        gestures.dblClick(control(list));
    }
    bool selected(const std::string& option) {
        return dynamic_cast<forms::OptionButton&>(control(option)).value();
    }
};

// With 10 players each group has five squares, and each square plays four of the ten matches.
// Label etcMS shows match M, side S, so etc12, etc41, etc71 and etc101 are the four matches of
// square 2.
TEST_F(Groups5StageTest, DraggingSquaresSwapsPlayersAndTheirFourMatches) {
    enter(10, false);
    show();
    const auto s = squares();
    // A score typed into match 1 before the swap checks that results stay with their match and do
    // not follow the players.
    gestures.typeText(box(1, 1), "4");
    gestures.drag(control("etc2"), control("etc4"));
    EXPECT_EQ(squares(), (std::vector<std::string>{s[0], s[3], s[2], s[1], s[4]}));
    for (const char* label : {"etc12", "etc41", "etc71", "etc101"})
        EXPECT_EQ(text(label), s[3]) << label;
    for (const char* label : {"etc22", "etc51", "etc82", "etc102"})
        EXPECT_EQ(text(label), s[1]) << label;
    // The swap is stored as well as shown: side 2 of match 10 in group 1 now holds the player who
    // moved to square 4.
    EXPECT_EQ(groups::storedMatchSides(tour(), 1, 10).side2Name, s[1]);
    EXPECT_EQ(text("txtr11"), "4") << "a result stays with its match";

    // A drag released nowhere is cancelled: the next drop acts on its own drag.
    gestures.dragNowhere(control("etc1"));
    // Dropping a square onto a match label changes only that side of that match, so square 3's
    // player is seated in match 9, side 2.
    gestures.drag(control("etc3"), control("etc92"));
    EXPECT_EQ(text("etc92"), s[2]);
    EXPECT_EQ(groups::storedMatchSides(tour(), 1, 9).side2Name, s[2]);
    EXPECT_EQ(squares()[4], s[4]) << "a drop on a match label leaves the squares";
    // Paging to the next group and back redraws group 1 from stored state, which shows that the
    // drop was saved.
    gestures.click(control("Command1"));
    gestures.click(control("Command2"));
    EXPECT_EQ(text("etc92"), s[2]) << "the stored side comes back with the group";
}

// With manual groups, list lstElencoN feeds square N. Index 1 of list 1 puts P002 into square 1,
// and index 0 of list 5 puts P009 into square 5.
TEST_F(Groups5StageTest, BandListsPlacePlayersIntoTheSquareOfTheirBand) {
    enter(9, false);
    tour().manualGroupsFlag = 1;
    show();
    pick("lstElenco1", 1);
    pick("lstElenco5", 0);
    EXPECT_EQ(squares(), (std::vector<std::string>{"P002", "", "", "", "P009"}));
    for (const char* label : {"etc32", "etc52", "etc72", "etc92"})
        EXPECT_EQ(text(label), "P009") << label;
    EXPECT_EQ(tour().groupMemberNames(5, 1), "P009");
    gestures.hover(control("lstElenco4"));
    EXPECT_EQ(
        forms().form("frmMDI").control("etcStato").displayText(),
        "ATTENTION! A double click on a player in this list insert it in the fourth square of player of "
        "this group.");
}

// A player of the shown group is refused as referee, and the list keeps all 10 entries. A player
// of group 2 is accepted, stored, and removed from this match's list only.
TEST_F(Groups5StageTest, RefereesOfTheShownGroup) {
    enter(10, false);
    show();
    auto& combo = dynamic_cast<forms::ComboBox&>(control("cmbarbitro1"));
    const std::string resting = squares()[4];
    gestures.clickItem(combo, combo.find(resting));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"Questo arbitro fa parte dei giocatori del gruppo. Non "
                                       "può arbitrare questa partita."});
    EXPECT_EQ(tour().groupReferees(1, 1), "");
    EXPECT_EQ(combo.count(), 10);
    const std::string other = tour().groupMemberNames(1, 2).text();
    gestures.clickItem(combo, combo.find(other));
    EXPECT_EQ(tour().groupReferees(1, 1), other);
    EXPECT_EQ(combo.find(other), -1) << "a referee picked leaves the list of his match";
    EXPECT_EQ(dynamic_cast<forms::ComboBox&>(control("cmbarbitro2")).count(), 10);
}

// With 25 players there are 5 groups. Clearing one score of group 3 makes the gate refuse, switch
// the window to group 3, and focus side 1 of the affected match.
TEST_F(Groups5StageTest, AMissingResultShowsItsGroupAndMatch) {
    enter(25, false);
    show();
    completeHeat();
    tour().groupScores(42, 3) = "";
    gestures.click(control("Command3"));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"I am sorry, but you have to insert oll the results of the "
                                       "preliminary heat before to go to the final stage."});
    EXPECT_EQ(text("etcnumerogirone"), "3");
    EXPECT_EQ(focused(), &control("txtr41")) << "the side-1 box of the match";
    EXPECT_EQ(forms().activeChild()->name(), kGroupsOf5Window);
}

// Finalists equal groups times qualified. For example, 41 players make 9 groups, and with 2
// qualified that gives 18 finalists, which opens the 16th-finals page. With 5 players and 1
// qualified there is a single finalist, so no page opens.
TEST_F(Groups5StageTest, AGroupOfFourNeedsOnlyItsSixMatchesAndTheCountPicksThePage) {
    struct Case {
        int players;
        int qualified;
        const char* page;
        int finalists;
    };
    const Case cases[] = {{24, 2, "frmOttavi", 10},  {40, 2, "frmOttavi", 16},  {41, 2, "frm16esimi", 18},
                          {85, 2, "frm32esimi", 34}, {85, 1, "frm16esimi", 17}, {5, 1, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players");
        enter(c.players, false);
        show();
        completeHeat();
        // A player count not divisible by 5 leaves the last group with four players. A cell the
        // completed heat leaves empty must not block the gate.
        if (c.players % 5 != 0) {
            ASSERT_EQ(tour().groupScores(32, tour().groupCount), "") << "the last group has four players";
        }
        // Option1 means one qualified per group. Its message is discarded so that the gate's
        // messages are checked alone.
        if (c.qualified == 1) gestures.click(control("Option1"));
        takeMessages();
        gestures.click(control("Command3"));
        if (c.page[0] != '\0') {
            EXPECT_TRUE(takeMessages().empty());
            EXPECT_EQ(forms().activeChild()->name(), c.page);
            EXPECT_EQ(tour().finalStagePlayerCount, c.finalists);
        } else {
            EXPECT_EQ(takeMessages().size(), 1u) << "one player alone makes no final";
        }
        // Each case closes the window, answering Yes, before the next case enters its players.
        answer({Answer::Yes});
        gestures.chooseMenu("mnuchiudi");
        ASSERT_FALSE(forms().isLoaded(kGroupsOf5Window));
    }
}

// With more than 160 players, choosing two qualified is refused and Option1 is restored.
TEST_F(Groups5StageTest, QualificationOptions) {
    enter(161, false);
    show();
    takeMessages();
    gestures.click(control("Option2"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{
                  "With groups of 5 it's not possible two qualified per group if the number of "
                  "competitors is more than 160.",
                  "Only the first classified will qualify."}));
    EXPECT_TRUE(selected("Option1"));
    EXPECT_EQ(tour().qualifiedPerGroup, 1);

    answer({Answer::Yes});
    gestures.chooseMenu("mnuchiudi");
    takeMessages();
    enter(20, false);
    show();
    // A user-defined final stage is reset to None when the number of qualified changes, and the
    // director is warned.
    tour().finalStageDefinition = state::FinalStageDefinition::UserDefined;
    gestures.click(control("Option1"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"Only the first classified will qualify.",
                                        "You had defined the matches of Final Stage. If you modify number of "
                                        "qualified you have also to change the final stage."}));
    EXPECT_EQ(tour().finalStageDefinition, state::FinalStageDefinition::None);
    gestures.click(control("Option2"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Two players for group will qualify."});
    EXPECT_EQ(tour().qualifiedPerGroup, 2);
}

// With 20 players there are 4 groups and 8 finalists. Row 1 of the quarter-final seats the winner
// of group 1 against the second of group 3. Answering Yes to the back button keeps the page and
// returns to the heat.
TEST_F(Groups5StageTest, TheFinalStagePageComesBackToTheHeat) {
    enter(20, true);
    show();
    completeHeat();
    gestures.click(control("Command3"));
    ASSERT_EQ(forms().activeChild()->name(), "frmOttavi");
    const std::string first = groups::playerAtPlace(tour(), 1, 1);
    EXPECT_EQ(tour().quarterFinal.side1Names[1], first) << "the FISTF row seats 1.1 against 3.2";
    EXPECT_EQ(tour().quarterFinal.side2Names[1], groups::playerAtPlace(tour(), 3, 2));
    answer({Answer::Yes});
    gestures.click(forms().form("frmOttavi").control("Command2"));
    EXPECT_EQ(forms().activeChild()->name(), kGroupsOf5Window);
}

} // namespace
} // namespace korvel::groups5::testing
