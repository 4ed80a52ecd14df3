/*
 * Covers how the director moves players in a groups-of-4 window. This includes dragging one square
 * onto another or onto a match side, double-clicking band lists, and choosing referees from
 * combos. Each test enters 8 Open players without the guidelines, shows the window, and compares
 * square texts, stored slots and stored match sides before and after a gesture.
 */
#include "groups4_window_fixture.h"

#include "groups/heat_state.h"

namespace korvel::groups4::testing {
namespace {

struct Groups4PlacementTest : Groups4WindowTest {
    std::vector<std::string> squares(const std::string& window = "frmGironida4") {
        return {text("etc1", window), text("etc2", window), text("etc3", window), text("etc4", window)};
    }
    void pick(const std::string& list, int index, const std::string& window = "frmGironida4") {
        // The index is set first because the double click acts on the selected entry.
        dynamic_cast<forms::ListBox&>(control(list, window)).setListIndex(index);
        gestures.dblClick(control(list, window));
    }
};

TEST_F(Groups4PlacementTest, ExchangingTwoSquaresMovesTheirMatches) {
    enter(TournamentId::Open, 8, false);
    show();
    const auto s = squares();
    // Dropping square 2 on square 4 exchanges the two slots, and squares 1 and 3 stay.
    gestures.drag(control("etc2"), control("etc4"));
    EXPECT_EQ(squares(), (std::vector<std::string>{s[0], s[3], s[2], s[1]}));
    EXPECT_EQ(tour().groupMemberNames(2, 1), s[3]);
    EXPECT_EQ(text("etc12"), s[1]) << "match 1 is slots 1 and 4";
    EXPECT_EQ(groups::storedMatchSides(tour(), 1, 4).side1Name, s[3]) << "match 4 is slots 2 and 4";
    EXPECT_EQ(text("etc52"), s[3]);
}

TEST_F(Groups4PlacementTest, ADragReleasedWhereNoDropIsTakenIsCancelled) {
    enter(TournamentId::Open, 8, false);
    show();
    const auto s = squares();
    // This drag ends on no target, so nothing may change and the next drag must start fresh.
    gestures.dragNowhere(control("etc1"));
    EXPECT_EQ(squares(), s);
    gestures.drag(control("etc2"), control("etc3"));
    EXPECT_EQ(squares(), (std::vector<std::string>{s[0], s[2], s[1], s[3]}))
        << "the next drag is its own, not the cancelled one";
    // Dropping a square on a match-side label rewrites only that side; the slots stay as they
    // were.
    gestures.drag(control("etc4"), control("etc31"));
    EXPECT_EQ(text("etc31"), s[3]);
    EXPECT_EQ(groups::storedMatchSides(tour(), 1, 3).side1Name, s[3]);
    EXPECT_EQ(squares(), (std::vector<std::string>{s[0], s[2], s[1], s[3]})) << "the slots stay";
}

TEST_F(Groups4PlacementTest, BandListsFillTheirSquareAndTheThirdAsksInAGroupsOf3Tournament) {
    enter(TournamentId::Open, 8, false);
    show();
    // With 8 players band 4 holds P07 and P08, so index 1 is P08. Match 4 pairs slots 2 and 4, so
    // its side 2 follows square 4.
    pick("lstElenco4", 1);
    EXPECT_EQ(text("etc4"), "P08");
    EXPECT_EQ(text("etc42"), "P08");
    pick("lstElenco3", 0);
    EXPECT_EQ(text("etc3"), "P05") << "no question in a groups-of-4 tournament";
    EXPECT_TRUE(input().prompts.empty());

    tour().tournamentFormula = state::TournamentFormula::GroupsOf3; // the groups of 4 of a mixed heat
    // The answer is queued before the double click that asks for it. "4" sends the band-3 player
    // to square 4.
    input().nextAnswer("4");
    pick("lstElenco3", 1);
    EXPECT_EQ(text("etc4"), "P06");
    ASSERT_EQ(input().prompts.size(), 1u);
    EXPECT_EQ(input().prompts[0], "In quale casella va inserit questo giocatore? Premere 3 per giocatore di "
                                  "terza fascia oppure  premere 4 per giocatore di quarta fascia.");
    EXPECT_EQ(input().places[0], app::kInputBoxPlace);
    // Three answers are refused: "5", no answer at all, and an empty one. Each gives one message
    // and leaves square 4 at P06.
    for (std::optional<std::string> wrong :
         {std::optional<std::string>("5"), std::optional<std::string>(), std::optional<std::string>("")}) {
        input().nextAnswer(wrong);
        pick("lstElenco3", 0);
        EXPECT_EQ(takeMessages(), std::vector<std::string>{"Indicare il numero giusto: 3 oppure 4."});
        EXPECT_EQ(text("etc4"), "P06");
    }
    tour().tournamentFormula = state::TournamentFormula::DirectElimination;
    pick("lstElenco3", 1);
    EXPECT_EQ(text("etc3"), "P05") << "another formula places nothing";
}

TEST_F(Groups4PlacementTest, ARefereeFromTheGroupIsRefusedAndAChosenOneLeavesHisList) {
    enter(TournamentId::Open, 8, false);
    show();
    const auto s = squares();
    auto& combo = dynamic_cast<forms::ComboBox&>(control("cmbarbitro1"));
    const auto before = combo.texts();
    // s[0] plays in group 1, so choosing him for group 1 is refused and neither the referee nor
    // the list changes.
    gestures.clickItem(combo, combo.find(s[0]));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{
                  "Questo arbitro fa parte dei giocatori del gruppo. Non può arbitrare questa partita."});
    EXPECT_EQ(tour().groupReferees(1, 1), "");
    EXPECT_EQ(combo.texts(), before);
    // On group 2 the same player is an outsider and may referee.
    gestures.click(control("Command1"));
    const std::string outsider = s[0];
    gestures.clickItem(combo, combo.find(outsider));
    EXPECT_EQ(tour().groupReferees(1, 2), outsider);
    // Only the combo he was chosen from loses his entry.
    EXPECT_EQ(combo.count(), static_cast<int>(before.size()) - 1);
    EXPECT_EQ(items("cmbarbitro2").size(), before.size()) << "the other lists keep him";
}

} // namespace
} // namespace korvel::groups4::testing
