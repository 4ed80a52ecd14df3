/*
 * Fixture for the groups-of-4 window tests. It writes competitors straight into a tournament's
 * state, shows a window inside an application event scope, and reads or drives its controls by
 * name. Every helper defaults to the Open window frmGironida4, so Veteran and Consolation tests
 * pass their window name. Tests call enter before show, because showing composes the groups from
 * what enter stored.
 */
#pragma once

#include "../../support/program_fixture.h"
#include "groups/pages/groups4/groups_of_4_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel::groups4::testing {

using state::TournamentId;

// The program with its frame window up, competitor lists filled straight into the state.
struct Groups4WindowTest : korvel::testing::ProgramTest {
    // Defaults to the Open tournament, like the window helpers.
    state::TournamentState& tour(TournamentId id = TournamentId::Open) { return st().tournament(id); }

    // player(7) is "P07" and player(12) is "P12". From 100 on, the name simply grows to three
    // digits.
    static std::string player(int place) { return (place < 10 ? "P0" : "P") + std::to_string(place); }

    // Players P01..Pnn in ranking order, with the clubs given (else none), under the guidelines or not.
    void enter(TournamentId id, int n, bool fistf, const std::vector<std::string>& clubs = {}) {
        auto& t = tour(id);
        t.playerCount = n;
        for (int p = 1; p <= n; ++p) {
            t.playerNames[p] = player(p);
            t.rankedNames[p] = player(p);
            // The arrays are indexed from 1. Players beyond the given clubs get an empty club.
            t.playerClubs[p] = p <= static_cast<int>(clubs.size()) ? clubs[p - 1] : "";
        }
        t.finalStageDefinition =
            fistf ? state::FinalStageDefinition::FistfGuidelines : state::FinalStageDefinition::None;
    }

    GroupsOf4Window& show(const std::string& name = "frmGironida4") {
        // The scope lives until show returns, so the whole show runs inside it.
        forms::Application::EventScope scope(forms());
        // The static_cast does no check, so the name passed must be a GroupsOf4Window.
        return static_cast<GroupsOf4Window&>(forms().show(name));
    }
    forms::Control& control(const std::string& ref, const std::string& name = "frmGironida4") {
        return forms().form(name).control(ref);
    }
    std::string text(const std::string& ref, const std::string& name = "frmGironida4") {
        return control(ref, name).displayText();
    }
    std::vector<std::string> items(const std::string& ref, const std::string& name = "frmGironida4") {
        // The dynamic_cast on a reference throws std::bad_cast if the control is not an ItemList.
        return dynamic_cast<forms::ItemList&>(control(ref, name)).texts();
    }
    forms::TextBox& box(int match, int side, const std::string& name = "frmGironida4") {
        // box(2, 1) names "txtr21" and box(6, 2) names "txtr62".
        return dynamic_cast<forms::TextBox&>(control("txtr" + std::to_string(10 * match + side), name));
    }
    // Scores of matches 1..6 of the shown group, side 1 then side 2; "" leaves a box as it is.
    void type(const std::vector<std::string>& scores, const std::string& name = "frmGironida4") {
        // Entry i goes to match i / 2 + 1, side i % 2 + 1. For example, i = 3 is match 2, side 2,
        // so {"", "", "3", "0"} types only match 2.
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (!scores[i].empty())
                gestures.typeText(box(static_cast<int>(i) / 2 + 1, static_cast<int>(i) % 2 + 1, name),
                                  scores[i]);
    }
    std::vector<std::string> places(const std::string& name = "frmGironida4") {
        std::vector<std::string> names;
        // etcclass1 to etcclass4 hold the shown group's standings from first to fourth.
        for (int p = 1; p <= 4; ++p)
            names.push_back(text("etcclass" + std::to_string(p), name));
        return names;
    }
    forms::ScriptedInput& input() { return static_cast<forms::ScriptedInput&>(forms().input()); }
};

} // namespace korvel::groups4::testing
