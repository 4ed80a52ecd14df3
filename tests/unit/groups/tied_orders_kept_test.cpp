// "Modify final standings" on a group whose players are all fully tied, as a director uses it: every order
// of the tie reached by presses and answers, then kept through paging, the five-goal box, a saved and
// reopened file and the gate to the final stage; a changed result brings the computed order back.

#include "../files/file_commands_fixture.h"
#include "files/consolation_file.h"
#include "files/group_file.h"
#include "groups/heat_state.h"
#include "printouts/heat_printouts.h"
#include "printouts/text_export.h"

#include <algorithm>
#include <numeric>

namespace korvel::groups {
namespace {

using forms::Answer;

// Runs every order of a fully tied group through the group window and checks that the director's
// order survives everything a director might do next. Each case builds two groups of three or
// four, gives group 2 decisive results and draws every match of group 1, then answers the Command9
// questions pass by pass until the chosen order stands. The order must then survive paging, the
// Check1 box, saving and reopening, the printout, the text export and the Command3 gate. A second
// test builds a file from scratch in which only the exchange flags record a director's order, and
// opens it for three tournament kinds.
struct TieCase {
    int groupSize;           // 3 or 4: two groups of that size
    std::vector<int> target; // [place - 1] = the slot of group 1 the director wants there
};

// Builds the case name from the group size and the slots in target order, e.g. size 3 with target
// {2, 3, 1} gives "of3_231"; it serves both gtest's printer and the instantiated test names, so
// names never contain characters gtest rejects.
std::string describe(const TieCase& c) {
    std::string text = "of" + std::to_string(c.groupSize) + "_";
    for (int slot : c.target)
        text += std::to_string(slot);
    return text;
}

void PrintTo(const TieCase& c, std::ostream* out) {
    *out << describe(c);
}

// Gives each instantiated case the same readable name that PrintTo shows in failure output.
std::string caseName(const ::testing::TestParamInfo<TieCase>& param) {
    return describe(param.param);
}

// Every order of the slots 1..n of a group of n.
std::vector<TieCase> everyOrder(int n) {
    // Starts from the ascending order 1..n, which is the first permutation; the do-while keeps
    // that first order and then next_permutation walks the rest in lexicographic order, giving 6
    // cases for n = 3 and 24 for n = 4.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::vector<TieCase> cases;
    do
        cases.push_back({n, order});
    while (std::next_permutation(order.begin(), order.end()));
    return cases;
}

// Three-player cases first, then the four-player ones: 30 cases in all.
std::vector<TieCase> allCases() {
    std::vector<TieCase> cases = everyOrder(3);
    const auto four = everyOrder(4);
    cases.insert(cases.end(), four.begin(), four.end());
    return cases;
}

// Every helper reads the group size from the current parameter, so the window name, the file
// extension and the match count all follow the case.
struct TiedOrdersKept : files::testing::FileCommandsTest, ::testing::WithParamInterface<TieCase> {
    int size() const { return GetParam().groupSize; }
    std::string window() const { return size() == 3 ? "frmGironida3" : "frmGironida4"; }
    std::string file() const { return (folder / (size() == 3 ? "tie.tre" : "tie.qtr")).string(); }
    forms::Control& control(const std::string& name) { return forms().form(window()).control(name); }
    std::string text(const std::string& name) { return control(name).displayText(); }
    void type(const std::string& box, const std::string& score) { gestures.typeText(control(box), score); }
    // Matches of a round robin: 3 for a group of 3, 6 for a group of 4.
    int matches() const { return size() * (size() - 1) / 2; }

    // Two groups: P1..P2n straight into the state, the window set up by its own draw.
    void setUpHeat() {
        // Players are written straight into the open tournament's state rather than entered
        // through forms; ranked names equal player names so no ranking changes the draw.
        auto& t = st().open;
        t.playerCount = 2 * size();
        for (int p = 1; p <= t.playerCount; ++p) {
            t.playerNames[p] = "P" + std::to_string(p);
            t.rankedNames[p] = "P" + std::to_string(p);
            t.playerClubs[p] = "";
        }
        t.finalStageDefinition = state::FinalStageDefinition::None;
        {
            // Showing inside an event scope lets the window's load handlers run and draw the
            // groups from the state before any control is read.
            forms::Application::EventScope scope(forms());
            forms().show(window());
        }
        // Clears whatever the show produced, so later message counts start from zero.
        takeMessages();
        ASSERT_EQ(t.groupCount, 2);
        ASSERT_EQ(text("etcnumerogirone"), "1");
    }
    // Side 1 wins every match of the shown group 2 to 0; or every match drawn 1 to 1.
    void typeEveryResult(bool drawn) {
        // Score boxes are named from the match number: match m has side 1 in txtr(10m+1) and side
        // 2 in txtr(10m+2), so match 3 uses txtr31 and txtr32.
        for (int m = 1; m <= matches(); ++m) {
            type("txtr" + std::to_string(10 * m + 1), drawn ? "1" : "2");
            type("txtr" + std::to_string(10 * m + 2), drawn ? "1" : "0");
        }
    }
    // Reads the standing as the window shows it, place 1 first.
    std::vector<std::string> places() {
        std::vector<std::string> names;
        for (int p = 1; p <= size(); ++p)
            names.push_back(text("etcclass" + std::to_string(p)));
        return names;
    }
    // Turns 1-based slot numbers into the names sitting in those slots of group 1; squares must
    // already be filled, or the index runs past the vector.
    std::vector<std::string> namesOf(const std::vector<int>& slots) {
        std::vector<std::string> names;
        for (int slot : slots)
            names.push_back(squares[static_cast<std::size_t>(slot - 1)]);
        return names;
    }
    // With every match drawn the test expects the computed standing to equal slot order, so the
    // first size() slot names are the computed order.
    std::vector<std::string> computed() {
        std::vector<std::string> names(squares.begin(), squares.begin() + size());
        return names;
    }
    // Presses until the target stands, each answer moving a player towards his place in it.
    void pressUntilTheTargetStands() {
        // Each press models one bubble-sort pass: going down the standing, the test answers Yes
        // when the lower player of a pair should stand above the upper one, and swaps its own copy
        // so later pairs in the same press see the change. For size 3 and target slots {3, 1, 2},
        // the first press answers No then Yes, giving s1 s3 s2. The second press answers Yes then
        // No, giving s3 s1 s2. At most size() + 1 presses are allowed, more than the n - 1 passes
        // a bubble sort needs.
        const std::vector<std::string> target = namesOf(GetParam().target);
        for (int press = 0; press <= size() && places() != target; ++press) {
            std::vector<std::string> order = places();
            for (int p = 1; p < size(); ++p) {
                auto rank = [&](const std::string& name) {
                    return std::find(target.begin(), target.end(), name) - target.begin();
                };
                // rank is the position in the target; a name not found there ranks after every
                // target name.
                const bool yes = rank(order[p]) < rank(order[p - 1]);
                if (yes) std::swap(order[p - 1], order[p]);
                // Answers are queued before the click because the window asks its questions during
                // the click.
                messages().nextAnswer(yes ? Answer::Yes : Answer::No);
            }
            gestures.click(control("Command9"));
            // All the players are tied: every pair is asked on every press.
            EXPECT_EQ(takeMessages().size(), static_cast<std::size_t>(size() - 1)) << "press " << press + 1;
            // The window's standing after the press must match the pass the test modelled, so each
            // answer moved exactly one adjacent pair.
            EXPECT_EQ(places(), order);
        }
    }
    // The state keeps group 1's standing as slot numbers, so it compares directly with the case's
    // target.
    std::vector<int> storedOrder() {
        std::vector<int> order;
        for (int p = 1; p <= size(); ++p)
            order.push_back(static_cast<int>(st().open.groupStandingsOrder(p, 1).number()));
        return order;
    }

    // Names in group 1's slots 1..n, read once group 1 has been drawn and shown again.
    std::vector<std::string> squares;
};

TEST_P(TiedOrdersKept, ReachedAndKeptUntilAResultChanges) {
    setUpHeat();
    // Command1 pages to group 2; its decisive results keep group 1 the only tie in play.
    gestures.click(control("Command1"));
    typeEveryResult(false);
    // Back on group 1 the slot captions are read before any result changes them.
    gestures.click(control("Command2"));
    for (int s = 1; s <= size(); ++s)
        squares.push_back(text("etc" + std::to_string(s)));
    // All draws in group 1 leave every player tied, which is what the Command9 questions need.
    typeEveryResult(true);
    ASSERT_EQ(places(), computed());

    pressUntilTheTargetStands();
    const std::vector<std::string> target = namesOf(GetParam().target);
    ASSERT_EQ(places(), target);
    // The chosen order must be stored in the state, not only shown.
    EXPECT_EQ(storedOrder(), GetParam().target);

    // Paging to group 2 and back redraws group 1, which must not recount it over the director's
    // order.
    gestures.click(control("Command1"));
    gestures.click(control("Command2"));
    EXPECT_EQ(places(), target) << "paging";
    // Ticking and unticking Check1 recounts the standing; both must keep the order.
    gestures.click(control("Check1"));
    EXPECT_EQ(places(), target) << "five-goal box ticked";
    gestures.click(control("Check1"));
    EXPECT_EQ(places(), target) << "five-goal box unticked";

    // The save dialog is answered with the case's file path before the save asks for it.
    dialogs().nextAnswer(file());
    program.context().fileSave();
    takeMessages();
    // Closing through mnuchiudi asks a question; Yes lets the window unload, which the next
    // assertion requires before reopening.
    messages().nextAnswer(Answer::Yes);
    gestures.chooseMenu("mnuchiudi");
    takeMessages();
    ASSERT_FALSE(forms().isLoaded(window()));
    openFrom("frmGen", file());
    // Reopening must raise no message, so the stored order loads without complaint.
    ASSERT_TRUE(takeMessages().empty());
    ASSERT_TRUE(forms().isShown(window()));
    ASSERT_EQ(text("etcnumerogirone"), "1");
    EXPECT_EQ(places(), target) << "file saved and opened again";
    EXPECT_EQ(storedOrder(), GetParam().target);

    // The printout and the text export read the same order.
    const printouts::HeatCards cards = printouts::heatCards(st().open);
    // Group 1 is the first card of its size, since both groups share the size.
    const printouts::GroupCard& card = size() == 3 ? cards.groupsOf3.at(0) : cards.groupsOf4.at(0);
    const auto lines = printouts::groupSection(st().open, printouts::TextExport::GroupsOf3And4);
    for (int p = 1; p <= size(); ++p) {
        const std::string name = target[static_cast<std::size_t>(p - 1)];
        EXPECT_EQ(card.places.at(static_cast<std::size_t>(p - 1)).name, name) << "printout, place " << p;
        // An export row starts with place, one space, name and two spaces; rfind at 0 is a prefix
        // test, so any text after the name is allowed.
        const std::string row = std::to_string(p) + " " + name + "  ";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.rfind(row, 0) == 0; }))
            << "text export, place " << p;
    }

    // Command3 is the gate to the final stage; opening frmOttavi must seat group 1's first and
    // second from the director's order and leave the stored order alone.
    gestures.click(control("Command3"));
    ASSERT_TRUE(forms().isShown("frmOttavi"));
    auto& page = forms().form("frmOttavi");
    const auto firsts = dynamic_cast<forms::ItemList&>(page.control("lstElenco1")).texts();
    const auto seconds = dynamic_cast<forms::ItemList&>(page.control("lstElenco2")).texts();
    ASSERT_FALSE(firsts.empty());
    ASSERT_FALSE(seconds.empty());
    EXPECT_EQ(firsts[0], target[0]) << "the knock-out page seats the director's first";
    EXPECT_EQ(seconds[0], target[1]) << "and his second";
    EXPECT_EQ(storedOrder(), GetParam().target) << "the gate keeps the order";
    // The group window is shown again in an event scope so its handlers redraw before the last
    // step.
    forms().unload("frmOttavi");
    {
        forms::Application::EventScope scope(forms());
        forms().show(window());
    }
    takeMessages();

    // Typing 2 and then 1 again leaves the result as the same 1-1 draw, yet the computed order
    // must come back: any edit of a result drops the director's order.
    type("txtr11", "2");
    type("txtr11", "1");
    EXPECT_EQ(places(), computed()) << "a changed result brings the computed order back";
}

using files::testing::FileCommandsTest;

// Two groups of 3, every match drawn, the standings stored as computed: the flags alone tell the exchanges.
state::TournamentState tiedGroupsOf3WithFlagsOnly(state::Capacity capacity) {
    // Both groups have every match drawn 1-1, so all players tie and computeStandings keeps slot
    // order. Only the exchange flags differ from that order: group 1 has its first flag set and
    // group 2 its first two. The test reads these flags as adjacent swaps taken in order: A1 A2 A3
    // becomes A2 A1 A3, and B1 B2 B3 becomes B2 B1 B3 and then B2 B3 B1.
    state::TournamentState t(capacity);
    files::testing::fillPlayers(t, {"A1", "A2", "A3", "B1", "B2", "B3"});
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    const Composition composition{2, 2, 0, 2, false};
    writeComposition(t, composition);
    writeGroups(t, {{"A1", "A2", "A3", "", ""}, {"B1", "B2", "B3", "", ""}}, composition);
    for (int g = 1; g <= 2; ++g) {
        for (int cell : {11, 12, 21, 22, 31, 32})
            t.groupScores(cell, g) = "1";
        storeStandings(t, g, computeStandings(standingsInput(t, g, 3, false)));
    }
    storeExchanges(t, 1, {true, false, false});
    storeExchanges(t, 2, {true, true, false});
    return t;
}

TEST_F(FileCommandsTest, AFileWithFlagsAndNoOtherOrderMakesTheExchangesOfEveryGroup) {
    // One entry per tournament kind: its file writer, the form that opens the file and the group
    // window that must appear.
    struct Kind {
        state::TournamentId id;
        const char* file;
        const char* openFrom;
        const char* window;
    };
    const Kind kinds[] = {
        {state::TournamentId::Open, "flags.tre", "frmGen", "frmGironida3"},
        {state::TournamentId::Veteran, "flags.3ve", "frmGenVE", "frmGironida3VE"},
        {state::TournamentId::Consolation, "flags.con", "frmGen", "frmGironi3IV"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.file);
        // The state is built with the target tournament's capacity, so the written file fits that
        // kind.
        const state::TournamentState t = tiedGroupsOf3WithFlagsOnly(st().tournament(kind.id).capacity);
        // The stored standing of group 2 is still slot order, so only the flags can produce the
        // expected exchanges.
        ASSERT_EQ(t.groupStandingsOrder(1, 2).number(), 1);
        const std::string bytes =
            kind.id == state::TournamentId::Consolation ? files::writeConsolationFile(t, {})
            : kind.id == state::TournamentId::Veteran ? files::writeGroupFile(t, files::veteranLayout(3), {})
                                                      : files::writeGroupFile(t, files::treLayout(), {});
        openFrom(kind.openFrom, put(kind.file, bytes));
        ASSERT_TRUE(takeMessages().empty());
        ASSERT_TRUE(forms().isShown(kind.window));
        EXPECT_EQ(caption(kind.window, "etcclass1"), "A2");
        EXPECT_EQ(caption(kind.window, "etcclass2"), "A1");
        // Group 2, not shown yet, stands as the file stored it until it is counted again; its flags are
        // the director's ties already.
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(st().tournament(kind.id).groupStandingsOrder(p, 2).number(), p) << p;
        // Loading must turn group 2's flags into its settled ties even though that group has not
        // been drawn.
        EXPECT_EQ(st().tournament(kind.id).groupSettledTies[2], (SettledTies{{2, 1}, {3, 1}}));
        // Paging to group 2 counts it again, and the flags now apply as two successive swaps.
        gestures.click(forms().form(kind.window).control("Command1"));
        EXPECT_EQ(caption(kind.window, "etcclass1"), "B2");
        EXPECT_EQ(caption(kind.window, "etcclass2"), "B3");
        EXPECT_EQ(caption(kind.window, "etcclass3"), "B1");
    }
}

// Runs the parameterized test once for each of the 30 orders, named as describe builds them, e.g.
// of4_2413.
INSTANTIATE_TEST_SUITE_P(EveryOrderOfATie, TiedOrdersKept, ::testing::ValuesIn(allCases()), caseName);

} // namespace
} // namespace korvel::groups
