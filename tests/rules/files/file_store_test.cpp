// Saving replaces a file only once the new one is complete; reading takes a whole file.

#include "files/file_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace korvel::files {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder in the system temp directory, named from the run's random seed and
// the test's name, and the fixture's destructor removes that folder when the test ends.
struct FileStore : ::testing::Test {
    FileStore() {
        folder = fs::temp_directory_path() /
                 ("korvel_store_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing the folder first means files left by an earlier run with the same seed and name
        // cannot change the directory count or the reads below.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FileStore() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(FileStore, ASaveReplacesTheOldFileAndLeavesNothingBeside) {
    const auto path = (folder / "t.tre").string();
    ASSERT_TRUE(saveReplacing(path, "old\r\n"));
    ASSERT_TRUE(saveReplacing(path, "new\r\n"));
    EXPECT_EQ(readWhole(path), "new\r\n");
    // Exactly one entry remains after two saves, so no temporary or backup file is left beside the
    // target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FileStore, AFailedSaveLeavesTheOldFileAsItWas) {
    const auto path = (folder / "t.tre").string();
    ASSERT_TRUE(saveReplacing(path, "old\r\n"));
    // The new file cannot be written: a folder stands where it would go.
    fs::create_directories(folder / "t.tre.saving");
    EXPECT_FALSE(saveReplacing(path, "new\r\n"));
    EXPECT_EQ(readWhole(path), "old\r\n");
    // A save into a folder that does not exist fails, and the last check confirms that the missing
    // folder is not created for it.
    EXPECT_FALSE(saveReplacing((folder / "missing" / "t.tre").string(), "x"));
    EXPECT_FALSE(saveReplacing(folder.string(), "x")) << "a folder is no file";
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(FileStore, AReadTakesTheWholeFileOrNothing) {
    EXPECT_EQ(readWhole((folder / "none.ind").string()), std::nullopt);
    EXPECT_EQ(readWhole(folder.string()), std::nullopt);
    const auto big = folder / "big.tre";
    {
        std::ofstream out(big, std::ios::binary);
        // 9u << 20 is 9,437,184 bytes; readWhole gives nullopt for it, so a file this large is
        // refused whole rather than read in part.
        out << std::string(9u << 20, 'x');
    }
    EXPECT_EQ(readWhole(big.string()), std::nullopt);
}

} // namespace
} // namespace korvel::files
