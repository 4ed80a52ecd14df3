#pragma once

// The early knock-out pages driven headless: a direct elimination written into a tournament, draws fed
// by scripted picks, players held and placed by hand.

#include <string>
#include <vector>

#include "final_stage_fixture.h"
#include "knockout/bracket_state.h"

namespace korvel::knockout::testing {

using Strings = std::vector<std::string>;
using state::TournamentFormula;

struct KnockoutPageTest : FinalStageTest {
    // N competitors "P1".."PN" (prefix aside) in ranking order, with the formula direct elimination.
    void directElimination(TournamentId id, int n, const std::string& prefix = "P") {
        auto& s = t(id);
        s.tournamentFormula = TournamentFormula::DirectElimination;
        s.playerCount = n;
        for (int i = 1; i <= n; ++i)
            s.rankedNames[i] = s.playerNames[i] = prefix + std::to_string(i);
    }
    forms::Form& open(const std::string& name) {
        forms::Application::EventScope scope(forms());
        return forms().show(name);
    }
    void hold(const std::string& page, int list, int index) {
        gestures.dblClickItem(control("lstElenco" + std::to_string(list), -1, page), index);
    }
    void place(const std::string& page, int row, int side) {
        gestures.click(control("etcg" + std::to_string(side), row, page));
    }
    // The next picks of the draws.
    void picks(int count, double r) {
        for (int i = 0; i < count; ++i)
            random().push(r);
    }
    // Both lists of a first stage drawn in list order (every pick 0), side 1 winning its first `matches`
    // rows 2-1.
    void drawAndScoreFirstStage(const std::string& page, int matches, int pickCount) {
        picks(pickCount, 0.0);
        click("Command5", -1, page);
        click("Command6", -1, page);
        for (int row = 0; row < matches; ++row)
            result(row, "2", "1", page);
    }
    Strings cells(const state::Cells& c, int count) { return cellTexts(c, count); }
    void hover(const std::string& page, const std::string& ref) { gestures.hover(control(ref, -1, page)); }
    bool checkBox(const std::string& ref, int row, const std::string& page) {
        return dynamic_cast<forms::CheckBox&>(control(ref, row, page)).checked();
    }
};

} // namespace korvel::knockout::testing
