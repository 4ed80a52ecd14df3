/*
 * Tests how players are placed in the groups of three window: dragging one square onto another,
 * dropping a square on a match label, double clicking a band list, filling groups by hand, picking
 * referees and choosing how many qualify. The fixture queues a seeded draw for six players and
 * shows the window on group 1. Its helpers read the three squares, the six match labels and the
 * stored match sides in one order, so each test can compare what the window shows with what the
 * heat state keeps. Every change is made through gestures and checked in both places.
 */
#include "groups3_window_fixture.h"

#include "groups/heat_state.h"

namespace korvel::groups3::testing {
namespace {

using state::FinalStageDefinition;

struct Groups3PlacementTest : Groups3WindowTest {
    // Six players: group 1 holds P01, P03, P05 and group 2 P02, P04, P06 (the draw takes the first free
    // place of each band).
    void SetUp() override {
        // The six values are queued before enterOpen runs the draw, so the layout named above is
        // the same on every run.
        for (double r : {0.0, 0.0, 0.9, 0.0, 0.0, 0.9})
            random().push(r);
        enterOpen(6);
        show("frmGironida3");
    }
    // dynamic_cast on a reference throws std::bad_cast if etcN is not a Label, which fails the
    // test at once.
    forms::Label& square(int s) { return dynamic_cast<forms::Label&>(control("etc" + std::to_string(s))); }
    void drag(const std::string& from, const std::string& to) { gestures.drag(control(from), control(to)); }
    std::vector<std::string> squares() { return {text("etc1"), text("etc2"), text("etc3")}; }
    // Labels run match 1 side 1, side 2, then matches 2 and 3; with squares P03, P01, P05 they
    // read P03 P05 P01 P05 P03 P01, so match 1 is slot 1 against slot 3, match 2 is slot 2 against
    // slot 3 and match 3 is slot 1 against slot 2.
    std::vector<std::string> matchLabels() {
        return {text("etc11"), text("etc12"), text("etc21"), text("etc22"), text("etc31"), text("etc32")};
    }
    // Builds the stored sides in the same order as matchLabels, so the two vectors compare
    // directly.
    std::vector<std::string> storedSides(int g) {
        std::vector<std::string> sides;
        for (int m = 1; m <= 3; ++m) {
            sides.push_back(storedMatchSides(open(), g, m).side1Name);
            sides.push_back(storedMatchSides(open(), g, m).side2Name);
        }
        return sides;
    }
};

// The score is typed before the swap, so the check at the end shows that an exchange moves players
// and not scores or referees.
TEST_F(Groups3PlacementTest, DroppingASquareOnAnotherExchangesTheTwoPlayers) {
    ASSERT_EQ(squares(), (std::vector<std::string>{"P01", "P03", "P05"}));
    EXPECT_TRUE(square(1).draggable());
    EXPECT_FALSE(control("etc11").draggable()) << "match labels only take drops";
    gestures.typeText(control("txtr11"), "4");
    // Dropping etc2 on etc1 swaps P01 and P03, and every match label that names either slot
    // follows.
    drag("etc2", "etc1");
    EXPECT_EQ(squares(), (std::vector<std::string>{"P03", "P01", "P05"}));
    // The first stored slot of group 1 now holds the player dropped there, so the swap reaches the
    // state as well as the window.
    EXPECT_EQ(slotNames(open(), 1)[0], "P03");
    EXPECT_EQ(matchLabels(), (std::vector<std::string>{"P03", "P05", "P01", "P05", "P03", "P01"}));
    EXPECT_EQ(storedSides(1), matchLabels());
    EXPECT_EQ(open().groupScores(11, 1), "4");
    EXPECT_EQ(open().groupReferees(1, 1), "P04") << "the referees stay";
    // Dropping a square on itself changes nothing.
    drag("etc3", "etc3");
    EXPECT_EQ(squares(), (std::vector<std::string>{"P03", "P01", "P05"}));
}

// The first two drags end where no drop is taken. The swap that follows and the later drop on
// etc22 show that neither left a pending source behind.
TEST_F(Groups3PlacementTest, ADragReleasedWhereNoDropIsTakenIsForgotten) {
    gestures.dragNowhere(control("etc1"));
    drag("etc1", "txtr11"); // a score box takes no drop
    drag("etc2", "etc3");
    EXPECT_EQ(squares(), (std::vector<std::string>{"P01", "P05", "P03"}));
    // After the swap the squares read P01, P05, P03, and etc22 (match 2 side 2) now shows the
    // dragged P01 in place of P03.
    drag("etc1", "etc22");
    EXPECT_EQ(text("etc22"), "P01");
}

// The drop on a label rewrites only match 2 side 2: the squares and the other labels keep the
// drawn players.
TEST_F(Groups3PlacementTest, ADropOnAMatchLabelChangesThatSideOnlyAndSurvivesPaging) {
    drag("etc1", "etc22");
    EXPECT_EQ(matchLabels(), (std::vector<std::string>{"P01", "P05", "P03", "P01", "P01", "P03"}));
    EXPECT_EQ(storedMatchSides(open(), 1, 2).side2Name, "P01");
    EXPECT_EQ(squares(), (std::vector<std::string>{"P01", "P03", "P05"}));
    // Command1 then Command2 page away and back, which reloads the group from the state, so the
    // dropped side must have been stored.
    gestures.click(control("Command1"));
    gestures.click(control("Command2"));
    EXPECT_EQ(text("etc22"), "P01");
    // A change of square 3 puts its player back on both of its sides.
    drag("etc3", "etc2");
    // After the swap square 3 holds P03, and both of its sides (etc12 and etc22) are rewritten, so
    // the earlier drop on etc22 is overwritten.
    EXPECT_EQ(text("etc12"), "P03");
    EXPECT_EQ(text("etc22"), "P03");
}

// Item 1 of the second band is P04. It replaces square 2, and with it etc21, etc32 and the stored
// side 2 of match 3, the sides that belong to slot 2.
TEST_F(Groups3PlacementTest, ADoubleClickOnABandPlacesThePlayerInTheShownGroup) {
    auto& band2 = control("lstElenco2");
    gestures.dblClickItem(band2, 1); // P04
    EXPECT_EQ(squares(), (std::vector<std::string>{"P01", "P04", "P05"}));
    EXPECT_EQ(text("etc21"), "P04");
    EXPECT_EQ(text("etc32"), "P04");
    EXPECT_EQ(storedMatchSides(open(), 1, 3).side2Name, "P04");
    // The standings of group 1 are recomputed from the new squares, so place 2 already names P04
    // before any score is typed.
    EXPECT_EQ(items("lstElenco2"), (std::vector<std::string>{"P03", "P04"})) << "the band keeps its players";
    EXPECT_EQ(text("etcclass2"), "P04") << "the standings name the players now in the group";
    gestures.hover(band2);
    EXPECT_EQ(
        forms().frame()->label("etcStato").caption(),
        "ATTENTION! A double click on a player in this list insert it in the second square of player of "
        "this group.");
}

TEST_F(Groups3PlacementTest, ManualCreationFillsTheGroupsFromTheBands) {
    // The window is unloaded first so that the next show builds it again and reads the flag set
    // below.
    forms().unload("frmGironida3");
    enterOpen(6);
    open().manualGroupsFlag = 1;
    show("frmGironida3");
    EXPECT_EQ(squares(), (std::vector<std::string>{"", "", ""}));
    // Band n fills square n: item 1 of band 1 (P02), item 0 of band 2 (P03) and item 1 of band 3
    // (P06).
    gestures.dblClickItem(control("lstElenco1"), 1);
    gestures.dblClickItem(control("lstElenco2"), 0);
    gestures.dblClickItem(control("lstElenco3"), 1);
    EXPECT_EQ(squares(), (std::vector<std::string>{"P02", "P03", "P06"}));
    EXPECT_EQ(matchLabels(), (std::vector<std::string>{"P02", "P06", "P03", "P06", "P02", "P03"}));
    EXPECT_EQ(storedSides(1), matchLabels());
}

// Picking P03 for group 1 is refused with a message, the combo goes back to the stored P04 and
// keeps both items.
TEST_F(Groups3PlacementTest, ARefereeCannotBeAPlayerOfTheGroup) {
    auto& combo = dynamic_cast<forms::ComboBox&>(control("cmbarbitro1"));
    ASSERT_EQ(items("cmbarbitro1"), (std::vector<std::string>{"P03", "P04"}));
    gestures.clickItem(combo, 0); // P03 plays in group 1
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"Questo arbitro fa parte dei giocatori del gruppo. Non può arbitrare "
                                        "questa partita."}));
    EXPECT_EQ(combo.text(), "P04") << "the stored referee is shown again";
    EXPECT_EQ(open().groupReferees(1, 1), "P04");
    EXPECT_EQ(combo.count(), 2);
    // On group 2 P03 may referee: the pick is stored and leaves this list only.
    gestures.click(control("Command1"));
    // After Command1 pages to group 2, item 0 is P03 again. Here the pick is taken and stored for
    // group 2, and it leaves cmbarbitro1's list but not cmbarbitro3's.
    gestures.clickItem(combo, 0);
    EXPECT_EQ(open().groupReferees(1, 2), "P03");
    EXPECT_EQ(items("cmbarbitro1"), (std::vector<std::string>{"P04"}));
    EXPECT_EQ(items("cmbarbitro3").size(), 2u);
    // Typed text is stored as it stands, also an empty one.
    auto& second = dynamic_cast<forms::ComboBox&>(control("cmbarbitro2"));
    // Each keystroke is stored at once, so the backspace loop below ends with an empty referee in
    // the state.
    gestures.typeText(second, "Zed");
    EXPECT_EQ(open().groupReferees(2, 2), second.text());
    while (!second.text().empty())
        gestures.key(second, forms::keys::Backspace);
    EXPECT_EQ(open().groupReferees(2, 2), "");
}

TEST_F(Groups3PlacementTest, QualificationOptionsFollowTheFinalStageDefinition) {
    // With FISTF Guidelines, Option1 is refused with two messages, two players still qualify and
    // Option2 is selected again.
    open().finalStageDefinition = FinalStageDefinition::FistfGuidelines;
    gestures.click(control("Option1"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"FISTF Guidelines establish two classified for group.",
                                        "Two players for group will qualify."}));
    EXPECT_EQ(open().qualifiedPerGroup, 2);
    EXPECT_TRUE(dynamic_cast<forms::OptionButton&>(control("Option2")).value());

    // With a user defined final stage, the choice of one qualifier is taken, and the definition is
    // reset to None because the stored final stage no longer fits.
    open().finalStageDefinition = FinalStageDefinition::UserDefined;
    gestures.click(control("Option1"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"Only the first classified will qualify.",
                                        "You had defined the matches of Final Stage. If you modify number of "
                                        "qualified you have also to change the final stage."}));
    EXPECT_EQ(open().qualifiedPerGroup, 1);
    EXPECT_EQ(open().finalStageDefinition, FinalStageDefinition::None);

    // The Veteran options cannot be reached; the Consolation ones test nothing.
    enter(TournamentId::Veteran, 6);
    show("frmGironida3VE");
    // Reaching Option1 on the Veteran window throws FormsError, which the test expects.
    EXPECT_THROW(gestures.click(control("Option1", "frmGironida3VE")), forms::FormsError);
    enter(TournamentId::Consolation, 36);
    show("frmGironi3IV");
    // Discards the messages raised while the window opened, so the check below sees only what the
    // click produced.
    takeMessages();
    gestures.click(control("Option2", "frmGironi3IV"));
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Two players for group will qualify."}));
    EXPECT_EQ(st().consolation.qualifiedPerGroup, 2);

    // A Consolation heat composed by the FISTF table keeps two qualified, whose pairings it predefines.
    forms().unload("frmGironi3IV");
    enter(TournamentId::Consolation, 10);
    show("frmGironi3IV");
    gestures.click(control("Option1", "frmGironi3IV"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"FISTF Guidelines establish two classified for group.",
                                        "Two players for group will qualify."}));
    EXPECT_EQ(st().consolation.qualifiedPerGroup, 2);
    EXPECT_TRUE(dynamic_cast<forms::OptionButton&>(control("Option2", "frmGironi3IV")).value());
}

} // namespace
} // namespace korvel::groups3::testing
