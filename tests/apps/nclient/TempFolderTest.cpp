// A case's own temporary folder is one level below /tmp, whatever the case's name, and goes with all it holds
// however the case ends: the script runs' folders, named after a parameterized case ("PlaysToItsEnd/story"),
// left their parent folder behind, one a case and run.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Fills the folder and leaves early, as a failed ASSERT leaves a case.
void FillAndLeave(const testsupport::TempFolder& folder) {
    fs::create_directories(folder / "data" / "bundles");
    std::ofstream(folder / "data" / "bundles" / "gui.abdf") << "bytes";
    std::ofstream(folder / "accounts.db-wal") << "side file";
}

TEST(TempFolderTest, IsOneLevelBelowTheTemporaryFolderAndGoesWithAllItHolds) {
    for (const std::string name : {"plain", "PlaysToItsEnd/story", "Scripts/ScriptRunTest/PlaysToItsEnd/a"}) {
        SCOPED_TRACE(name);
        fs::path path;
        {
            const testsupport::TempFolder folder("temp-folder-test-" + name);
            path = folder.Path();
            EXPECT_EQ(path.parent_path(), fs::temp_directory_path());
            EXPECT_TRUE(fs::is_directory(path));
            EXPECT_TRUE(fs::is_empty(path));
            FillAndLeave(folder);
        }
        EXPECT_FALSE(fs::exists(path));
        EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "temp-folder-test-PlaysToItsEnd"));
        EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "temp-folder-test-Scripts"));
    }
    // A folder an earlier run left under the same name is emptied, not taken as it is.
    fs::path path;
    {
        const testsupport::TempFolder first("temp-folder-test-again");
        path = first.Path();
    }
    fs::create_directories(path / "left");
    const testsupport::TempFolder again("temp-folder-test-again");
    EXPECT_TRUE(fs::is_empty(again.Path()));
}

}  // namespace
