/*
 * Fixture for the game-turn window tests. Each test gets its own emptied temporary folder, which
 * becomes the scripted file dialog's base folder and is removed when the test is torn down. heat
 * writes players, a group composition and the groups straight into a tournament's state, without
 * opening any group page. The remaining helpers show a turn window, reach its controls by
 * reference and optional row index, and drive them through the gestures. turnCells renders one
 * game turn of a window's plan as short strings so that a whole turn can be compared at once.
 */
#pragma once

#include "../support/program_fixture.h"
#include "groups/heat_state.h"
#include "turns/pages/game_turns_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace korvel::turns::testing {

using state::TournamentId;

// The program headless with a heat written straight into a tournament: player "G<g>S<s>" in slot s of
// group g, so that every referee a schedule names can be told by its name.
struct GameTurnsTest : korvel::testing::ProgramTest {
    GameTurnsTest() {
        folder = korvel::testing::testFolder("korvel_turns_");
        // Dialog answers given by bare name, such as "plan.tur", resolve inside this folder;
        // path() builds the same full name for comparisons.
        files().baseFolder = folder.string();
    }
    ~GameTurnsTest() override { std::filesystem::remove_all(folder); }

    forms::ScriptedFileDialog& files() { return static_cast<forms::ScriptedFileDialog&>(forms().files()); }
    forms::ScriptedInput& input() { return static_cast<forms::ScriptedInput&>(forms().input()); }

    static std::string member(int group, int slot) {
        return "G" + std::to_string(group) + "S" + std::to_string(slot);
    }

    // groupsOf3 groups of 3, then groupsOf4 groups of 4; players in ranking order group by group.
    void heat(TournamentId id, int groupsOf3, int groupsOf4) {
        auto& t = st().tournament(id);
        // The group count is the sum of both kinds of group. For example, heat(Open, 1, 1) makes
        // group 1 of G1S1..G1S3 and group 2 of G2S1..G2S4, which is 7 players.
        const groups::Composition composition{groupsOf3 + groupsOf4, groupsOf3, groupsOf4, 2};
        std::vector<groups::SlotNames> groups;
        int n = 0;
        for (int g = 1; g <= composition.groupCount; ++g) {
            groups::SlotNames slots;
            for (int s = 1; s <= groups::groupSize(composition, g); ++s) {
                // SlotNames is zero-based, so slot s is stored at index s - 1.
                slots[static_cast<std::size_t>(s - 1)] = member(g, s);
                ++n;
                // n keeps counting across groups, so player numbers and ranking follow group
                // order; in the 1+1 example, G2S1 is player 4.
                t.playerNames[n] = member(g, s);
                t.rankedNames[n] = member(g, s);
            }
            groups.push_back(slots);
        }
        // playerCount ends up as the sum of all group sizes: 3 per group of 3 plus 4 per group of
        // 4.
        t.playerCount = n;
        groups::writeComposition(t, composition);
        groups::writeGroups(t, groups, composition);
    }

    GameTurnsWindow& show(const std::string& name = "frmTurni") {
        forms::Application::EventScope scope(forms());
        // The static_cast holds only when the named form is a GameTurnsWindow, as frmTurni,
        // frmTurni2 and frmTurniVE are in these tests.
        return static_cast<GameTurnsWindow&>(forms().show(name));
    }
    GameTurnsWindow& window(const std::string& name = "frmTurni") {
        return forms().formAs<GameTurnsWindow>(name);
    }
    forms::Control& control(const std::string& ref, int index = -1, const std::string& name = "frmTurni") {
        // An index of -1 reaches a single control, while 0 and up pick one row of a control array;
        // for example, row 0 of txtngirone is field 1.
        return window(name).control(ref, index);
    }
    std::string text(const std::string& ref, int index = -1, const std::string& name = "frmTurni") {
        return control(ref, index, name).displayText();
    }
    void type(const std::string& ref, const std::string& value, int index = -1,
              const std::string& name = "frmTurni") {
        gestures.typeText(control(ref, index, name), value);
    }
    // Selects the whole text and erases it.
    void erase(const std::string& ref, int index = -1, const std::string& name = "frmTurni") {
        gestures.typeText(control(ref, index, name), "");
        // The Backspace after the empty text makes the emptying arrive as a key on an already
        // blank box, which is how the tests clear a row.
        gestures.key(control(ref, index, name), forms::keys::Backspace);
    }
    void click(const std::string& ref, const std::string& name = "frmTurni") {
        gestures.click(control(ref, -1, name));
    }

    // "g.m referee" of each field of a game turn of the plan; "-" for an empty field.
    std::vector<std::string> turnCells(int turn, const std::string& name = "frmTurni") {
        std::vector<std::string> cells;
        const TurnPlan& plan = window(name).plan();
        for (int f = 1; f <= plan.fieldCount; ++f) {
            const TurnCell& c = plan.cell(f, turn);
            // A group of 0 marks an unused field. A cell with a group but no referee shows
            // "(none)", so "1.1 (none)" is match 1 of group 1 with no referee.
            cells.push_back(c.group == 0 ? "-"
                                         : std::to_string(c.group) + "." + std::to_string(c.match) + " " +
                                               (c.referee.empty() ? "(none)" : c.referee));
        }
        return cells;
    }

    std::string path(const std::string& file) const { return (folder / file).string(); }

    // Set in the constructor and removed in the destructor, so each test starts and ends without
    // leftover files.
    std::filesystem::path folder;
};

} // namespace korvel::turns::testing
