// A tournament whose director settled ties, saved, closed and opened again, is the tournament he saved: in
// every group window, for every kind of tie and both ways of the five-goal box at the save, the gestures
// that follow show the same standings and seat the same players in the final stage as they do without the
// file. A file of the previous version, which kept the exchange flags alone, opens with its flags on the
// order the window counts as it opens.

#include "group_window_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel::groups {
namespace {

using files::testing::FileCommandsTest;
using namespace testing;

struct Row {
    const GroupWindowKind* window;
    TieKind tie;
    bool boxTickedAtSave;
    int shownAtSave; // group 1 or 2
};

std::string rowName(const Row& row) {
    return std::string(row.window->window) + "_" + nameOf(row.tie) +
           (row.boxTickedAtSave ? "_Ticked" : "_Clear") + "_ShowingGroup" + std::to_string(row.shownAtSave);
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << rowName(row);
}

std::vector<Row> everyRow() {
    std::vector<Row> rows;
    for (const GroupWindowKind& window : kWindows)
        for (TieKind tie :
             {TieKind::TwoWay, TieKind::ThreeWay, TieKind::Undone, TieKind::Blocked, TieKind::SeveralInOne})
            for (bool ticked : {false, true})
                for (int shown : {1, 2})
                    rows.push_back({&window, tie, ticked, shown});
    return rows;
}

struct SettledTiesReopened : files::testing::FileCommandsTest, ::testing::WithParamInterface<Row> {
    const Row& row() const { return GetParam(); }
    const GroupWindowKind& kind() const { return *row().window; }
    std::vector<GroupPlan> plans() const { return plansFor(row().tie, kind().size); }
};

TEST_P(SettledTiesReopened, GesturesAfterTheFileShowAndSeatWhatTheyShowWithoutIt) {
    const std::vector<GroupPlan> plans = this->plans();
    for (bool paging : {false, true})
        for (bool ticked : {false, true}) {
            SCOPED_TRACE(std::string(paging ? "paging" : "straight to the gate") + ", box " +
                         (ticked ? "ticked" : "clear"));
            Session kept(kind());
            kept.gesturesA(plans, row().boxTickedAtSave, row().shownAtSave);
            const Seen without = kept.gesturesB(ticked, paging);

            Session reopened(kind());
            reopened.gesturesA(plans, row().boxTickedAtSave, row().shownAtSave);
            const std::string file = reopened.path(folder, "reopened");
            reopened.save(file);
            reopened.closeAndOpen(file);
            EXPECT_EQ(joined(reopened.gesturesB(ticked, paging)), joined(without));
        }
}

// The block the program writes after the flags: the settled ties of each group that holds some.
std::string tiesBlock(const state::TournamentState& t) {
    std::string block;
    for (int g = 1; g <= t.groupCount; ++g) {
        const SettledTies& ties = t.groupSettledTies[static_cast<std::size_t>(g)];
        if (ties.empty()) continue;
        block += std::to_string(g) + "," + std::to_string(ties.size()) + "\r\n";
        for (const SettledTie& tie : ties)
            block += std::to_string(tie.above) + "," + std::to_string(tie.below) + "\r\n";
    }
    return block;
}

// The order the window counts as it opens (the box clear), each stored flag exchanging its places in turn;
// and the two slots each exchange moved, the one put above first.
struct FlagsRead {
    std::vector<int> order;
    SettledTies moved;
};

FlagsRead flagsOnTheCountedOrder(const state::TournamentState& t, int g, int size) {
    FlagsRead read{computeStandings(standingsInput(t, g, size, false)).computedOrder, {}};
    const int flags[] = {t.groupSwap12Flags[g] == 1, t.groupSwap23Flags[g] == 1, t.groupSwap34Flags[g] == 1};
    for (int p = 1; p <= exchangeablePairCount(size); ++p) {
        if (!flags[p - 1]) continue;
        auto& order = read.order;
        std::swap(order[static_cast<std::size_t>(p - 1)], order[static_cast<std::size_t>(p)]);
        read.moved.push_back({order[static_cast<std::size_t>(p - 1)], order[static_cast<std::size_t>(p)]});
    }
    return read;
}

TEST_P(SettledTiesReopened, AFileOfThePreviousVersionOpensWithItsFlagsOnTheOrderCountedAsTheWindowOpens) {
    Session saving(kind());
    saving.gesturesA(plans(), row().boxTickedAtSave, row().shownAtSave);
    const std::string file = saving.path(folder, "previous");
    saving.save(file);
    const state::TournamentState saved = saving.tour();
    const std::string block = tiesBlock(saved);
    ASSERT_TRUE(files::readWhole(file));
    std::string bytes = *files::readWhole(file);
    ASSERT_FALSE(block.empty());
    // The previous version wrote every record but the settled ties, which come last.
    if (bytes.size() >= block.size() && bytes.compare(bytes.size() - block.size(), block.size(), block) == 0)
        bytes.resize(bytes.size() - block.size());
    const std::string previous = put(std::string("previous_version") + kind().extension, bytes);

    Session reading(kind());
    ASSERT_EQ(reading.open(kind().listWindow, previous), kind().window);
    ASSERT_TRUE(reading.takeMessages().empty());
    const int size = kind().size;
    auto names = [&](int g, const std::vector<int>& order) {
        std::string line = "group " + std::to_string(g) + " clear:";
        for (int slot : order)
            line += " " + saved.groupMemberNames(slot, g).text();
        return line;
    };
    auto storedPlaces = [size](const state::TournamentState& t, int g) {
        std::vector<std::string> places;
        for (int p = 1; p <= size; ++p)
            places.push_back(playerAtPlace(t, g, p));
        return places;
    };
    EXPECT_EQ(storedPlaces(reading.tour(), 2), storedPlaces(saved, 2))
        << "a group not shown stands as stored";
    const FlagsRead group1 = flagsOnTheCountedOrder(saved, 1, size);
    const FlagsRead group2 = flagsOnTheCountedOrder(saved, 2, size);
    EXPECT_EQ(reading.rows(), names(1, group1.order));
    reading.click("Command1");
    EXPECT_EQ(reading.rows(), names(2, group2.order));
    reading.click("Command2");
    reading.setBox(true);
    reading.setBox(false);
    EXPECT_EQ(reading.rows(), names(1, group1.order)) << "the exchanges stand as his ties";

    // Saved again, the file holds each exchange as a tie between the two players it moved.
    const std::string again = reading.path(folder, "again");
    reading.save(again);
    ASSERT_TRUE(files::readWhole(again));
    const std::string rewritten = *files::readWhole(again);
    state::TournamentState expected(reading.tour().capacity);
    expected.groupCount = 2;
    expected.groupSettledTies[1] = group1.moved;
    expected.groupSettledTies[2] = group2.moved;
    const std::string expectedBlock = tiesBlock(expected);
    ASSERT_GE(rewritten.size(), expectedBlock.size());
    EXPECT_EQ(rewritten.substr(rewritten.size() - expectedBlock.size()), expectedBlock);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowAndTie, SettledTiesReopened, ::testing::ValuesIn(everyRow()),
                         [](const ::testing::TestParamInfo<Row>& param) { return rowName(param.param); });

// The players of squares 1, 2 and 3: 1 against 3 ends 1-7, 2 against 3 7-2, 1 against 2 8-1. Players 1
// and 3 are fully tied, and the director puts 3 first; with the box ticked the rules alone put 2, 3, 1.
TEST_F(FileCommandsTest, TheDirectorsDecisionBetweenTwoPlayersOfAGroupOf3OutlivesTheFile) {
    for (const GroupWindowKind& kind : kWindows) {
        if (kind.size != 3) continue;
        SCOPED_TRACE(kind.window);
        Session session(kind);
        session.setUp();
        session.takeMessages();
        const std::string first = session.text("etc1"), second = session.text("etc2"),
                          third = session.text("etc3");
        auto shows = [&](const char* box, const std::vector<std::string>& places) {
            std::string line = std::string("group 1 ") + box + ":";
            for (const std::string& name : places)
                line += " " + name;
            return line;
        };
        session.type({"1", "7", "7", "2", "8", "1"});
        ASSERT_EQ(session.rows(), shows("clear", {first, third, second}));
        session.press({1});
        ASSERT_EQ(session.rows(), shows("clear", {third, first, second}));
        session.setBox(true);
        ASSERT_EQ(session.rows(), shows("ticked", {second, third, first}));
        const std::string file = session.path(folder, "example");
        session.save(file);
        session.closeAndOpen(file);
        EXPECT_EQ(session.rows(), shows("clear", {third, first, second})) << "his decision kept";
        session.setBox(true);
        EXPECT_EQ(session.rows(), shows("ticked", {second, third, first})) << "no decision he never made";
        session.setBox(false);
        EXPECT_EQ(session.rows(), shows("clear", {third, first, second}));
    }
}

// A block that cannot come from the program: the message every damaged file gets, and nothing opens.
TEST_F(FileCommandsTest, AFileWhoseSettledTiesNameASlotPastTheGroupOpensNothing) {
    for (const GroupWindowKind& kind : kWindows) {
        SCOPED_TRACE(kind.window);
        Session session(kind);
        session.setUp();
        const std::string file = session.path(folder, "sound");
        session.save(file);
        const std::string damaged =
            put(std::string("damaged") + kind.extension,
                *files::readWhole(file) + "1,1\r\n" + std::to_string(kind.size + 1) + ",1\r\n");
        Session reading(kind);
        reading.forms().show(kind.listWindow);
        reading.dialogs().nextAnswer(damaged);
        reading.program.context().fileOpen();
        EXPECT_EQ(reading.takeMessages(), std::vector<std::string>{"There is an error in the saved file."});
        EXPECT_FALSE(reading.forms().isLoaded(kind.window));
        EXPECT_EQ(reading.tour().playerCount, 0);
    }
}

} // namespace
} // namespace korvel::groups
