#pragma once

// A preliminary heat with groups, created in its own window on a competitor list put straight into the
// state, its number of qualified per group chosen and every result typed in: ready for its final stage.

#include "groups/pages/group_window.h"
#include "program_fixture.h"
#include "scenario/reopen_check.h"

#include <string>
#include <vector>

namespace korvel::testing {

struct FinishedHeat : ProgramTest {
    std::string heatName;
    state::TournamentId id = state::TournamentId::Open;

    state::TournamentState& tour() { return st().tournament(id); }
    groups::GroupWindow& heat() { return forms().formAs<groups::GroupWindow>(heatName); }
    forms::Control& control(const std::string& window, const std::string& ref) {
        return forms().form(window).control(ref);
    }
    void click(const std::string& window, const std::string& ref) { gestures.click(control(window, ref)); }
    static std::string optionOf(int qualified) { return qualified == 1 ? "Option1" : "Option2"; }
    bool chosen(const std::string& option) {
        return dynamic_cast<forms::OptionButton&>(control(heatName, option)).value();
    }

    // Players P1..Pn without the guidelines; every match won 2-0 by its side 1.
    void finishHeat(const std::string& window, state::TournamentId tournament, int players, int qualified) {
        heatName = window;
        id = tournament;
        auto& t = tour();
        t.playerCount = players;
        for (int p = 1; p <= players; ++p)
            t.playerNames[p] = t.rankedNames[p] = "P" + std::to_string(p);
        st().open.finalStageDefinition = state::FinalStageDefinition::None;
        {
            forms::Application::EventScope scope(forms());
            forms().show(window);
        }
        ASSERT_EQ(t.groupsOf3Count * t.groupsOf4Count, 0) << "one window shows every group";
        if (!chosen(optionOf(qualified))) click(window, optionOf(qualified));
        ASSERT_EQ(t.qualifiedPerGroup, qualified);
        const int size = heat().pageConfig().groupSize;
        for (int g = 1; g <= t.groupCount; ++g) {
            heat().showGroup(g);
            for (int m = 1; m <= size * (size - 1) / 2; ++m)
                for (int side = 1; side <= 2; ++side)
                    gestures.typeText(dynamic_cast<forms::TextBox&>(
                                          control(window, "txtr" + std::to_string(10 * m + side))),
                                      side == 1 ? "2" : "0");
        }
        takeMessages();
    }

    // The tournament's file as File Save would write it.
    scenario::SavedFile file() {
        for (scenario::SavedFile& f : scenario::filesToSave(program))
            if (f.tournament == id && f.extension != "ind") return f;
        ADD_FAILURE() << "no tournament file to save";
        return {};
    }
};

} // namespace korvel::testing
