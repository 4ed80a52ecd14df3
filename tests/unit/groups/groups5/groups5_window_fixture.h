#pragma once

#include "../../support/program_fixture.h"
#include "groups/pages/groups5/groups_of_5_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel::groups5::testing {

using state::TournamentId;

// The program with its frame window up and the Open competitor list filled straight into the state.
struct Groups5WindowTest : korvel::testing::ProgramTest {
    state::TournamentState& tour() { return st().open; }

    static std::string player(int place) {
        return (place < 10 ? "P00" : place < 100 ? "P0" : "P") + std::to_string(place);
    }

    // Players P001..Pnnn in ranking order, with the clubs given (else none), under the guidelines or not.
    void enter(int n, bool fistf, const std::vector<std::string>& clubs = {}) {
        auto& t = tour();
        t.playerCount = n;
        for (int p = 1; p <= n; ++p) {
            t.playerNames[p] = player(p);
            t.rankedNames[p] = player(p);
            t.playerClubs[p] = p <= static_cast<int>(clubs.size()) ? clubs[p - 1] : "";
        }
        t.finalStageDefinition =
            fistf ? state::FinalStageDefinition::FistfGuidelines : state::FinalStageDefinition::None;
    }

    GroupsOf5Window& show() {
        forms::Application::EventScope scope(forms());
        return static_cast<GroupsOf5Window&>(forms().show(kGroupsOf5Window));
    }
    GroupsOf5Window& window() { return forms().formAs<GroupsOf5Window>(kGroupsOf5Window); }
    forms::Control& control(const std::string& ref) { return forms().form(kGroupsOf5Window).control(ref); }
    std::string text(const std::string& ref) { return control(ref).displayText(); }
    std::vector<std::string> items(const std::string& ref) {
        return dynamic_cast<forms::ItemList&>(control(ref)).texts();
    }
    forms::TextBox& box(int match, int side) {
        return dynamic_cast<forms::TextBox&>(control("txtr" + std::to_string(10 * match + side)));
    }
    // Scores of matches 1..10 of the shown group, side 1 then side 2; "" leaves a box as it is.
    void type(const std::vector<std::string>& scores) {
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (!scores[i].empty())
                gestures.typeText(box(static_cast<int>(i) / 2 + 1, static_cast<int>(i) % 2 + 1), scores[i]);
    }
    std::vector<std::string> squares() {
        std::vector<std::string> names;
        for (int s = 1; s <= 5; ++s)
            names.push_back(text("etc" + std::to_string(s)));
        return names;
    }
    std::vector<std::string> places() {
        std::vector<std::string> names;
        for (int p = 1; p <= 5; ++p)
            names.push_back(text("etcclass" + std::to_string(p)));
        return names;
    }
    // Name and the seven figures of the standings row of a place.
    std::vector<std::string> row(int place) {
        std::vector<std::string> cells{text("etcclass" + std::to_string(place))};
        for (const char* prefix :
             {"etcpunti", "etcgiocate", "etcvinte", "etcpari", "etcperse", "etcfatte", "etcsubite"})
            cells.push_back(text(prefix + std::to_string(place)));
        return cells;
    }
    forms::Control* focused() { return forms().form(kGroupsOf5Window).focused(); }
    void answer(std::initializer_list<forms::Answer> answers) {
        for (forms::Answer a : answers)
            messages().nextAnswer(a);
    }
    // Every match of every group with a named pair of sides scored 1-1, so the heat is complete.
    void completeHeat() {
        for (int g = 1; g <= tour().groupCount; ++g)
            for (int m = 1; m <= 10; ++m) {
                const bool played = !tour().groupMatchSideNames[m][1][g].text().empty() &&
                                    !tour().groupMatchSideNames[m][2][g].text().empty();
                if (!played) continue;
                tour().groupScores(10 * m + 1, g) = "1";
                tour().groupScores(10 * m + 2, g) = "1";
            }
    }
};

} // namespace korvel::groups5::testing
