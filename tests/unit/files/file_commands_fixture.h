#pragma once

// The whole program with a folder of its own for the files a test saves and opens.

#include "../support/program_fixture.h"
#include "file_test_support.h"
#include "files/file_store.h"
#include "forms/gestures.h"

#include <filesystem>

namespace korvel::files::testing {

// A golden tournament file, and the list window File Open reads it from.
struct TournamentFile {
    const char* listWindow;
    const char* name;
    state::TournamentId id;
};

// One file of every tournament kind of the three tournaments.
inline const TournamentFile everyTournamentFile[] = {
    {"frmGen", "groups_of_3_group_stage.tre", state::TournamentId::Open},
    {"frmGen", "groups_of_4_with_a_group_of_3.qtr", state::TournamentId::Open},
    {"frmGen", "groups_of_5_group_stage.cnq", state::TournamentId::Open},
    {"frmGen", "direct_elimination_semifinals.edi", state::TournamentId::Open},
    {"frmGen", "single_group_of_four.uni", state::TournamentId::Open},
    {"frmGen", "swiss_of_seven_two_turns_paired.svi", state::TournamentId::Open},
    {"frmGenVE", "veteran_groups_of_3_semifinals.3ve", state::TournamentId::Veteran},
    {"frmGenVE", "veteran_groups_of_4_fistf_semifinals_defined.4ve", state::TournamentId::Veteran},
    {"frmGenVE", "direct_elimination_of_eight_without_byes.eve", state::TournamentId::Veteran},
    {"frmGen", "consolation_groups_of_3_lists_twice.con", state::TournamentId::Consolation},
    {"frmGen", "consolation_direct_elimination_with_byes.con", state::TournamentId::Consolation}};

// A program of its own, driven through the frame's file commands.
struct FreshProgram : korvel::testing::Program {
    forms::ScriptedFileDialog& dialogs() { return static_cast<forms::ScriptedFileDialog&>(forms().files()); }
    // Opens the file from its list window; the name of the window the tournament is shown on.
    std::string open(const char* listWindow, const std::string& path) {
        forms().show(listWindow);
        dialogs().nextAnswer(path);
        program.context().fileOpen();
        EXPECT_EQ(st().tournament(st().activeTournament).currentFilePath, path);
        return forms().activeChild()->name();
    }
    void closeWith(const std::string& window) {
        gestures.activate(window);
        messages().nextAnswer(forms::Answer::Yes);
        gestures.chooseMenu("mnuchiudi");
        EXPECT_FALSE(forms().isLoaded(window)) << window;
    }
};

struct FileCommandsTest : korvel::testing::ProgramTest {
    FileCommandsTest() { folder = korvel::testing::testFolder("korvel_files_"); }
    ~FileCommandsTest() override { std::filesystem::remove_all(folder); }
    forms::ScriptedFileDialog& dialogs() { return static_cast<forms::ScriptedFileDialog&>(forms().files()); }
    std::string put(const std::string& name, const std::string& bytes) {
        const auto path = (folder / name).string();
        EXPECT_TRUE(saveReplacing(path, bytes));
        return path;
    }
    // File Open from the window shown, the dialog answered with the path.
    void openFrom(const std::string& window, const std::string& path) {
        forms().show(window);
        dialogs().nextAnswer(path);
        program.context().fileOpen();
    }
    std::string caption(const std::string& window, const std::string& control, int index = -1) {
        return forms().form(window).control(control, index).displayText();
    }
    std::filesystem::path folder;
};

} // namespace korvel::files::testing
