/*
 * Test fixture that puts the program up with its frame window and writes competitor lists straight
 * into the tournament state instead of entering them through the windows. enter and enterOpen fill
 * a tournament's players before a groups window is shown; show opens a window inside an event
 * scope and hands it back as a GroupsOf3Window. The control, text and items helpers then reach a
 * window's controls by name, defaulting to the Open groups-of-3 window.
 */
#pragma once

#include "../../support/program_fixture.h"
#include "groups/pages/groups3/groups_of_3_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel::groups3::testing {
using namespace korvel::groups;

using state::TournamentId;

// The program with its frame window up, competitor lists filled straight into the state.
struct Groups3WindowTest : korvel::testing::ProgramTest {
    state::TournamentState& open() { return st().open; }

    // Places below 10 get a leading zero, so place 7 reads "P07" and place 11 reads "P11".
    static std::string player(int place) { return (place < 10 ? "P0" : "P") + std::to_string(place); }

    // Players P01..Pnn in ranking order; every one of them in `clubs` order when given, else no club.
    void enter(TournamentId id, int n, const std::vector<std::string>& clubs = {}) {
        // Writes into the state of the tournament named by id, without going through the
        // competitor windows.
        auto& t = st().tournament(id);
        t.playerCount = n;
        for (int p = 1; p <= n; ++p) {
            t.playerNames[p] = player(p);
            t.rankedNames[p] = player(p);
            // Clubs are matched by position; players past the end of the list get an empty club.
            t.playerClubs[p] = p <= static_cast<int>(clubs.size()) ? clubs[p - 1] : "";
        }
    }
    void enterOpen(int n, bool fistf = false) {
        enter(TournamentId::Open, n);
        // FISTF guidelines or no final-stage definition at all, the two cases the groups-of-3
        // tests need.
        open().finalStageDefinition =
            fistf ? state::FinalStageDefinition::FistfGuidelines : state::FinalStageDefinition::None;
    }

    GroupsOf3Window& show(const std::string& name) {
        // show runs inside an event scope, so the window's load and activation handling happens
        // before the reference is returned.
        forms::Application::EventScope scope(forms());
        return static_cast<GroupsOf3Window&>(forms().show(name));
    }
    GroupsOf3Window& window(const std::string& name = "frmGironida3") {
        // Looks the window up by name without showing it, so it must already have been shown.
        return forms().formAs<GroupsOf3Window>(name);
    }
    forms::Control& control(const std::string& ref, const std::string& name = "frmGironida3") {
        return window(name).control(ref);
    }
    std::string text(const std::string& ref, const std::string& name = "frmGironida3") {
        return control(ref, name).displayText();
    }
    std::vector<std::string> items(const std::string& ref, const std::string& name = "frmGironida3") {
        // The named control must be an item list, or the reference cast throws.
        return dynamic_cast<forms::ItemList&>(control(ref, name)).texts();
    }
};

} // namespace korvel::groups3::testing
