/*
 * Checks how translations are looked up across sources and languages, and how the chosen language
 * is kept in the settings. The fixture opens a settings database in a fresh temporary folder and
 * prepares one shared source. Tests create their stores locally with a pointer to those settings,
 * so the stores are gone before TearDown closes the database.
 */
#include "engine/i18n/TermStore.h"
#include "engine/prefs/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using eng::TermSource;
using eng::TermStore;

namespace {

class TermStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "terms-test-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // writable buffer.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        ASSERT_TRUE(m_Settings.Open((m_Folder / "prefs.db").string()));
        auto source = std::make_shared<TermSource>("main");
        source->AddLanguage("English", {{"Label_Ok", "OK"}, {"Label_Cancel", "Cancel"}, {"Label_Empty", ""}});
        source->AddLanguage("日本語", {{"Label_Ok", "はい"}});
        m_Source = source;
    }
    void TearDown() override {
        // The database is closed before its folder is deleted. The error code keeps a failed
        // deletion from throwing out of the teardown.
        m_Settings.Close();
        std::error_code error;
        fs::remove_all(m_Folder, error);
    }

    fs::path m_Folder;
    eng::SettingsStore m_Settings;
    std::shared_ptr<const TermSource> m_Source;
};

TEST_F(TermStoreTest, LooksUpCurrentThenFallbackThenGivesTheKey) {
    TermStore store(&m_Settings);
    EXPECT_FALSE(store.HasSources());
    store.AddSource(m_Source);
    store.SetCurrentLanguage("日本語");
    store.SetFallbackLanguage("English");
    struct Case {
        std::string_view key;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Label_Ok", "はい"},        // current language
        {"Label_Cancel", "Cancel"},  // fallback
        {"Label_Empty", ""},         // known, empty
        {"Message_Unknown", "Message_Unknown"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.Translate(c.key), c.expected) << c.key;
    }
    // Translate gives the key back for an unknown term; Find is the way to tell that a term is
    // missing.
    EXPECT_FALSE(store.Find("Message_Unknown").has_value());
    EXPECT_EQ(store.Languages(), (std::vector<std::string>{"English", "日本語"}));
}

TEST_F(TermStoreTest, EarlierSourcesWinAndSourcesCanBeRemoved) {
    TermStore store(&m_Settings);
    auto patch = std::make_shared<TermSource>("patch");
    patch->AddTerm("English", "Label_Ok", "Okay");
    // The patch is added first and therefore wins; removing it by name uncovers the main source's
    // text again.
    store.AddSource(patch);
    store.AddSource(m_Source);
    store.SetCurrentLanguage("English");
    EXPECT_EQ(store.Translate("Label_Ok"), "Okay");
    store.RemoveSource("patch");
    EXPECT_EQ(store.Translate("Label_Ok"), "OK");
    store.ClearSources();
    EXPECT_FALSE(store.HasSources());
    EXPECT_EQ(store.Translate("Label_Ok"), "Label_Ok");
}

TEST_F(TermStoreTest, LanguageIsSavedAndChangesAreAnnounced) {
    int told = 0;
    {
        TermStore store(&m_Settings);
        int id = store.AddListener([&] { ++told; });
        store.SetCurrentLanguage("日本語");
        store.SetCurrentLanguage("日本語");  // no change, no notice
        store.AddSource(m_Source);
        // One notice for the first language change and one for the added source.
        EXPECT_EQ(told, 2);
        store.RemoveListener(id);
        // With the listener gone this change goes unannounced, but it is still saved, and the
        // second store starts from it.
        store.SetCurrentLanguage("English");
        EXPECT_EQ(told, 2);
    }
    EXPECT_EQ(m_Settings.GetString(TermStore::kLanguageKey), "English");
    TermStore again(&m_Settings);
    EXPECT_EQ(again.CurrentLanguage(), "English");
}

}  // namespace
