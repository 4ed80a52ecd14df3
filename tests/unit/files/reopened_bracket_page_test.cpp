// The bracket page a tournament file reopens onto is laid out as the page was when the tournament was
// saved: the same round headings and the same rows, after every first stage and for every number of
// players the page starts with, in the Open, Veteran and Consolation tournaments.

#include "file_commands_fixture.h"
#include "knockout/bracket_page.h"
#include "knockout/bracket_state.h"

#include <sstream>

namespace korvel::files {
namespace {

using namespace files::testing;
using knockout::Level;
using state::TournamentId;
using state::TournamentState;

struct Tournament {
    TournamentId id;
    const char* generalData; // the window File Open is used from
    const char* firstStage;  // the direct-elimination page
    const char* page;        // the bracket page
};

const Tournament tournaments[] = {{TournamentId::Open, "frmGen", "frmElimin", "frmOttavi"},
                                  {TournamentId::Veteran, "frmGenVE", "frmEliminVE", "frmOttaviVE"},
                                  {TournamentId::Consolation, "frmGen", "frmEliminIV", "frmOttaviIV"}};

// What the layout of a bracket page shows: the round headings and which rows are there.
std::string layout(forms::Form& page) {
    std::ostringstream out;
    for (const char* heading : {"Label3", "Label4", "Label5", "Label6"})
        out << page.control(heading).displayText() << " | ";
    for (int row = 0; row < knockout::kBracketRows; ++row)
        out << (page.control("etcg1", row).visible() ? 'v' : '-');
    return out.str();
}

std::vector<std::string> numbered(int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back("P" + std::to_string(i));
    return out;
}

// One tournament brought to its bracket page in a program of its own, saved there and opened in another.
struct Played : FreshProgram {
    Played(const Tournament& k) : k(k) {}
    TournamentState& t() { return st().tournament(k.id); }

    // `count` groups of three, places as slots, `qualified` of each going on; the heat's window is not
    // open, as after the director went on from it.
    void groupStage(int count, int qualified) {
        auto& s = t();
        fillPlayers(s, numbered(3 * count));
        s.tournamentFormula = state::TournamentFormula::GroupsOf3;
        s.tournamentKind = state::TournamentKind::GroupsOf3;
        s.finalStageDefinition = state::FinalStageDefinition::None;
        s.groupCount = s.groupsOf3Count = count;
        s.groupsOf4Count = 0;
        s.qualifiedPerGroup = qualified;
        s.finalStagePlayerCount = count * qualified;
        for (int g = 1; g <= count; ++g)
            for (int p = 1; p <= 3; ++p) {
                s.groupMemberNames(p, g) = "P" + std::to_string(3 * (g - 1) + p);
                s.groupStandingsOrder(p, g) = p;
            }
        forms::Application::EventScope scope(forms());
        forms().show(k.page);
    }

    // N competitors drawn in list order; the side of list 1 wins every first-stage match, and the
    // director goes on to the bracket page.
    void directElimination(int n) {
        auto& s = t();
        fillPlayers(s, numbered(n));
        s.tournamentFormula = state::TournamentFormula::DirectElimination;
        {
            forms::Application::EventScope scope(forms());
            forms().show(k.firstStage);
        }
        auto& first = forms().form(k.firstStage);
        for (int i = 0; i < 2 * n; ++i)
            random().push(0.0);
        gestures.click(first.control("Command5"));
        gestures.click(first.control("Command6"));
        for (int row = 0; row < s.firstStageMatchCount; ++row) {
            gestures.typeText(first.control("txtr1", row), "2");
            gestures.typeText(first.control("txtr2", row), "1");
        }
        gestures.click(first.control("Command2"));
    }

    // The first round of the page seated from its lists, as a draw leaves it.
    void seatFirstRound() {
        auto& page = forms().form(k.page);
        std::vector<std::string> players;
        for (const char* list : {"lstElenco1", "lstElenco2"})
            for (const auto& name : dynamic_cast<forms::ItemList&>(page.control(list)).texts())
                players.push_back(name);
        auto& s = t();
        for (Level level : {Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal}) {
            const int count = *knockout::matchCountCell(s, level);
            if (count == 0) continue;
            auto& round = *knockout::roundCells(s, level);
            for (int m = 1; m <= count; ++m) {
                round.side1Names[m] = players.at(static_cast<std::size_t>(2 * m - 2));
                round.side2Names[m] = players.at(static_cast<std::size_t>(2 * m - 1));
            }
            return;
        }
    }

    // Saved, then opened in a program just started: the page it shows is laid out as this one.
    void expectReopenedAsShown(const std::string& path) {
        ASSERT_TRUE(forms().isShown(k.page));
        const std::string shown = layout(forms().form(k.page));
        dialogs().nextAnswer(path);
        program.context().fileSave();
        FreshProgram fresh;
        fresh.open(k.generalData, path);
        ASSERT_TRUE(fresh.forms().isShown(k.page));
        EXPECT_EQ(layout(fresh.forms().form(k.page)), shown);
    }

    const Tournament& k;
};

const char* directEliminationFile(TournamentId id) {
    return id == TournamentId::Veteran ? "de.eve" : id == TournamentId::Consolation ? "de.con" : "de.edi";
}

const char* groupFile(TournamentId id) {
    return id == TournamentId::Veteran       ? "groups.3ve"
           : id == TournamentId::Consolation ? "groups.con"
                                             : "groups.tre";
}

TEST_F(FileCommandsTest, AfterADirectEliminationTheReopenedBracketPageIsLaidOutAsSaved) {
    // Up to four players the page holds the final alone, and no file opens onto it.
    for (const Tournament& k : tournaments)
        for (int n = 5; n <= 32; ++n) {
            SCOPED_TRACE(std::string(k.page) + ", " + std::to_string(n) + " players");
            Played played(k);
            played.directElimination(n);
            played.seatFirstRound();
            played.expectReopenedAsShown((folder / directEliminationFile(k.id)).string());
        }
}

TEST_F(FileCommandsTest, AfterGroupsTheReopenedBracketPageIsLaidOutAsSaved) {
    // Two finalists play the final alone: no file opens onto that page either.
    for (const Tournament& k : tournaments)
        for (int qualified : {1, 2})
            for (int count = (2 + qualified) / qualified; count * qualified <= 16; ++count) {
                if (k.id == TournamentId::Veteran && qualified == 1) continue; // two go on from each group
                SCOPED_TRACE(std::string(k.page) + ", " + std::to_string(count * qualified) + " finalists");
                Played played(k);
                played.groupStage(count, qualified);
                played.seatFirstRound();
                played.expectReopenedAsShown((folder / groupFile(k.id)).string());
            }
}

} // namespace
} // namespace korvel::files
