// The main of every test executable: each process gets settings of its own in a fresh temporary folder, so
// that tests run in parallel never share (or leave behind) a settings file.
#include "engine/prefs/Settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class SettingsFolder : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nclient-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            m_Folder = made;
            std::string path = m_Folder + "/prefs.db";
            setenv("NCLIENT_PREFS", path.c_str(), 1);
        }
    }
    void TearDown() override {
        eng::Settings::Close();
        if (!m_Folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_Folder, ignored);
        }
    }

private:
    std::string m_Folder;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new SettingsFolder);
    return RUN_ALL_TESTS();
}
