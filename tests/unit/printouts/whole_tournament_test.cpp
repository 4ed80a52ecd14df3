/*
 * Checks File Print of whole finished tournaments by writing small played tournaments straight
 * into the program state, choosing the print menu and reading back the one job the recording
 * printer captured. The fixture helpers players, heat and knockout fill names, group cards and
 * knock-out counts for one tournament. print then makes that tournament active, clears earlier
 * jobs and starts the menu. It also checks that every page stays above the page height and carries
 * some ink before it hands the job back. The free helpers titles, reads and countStarting inspect
 * a page by its 18-point titles, by exact texts and by text prefixes.
 */
#include "../support/program_fixture.h"
#include "printing/print_outcome.h"
#include "printouts/whole_tournament.h"
#include "recorded_job.h"
#include "registration/competitor_list.h"
#include "roundrobin/turns.h"

#include <algorithm>

namespace korvel::printouts {
namespace {

using printouts::testing::centredX;
using printouts::testing::hasLine;
using printouts::testing::itemsReading;
using printouts::testing::lowestMark;
using printouts::testing::Page;
using state::TournamentFormula;
using state::TournamentId;
using state::TournamentKind;
using state::TournamentState;

// Pads to two digits so that names sort as text in number order: 7 gives "07" and 12 gives "12";
// 100 or more comes out with three digits.
std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// File Print of small finished tournaments built straight in the state, read back from the recorded job.
struct WholeTournamentTest : korvel::testing::ProgramTest {
    // Returns a reference, so every helper writes into the same state the printout later reads.
    TournamentState& t(TournamentId id) { return st().tournament(id); }

    // Players "P01".. ranked in that order, clubs "C1".."C3" in turn.
    void players(TournamentId id, int n) {
        TournamentState& s = t(id);
        // Entries above n left by an earlier call are not cleared.
        s.playerCount = n;
        for (int i = 1; i <= n; ++i) {
            s.playerNames[i] = "P" + two(i);
            s.playerRankings[i] = std::to_string(i);
            // 1 + i % 3 starts at C2: P01 is in C2, P02 in C3 and P03 in C1, so sorting by club
            // has to move rows.
            s.playerClubs[i] = "C" + std::to_string(1 + i % 3);
            s.rankedNames[i] = "P" + two(i);
        }
    }

    // Groups of 3 then groups of 4, every match played 1-0 by side 1, places in slot order.
    void heat(TournamentId id, int groupsOf3, int groupsOf4, int size4 = 4) {
        TournamentState& s = t(id);
        // Groups 1..groupsOf3 get 3 members and the rest get size4 members, which is 4 unless the
        // groups-of-5 test passes 5.
        s.groupCount = groupsOf3 + groupsOf4;
        s.groupsOf3Count = groupsOf3;
        s.groupsOf4Count = groupsOf4;
        for (int g = 1; g <= s.groupCount; ++g) {
            const int size = g <= groupsOf3 ? 3 : size4;
            for (int slot = 1; slot <= size; ++slot) {
                s.groupMemberNames(slot, g) = "G" + std::to_string(g) + "S" + std::to_string(slot);
                s.groupStandingsOrder(slot, g) = slot;
                // Points 3*(size-slot) fall with the slot: in a group of 4, slots 1..4 get 9, 6, 3
                // and 0, which agrees with the standings order set just above.
                s.groupPoints(slot, g) = 3 * (size - slot);
            }
            // Round-robin match counts: 3 members play 3 matches, 4 play 6, and any other size
            // gets 10, as 5 members need.
            const int matches = size == 3 ? 3 : size == 4 ? 6 : 10;
            for (int m = 1; m <= matches; ++m) {
                // Side names are indexed by match, then side, then group.
                s.groupMatchSideNames[static_cast<std::size_t>(m)][1][g] =
                    "G" + std::to_string(g) + "A" + std::to_string(m);
                s.groupMatchSideNames[static_cast<std::size_t>(m)][2][g] =
                    "G" + std::to_string(g) + "B" + std::to_string(m);
                // Scores sit in rows 10*m + side, so match 3 uses rows 31 and 32, and each card
                // row reads "1 - 0".
                s.groupScores(10 * m + 1, g) = "1";
                s.groupScores(10 * m + 2, g) = "0";
                s.groupReferees(m, g) = "R" + std::to_string(m);
            }
        }
    }

    // x players in the knock-out; every round the ladder names holds named matches.
    void knockout(TournamentId id, int x, const std::vector<std::pair<int, int>>& counts) {
        TournamentState& s = t(id);
        s.finalStagePlayerCount = x;
        // Levels that are not listed keep whatever count and names an earlier call left; the
        // stale-counts test depends on this.
        for (const auto& [level, count] : counts) {
            *s.matchCountAt(level) = count;
            // Names stop where the round's side1Names range ends, so a count larger than that
            // ladder is still stored but only the slots that exist are named.
            for (int i = 1; i <= count && s.roundAt(level)->side1Names.inRange(i); ++i) {
                s.roundAt(level)->side1Names[i] = "K" + std::to_string(level) + "A" + std::to_string(i);
                s.roundAt(level)->side2Names[i] = "K" + std::to_string(level) + "B" + std::to_string(i);
            }
        }
        // The final is named even when counts is empty.
        s.finalMatch.side1Name = "F1";
        s.finalMatch.side2Name = "F2";
    }

    // Leaving kind as None fits Veteran and Consolation, whose printout the kind does not choose
    // here.
    const forms::RecordingPrinter::Job& print(TournamentId id, TournamentKind kind = TournamentKind::None) {
        st().activeTournament = id;
        // Only the Open state takes the kind; for other tournaments the argument is ignored.
        if (id == TournamentId::Open) st().open.tournamentKind = kind;
        // Clearing first lets the size check prove that this one menu choice made exactly one job.
        printer().jobs.clear();
        gestures.chooseMenu("mnustampa");
        EXPECT_EQ(printer().jobs.size(), 1u);
        const auto& job = printer().jobs.back();
        EXPECT_TRUE(job.ended);
        for (std::size_t p = 0; p < job.pages.size(); ++p) {
            // A section that overruns the page shows up here, reported by its 1-based page number.
            EXPECT_LE(lowestMark(job.pages[p]), printer().pageHeight) << "page " << p + 1;
            // A page counts as inked if it has any ruled line or any non-empty text item.
            const bool inked = !job.pages[p].lines.empty() ||
                               std::any_of(job.pages[p].items.begin(), job.pages[p].items.end(),
                                           [](const auto& item) { return !item.text.empty(); });
            EXPECT_TRUE(inked) << "blank page " << p + 1;
        }
        // The reference points into printer().jobs, which the next print clears, so tests that
        // print twice and keep the result hold a copy (auto job).
        return job;
    }
};

bool reads(const Page& page, const std::string& text) {
    // True when itemsReading finds at least one item for text.
    return !itemsReading(page, text).empty();
}

// The texts of the page's 18-point titles, top to bottom.
std::vector<std::string> titles(const Page& page) {
    std::vector<std::string> found;
    for (const auto& item : page.items)
        if (item.font.size == 18 && !item.text.empty()) found.push_back(item.text);
    return found;
}

int countStarting(const Page& page, const std::string& prefix) {
    int n = 0;
    // rfind(prefix, 0) == 0 is a starts-with test, so "K3" counts both "K3A1" and "K3B1"; an empty
    // prefix counts every item.
    for (const auto& item : page.items)
        n += item.text.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

TEST_F(WholeTournamentTest, TheListPageFollowsTheOrderKeptInTheTournamentRowByRow) {
    // Forty-three players overflow the first list page by one row.
    players(TournamentId::Open, 43);
    // Two competitors of one name (as a file may hold them) keep their own ranking and club.
    t(TournamentId::Open).playerNames[43] = "P01";
    t(TournamentId::Open).playerClubs[43] = "LAST";
    t(TournamentId::Open).playerRankings[43] = "9";
    t(TournamentId::Open).listOrder = static_cast<int>(registration::ListOrder::Name);
    const auto& job = print(TournamentId::Open, TournamentKind::CompetitorList);
    ASSERT_EQ(job.pages.size(), 2u);
    const Page& first = job.pages[0];
    EXPECT_TRUE(reads(first, "LIST OF COMPETITORS ARRANGED IN ALPHABETICAL ORDER"));
    ASSERT_EQ(itemsReading(first, "P01").size(), 2u);
    const auto rows = itemsReading(first, "P01");
    // Columns fall at x 1000 for the name, 5000 for the ranking and 7000 for the club, with rows
    // 300 apart from y 2000. The second P01 row at 2300 therefore shows the duplicate kept ranking
    // "9" and club "LAST".
    EXPECT_EQ(rows[0].x, 1000);
    EXPECT_EQ(rows[0].y, 2000);
    EXPECT_TRUE(printouts::testing::itemAt(first, 5000, 2000)->text == "1");
    EXPECT_TRUE(printouts::testing::itemAt(first, 7000, 2300)->text == "LAST");
    EXPECT_TRUE(printouts::testing::itemAt(first, 5000, 2300)->text == "9");
    // Page one holds 42 rows; the 43rd carries over to y 1500 as just its three cells.
    EXPECT_EQ(job.pages[1].items.size(), 3u) << "the 43rd row alone, without title or heads";
    EXPECT_EQ(job.pages[1].items[0].y, 1500);

    // The club order prints the list sorted by club.
    t(TournamentId::Open).listOrder = static_cast<int>(registration::ListOrder::Club);
    const auto& byClub = print(TournamentId::Open, TournamentKind::CompetitorList);
    const Page& page = byClub.pages[0];
    EXPECT_TRUE(reads(page, "LIST OF COMPETITORS ARRANGED FOR CLUB"));
    std::vector<std::string> clubs;
    // In club order the first column (x 1000) holds the club, so collecting that column from the
    // first row down gives the 42 clubs on page one.
    for (const auto& item : page.items)
        if (item.x == 1000 && item.y >= 2000) clubs.push_back(item.text);
    ASSERT_EQ(clubs.size(), 42u);
    EXPECT_TRUE(std::is_sorted(clubs.begin(), clubs.end()));
    EXPECT_EQ(clubs.front(), "C1");

    // No kind is passed: the Consolation list has its own heading but starts its rows at the same
    // place.
    players(TournamentId::Consolation, 3);
    const auto& consolation = print(TournamentId::Consolation);
    EXPECT_TRUE(reads(consolation.pages[0], "LIST OF COMPETITORS TO THE CONSOLATION TOURNAMENT"));
    EXPECT_TRUE(printouts::testing::itemAt(consolation.pages[0], 1000, 2000)->text == "P01");
}

TEST_F(WholeTournamentTest, TheListOrderChosenInTheWindowOutlivesTheWindow) {
    st().activeTournament = TournamentId::Open;
    gestures.chooseMenu("mnucoord");
    auto* window = forms().find("frmGen");
    ASSERT_NE(window, nullptr);
    players(TournamentId::Open, 3);
    gestures.click(window->control("Option8"));
    // The order is stored in the state at the click, not at unload, which is why printing still
    // works after the window has gone.
    EXPECT_EQ(t(TournamentId::Open).listOrder, static_cast<int>(registration::ListOrder::InsertionOrder));
    forms().unload("frmGen");
    const auto& job = print(TournamentId::Open, TournamentKind::CompetitorList);
    EXPECT_TRUE(reads(job.pages[0], "LIST OF COMPETITORS"));
}

TEST_F(WholeTournamentTest, OpenGroupsOf3And4PrintTheirCardsThenTheFinalStage) {
    players(TournamentId::Open, 18);
    // 18 players in five groups of 3 and one of 4. The pages are the list, four cards, the fifth
    // card, the group of 4 alone and the final stage, 5 in all.
    heat(TournamentId::Open, 5, 1);
    knockout(TournamentId::Open, 4, {{4, 2}});
    const auto& job = print(TournamentId::Open, TournamentKind::GroupsOf3);
    ASSERT_EQ(job.pages.size(), 5u);
    EXPECT_EQ(titles(job.pages[1]),
              (std::vector<std::string>{"GROUP N.  1", "GROUP N.  2", "GROUP N.  3", "GROUP N.  4"}));
    EXPECT_EQ(titles(job.pages[2]), std::vector<std::string>{"GROUP N.  5"});
    EXPECT_EQ(titles(job.pages[3]), std::vector<std::string>{"GROUP N.  6"})
        << "the group of 4 on its own page";
    EXPECT_EQ(itemsReading(job.pages[3], "G6A6").size(), 1u) << "six match rows";
    EXPECT_TRUE(reads(job.pages[1], "G1S1"));
    // Twelve "1 - 0" rows: four groups of 3 with three matches each.
    EXPECT_EQ(itemsReading(job.pages[1], "1 - 0").size(), 12u);
    EXPECT_EQ(titles(job.pages[4]), (std::vector<std::string>{"SEMIFINALS", "FINAL"}));
    EXPECT_TRUE(reads(job.pages[4], "K4A2"));
    EXPECT_TRUE(reads(job.pages[4], "F2"));
}

TEST_F(WholeTournamentTest, OpenGroupsOf5PrintTwoCardsAPage) {
    players(TournamentId::Open, 15);
    // Three groups of 5 at two cards a page give the list, two card pages and the final stage.
    heat(TournamentId::Open, 0, 3, 5);
    knockout(TournamentId::Open, 6, {{3, 2}, {4, 2}});
    const auto& job = print(TournamentId::Open, TournamentKind::GroupsOf5);
    ASSERT_EQ(job.pages.size(), 4u);
    EXPECT_EQ(titles(job.pages[1]), (std::vector<std::string>{"GROUP N.  1", "GROUP N.  2"}));
    EXPECT_EQ(titles(job.pages[2]), std::vector<std::string>{"GROUP N.  3"});
    // One points legend per card, so two on the first card page.
    EXPECT_EQ(countStarting(job.pages[1], "P=points"), 2);
    EXPECT_EQ(itemsReading(job.pages[2], "G3A10").size(), 1u);
    EXPECT_EQ(itemsReading(job.pages[2], "G3S5").size(), 1u);
    // Match number "10" regular and centred on 1100, "1" to "9" bold.
    for (const Page* page : {&job.pages[1], &job.pages[2]}) {
        const auto ten = itemsReading(*page, "10");
        ASSERT_FALSE(ten.empty());
        EXPECT_FALSE(ten[0].font.bold);
        EXPECT_DOUBLE_EQ(ten[0].x, centredX(1100, "10", 12, false));
        EXPECT_TRUE(itemsReading(*page, "9")[0].font.bold);
    }
    EXPECT_EQ(titles(job.pages[3]), (std::vector<std::string>{"BARRAGES", "SEMIFINALS", "FINAL"}));
}

TEST_F(WholeTournamentTest, EarlyRoundsStandOnPagesOfTheirOwnAndStaleCountsPrintNothing) {
    players(TournamentId::Open, 40);
    // 20 groups of 3 at four cards a page fill 5 pages; the final stage then needs 3 more.
    heat(TournamentId::Open, 20, 0);
    knockout(TournamentId::Open, 40, {{0, 8}, {1, 16}, {2, 8}, {3, 4}, {4, 2}});
    auto job = print(TournamentId::Open, TournamentKind::GroupsOf3);
    ASSERT_EQ(job.pages.size(), 1u + 5 + 3);
    EXPECT_EQ(titles(job.pages[6]), std::vector<std::string>{"BARRAGES"});
    // Eight barrage matches, counted by their side-1 names.
    EXPECT_EQ(countStarting(job.pages[6], "K0A"), 8);
    EXPECT_EQ(titles(job.pages[7]), std::vector<std::string>{"16TH FINALS"});
    EXPECT_EQ(titles(job.pages[8]),
              (std::vector<std::string>{"8TH FINALS", "QUARTER FINALS", "SEMIFINALS", "FINAL"}));

    // A later final stage of 12 players: the 32nd and 16th finals left from the one before do not print.
    knockout(TournamentId::Open, 12, {{2, 4}, {3, 4}, {4, 2}});
    job = print(TournamentId::Open, TournamentKind::GroupsOf3);
    // With 12 players the whole final stage fits on one page after the five card pages.
    ASSERT_EQ(job.pages.size(), 1u + 5 + 1);
    EXPECT_EQ(titles(job.pages[6]),
              (std::vector<std::string>{"BARRAGES", "QUARTER FINALS", "SEMIFINALS", "FINAL"}));
    // Levels 0 and 1 still hold counts and names from the first call, yet none of those names are
    // printed.
    EXPECT_EQ(countStarting(job.pages[6], "K0"), 0);
    EXPECT_EQ(countStarting(job.pages[6], "K1"), 0);
}

TEST_F(WholeTournamentTest, DirectEliminationsPrintTheirFirstTurnAndOnlyTheRoundsAfterIt) {
    struct Case {
        TournamentId id;
        int players;
        const char* firstTurn;
        std::vector<std::vector<std::string>> pageTitles; // after the list page
    };
    const Case cases[] = {
        {TournamentId::Open,
         12,
         "MATCHES OF THE FIRST TURN",
         {{"MATCHES OF THE FIRST TURN"}, {"BARRAGES", "QUARTER FINALS", "SEMIFINALS", "FINAL"}}},
        {TournamentId::Open,
         40,
         "MATCHES OF THE FIRST TURN",
         {{"MATCHES OF THE FIRST TURN"},
          {"16TH FINALS"},
          {"8TH FINALS", "QUARTER FINALS", "SEMIFINALS", "FINAL"}}},
        {TournamentId::Veteran,
         24,
         "MATCH OF THE FIRST TURN",
         {{"MATCH OF THE FIRST TURN"}, {"8TH FINALS", "QUARTER FINALS", "SEMIFINALS", "FINAL"}}},
        {TournamentId::Consolation,
         12,
         "MATCHES OF THE FIRST TURN",
         {{"MATCHES OF THE FIRST TURN"}, {"BARRAGES", "QUARTER FINALS", "SEMIFINALS", "FINAL"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        players(c.id, c.players);
        TournamentState& s = t(c.id);
        s.tournamentFormula = TournamentFormula::DirectElimination;
        // The first turn takes the players above the largest of 32, 16 and 8 they exceed: 40 gives
        // 8, 24 gives 8 and 12 gives 4.
        const int firstTurn = c.players > 32   ? c.players - 32
                              : c.players > 16 ? c.players - 16
                                               : c.players - 8;
        s.firstStageMatchCount = firstTurn;
        for (int i = 1; i <= firstTurn; ++i) {
            s.firstStageSide1Names[i] = "E" + std::to_string(i);
            // Each first-turn match is a 2-2 draw settled 3-1 with tiebreak kind "1", and its card
            // row reads "3 - 1 S.D.".
            s.thirtySecondFinal.side1Scores[i] = "2";
            s.thirtySecondFinal.side2Scores[i] = "2";
            s.thirtySecondFinal.side1TiebreakScores[i] = "3";
            s.thirtySecondFinal.side2TiebreakScores[i] = "1";
            s.thirtySecondFinal.tiebreakKinds[i] = "1";
        }
        // Counts of an earlier final stage stand in every round.
        knockout(c.id, c.players,
                 {{1, c.players > 32 ? 16 : 4}, {2, c.players > 16 ? 8 : 4}, {3, 4}, {4, 2}});
        const auto& job = print(c.id, TournamentKind::DirectElimination);
        ASSERT_EQ(job.pages.size(), c.pageTitles.size() + 1);
        for (std::size_t p = 0; p < c.pageTitles.size(); ++p)
            EXPECT_EQ(titles(job.pages[p + 1]), c.pageTitles[p]) << p;
        EXPECT_EQ(countStarting(job.pages[1], "E"), firstTurn);
        EXPECT_EQ(itemsReading(job.pages[1], "3 - 1 S.D.").size(), static_cast<std::size_t>(firstTurn));
        const Page& last = job.pages.back();
        if (c.players <= 16) {
            EXPECT_EQ(countStarting(last, "K2"), 0) << "the first turn stood in for the 8th finals";
        }
        // Both sides of the four quarter-finals print in every case.
        EXPECT_EQ(countStarting(last, "K3"), 8) << "both sides of the four quarter-finals";
    }
}

TEST_F(WholeTournamentTest, VeteranAndConsolationGroupsPrintTheirCardsAndTheirOwnRounds) {
    for (TournamentId id : {TournamentId::Veteran, TournamentId::Consolation}) {
        // 24 players in six groups of 4, three cards to a page.
        players(id, 24);
        t(id).tournamentFormula = TournamentFormula::GroupsOf4;
        heat(id, 0, 6);
        knockout(id, 24, {{1, 8}, {2, 8}, {3, 4}, {4, 2}});
        // No kind is passed: Veteran and Consolation take their printout from the tournament that
        // is active.
        const auto& job = print(id);
        const bool veteran = id == TournamentId::Veteran;
        // The list, two pages of cards, the 16th finals (Veteran only) and the last page.
        ASSERT_EQ(job.pages.size(), veteran ? 5u : 4u);
        EXPECT_EQ(titles(job.pages[1]),
                  (std::vector<std::string>{"GROUP N.  1", "GROUP N.  2", "GROUP N.  3"}));
        if (veteran) {
            EXPECT_EQ(titles(job.pages[3]), std::vector<std::string>{"BARRAGES"});
        }
        EXPECT_EQ(titles(job.pages.back()),
                  (std::vector<std::string>{"8TH FINALS", "QUARTER FINALS", "SEMIFINALS", "FINAL"}));
    }
}

TEST_F(WholeTournamentTest, ALongSwissStandingsTableGoesOnOnANewPageUnderItsHeadingAgain) {
    players(TournamentId::Open, 50);
    TournamentState& s = t(TournamentId::Open);
    s.matchesPerTurn = 25;
    s.turnCount = 9;
    s.turnsGenerated = 2;
    for (int turn = 1; turn <= 2; ++turn) {
        roundrobin::Turn played;
        for (int m = 1; m <= 25; ++m)
            played.matches.push_back({"P" + two(m), "P" + two(51 - m), turn == 1 ? "1" : "", "0", "R"});
        roundrobin::writeTurn(s, turn, played, roundrobin::kSwissLayout);
    }
    const auto& job = print(TournamentId::Open, TournamentKind::Switzerland);
    // Each turn: its matches and the first standings rows, then the rest of the table on a page of its own.
    ASSERT_EQ(job.pages.size(), 2u + 2 * 2) << "two pages of list";
    EXPECT_EQ(titles(job.pages[2]), std::vector<std::string>{"TURN N. 1"});
    EXPECT_EQ(titles(job.pages[4]), std::vector<std::string>{"TURN N. 2"});
    for (std::size_t p : {3u, 5u})
        EXPECT_EQ(itemsReading(job.pages[p], "Final standings").size(), 1u)
            << "the heading again on page " << p;
    EXPECT_TRUE(itemsReading(job.pages[2], "G").empty()) << "the Switzerland standings have no G column";
    EXPECT_TRUE(hasLine(job.pages[2], 8000, 800, 8000, 1200));
    EXPECT_FALSE(hasLine(job.pages[2], 11000, 800, 11000, 1200)) << "no right edge to the referee cell";
    // Points by wins alone: the 25 winners of turn 1 first; the standings stay in the state.
    EXPECT_EQ(s.groupPoints(1, 1).number(), 2);
    EXPECT_EQ(s.groupPoints(50, 1).number(), 0);
    EXPECT_EQ(s.groupStandingsOrder(1, 1).number(), 1);
}

TEST_F(WholeTournamentTest, ASingleGroupPrintsEveryTurnWithItsRest) {
    players(TournamentId::Open, 5);
    TournamentState& s = t(TournamentId::Open);
    s.matchesPerTurn = 2;
    s.turnCount = 5;
    for (int turn = 1; turn <= 5; ++turn) {
        roundrobin::Turn played;
        played.resting = "P" + two(turn);
        // Turn t rests P t and plays the other four in two matches, only the first of them scored.
        // Turn 1, for example, rests P01, plays P02 against P03 at 3-1 and leaves P04 against P05
        // unplayed.
        played.matches.push_back({"P" + two(turn % 5 + 1), "P" + two((turn + 1) % 5 + 1), "3", "1", "R"});
        played.matches.push_back({"P" + two((turn + 2) % 5 + 1), "P" + two((turn + 3) % 5 + 1), "", "", ""});
        roundrobin::writeTurn(s, turn, played, roundrobin::kSingleGroupLayout);
    }
    const auto& job = print(TournamentId::Open, TournamentKind::SingleGroup);
    ASSERT_EQ(job.pages.size(), 6u);
    for (int turn = 1; turn <= 5; ++turn) {
        const Page& page = job.pages[static_cast<std::size_t>(turn)];
        EXPECT_EQ(titles(page), std::vector<std::string>{"TURN N. " + std::to_string(turn)});
        EXPECT_TRUE(reads(page, "Rest in this turn: P" + two(turn)));
        EXPECT_TRUE(reads(page, "G"));
        // Match rows ruled at 400, 700, 3500, 6300, 7000 and 8000: the referee cell has no right edge.
        for (double y : {800.0, 1200.0})
            for (double x : {400.0, 700.0, 3500.0, 6300.0, 7000.0, 8000.0})
                EXPECT_TRUE(hasLine(page, x, y, x, y + 400)) << x << " at " << y;
        EXPECT_FALSE(hasLine(page, 11000, 800, 11000, 1200));
        EXPECT_FALSE(hasLine(page, 11000, 1200, 11000, 1600));
        EXPECT_TRUE(hasLine(page, 400, 1600, 11000, 1600)) << "the bottom rule still runs to 11000";
    }
    // Five turns with one scored match each give two players a played match per turn, so the total
    // is 5 × 2 = 10.
    EXPECT_EQ(s.groupMatchesPlayed(1, 1).number() + s.groupMatchesPlayed(2, 1).number() +
                  s.groupMatchesPlayed(3, 1).number() + s.groupMatchesPlayed(4, 1).number() +
                  s.groupMatchesPlayed(5, 1).number(),
              10);
}

TEST_F(WholeTournamentTest, OnAShorterPageEverySectionStaysAboveTheBottom) {
    printer().pageHeight = 11906; // A4 across
    players(TournamentId::Open, 64);
    heat(TournamentId::Open, 4, 3);
    // Thirty-two matches at level 0 do not fit under the shorter page with the other rounds.
    knockout(TournamentId::Open, 64, {{0, 32}, {1, 16}, {2, 8}, {3, 4}, {4, 2}});
    const auto& job = print(TournamentId::Open, TournamentKind::GroupsOf3);
    std::size_t headings = 0;
    for (const Page& page : job.pages)
        headings += itemsReading(page, "32TH FINALS").size();
    EXPECT_EQ(headings, 2u) << "the 32nd finals go on to a second page under their heading again";
}

TEST_F(WholeTournamentTest, AFailingPrinterIsToldToTheDirector) {
    players(TournamentId::Open, 4);
    heat(TournamentId::Open, 1, 0);
    // Two players and no counts: only the final is named.
    knockout(TournamentId::Open, 2, {});
    for (TournamentKind kind : {TournamentKind::CompetitorList, TournamentKind::GroupsOf3}) {
        // The flag covers one job only, which the last print of this test, with no message, shows.
        printer().failNextJob = true;
        print(TournamentId::Open, kind);
        EXPECT_EQ(takeMessages(), std::vector<std::string>{std::string(printing::kPrinterFailed)});
    }
    print(TournamentId::Open, TournamentKind::GroupsOf3);
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
} // namespace korvel::printouts
