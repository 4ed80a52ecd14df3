// The two lists and the referee offers of a final-stage page a file's reading shows again, written out by
// hand for every number of finalists, after groups and after a direct elimination, in the Open and the
// Consolation.

#include "../../unit/files/file_test_support.h"
#include "files/rebuilt_final_stage.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel::files {
namespace {

using namespace testing;
using state::Capacity;
using state::TournamentFormula;
using state::TournamentId;
using state::TournamentState;
using Names = std::vector<std::string>;

// Group 1 holds A1, A2, A3 (and A4 in a group of 4), group 2 B1 ..., and so on. In every group the
// standings run slot 2, slot 3, slot 1, slot 4: place 1 is A2, place 2 A3, place 3 A1, place 4 A4.
TournamentState afterGroups(Capacity capacity, const std::vector<int>& sizes, int qualified, int finalists,
                            int eighths, int quarters, int semis) {
    TournamentState t(capacity);
    // The formula is always GroupsOf3. The sizes alone decide how many slots each group fills.
    t.tournamentFormula = TournamentFormula::GroupsOf3;
    t.groupCount = static_cast<int>(sizes.size());
    // The standings grid is indexed by place and holds a slot: place 1 holds slot 2 (A2), place 3
    // holds slot 1 (A1), and a group of 3 never reaches place 4.
    const long order[] = {2, 3, 1, 4};
    for (int g = 1; g <= t.groupCount; ++g) {
        const int size = sizes[static_cast<std::size_t>(g - 1)];
        for (int s = 1; s <= size; ++s) {
            // The name is the group's letter, from 'A' + g - 1, followed by the slot number.
            t.groupMemberNames(s, g) = std::string(1, static_cast<char>('A' + g - 1)) + std::to_string(s);
            t.groupStandingsOrder(s, g) = order[s - 1];
        }
    }
    // The counts are copied as given and never derived from the sizes, so each case states the
    // final stage it expects.
    t.qualifiedPerGroup = qualified;
    t.finalStagePlayerCount = finalists;
    t.eighthFinalMatchCount = eighths;
    t.quarterFinalMatchCount = quarters;
    t.semiFinalMatchCount = semis;
    return t;
}

TournamentState openAfterGroups(const std::vector<int>& sizes, int qualified, int finalists, int eighths,
                                int quarters, int semis) {
    return afterGroups(Capacity::open(), sizes, qualified, finalists, eighths, quarters, semis);
}

// `count` 16th finals, match i between S(2i-1) and S(2i) with the result given, and the 8th finals seated
// H1 against V1, H2 against V2, and so on.
void sixteenthsAndEighths(TournamentState& t, const std::vector<std::array<const char*, 4>>& results) {
    // The number of 16th finals is the number of results given.
    t.sixteenthFinalMatchCount = static_cast<int>(results.size());
    for (int i = 1; i <= t.sixteenthFinalMatchCount; ++i) {
        const std::string side1 = "S" + std::to_string(2 * i - 1), side2 = "S" + std::to_string(2 * i);
        const auto& r = results[static_cast<std::size_t>(i - 1)];
        // The fields are side 1, side 2, their scores, their tie-break scores, and two empty
        // trailing cells.
        setMatch(t.sixteenthFinal, i, {side1.c_str(), side2.c_str(), r[0], r[1], r[2], r[3], "", ""});
    }
    // All eight 8th finals are seated whatever the 16th-final count, so the H and V names can
    // appear in list 1.
    for (int i = 1; i <= 8; ++i) {
        const std::string side1 = "H" + std::to_string(i), side2 = "V" + std::to_string(i);
        setMatch(t.eighthFinal, i, {side1.c_str(), side2.c_str(), "", "", "", "", "", ""});
    }
}

// Twenty finalists after ten groups of 3: four 16th finals, lost by S2 (3-1), S3 (0-2), S5 (2-2, 4-5 on
// the tie-break) and S8 (1-0).
TournamentState twentyAfterGroups() {
    TournamentState t = openAfterGroups(std::vector<int>(10, 3), 2, 20, 8, 4, 2);
    sixteenthsAndEighths(t,
                         {{"3", "1", "", ""}, {"0", "2", "", ""}, {"2", "2", "4", "5"}, {"1", "0", "", ""}});
    return t;
}

// A direct elimination whose first stage qualified Q1, Q2 ...: one more name than its finalists keep
// stands past them, and the 8th finals are seated with other names.
TournamentState afterDirectElimination(Capacity capacity, int players, int finalists, int qualified) {
    TournamentState t(capacity);
    std::vector<std::string> names;
    for (int i = 1; i <= players; ++i)
        names.push_back("P" + std::to_string(i));
    fillPlayers(t, names);
    t.tournamentFormula = TournamentFormula::DirectElimination;
    t.finalStagePlayerCount = finalists;
    t.qualifiedPerGroup = 1;
    // One name past the qualified is written, so a reader that takes one too many shows it in list
    // 1.
    for (int i = 1; i <= qualified + 1; ++i)
        t.firstStageQualifiedNames[i] = "Q" + std::to_string(i);
    // The 8th-final count is non-zero only when 16 or more qualify. The H and V seats below are
    // still filled, so list 1 must show the Q names and not the seats.
    t.eighthFinalMatchCount = qualified >= 16 ? 8 : 0;
    t.quarterFinalMatchCount = 4;
    t.semiFinalMatchCount = 2;
    for (int i = 1; i <= 8; ++i)
        setMatch(t.eighthFinal, i, {"H", "V", "", "", "", "", "", ""});
    return t;
}

// Each case gives the tournament to rebuild, the two expected lists and the referee offers by row.
// Rows not listed in offeredRows must offer nobody.
struct Case {
    const char* what;
    std::function<TournamentState()> tournament;
    TournamentId id;
    Names sixteenthOffers; // what row 0 of the 16th-finals page offered
    Names list1, list2;
    std::vector<int> offeredRows; // the rows that offer `offered`; every other row offers nobody
    Names offered;
};

// The range from..to is inclusive, with extra rows appended after it; for example, rows(0, 3,
// rows(8, 11)) gives 0 1 2 3 8 9 10 11.
std::vector<int> rows(int from, int to, std::vector<int> more = {}) {
    std::vector<int> all;
    for (int r = from; r <= to; ++r)
        all.push_back(r);
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The Open cases pass these as the 16th-finals page's own offers, and only the 20-finalist cases
// expect them back. The Consolation cases pass none.
const Names kOffered16th = {"R1", "R2"};

const Case kCases[] = {
    {"3 finalists, one of each group: a semifinal barrage, the final row too",
     [] {
         // With one qualifier from each of three groups, list 1 is the place-1 names A2, B2, C2.
         // Places 2 and 3 of each group (A3 then A1, and so on) referee.
         return openAfterGroups({3, 3, 3}, 1, 3, 0, 0, 1);
     },
     TournamentId::Open,
     kOffered16th,
     {"A2", "B2", "C2"},
     {},
     {12, 14},
     {"A3", "A1", "B3", "B1", "C3", "C1"}},
    {"4 finalists, two of each group of 4: full semifinals, nobody on the final's row",
     [] {
         // With two qualifiers from each group of 4, places 3 and 4 are left to referee: A1 and A4
         // from group A.
         return openAfterGroups({4, 4}, 2, 4, 0, 0, 2);
     },
     TournamentId::Open,
     kOffered16th,
     {"A2", "B2"},
     {"A3", "B3"},
     {12, 13},
     {"A1", "A4", "B1", "B4"}},
    {"6 finalists: two quarter-final barrages, then the semifinal rows",
     [] {
         return openAfterGroups({3, 3, 3}, 2, 6, 0, 2, 2);
     },
     TournamentId::Open,
     kOffered16th,
     {"A2", "B2", "C2"},
     {"A3", "B3", "C3"},
     {8, 9, 12, 13},
     {"A1", "B1", "C1"}},
    {"8 finalists of a mixed heat: full quarter-finals, a group of 3 has no fourth",
     [] {
         // Groups C and D are of 4, so only they add a fourth-place referee (C4, D4). Groups A and
         // B offer place 3 alone.
         return openAfterGroups({3, 3, 4, 4}, 2, 8, 0, 4, 2);
     },
     TournamentId::Open,
     kOffered16th,
     {"A2", "B2", "C2", "D2"},
     {"A3", "B3", "C3", "D3"},
     rows(8, 11),
     {"A1", "B1", "C1", "C4", "D1", "D4"}},
    {"12 finalists: four 8th-final barrages, then every quarter-final row",
     [] { return openAfterGroups(std::vector<int>(6, 3), 2, 12, 4, 4, 2); },
     TournamentId::Open,
     kOffered16th,
     {"A2", "B2", "C2", "D2", "E2", "F2"},
     {"A3", "B3", "C3", "D3", "E3", "F3"},
     rows(0, 3, rows(8, 11)),
     {"A1", "B1", "C1", "D1", "E1", "F1"}},
    {"10 finalists, one of each group: two 8th-final barrages, places 2 and 3 referee",
     [] { return openAfterGroups(std::vector<int>(10, 3), 1, 10, 2, 4, 2); },
     TournamentId::Open,
     kOffered16th,
     {"A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2", "I2", "J2"},
     {},
     rows(0, 1, rows(8, 11)),
     {"A3", "A1", "B3", "B1", "C3", "C1", "D3", "D1", "E3", "E1",
      "F3", "F1", "G3", "G1", "H3", "H1", "I3", "I1", "J3", "J1"}},
    {"16 finalists: full 8th finals, nobody on the quarter-final rows",
     [] { return openAfterGroups(std::vector<int>(8, 4), 2, 16, 8, 4, 2); },
     TournamentId::Open,
     kOffered16th,
     {"A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2"},
     {"A3", "B3", "C3", "D3", "E3", "F3", "G3", "H3"},
     rows(0, 7),
     {"A1", "A4", "B1", "B4", "C1", "C4", "D1", "D4", "E1", "E4", "F1", "F4", "G1", "G4", "H1", "H4"}},
    {"20 finalists: the 8th-final seats in list 1, the 16th-finals page's offers then its losers",
     twentyAfterGroups,
     TournamentId::Open,
     kOffered16th,
     {"H1", "V1", "H2", "V2", "H3", "V3", "H4", "V4", "H5", "V5", "H6", "V6", "H7", "V7", "H8", "V8"},
     {},
     rows(0, 7),
     {"R1", "R2", "S2", "S3", "S5", "S8"}},
    {"20 finalists, a 16th final not played: it has no loser to offer",
     [] {
         // With both scores of the second 16th final cleared, that match has no result, so S3
         // drops out of the offers.
         TournamentState t = twentyAfterGroups();
         t.sixteenthFinal.side1Scores[2] = "";
         t.sixteenthFinal.side2Scores[2] = "";
         return t;
     },
     TournamentId::Open,
     kOffered16th,
     {"H1", "V1", "H2", "V2", "H3", "V3", "H4", "V4", "H5", "V5", "H6", "V6", "H7", "V7", "H8", "V8"},
     {},
     rows(0, 7),
     {"R1", "R2", "S2", "S5", "S8"}},
    {"32 finalists: the losers of the 16th finals alone",
     [] {
         TournamentState t = openAfterGroups(std::vector<int>(16, 3), 2, 32, 8, 4, 2);
         // The first fifteen matches are won by side 1, giving the even losers S2 to S30. The last
         // is won by side 2, so S31 loses.
         std::vector<std::array<const char*, 4>> results(15, {"2", "0", "", ""});
         results.push_back({"0", "2", "", ""});
         sixteenthsAndEighths(t, results);
         return t;
     },
     TournamentId::Open,
     kOffered16th,
     {"H1", "V1", "H2", "V2", "H3", "V3", "H4", "V4", "H5", "V5", "H6", "V6", "H7", "V7", "H8", "V8"},
     {},
     rows(0, 7),
     {"S2", "S4", "S6", "S8", "S10", "S12", "S14", "S16", "S18", "S20", "S22", "S24", "S26", "S28", "S30",
      "S31"}},
    {"a direct elimination of 6: the qualified names, nobody offered",
     [] { return semifinalsOfSix(); },
     TournamentId::Open,
     kOffered16th,
     {"Anna", "Bruno", "Carla", "Elsa"},
     {},
     {},
     {}},
    {"a direct elimination of 10: its 8 qualified",
     [] { return afterDirectElimination(Capacity::open(), 10, 10, 8); },
     TournamentId::Open,
     kOffered16th,
     {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8"},
     {},
     {},
     {}},
    {"a direct elimination of 20: its 16 qualified, not the 8th-final seats",
     [] { return afterDirectElimination(Capacity::open(), 20, 20, 16); },
     TournamentId::Open,
     kOffered16th,
     {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "Q10", "Q11", "Q12", "Q13", "Q14", "Q15", "Q16"},
     {},
     {},
     {}},
    {"the Consolation after groups of 4, two of each: two quarter-final barrages",
     [] {
         // The Consolation passes no 16th-final offers, and groups of 4 with two qualifiers each
         // offer places 3 and 4.
         return afterGroups(Capacity::consolation(), {4, 4, 4}, 2, 6, 0, 2, 2);
     },
     TournamentId::Consolation,
     {},
     {"A2", "B2", "C2"},
     {"A3", "B3", "C3"},
     {8, 9, 12, 13},
     {"A1", "A4", "B1", "B4", "C1", "C4"}},
    {"the Consolation after groups of 3, one of each: one quarter-final barrage",
     [] {
         // Five groups with one qualifier each make 5 finalists, so a single quarter-final barrage
         // stands before the semifinal rows.
         return afterGroups(Capacity::consolation(), {3, 3, 3, 3, 3}, 1, 5, 0, 1, 2);
     },
     TournamentId::Consolation,
     {},
     {"A2", "B2", "C2", "D2", "E2"},
     {},
     {8, 12, 13},
     {"A3", "A1", "B3", "B1", "C3", "C1", "D3", "D1", "E3", "E1"}},
    {"the Consolation after a direct elimination of 12: its file keeps no finalists, 8 go on",
     [] { return afterDirectElimination(Capacity::consolation(), 12, 0, 8); },
     TournamentId::Consolation,
     {},
     {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8"},
     {},
     {},
     {}},
};

TEST(RebuiltFinalStageOffers, ListsAndRefereeOffersOfEveryNumberOfFinalists) {
    for (const Case& c : kCases) {
        const RebuiltFinalStageOffers offers =
            rebuiltFinalStageOffers(c.tournament(), c.id, c.sixteenthOffers);
        EXPECT_EQ(offers.lists.list1, c.list1) << c.what;
        EXPECT_EQ(offers.lists.list2, c.list2) << c.what;
        // Every row up to kFinalStageRows is checked, not only the offering ones, so a stray offer
        // on any row fails the case.
        for (int row = 0; row < kFinalStageRows; ++row) {
            const bool offered =
                std::find(c.offeredRows.begin(), c.offeredRows.end(), row) != c.offeredRows.end();
            EXPECT_EQ(offers.referees[static_cast<std::size_t>(row)], offered ? c.offered : Names{})
                << c.what << ", row " << row;
        }
    }
}

} // namespace
} // namespace korvel::files
