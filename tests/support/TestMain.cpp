// The main of every test executable: each process gets settings of its own in a fresh temporary folder, so
// that tests run in parallel never share (or leave behind) a settings file, and each case starts on empty
// settings, so that a case that saves a choice (the last deck, a language) never hands it to the next case of
// its shard.
#include "engine/prefs/ProtectedSettingsStore.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

class SettingsFolder : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nclient-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            Folder() = made;
        }
    }
    void TearDown() override {
        eng::Settings::Close();
        if (!Folder().empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        }
    }
};

class FreshSettingsPerCase : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        if (Folder().empty()) {
            return;
        }
        std::string path = Folder() + "/prefs.db";
        setenv("NCLIENT_PREFS", path.c_str(), 1);
        // A path that a previous case chose is forgotten (which reopens the stores, as that case's own end
        // did).
        if (eng::Settings::Path() != path) {
            eng::Settings::SetPath("");
        }
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // The stores stay open, as the term store and the device hold on to them: only their contents go.
        eng::Settings::Main().DeleteAll();
        eng::Settings::Protected().DeleteAll();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new SettingsFolder);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsPerCase);
    return RUN_ALL_TESTS();
}
