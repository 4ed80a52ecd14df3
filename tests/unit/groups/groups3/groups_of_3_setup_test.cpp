/*
 * Checks what the three groups-of-3 windows (Open, Veteran and Consolation) set up when shown: the
 * group counts, the split into groups of 3 and 4, how many qualify per group, and whether
 * final-stage pairings end up predefined. Each case first puts competitors into the state with the
 * fixture's enter helpers and sets any flags the window reads. It then shows the window and
 * compares both the tournament state and the window's controls. Later tests cover the loading
 * guard, the draw into slots and stored matches, referee lists and defaults, manual creation, and
 * same-club marking.
 */
#include "groups3_window_fixture.h"

#include "groups/heat_state.h"
#include "knockout/bracket_state.h"

#include <set>

namespace korvel::groups3::testing {
namespace {

using state::FinalStageDefinition;

// One table row: the window to show for a tournament and player count, the FISTF choice in place
// before showing, and the expected counts, qualifiers per group, pairing definition and number of
// lstElenco3 entries.
struct SetUpCase {
    const char* window;
    TournamentId tournament;
    int players;
    bool fistf; // the general-data window's FISTF box (the Consolation window decides by itself)
    int groups, groupsOf3, groupsOf4;
    int qualified;
    FinalStageDefinition definition; // how the set-up leaves the final-stage pairings fixed
    // Compared with the size of lstElenco3 after showing. The rows expect 1 for 3 players, 0 for 4
    // players and 31 for 97 players.
    std::size_t band3;
};

TEST_F(Groups3WindowTest, SetUpComposesByWindowAndPlayerCount) {
    // Only the 97-player Open row and the 33-player Consolation row expect a single qualifier per
    // group. The FISTF rows expect mixed groups of 3 and 4 only where the guidelines pairing also
    // comes out.
    const std::vector<SetUpCase> cases = {
        {"frmGironida3", TournamentId::Open, 3, false, 1, 1, 0, 2, FinalStageDefinition::None, 1},
        {"frmGironida3", TournamentId::Open, 4, false, 2, 2, 0, 2, FinalStageDefinition::None, 0},
        {"frmGironida3", TournamentId::Open, 5, false, 2, 2, 0, 2, FinalStageDefinition::None, 1},
        {"frmGironida3", TournamentId::Open, 96, false, 32, 32, 0, 2, FinalStageDefinition::None, 32},
        {"frmGironida3", TournamentId::Open, 97, false, 33, 33, 0, 1, FinalStageDefinition::None, 31},
        {"frmGironida3", TournamentId::Open, 7, true, 2, 1, 1, 2, FinalStageDefinition::FistfGuidelines, 3},
        {"frmGironida3", TournamentId::Open, 11, true, 3, 1, 2, 2, FinalStageDefinition::FistfGuidelines, 5},
        // No table row: composed plainly, and the final stage is not predefined.
        {"frmGironida3", TournamentId::Open, 3, true, 1, 1, 0, 2, FinalStageDefinition::None, 1},
        {"frmGironida3VE", TournamentId::Veteran, 29, true, 9, 7, 2, 2, FinalStageDefinition::FistfGuidelines,
         11},
        {"frmGironida3VE", TournamentId::Veteran, 5, true, 2, 2, 0, 2, FinalStageDefinition::None, 1},
        {"frmGironi3IV", TournamentId::Consolation, 23, false, 7, 5, 2, 2,
         FinalStageDefinition::FistfGuidelines, 9},
        {"frmGironi3IV", TournamentId::Consolation, 24, false, 8, 8, 0, 2, FinalStageDefinition::None, 8},
        {"frmGironi3IV", TournamentId::Consolation, 33, false, 11, 11, 0, 1, FinalStageDefinition::None, 11},
        {"frmGironi3IV", TournamentId::Consolation, 8, false, 3, 3, 0, 2, FinalStageDefinition::None, 2},
        {"frmGironi3IV", TournamentId::Consolation, 4, false, 2, 2, 0, 2, FinalStageDefinition::None, 0},
    };
    for (const SetUpCase& c : cases) {
        // The same window appears in several rows, so each failure is labelled with its window and
        // player count.
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.players));
        auto& t = st().tournament(c.tournament);
        // Counts left by an earlier heat of the run must not leak into this one.
        t.groupCount = 40;
        // A nonzero stale value makes the rows that expect no groups of 4 fail if the window keeps
        // the old count instead of recomputing it.
        t.groupsOf4Count = 2;
        enter(c.tournament, c.players);
        // Set just before show because the window reads this choice while setting up.
        t.finalStageDefinition = c.fistf ? FinalStageDefinition::FistfGuidelines : FinalStageDefinition::None;
        show(c.window);
        EXPECT_EQ(t.tournamentFormula, state::TournamentFormula::GroupsOf3);
        EXPECT_EQ(t.groupCount, c.groups);
        EXPECT_EQ(t.groupsOf3Count, c.groupsOf3);
        EXPECT_EQ(t.groupsOf4Count, c.groupsOf4);
        EXPECT_EQ(t.qualifiedPerGroup, c.qualified);
        // The pairing definition is checked apart from the stored choice. In the 3-player FISTF
        // row the choice stays FistfGuidelines, yet the pairings come out None.
        EXPECT_EQ(knockout::pairingDefinition(t), c.definition);
        // The Consolation decides by its count; elsewhere the choice stays as the set-up found it.
        EXPECT_EQ(t.finalStageDefinition, c.tournament == TournamentId::Consolation ? c.definition
                                          : c.fistf ? FinalStageDefinition::FistfGuidelines
                                                    : FinalStageDefinition::None);
        // etcnumgir shows the group count, while etcnumerogirone shows the group on the page,
        // which starts at group 1.
        EXPECT_EQ(text("etcnumgir", c.window), std::to_string(c.groups));
        EXPECT_EQ(text("etcnumerogirone", c.window), "1");
        EXPECT_EQ(items("lstElenco3", c.window).size(), c.band3);
        // The dynamic_cast on a reference throws std::bad_cast if Option1 is not an OptionButton.
        const bool onlyFirst = dynamic_cast<forms::OptionButton&>(control("Option1", c.window)).value();
        EXPECT_EQ(onlyFirst, c.qualified == 1);
        // The message list is compared whole, so any extra message also fails the row.
        EXPECT_EQ(takeMessages(), c.qualified == 1
                                      ? std::vector<std::string>{"Only the first classified will qualify."}
                                      : std::vector<std::string>{});
        // Unloading lets the next row's show load the window anew.
        forms().unload(c.window);
    }
}

// Each row records the stored choice at four points: before showing, while shown, as pairings, and
// after closing. For the Open window, UserDefined reads None both while shown and after closing.
TEST_F(Groups3WindowTest, ACountWithoutATableRowKeepsTheGuidelinesChosenButPredefinesNoPairing) {
    struct Case {
        const char* window;
        TournamentId tournament;
        int players;
        FinalStageDefinition before, during, pairings, afterClose;
    };
    using enum FinalStageDefinition;
    const std::vector<Case> cases = {
        {"frmGironida3", TournamentId::Open, 3, FistfGuidelines, FistfGuidelines, None, FistfGuidelines},
        {"frmGironida3VE", TournamentId::Veteran, 5, FistfGuidelines, FistfGuidelines, None, FistfGuidelines},
        {"frmGironida3VE", TournamentId::Veteran, 6, FistfGuidelines, FistfGuidelines, FistfGuidelines,
         FistfGuidelines},
        {"frmGironida3", TournamentId::Open, 6, None, None, None, None},
        {"frmGironida3", TournamentId::Open, 6, UserDefined, None, None, None},
        // The Consolation set-up decides by its own count every time.
        {"frmGironi3IV", TournamentId::Consolation, 4, FistfGuidelines, None, None, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.players));
        auto& t = st().tournament(c.tournament);
        enter(c.tournament, c.players);
        t.finalStageDefinition = c.before;
        show(c.window);
        EXPECT_EQ(t.finalStageDefinition, c.during);
        EXPECT_EQ(knockout::pairingDefinition(t), c.pairings);
        forms().unload(c.window);
        EXPECT_EQ(t.finalStageDefinition, c.afterClose);
    }
    // A final stage the director defined for the plain heat is his: closing leaves it.
    enterOpen(3, true);
    show("frmGironida3");
    open().finalStageDefinition = UserDefined;
    forms().unload("frmGironida3");
    EXPECT_EQ(open().finalStageDefinition, UserDefined);
}

TEST_F(Groups3WindowTest, LoadingUnderTheGuardTouchesNothing) {
    enterOpen(9);
    open().groupCount = 5;
    // The flag is raised only around show because the window tests it while being shown.
    st().loadingFlag = 1;
    show("frmGironida3");
    // The flag is cleared before the checks so nothing else in the test runs under the guard.
    st().loadingFlag = 0;
    // Keeping 5 shows that the count was not recomputed for 9 players.
    EXPECT_EQ(open().groupCount, 5);
    EXPECT_EQ(open().tournamentFormula, state::TournamentFormula::None);
    EXPECT_TRUE(items("lstElenco1").empty());
    EXPECT_EQ(text("etcnumerogirone"), "");
}

TEST_F(Groups3WindowTest, DrawPlacesEveryPlayerOnceAndShowsGroupOne) {
    // 14 players make five groups of 3, which is why the loops below run to group 5.
    enterOpen(14);
    show("frmGironida3");
    std::multiset<std::string> placed;
    for (int g = 1; g <= 5; ++g) {
        // Group g's slot 1 must hold player g, so the first five ranked players seed groups 1 to 5
        // in order.
        EXPECT_EQ(open().groupMemberNames(1, g), player(g)) << "seed of group " << g;
        for (int s = 1; s <= 3; ++s)
            if (!open().groupMemberNames(s, g).text().empty())
                placed.insert(open().groupMemberNames(s, g).text());
        const SlotNames slots = slotNames(open(), g);
        for (int m = 1; m <= 3; ++m) {
            // matchSlots(3) gives each match's pair of slot numbers. The expected names are taken
            // from slotNames by slot minus one.
            const SlotPair pair = matchSlots(3)[m - 1];
            EXPECT_EQ(storedMatchSides(open(), g, m).side1Name, slots[pair.side1Slot - 1]);
            EXPECT_EQ(storedMatchSides(open(), g, m).side2Name, slots[pair.side2Slot - 1]);
        }
    }
    // A multiset of 14 proves 14 placements. Its distinct names also numbering 14 proves that
    // nobody was placed twice.
    EXPECT_EQ(placed.size(), 14u);
    EXPECT_EQ(std::set<std::string>(placed.begin(), placed.end()).size(), 14u);
    // 14 players: groups 5 has an empty slot 3, with empty side-2 labels on the page when shown.
    EXPECT_EQ(open().groupMemberNames(3, 5), "");
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(text("etc" + std::to_string(s)), open().groupMemberNames(s, 1).text());
    // These three equalities show that match 1 pits slot 1 against slot 3 and that side 2 of match
    // 3 is slot 2.
    EXPECT_EQ(text("etc11"), text("etc1"));
    EXPECT_EQ(text("etc12"), text("etc3"));
    EXPECT_EQ(text("etc32"), text("etc2"));
    EXPECT_EQ(text("etcclass1"), text("etc1")) << "the standings of group 1 are on the page";
    EXPECT_EQ(window().focused(), &control("lstElenco1"));
}

TEST_F(Groups3WindowTest, DrawnSeedsTakeEveryFirstBandPlaceOnce) {
    show("frmGen");
    // Option11 is clicked on the general-data window before the players are entered and the groups
    // window is shown.
    gestures.click(forms().form("frmGen").control("Option11"));
    enterOpen(12);
    // The value is queued before show so that the draw inside show consumes it.
    random().push(0.9); // group 1 draws place 4 of the seeds
    show("frmGironida3");
    std::set<std::string> seeds;
    for (int g = 1; g <= 4; ++g)
        seeds.insert(open().groupMemberNames(1, g).text());
    // Comparing sets ignores order: the four seeds fill the four groups' first slots whatever the
    // draw.
    EXPECT_EQ(seeds, (std::set<std::string>{"P01", "P02", "P03", "P04"}));
    EXPECT_EQ(open().groupMemberNames(1, 1), "P04");
}

TEST_F(Groups3WindowTest, RefereeListsAndDefaultReferees) {
    enterOpen(12);
    show("frmGironida3");
    auto slot = [this](int s, int g) { return open().groupMemberNames(s, g).text(); };
    // Four groups: 1 by 3, 2 by 4, 3 by 2, 4 by 1; each match by the slot that sits it out.
    const std::array<int, 4> by{3, 4, 2, 1};
    for (int g = 1; g <= 4; ++g) {
        // Match 1 (slots 1 and 3) takes slot 2. Match 2 takes slot 1 and match 3 takes slot 3,
        // each the player sitting out.
        EXPECT_EQ(open().groupReferees(1, g), slot(2, by[g - 1]));
        EXPECT_EQ(open().groupReferees(2, g), slot(1, by[g - 1]));
        EXPECT_EQ(open().groupReferees(3, g), slot(3, by[g - 1]));
    }
    // cmbarbitro1 offers slot 2 of every group, in group order.
    EXPECT_EQ(items("cmbarbitro1"),
              (std::vector<std::string>{slot(2, 1), slot(2, 2), slot(2, 3), slot(2, 4)}));
    // cmbarbitro2 offers the slot-1 players, which are the four seeds.
    EXPECT_EQ(items("cmbarbitro2"), (std::vector<std::string>{"P01", "P02", "P03", "P04"}));
    // Group 1's default referee is slot 2 of group 3, because by[0] is 3.
    EXPECT_EQ(text("cmbarbitro1"), slot(2, 3));
    EXPECT_EQ(text("cmbarbitro3"), slot(3, 3));
}

TEST_F(Groups3WindowTest, MixedCompositionListsEveryPlayerAndSetsNoDefaultReferee) {
    // 7 players under the guidelines make one group of 3 and one of 4, as the first table expects.
    enterOpen(7, true);
    show("frmGironida3");
    const std::vector<std::string> everyone{"P01", "P02", "P03", "P04", "P05", "P06", "P07"};
    for (const char* combo : {"cmbarbitro1", "cmbarbitro2", "cmbarbitro3"})
        EXPECT_EQ(items(combo), everyone);
    EXPECT_EQ(text("cmbarbitro1"), "");
    EXPECT_EQ(open().groupReferees(1, 2), "");
    // Group 2 is a group of 4 with the left-over third-band player in slot 4 and six matches.
    EXPECT_NE(open().groupMemberNames(4, 2), "");
    // Match 1 of the group of 4 has slot 4 on side 2, and match 6 has slot 3 on side 1.
    EXPECT_EQ(storedMatchSides(open(), 2, 1).side2Name, open().groupMemberNames(4, 2).text());
    EXPECT_EQ(storedMatchSides(open(), 2, 6).side1Name, open().groupMemberNames(3, 2).text());
    EXPECT_EQ(open().semiFinalMatchCount, 2);
    // Setting up the mixed heat also fills the semi-final table, here with group 2 as a side-2
    // source.
    EXPECT_EQ(open().semiFinal.side2SourceGroups[1], 2);
}

TEST_F(Groups3WindowTest, ManualCreationFillsOnlyTheBands) {
    enterOpen(9);
    open().manualGroupsFlag = 1;
    show("frmGironida3");
    // 9 players make bands of three, so band 2 holds the fourth to sixth ranked.
    EXPECT_EQ(items("lstElenco2"), (std::vector<std::string>{"P04", "P05", "P06"}));
    EXPECT_EQ(text("etc1"), "");
    EXPECT_EQ(open().groupMemberNames(1, 1), "");
    // The referee combo stays empty because no group has been filled.
    EXPECT_TRUE(items("cmbarbitro1").empty());
    // The Veteran window always draws.
    enter(TournamentId::Veteran, 9);
    st().veteran.manualGroupsFlag = 1;
    show("frmGironida3VE");
    EXPECT_EQ(text("etc1", "frmGironida3VE"), "P01");
}

TEST_F(Groups3WindowTest, SameClubMarkingOfTheShownGroupUsesTheTournamentsList) {
    enterOpen(6);
    show("frmGironida3");
    const SlotNames g1 = slotNames(open(), 1);
    auto clubOfPlayer = [this](const std::string& name, const std::string& club) {
        // playerNames and playerClubs are indexed from 1, and every entry matching the name gets
        // the club.
        for (int p = 1; p <= open().playerCount; ++p)
            if (open().playerNames[p] == name) open().playerClubs[p] = club;
    };
    clubOfPlayer(g1[0], "Roma");
    clubOfPlayer(g1[2], "Roma");
    // Command1 pages to group 2 and Command2 back, so group 1 is drawn again after its clubs
    // changed.
    gestures.click(control("Command1"));
    gestures.click(control("Command2"));
    // Slots 1 and 3 share a club and turn orange, while slot 2 keeps the button face colour.
    EXPECT_EQ(control("etc1").backColor(), forms::colors::Orange);
    EXPECT_EQ(control("etc2").backColor(), forms::colors::ButtonFace);
    EXPECT_EQ(control("etc3").backColor(), forms::colors::Orange);
    gestures.click(control("Command1"));
    EXPECT_EQ(control("etc1").backColor(), forms::colors::ButtonFace) << "group 2 has no pair";

    // The Consolation window looks its players up in the Open list, not in its own.
    for (int p = 1; p <= 6; ++p)
        open().playerClubs[p] = "Roma";
    // Only the Open list was given clubs, so orange here can only come from looking the names up
    // there.
    enter(TournamentId::Consolation, 6);
    show("frmGironi3IV");
    for (const char* square : {"etc1", "etc2", "etc3"})
        EXPECT_EQ(control(square, "frmGironi3IV").backColor(), forms::colors::Orange);
}

} // namespace
} // namespace korvel::groups3::testing
