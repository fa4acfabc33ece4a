// The main of every test executable: each process gets settings of its own in a fresh temporary folder, so
// that tests run in parallel never share (or leave behind) a settings file, and each case starts on empty
// settings, so that a case that saves a choice (the last deck, a language) never hands it to the next case of
// its shard.
#include "client/resources/NBundleCache.h"
#include "engine/prefs/Settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class FreshSettings : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nclient-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            m_Path = std::string(made) + "/prefs.db";
            setenv("NCLIENT_PREFS", m_Path.c_str(), 1);
        }
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        if (m_Path.empty()) {
            return;
        }
        // A case may have pointed the settings elsewhere; that case closed the stores when it did.
        setenv("NCLIENT_PREFS", m_Path.c_str(), 1);
        // The bundle cache of a case that names none lives beside the settings, not in the working folder.
        NBundleCache::SetFolder((std::filesystem::path(m_Path).parent_path() / "BundleCache").string());
        if (eng::Settings::Path() != m_Path) {
            eng::Settings::SetPath("");
        }
    }
    // The stores stay open, as the term store and the device hold on to them: only their contents go.
    void OnTestEnd(const ::testing::TestInfo&) override { eng::Settings::DeleteAll(); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        eng::Settings::Close();
        if (!m_Path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(m_Path).parent_path(), ignored);
        }
    }

private:
    std::string m_Path;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The cases read the sample pack, the scripts and the stand-ins' files by paths from the project root.
    std::error_code error;
    if (!::testing::GTEST_FLAG(list_tests) && !std::filesystem::is_directory("samples", error)) {
        std::printf(
            "%s: no samples/ folder in %s: the test programs read the sample data pack and testing/ from "
            "the project root; run them from there (ctest and scripts/test do)\n",
            argv[0], std::filesystem::current_path(error).string().c_str());
        return 1;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return RUN_ALL_TESTS();
}
