#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/program_fixture.h"
#include "knockout/pages/final_stage_window.h"

namespace korvel::knockout::testing {

using state::FinalStageDefinition;
using state::TournamentId;

// The program with its frame window up; the stage before the final stage is filled straight into the
// state.
struct FinalStageTest : korvel::testing::ProgramTest {
    state::TournamentState& t(TournamentId id = TournamentId::Open) { return st().tournament(id); }

    static std::string player(int group, int place) {
        return std::string(1, static_cast<char>('A' + group - 1)) + std::to_string(place);
    }

    // Groups 1..count of `size` players "A1".."A3", "B1".. whose places follow their slots; the
    // competitor list holds them group by group; x = count x qualified.
    void groupStage(TournamentId id, int count, int qualified = 2,
                    FinalStageDefinition definition = FinalStageDefinition::None, int size = 3) {
        auto& s = t(id);
        s.tournamentFormula = state::TournamentFormula::GroupsOf3;
        s.tournamentKind = state::TournamentKind::GroupsOf3;
        s.groupCount = count;
        s.qualifiedPerGroup = qualified;
        s.finalStagePlayerCount = count * qualified;
        s.finalStageDefinition = definition;
        s.playerCount = 0;
        for (int g = 1; g <= count; ++g)
            for (int p = 1; p <= size; ++p) {
                s.groupMemberNames(p, g) = player(g, p);
                s.groupStandingsOrder(p, g) = p;
                ++s.playerCount;
                s.playerNames[s.playerCount] = player(g, p);
            }
    }

    // Pairing cells of match m of a round: group numbers with places, or a round letter with a match.
    static void define(state::KnockoutRound& round, int m, state::StateValue g1, int p1, state::StateValue g2,
                       int p2) {
        round.side1SourceGroups[m] = g1;
        round.side1SourcePositions[m] = p1;
        round.side2SourceGroups[m] = g2;
        round.side2SourcePositions[m] = p2;
    }

    FinalStageWindow& show(const std::string& name = "frmOttavi") {
        forms::Application::EventScope scope(forms());
        return static_cast<FinalStageWindow&>(forms().show(name));
    }
    FinalStageWindow& page(const std::string& name = "frmOttavi") {
        return forms().formAs<FinalStageWindow>(name);
    }
    // The page shows the seats written into the state after its set-up, as a draw or the director's
    // hands would leave them.
    void showSeats(const std::string& name = "frmOttavi") { page(name).showNames(); }
    // Any loaded page, of whatever window class.
    forms::Form& form(const std::string& name) { return forms().form(name); }
    forms::Control& control(const std::string& ref, int row = -1, const std::string& name = "frmOttavi") {
        return form(name).control(ref, row);
    }
    std::string text(const std::string& ref, int row = -1, const std::string& name = "frmOttavi") {
        return control(ref, row, name).displayText();
    }
    std::vector<std::string> items(const std::string& ref, int row = -1,
                                   const std::string& name = "frmOttavi") {
        return dynamic_cast<forms::ItemList&>(control(ref, row, name)).texts();
    }
    void type(const std::string& ref, int row, const std::string& value,
              const std::string& name = "frmOttavi") {
        gestures.typeText(control(ref, row, name), value);
    }
    // Selects the box's whole text and erases it.
    void erase(const std::string& ref, int row, const std::string& name = "frmOttavi") {
        auto& box = dynamic_cast<forms::TextBox&>(control(ref, row, name));
        gestures.focus(box);
        box.selectAll();
        gestures.key(box, forms::keys::Backspace);
    }
    // Both regulation scores of a row.
    void result(int row, const std::string& s1, const std::string& s2,
                const std::string& name = "frmOttavi") {
        type("txtr1", row, s1, name);
        type("txtr2", row, s2, name);
    }
    void click(const std::string& ref, int row = -1, const std::string& name = "frmOttavi") {
        gestures.click(control(ref, row, name));
    }
};

} // namespace korvel::knockout::testing
