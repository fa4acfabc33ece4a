/*
 * Fills the static bundle registry of AssetLoader by hand and checks what it hands out and what
 * the group unloads release. The fixture writes a manifest text and an information list, then puts
 * small real bundle files straight into the loaded map, so no download or loading step runs. Each
 * check then reads the reference counts back through the loader's own lookup. As this state is
 * static, it is reset before and after each test, and the cases within a test clear what the
 * previous case left.
 */
#include "client/resources/AssetLoader.h"
#include "client/resources/BundleInfomation.h"
#include "client/resources/NAssetBundle.h"
#include "client/resources/NBundleManifest.h"
#include "client/resources/NBundleWriter.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kGui = "assets/bundle/gui.abdf";
constexpr const char* kCommon = "assets/bundle/common.abdf";
constexpr const char* kLobby = "assets/bundle/lobby.abdf";
constexpr const char* kBattle = "assets/bundle/battle.abdf";

using Names = std::vector<std::string>;

// The registry filled by hand: four small bundles, gui depending on common; the information list tags gui
// and common "gui", lobby "lobby", and knows nothing of battle.
class BundleRegistryTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Static registry state outlives a test, so it is emptied before this one is filled.
        AssetLoader::ResetBundleSystem();
        MakeScreen();
        m_Folder = fs::temp_directory_path() / ("nclient_registry_" + std::to_string(::getpid()));
        fs::create_directories(m_Folder);
        std::string manifest(NBundleManifest::kHeader);
        const std::string sha(64, 'a');
        for (const char* name : {kCommon, kGui, kLobby, kBattle}) {
            // One tab-separated line per bundle, its last field the dependencies: gui's line ends
            // in the name of common, the other three end in an empty field.
            manifest += "\n" + std::string(name) + "\t1\t" + sha + "\t" + (name == kGui ? kCommon : "");
        }
        AssetLoader::m_Manifest = NBundleManifest::Parse(manifest);
        ASSERT_TRUE(AssetLoader::m_Manifest);
        // The tag of common is in capitals on purpose: an unload of "Gui" has to match both "gui"
        // and "GUI".
        for (auto [name, tag] : {std::pair{kGui, "gui"}, {kCommon, "GUI"}, {kLobby, "lobby"}}) {
            GameLoad::BundleInfomation info;
            info.Name = name;
            info.Tags = {tag, "all"};
            AssetLoader::m_BundleInfomations.push_back(info);
        }
    }
    void TearDown() override {
        // The registry lets go of its bundles before the folder with their files is removed.
        AssetLoader::ResetBundleSystem();
        fs::remove_all(m_Folder);
        ClientTest::TearDown();
    }
    // Registers the bundle with that many references.
    void Register(const std::string& name, int references) {
        // The counter gives every call a new file name, so registering a name again never
        // overwrites a file that an earlier bundle was opened from.
        fs::path file = m_Folder / (std::to_string(m_Written++) + ".zip");
        std::string error;
        ASSERT_TRUE(NBundleWriter::WriteBundle(file.string(), {{"bundle/x.xml", "<x/>"}}, {}, &error))
            << error;
        std::shared_ptr<NAssetBundle> bundle = NAssetBundle::Open(file.string(), &error);
        ASSERT_TRUE(bundle) << error;
        // Writes the entry directly, replacing one of the same name, so the count is exactly the
        // one given and no dependency is touched.
        AssetLoader::m_LoadedAssetBundles[name] = LoadedAssetBundle{bundle, references};
    }
    // A bundle that is not registered counts as 0.
    static int References(const std::string& name) {
        LoadedAssetBundle* loaded = AssetLoader::GetLoadedAssetBundle(name);
        return loaded ? loaded->m_ReferencedCount : 0;
    }
    // Every bundle registered with two references.
    void RegisterAll() {
        // Starting at two tells the outcomes apart: 2 is untouched, 1 is released once, and a
        // bundle released twice would no longer show 1.
        for (const char* name : {kGui, kCommon, kLobby, kBattle}) {
            Register(name, 2);
        }
    }

    fs::path m_Folder;
    int m_Written = 0;
};

// What a bundle operation is handed for gui, by the state of gui and of its dependency common.
TEST_F(BundleRegistryTest, ABundleIsHandedOutOnlyOnceItsDependenciesAreInOrFailed) {
    struct Case {
        const char* what;
        bool guiLoaded;
        const char* guiError;
        bool commonLoaded;
        const char* commonError;
        bool handedOut;
        const char* error;
    };
    // A dependency that is still loading holds gui back, while a failed one does not: gui is then
    // handed out together with the dependency's error.
    const Case cases[] = {
        {"both loaded", true, nullptr, true, nullptr, true, ""},
        {"dependency still loading", true, nullptr, false, nullptr, false, ""},
        {"dependency failed", true, nullptr, false, "common failed", true, "common failed"},
        {"bundle itself failed", false, "gui failed", true, nullptr, false, "gui failed"},
        {"bundle still loading", false, nullptr, true, nullptr, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset the fourth case would still find gui registered by the third.
        AssetLoader::ResetBundleSystem();
        AssetLoader::m_Dependencies[kGui] = {kCommon};
        if (c.guiLoaded) {
            Register(kGui, 1);
        }
        if (c.commonLoaded) {
            Register(kCommon, 1);
        }
        if (c.guiError) {
            AssetLoader::m_DownloadErrors[kGui] = c.guiError;
        }
        if (c.commonError) {
            AssetLoader::m_DownloadErrors[kCommon] = c.commonError;
        }
        // The old text shows that the lookup writes the error even when there is none: a case
        // expecting "" fails if it is left alone.
        std::string error = "stale";
        LoadedAssetBundle* handed = AssetLoader::GetLoadedAssetBundle(kGui, error);
        EXPECT_EQ(handed != nullptr, c.handedOut);
        EXPECT_EQ(error, c.error);
    }
}

// Each group unload takes one reference from the bundles it names and leaves the others.
TEST_F(BundleRegistryTest, GroupUnloadsReleaseOneReferenceOfTheBundlesTheyName) {
    struct Case {
        const char* what;
        void (*unload)();
        Names released;
    };
    const Case cases[] = {
        {"by tag, ignoring case", [] { AssetLoader::Unload({"Gui"}, false, false); }, {kGui, kCommon}},
        {"no tag", [] { AssetLoader::Unload({}, false, false); }, {}},
        // A bundle without information (battle) is spared.
        {"except a tag", [] { AssetLoader::UnloadExceptTag({"lobby"}, false, false); }, {kGui, kCommon}},
        {"except every tag", [] { AssetLoader::UnloadExceptTag({"all"}, false, false); }, {}},
        // The holder of each key once, not its dependencies; a key without a bundle adds nothing.
        {"unused keys",
         [] {
             // Two keys lie in gui, yet it goes from 2 to 1 and not lower. The lobby key begins
             // with "Assets/" and still finds its bundle.
             AssetLoader::UnloadUnUsedBundles({"bundle/gui/a.prefab", "bundle/gui/b.prefab",
                                               "Assets/bundle/lobby/c.xml", "Resources/d.prefab"});
         },
         {kGui, kLobby}},
        {"no keys", [] { AssetLoader::UnloadUnUsedBundles({}); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the loaded map is cleared; the manifest and the information list from SetUp are
        // needed by the unloads.
        AssetLoader::m_LoadedAssetBundles.clear();
        RegisterAll();
        c.unload();
        for (const char* name : {kGui, kCommon, kLobby, kBattle}) {
            const bool released = std::find(c.released.begin(), c.released.end(), name) != c.released.end();
            EXPECT_EQ(References(name), released ? 1 : 2) << name;
        }
    }
}

// No bundle is registered here, so the cache is emptied even when there is nothing to release.
// With false as the second argument the UseKeep entry stays and the Mortality_LoadStep entry goes;
// with true the kept one goes too.
TEST_F(BundleRegistryTest, TheTagUnloadsEmptyTheCacheFirst) {
    AssetLoader::AddCaching("bundle/gui/keep.prefab", std::any(1), GameLoad::CachingType::UseKeep);
    AssetLoader::AddCaching("bundle/gui/step.prefab", std::any(2), GameLoad::CachingType::Mortality_LoadStep);
    AssetLoader::Unload({"gui"}, false, false);
    EXPECT_EQ(AssetLoader::Cachings().count("bundle/gui/keep.prefab"), 1u);
    EXPECT_EQ(AssetLoader::Cachings().count("bundle/gui/step.prefab"), 0u);
    AssetLoader::UnloadExceptTag({"gui"}, true, false);
    EXPECT_TRUE(AssetLoader::Cachings().empty());
}

TEST_F(BundleRegistryTest, TheBundleLogListsTheReleasedNamesOnlyWhileItIsOn) {
    RegisterAll();
    {
        // This capture ends with its block, before the second one begins. Sparing "gui" leaves
        // lobby as the single name in the list, as battle has no information.
        eng::testing::LogCapture log;
        AssetLoader::UnloadExceptTag({"gui"}, false, false);
        EXPECT_TRUE(log.Contains("!@!@!@!@!@!@!@!@-------------UnloadBundlesExceptTag\n" +
                                 std::string(kLobby) + "\n"));
    }
    AssetLoader::sm_Instance->m_BundleDebugLog = false;
    eng::testing::LogCapture log;
    AssetLoader::Unload({"gui"}, false, false);
    EXPECT_FALSE(log.Contains("!@!@!@!@"));
    // The switch silences the text only: gui, spared by the first unload, still drops from 2 to 1.
    EXPECT_EQ(References(kGui), 1);
}

}  // namespace
