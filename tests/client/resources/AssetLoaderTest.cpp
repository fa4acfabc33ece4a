/*
 * Follows an asset key through the loader: to the built-in stores or a bundle, into the cache or
 * the model pool, and on to scene loads and the preload task. Immediate loads answer within the
 * call, while resumable ones are tasks that move on as frames run and report through a callback.
 * Both share the cache and the record of keys in flight, so one kind of load can affect the other.
 * A stub bundle source counts references, which lets the tests see whether what was taken is given
 * back.
 */
#include "client/resources/NBuiltinText.h"
#include "client/model/battle/NStageInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/ResourcesLoadAssetOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/resources/StubBundleSource.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kDialog = "bundle/gui/etc/NTestDlg.prefab";
constexpr const char* kModel = "bundle/model/hero/NTestHero.prefab";
constexpr const char* kGuiBundle = "assets/bundle/gui.abdf";
constexpr const char* kCommonBundle = "assets/bundle/common.abdf";

// Sets up a screen with a prepared loader and two known templates. Bundles stay out of play until
// a test calls UseBundles.
class AssetLoaderTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NObjectTemplate::Register(kDialog, "", [](eng::SceneObject&) {});
        NObjectTemplate::Register(kModel, "", [](eng::SceneObject&) {});
        MakeScreen();
        // The loader is taken from its static instance after MakeScreen, and the fixture does not
        // own it.
        m_Loader = AssetLoader::sm_Instance.Get();
        eng::testing::RunFrames(1);  // the loader is prepared before its first frame
    }
    void TearDown() override {
        // The source is a member of this fixture while the loader keeps it in static state.
        // Clearing it first means that nothing reaches the stub after the test object is gone.
        AssetLoader::SetBundleSource(nullptr);
        ClientTest::TearDown();
    }

    // The bundle system on, with a gui bundle that depends on a common one.
    void UseBundles() {
        // With this flag on, even keys that have a bundle are served from the built-in resources,
        // so the stub would not be asked.
        m_Loader->m_TotalPackage = false;
        m_Bundles.bundles[kCommonBundle] = {};
        // Neither bundle is marked as loaded; tests set the flags themselves to choose the moment
        // when a load can finish.
        m_Bundles.bundles[kGuiBundle].dependencies = {kCommonBundle};
        m_Bundles.bundles[kGuiBundle].files = {{kDialog, ""}, {"bundle/gui/etc/Table.xml", "<rows/>"}};
        AssetLoader::SetBundleSource(&m_Bundles);
    }

    AssetLoader* m_Loader = nullptr;
    testsupport::StubBundleSource m_Bundles;
};

TEST_F(AssetLoaderTest, TypedLoadsFindEachKindInTheBuiltInStoresAndCacheByRequest) {
    auto clip = eng::AudioClip::Create("Se_Test", 1.0f);
    eng::AudioClip::Register("Resources/Sounds/UI/Se_Test.wav", clip);
    const testsupport::TempFolder folder("nclient-loader-text");
    std::filesystem::create_directories(folder / "Tables");
    std::ofstream(folder / "Tables" / "Rows.xml") << "<rows/>";
    // The text root is static. It is saved here and put back as soon as the text is loaded, so
    // later tests read from their usual folder.
    std::string savedRoot = NBuiltinText::Root();
    NBuiltinText::SetRoot(folder.Path().string());

    auto dialog =
        AssetLoader::LoadAsset<NObjectTemplate>(kDialog, true, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->path, kDialog);
    EXPECT_EQ(AssetLoader::LoadAsset<eng::AudioClip>("Resources/Sounds/UI/Se_Test.wav", false,
                                                     GameLoad::CachingType::Mortality_LoadStep),
              clip);
    auto text = AssetLoader::LoadAsset<NTextAsset>("Resources/Tables/Rows.xml", true,
                                                   GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "<rows/>");
    NBuiltinText::SetRoot(savedRoot);

    // Only what was asked to be cached is cached; the cache answers in any letter case, by kind.
    EXPECT_EQ(AssetLoader::GetCaching<eng::AudioClip>("Resources/Sounds/UI/Se_Test.wav"), nullptr);
    EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>("BUNDLE/gui/ETC/ntestdlg.PREFAB"), dialog);
    // The text is cached under this key, but as another type. Asking for a template gives null
    // rather than a wrongly typed object.
    EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>("Resources/Tables/Rows.xml"), nullptr);
    // A cached object comes back even when the load asks for no caching; unknown keys give nothing.
    EXPECT_EQ(
        AssetLoader::LoadAsset<NObjectTemplate>(kDialog, false, GameLoad::CachingType::Mortality_LoadStep),
        dialog);
    // A key without a registered template and an empty key both end in null, even though caching
    // was asked for.
    EXPECT_EQ(AssetLoader::LoadAsset<NObjectTemplate>("bundle/gui/etc/Nothing.prefab", true,
                                                      GameLoad::CachingType::Mortality_LoadStep),
              nullptr);
    EXPECT_EQ(AssetLoader::LoadAsset<NObjectTemplate>("", true, GameLoad::CachingType::Mortality_LoadStep),
              nullptr);
}

TEST_F(AssetLoaderTest, KeysRouteToTheBuiltInResourcesOrToTheirBundle) {
    m_Loader->m_TotalPackage = false;
    // The built-in route drops the leading "Resources/" and the extension and lower-cases the
    // rest, so Sounds/UI/ui_Result_Frame02.WAV is looked up as sounds/ui/ui_result_frame02.
    auto operation = m_Loader->CreateLoadAssetOperation("Resources/Sounds/UI/ui_Result_Frame02.WAV",
                                                        GameLoad::AssetType::AudioClip, false, false);
    auto* builtin = dynamic_cast<ResourcesLoadAssetOperation*>(operation.get());
    ASSERT_NE(builtin, nullptr);
    EXPECT_EQ(builtin->AssetName(), "sounds/ui/ui_result_frame02");
    // "Resources/" elsewhere than at the start is a bundle key; without a bundle nothing is made.
    EXPECT_EQ(m_Loader->CreateLoadAssetOperation("bundle/Resources/x.prefab", GameLoad::AssetType::Any, false,
                                                 false),
              nullptr);

    UseBundles();
    m_Bundles.bundles["assets/bundle/gui/etc/ntestdlg.abdf"] = {};
    // The capital O makes this bundle unreachable: the key is lower-cased to .../other, which does
    // not equal .../Other, so the search falls back to the gui bundle.
    m_Bundles.bundles["assets/bundle/gui/etc/Other.abdf"] = {};
    // The most specific bundle wins; manifest names are compared exactly against the lower-case path.
    EXPECT_EQ(m_Loader->FindBundle("Assets/bundle/gui/etc/NTestDlg.prefab"),
              "assets/bundle/gui/etc/ntestdlg.abdf");
    EXPECT_EQ(m_Loader->FindBundle("Assets/bundle/gui/etc/Other.prefab"), kGuiBundle);
    EXPECT_EQ(m_Loader->FindBundle("Assets/sound/x.wav"), "");
    // The same dialog key now has a bundle that fits, yet the total-package flag sends it to the
    // built-in resources.
    m_Loader->m_TotalPackage = true;
    EXPECT_NE(dynamic_cast<ResourcesLoadAssetOperation*>(
                  m_Loader->CreateLoadAssetOperation(kDialog, GameLoad::AssetType::Any, false, false).get()),
              nullptr);
}

TEST_F(AssetLoaderTest, ABundleKeyLoadsOnlyOnceItsBundleIsLoadedAndGivesItsReferencesBack) {
    UseBundles();
    // Not loaded yet: the immediate load gives nothing and asked for the bundle once and gave it back.
    EXPECT_EQ(
        AssetLoader::LoadAsset<NObjectTemplate>(kDialog, true, GameLoad::CachingType::Mortality_LoadStep),
        nullptr);
    // A load that gives nothing must still return its reference, or repeated tries would pin the
    // bundle.
    EXPECT_EQ(m_Bundles.bundles[kGuiBundle].references, 0);

    m_Bundles.bundles[kGuiBundle].loaded = true;
    // The gui bundle depends on this one, so it is marked as loaded too, and its count is checked
    // below along with the gui bundle's.
    m_Bundles.bundles[kCommonBundle].loaded = true;
    EXPECT_NE(
        AssetLoader::LoadAsset<NObjectTemplate>(kDialog, true, GameLoad::CachingType::Mortality_LoadStep),
        nullptr);
    // The table is loaded without caching. That matters for the last check: a cached table would
    // come back there and hide the bundle's failure.
    auto table = AssetLoader::LoadAsset<NTextAsset>("bundle/gui/etc/Table.xml", false,
                                                    GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text, "<rows/>");
    EXPECT_EQ(m_Bundles.bundles[kGuiBundle].references, 0);
    EXPECT_EQ(m_Bundles.bundles[kCommonBundle].references, 0);

    // A failed bundle makes its load done with nothing.
    m_Bundles.bundles[kGuiBundle].error = "Failed downloading bundle";
    // The bundle is still marked as loaded, so this also shows that an error outweighs the loaded
    // flag.
    EXPECT_EQ(AssetLoader::LoadAsset<NTextAsset>("bundle/gui/etc/Table.xml", false,
                                                 GameLoad::CachingType::Mortality_LoadStep),
              nullptr);
}

TEST_F(AssetLoaderTest, ResumableLoadsOfOneKeyWaitForEachOtherAndGuardItFromImmediateLoads) {
    std::vector<std::shared_ptr<const NObjectTemplate>> results;
    // The callback stores null results too, so the list's size counts finished loads and not only
    // successful ones.
    auto keep = [&results](std::shared_ptr<const NObjectTemplate> loaded) { results.push_back(loaded); };
    for (int i = 0; i < 2; ++i) {
        // Both tasks start before a frame runs, so the second finds the key already taken by the
        // first.
        m_Loader->StartTask(m_Loader->Load_Asset<NObjectTemplate>(kModel, keep, true, true,
                                                                  GameLoad::CachingType::Mortality_LoadStep));
    }
    // While the first load has the key in flight the immediate load refuses it.
    EXPECT_EQ(
        AssetLoader::LoadAsset<NObjectTemplate>(kModel, true, GameLoad::CachingType::Mortality_LoadStep),
        nullptr);
    // Stops as soon as both callbacks have come, and fails if the limit is reached, so a load
    // waiting forever does not hang the test.
    ASSERT_TRUE(eng::testing::RunUntil([&] { return results.size() == 2; }, 20));
    ASSERT_NE(results[0], nullptr);
    EXPECT_EQ(results[1], results[0]);  // the second waited and took the cached object
    EXPECT_TRUE(m_Loader->InLoadOperations().empty());
}

// A resumable load stopped on its way (a figure dressed again before its model came) gives its key back:
// the immediate load takes the key again and a later resumable load of it ends.
TEST_F(AssetLoaderTest, AResumableLoadStoppedOnItsWayGivesItsKeyBack) {
    bool stoppedCalledBack = false;
    eng::TaskHandle stopped = m_Loader->StartTask(m_Loader->Load_Asset<NObjectTemplate>(
        kModel, [&](std::shared_ptr<const NObjectTemplate>) { stoppedCalledBack = true; }, true, true,
        GameLoad::CachingType::Mortality_LoadStep));
    // This load must fail for the test to mean anything: it proves that the key was held before
    // the task is stopped.
    ASSERT_EQ(
        AssetLoader::LoadAsset<NObjectTemplate>(kModel, false, GameLoad::CachingType::Mortality_LoadStep),
        nullptr)
        << "the load has the key in flight";
    stopped.Stop();
    // Neither immediate load asks for caching, and the stopped task never delivered, so this
    // object comes from a real load and not from the cache.
    EXPECT_NE(
        AssetLoader::LoadAsset<NObjectTemplate>(kModel, false, GameLoad::CachingType::Mortality_LoadStep),
        nullptr);
    std::shared_ptr<const NObjectTemplate> later;
    m_Loader->StartTask(m_Loader->Load_Asset<NObjectTemplate>(
        kModel, [&](std::shared_ptr<const NObjectTemplate> loaded) { later = loaded; }, true, false,
        GameLoad::CachingType::Mortality_LoadStep));
    // If the key were still held, this load would wait forever and the limit would end the test.
    ASSERT_TRUE(eng::testing::RunUntil([&] { return later != nullptr; }, 20));
    // Stopping gives the key back without calling back, so a caller must not count on its callback
    // after stopping a load.
    EXPECT_FALSE(stoppedCalledBack);
}

TEST_F(AssetLoaderTest, AResumableLoadCollectsItsBundleAndGivesItsReferencesBack) {
    UseBundles();
    // Only the dependency is ready. The gui bundle is not, so the task has to ask the source to
    // collect it before the dialog can load.
    m_Bundles.bundles[kCommonBundle].loaded = true;
    std::shared_ptr<const NObjectTemplate> result;
    bool called = false;
    std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
        [&](std::shared_ptr<const NObjectTemplate> loaded) {
            called = true;
            result = loaded;
        };
    m_Loader->StartTask(
        m_Loader->Load_Asset<NObjectTemplate>(kDialog, keep, false, false, GameLoad::CachingType::UseKeep));
    ASSERT_TRUE(eng::testing::RunUntil([&] { return called; }, 20));
    // One collect for the load, however many frames the task waited.
    EXPECT_EQ(m_Bundles.collects, 1);
    EXPECT_NE(result, nullptr);
    // The reference is back once the callback has run; the result stays usable through the shared
    // pointer the caller holds.
    EXPECT_EQ(m_Bundles.bundles[kGuiBundle].references, 0);
    EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>(kDialog), nullptr);
}

TEST_F(AssetLoaderTest, WithoutAManifestAResumableLoadLogsAndNeverCallsBack) {
    UseBundles();
    m_Bundles.manifest = false;
    // The capture starts before the tasks, since a task may log as soon as it is started.
    eng::testing::LogCapture log;
    bool called = false;
    std::function<void(std::shared_ptr<const NObjectTemplate>)> result = [&called](auto) { called = true; };
    m_Loader->StartTask(
        m_Loader->Load_Asset<NObjectTemplate>(kDialog, result, false, true, GameLoad::CachingType::UseKeep));
    // An empty key also ends without a callback. Code that waits for the callback would wait
    // forever in both cases.
    m_Loader->StartTask(
        m_Loader->Load_Asset<NObjectTemplate>("", result, false, true, GameLoad::CachingType::UseKeep));
    // The frames give a late callback the chance to come, so the check below is not passed merely
    // by looking too early.
    eng::testing::RunFrames(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Loader::Load_Asset - m_Manifest is null"));
}

TEST_F(AssetLoaderTest, AddingKeepsTheFirstEntryAndClearCachingDropsByCachingType) {
    auto first = std::make_shared<const NObjectTemplate>(NObjectTemplate{"a", ""});
    // The cache may already hold entries from the screen set-up, so the test compares with this
    // count instead of zero.
    std::size_t before = AssetLoader::Cachings().size();
    AssetLoader::AddCaching("bundle/a.prefab", first, GameLoad::CachingType::Mortality_LoadStep);
    // A second add under a known key is ignored, also in other letter case, and so is its caching
    // type. The entry stays Mortality_LoadStep, which is why ClearCaching(false) drops it below
    // despite two later adds as Immortality.
    AssetLoader::AddCaching("bundle/a.prefab", std::make_shared<const NObjectTemplate>(),
                            GameLoad::CachingType::Immortality);
    AssetLoader::AddCaching("BUNDLE/A.prefab", std::make_shared<const NObjectTemplate>(),
                            GameLoad::CachingType::Immortality);
    EXPECT_EQ(AssetLoader::Cachings().size(), before + 1);
    EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>("bundle/a.prefab"), first);

    AssetLoader::AddCaching("bundle/keep.prefab", first, GameLoad::CachingType::UseKeep);
    AssetLoader::AddCaching("bundle/ever.prefab", first, GameLoad::CachingType::Immortality);
    AssetLoader::CreateModelInst(
        AssetLoader::LoadAsset<NObjectTemplate>(kModel, false, GameLoad::CachingType::Mortality_LoadStep), 2);
    EXPECT_EQ(AssetLoader::PooledCount(kModel), 2);
    // Without force, this drops the load-step entry and empties the model pool but keeps UseKeep
    // and Immortality. With true, nothing is spared.
    AssetLoader::ClearCaching(false);
    EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>("bundle/a.prefab"), nullptr);
    EXPECT_NE(AssetLoader::GetCaching<NObjectTemplate>("bundle/keep.prefab"), nullptr);
    EXPECT_NE(AssetLoader::GetCaching<NObjectTemplate>("bundle/ever.prefab"), nullptr);
    EXPECT_EQ(AssetLoader::PooledCount(kModel), 0);
    AssetLoader::ClearCaching(true);
    EXPECT_TRUE(AssetLoader::Cachings().empty());
}

TEST_F(AssetLoaderTest, TheUsageCleanUpSparesUsedAndImmortalEntriesAndTheirBundles) {
    // The pool is filled before UseBundles. Afterwards the model key would be looked up among the
    // bundles, where no model bundle is listed yet, and the load would give null.
    AssetLoader::CreateModelInst(
        AssetLoader::LoadAsset<NObjectTemplate>(kModel, false, GameLoad::CachingType::Mortality_LoadStep), 1);
    UseBundles();
    m_Bundles.bundles["assets/bundle/model.abdf"] = {};
    // One object serves all five entries, so what is kept or dropped depends on key and caching
    // type alone.
    auto any = std::make_shared<const NObjectTemplate>();
    AssetLoader::AddCaching("bundle/gui/etc/Keep.prefab", any, GameLoad::CachingType::UseKeep);
    AssetLoader::AddCaching("bundle/gui/etc/Drop.prefab", any, GameLoad::CachingType::Mortality_LoadStep);
    AssetLoader::AddCaching("bundle/model/A.prefab", any, GameLoad::CachingType::Mortality_LoadStep);
    AssetLoader::AddCaching("bundle/model/B.prefab", any, GameLoad::CachingType::UseKeep);
    AssetLoader::AddCaching("bundle/sound/Ever.wav", any, GameLoad::CachingType::Immortality);

    // The used key is in capitals while the entry is in mixed case, so the match must ignore
    // letter case.
    std::vector<std::string> used = {"BUNDLE/GUI/ETC/KEEP.PREFAB"};
    AssetLoader::UnloadUnUsed(&used);
    EXPECT_NE(AssetLoader::GetCaching<NObjectTemplate>("bundle/gui/etc/Keep.prefab"), nullptr);
    EXPECT_NE(AssetLoader::GetCaching<NObjectTemplate>("bundle/sound/Ever.wav"), nullptr);
    EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>("bundle/gui/etc/Drop.prefab"), nullptr);
    EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>("bundle/model/A.prefab"), nullptr);
    // UseKeep gives no protection here: B is dropped because it is not on the used list. Only
    // being listed or being Immortality spares an entry.
    EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>("bundle/model/B.prefab"), nullptr);
    // The gui bundle is still needed by the kept entry; the model bundle, dropped twice, is released once.
    EXPECT_EQ(m_Bundles.bundles[kGuiBundle].references, 0);
    // AddCaching took no reference, so the count starts at 0 and one release brings it to -1. A
    // release for each dropped entry would give -2.
    EXPECT_EQ(m_Bundles.bundles["assets/bundle/model.abdf"].references, -1);
    EXPECT_EQ(AssetLoader::PooledCount(kModel), 1);  // only the list-less clean-up empties the pool
}

TEST_F(AssetLoaderTest, ThePoolHandsOutItsInstancesFirstThenFreshOnes) {
    auto model =
        AssetLoader::LoadAsset<NObjectTemplate>(kModel, false, GameLoad::CachingType::Mortality_LoadStep);
    AssetLoader::CreateModelInst(model, 2);
    EXPECT_EQ(AssetLoader::PooledCount(kModel), 2);
    eng::SceneObject* first = AssetLoader::GetModelInst(model);
    eng::SceneObject* second = AssetLoader::GetModelInst(model);
    eng::SceneObject* fresh = AssetLoader::GetModelInst(model);
    ASSERT_TRUE(first && second && fresh);
    // Pooled instances are persistent so that they outlast a scene change. The third request finds
    // the pool empty and gets a new object that belongs to the scene, which is how the test tells
    // the two apart.
    EXPECT_TRUE(first->IsPersistent() && second->IsPersistent());
    EXPECT_TRUE(first->ActiveSelf() && fresh->ActiveSelf());
    EXPECT_FALSE(fresh->IsPersistent());
    EXPECT_EQ(AssetLoader::GetModelInst(nullptr), nullptr);
}

TEST_F(AssetLoaderTest, AScenePathLoadsItsSceneByName) {
    // The scene is registered without its extension and asked for with ".unity". The active scene
    // then carries only the last part of the path as its name.
    eng::SceneManager::Register("Resources/Scenes/sceneTestA", [](eng::Scene&) {});
    AssetLoader::LoadLevel("Resources/Scenes/sceneTestA.unity", false, true);
    ASSERT_TRUE(
        eng::testing::RunUntil([] { return eng::SceneManager::ActiveScene().Name() == "sceneTestA"; }, 20));
    // The scene is already active, but its operation needs further frames to leave the loader's
    // list.
    eng::testing::RunFrames(2);
    EXPECT_TRUE(m_Loader->InLoadOperations().empty());

    // A bundled scene waits for its bundle while the bundle system is on.
    UseBundles();
    eng::SceneManager::Register("bundle/gui/sceneTestB", [](eng::Scene&) {});
    AssetLoader::LoadLevel("bundle/gui/sceneTestB", false, false);
    eng::testing::RunFrames(3);
    EXPECT_EQ(eng::SceneManager::ActiveScene().Name(), "sceneTestA");
    // The waiting load holds one reference, which keeps the bundle wanted until the scene can
    // open.
    EXPECT_EQ(m_Bundles.bundles[kGuiBundle].references, 1);
    m_Bundles.bundles[kGuiBundle].loaded = true;
    m_Bundles.bundles[kCommonBundle].loaded = true;
    ASSERT_TRUE(
        eng::testing::RunUntil([] { return eng::SceneManager::ActiveScene().Name() == "sceneTestB"; }, 20));
}

// Reuses the loader fixture unchanged, so the preload tests show up as a group of their own.
class PreloadTest : public AssetLoaderTest {};

TEST_F(PreloadTest, PreloadAndPoolingListsLoadWithProgressBeforeTheSceneShows) {
    eng::SceneManager::Register("Resources/Scenes/sceneNext", [](eng::Scene&) {});
    // This is the loader's own list and not a copy, so entries added here, even after the start,
    // land where the task works.
    auto& preload = m_Loader->PreloadObject();
    preload.emplace_back(kDialog, false, true, GameLoad::CachingType::UseKeep, GameLoad::LoadingType::Async);
    preload.emplace_back("", false, true, GameLoad::CachingType::UseKeep, GameLoad::LoadingType::Block);
    preload.emplace_back("bundle/gui/etc/Nothing.prefab", false, true, GameLoad::CachingType::UseKeep,
                         GameLoad::LoadingType::Block);
    m_Loader->PoolingList() = {kModel, "bundle/model/Nothing.prefab"};
    // The task runs up to its first wait inside StartTask, so the total and the step below can be
    // checked before a frame has run.
    m_Loader->StartTask(m_Loader->OnPre_Load(NSceneStage::SceneStage_None, "Resources/Scenes/sceneNext"));
    EXPECT_TRUE(m_Loader->IsPreLoading());
    // Three preload entries and two pooling entries. The empty key and the two missing assets
    // count as well, since the total is taken before a load is tried.
    EXPECT_EQ(AssetLoader::Max, 5);
    EXPECT_EQ(AssetLoader::CurrentStep(), GameLoad::LoadAndDownloadStep::PreloadObject);
    // An entry added while the task runs is not loaded and goes with the list.
    preload.emplace_back("bundle/gui/etc/Late.prefab", false, true, GameLoad::CachingType::UseKeep,
                         GameLoad::LoadingType::Block);
    ASSERT_TRUE(
        eng::testing::RunUntil([] { return eng::SceneManager::ActiveScene().Name() == "sceneNext"; }, 120));
    // Failed entries also move the counter on, so the progress reaches 5 / 5 = 1. Otherwise one
    // missing asset would leave the loading bar short.
    EXPECT_EQ(AssetLoader::Current, 5);
    EXPECT_FLOAT_EQ(AssetLoader::DownloadAndLoadListValue(), 1.0f);
    EXPECT_NE(AssetLoader::GetCaching<NObjectTemplate>(kDialog), nullptr);
    // The listed model gets one instance; the missing one is passed over without stopping the
    // rest.
    EXPECT_EQ(AssetLoader::PooledCount(kModel), 1);
    EXPECT_TRUE(m_Loader->PreloadObject().empty());
    EXPECT_TRUE(m_Loader->PoolingList().empty());
    EXPECT_FALSE(m_Loader->IsPreLoading());
}

TEST_F(PreloadTest, EmptyListsStartTheFadeOutAtOnce) {
    m_Loader->StartTask(m_Loader->OnPre_Load(NSceneStage::SceneStage_None, ""));
    EXPECT_EQ(AssetLoader::Max, 0);
    // With a total of 0 the progress must be given as 0 and not worked out as 0 / 0.
    EXPECT_FLOAT_EQ(AssetLoader::DownloadAndLoadListValue(), 0.0f);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NManagerBase::IsScreenFadePresent());
    EXPECT_FALSE(m_Loader->IsPreLoading());
}

TEST_F(PreloadTest, ABattleWithoutItsAttemptOrStageRowGoesBackToTheLobby) {
    eng::SceneManager::Register("bundle/scene/inlobby/sceneLobbyLv1", [](eng::Scene&) {});
    for (bool withAttempt : {false, true}) {
        SCOPED_TRACE(withAttempt ? "attempt without its stage row" : "no attempt");
        if (withAttempt) {
            // The first round ended in the lobby. Leaving it first matters, or the wait at the end
            // of this round would succeed at once on the old scene.
            eng::SceneManager::LoadScene("Resources/Scenes/scenePatch");
            eng::testing::RunFrames(2);
            eng::SceneObject* stage = eng::SceneObject::Create("Stage");
            stage->AddComponent<NStageInstance>();
            // The stage is created after the scene change and made persistent, so it is not lost
            // when another scene loads. It has no stage row, so the second round must fail on the
            // row and not on a missing attempt.
            stage->DontDestroyOnLoad();
        }
        // Each round has its own capture, so the first round's message cannot satisfy the second.
        eng::testing::LogCapture log;
        // The entry is there to be thrown away: giving up must empty the list, or the dialog would
        // wait for the next scene's preload.
        m_Loader->PreloadObject().emplace_back(kDialog, false, true, GameLoad::CachingType::UseKeep,
                                               GameLoad::LoadingType::Block);
        m_Loader->StartTask(m_Loader->OnPre_Load(NSceneStage::SceneStage_Game, ""));
        // No frame has run since StartTask, so the refusal happens in the task's first stretch,
        // before a loading step.
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                                 "AssetLoader::OnPre_Load - no stage row for the battle, back to the lobby"));
        EXPECT_FALSE(m_Loader->IsPreLoading());
        EXPECT_TRUE(m_Loader->PreloadObject().empty());
        ASSERT_TRUE(eng::testing::RunUntil(
            [] { return eng::SceneManager::ActiveScene().Name() == "sceneLobbyLv1"; }, 60));
    }
}

}  // namespace
