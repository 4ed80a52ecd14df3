#pragma once

// The whole program with a folder of its own for the files a test saves and opens.

#include "../support/program_fixture.h"
#include "file_test_support.h"
#include "files/file_store.h"

#include <filesystem>

namespace korvel::files::testing {

struct FileCommandsTest : korvel::testing::ProgramTest {
    FileCommandsTest() {
        folder =
            std::filesystem::temp_directory_path() /
            ("korvel_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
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
