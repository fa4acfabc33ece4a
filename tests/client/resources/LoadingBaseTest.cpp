/*
 * Runs whole loading scenes against a resource host on this machine, from registration through
 * download to the notification that the bundles are ready. The fixture packs a small source
 * folder, serves the result and points the bundle cache at an empty folder, so each test begins
 * with everything still to fetch. A scene registers its tags at its first frame and starts the
 * download; tests run frames until its notification count or a message box shows how far it came.
 * The loader's state, the cache folder and the disk query are static, so the fixture sets them up
 * for each test.
 */
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/DiskSpace.h"
#include "client/resources/NBundleAlert.h"
#include "client/resources/NBundleCache.h"
#include "client/resources/NBundleWriter.h"
#include "client/net/login/NLoadingBase.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/ResourceHost.h"
#include "tests/support/ClientTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace fs = std::filesystem;
using testing_host::ResourceHost;

namespace {

// A loading scene that wants every bundle downloaded and the lobby's collected.
class TestLoading : public NLoadingBase {
    ENG_CLASS(TestLoading, NLoadingBase)
public:
    // The base registration comes first and the start last, so that the tags are in the lists when
    // the download begins.
    void RegistLoad() override {
        NLoadingBase::RegistLoad();
        m_DownLoadBundleTag.push_back("ALL");
        m_LoadBundleTag.push_back("lobby");
        StartDownloadAndLoad();
    }
    // Counts instead of going on to a next scene, so a test can tell not yet (0), once (1) and a
    // wrong second call (2) apart.
    void OnNotify_OnDownLoadBundle() override { ++m_Notified; }
    int m_Notified = 0;
};

// A loading scene whose preloads are the lobby's screens, cached for good; it collects the lobby's bundle only.
class ScreensLoading : public NLoadingBase {
    ENG_CLASS(ScreensLoading, NLoadingBase)
public:
    // Static because the scene is created by its type and registers by itself; a test must fill
    // the list before the first frame runs.
    static inline std::vector<std::string> sm_Screens;
    void RegistLoad() override {
        NLoadingBase::RegistLoad();
        m_DownLoadBundleTag.push_back("ALL");
        m_LoadBundleTag.push_back("lobby");
        for (const std::string& screen : sm_Screens) {
            // The entries join the loader's preload list before the start; the test runs the
            // preload itself after the notification.
            AddPreload(screen, false, true, GameLoad::CachingType::Immortality, GameLoad::LoadingType::Block);
        }
        StartDownloadAndLoad();
    }
    void OnNotify_OnDownLoadBundle() override { ++m_Notified; }
    int m_Notified = 0;
};

}  // namespace

ENG_OPERATIONS(TestLoading)
ENG_OPERATIONS(ScreensLoading)

namespace {

class LoadingBaseTest : public testsupport::ClientTest {
protected:
    // Both screens are templates named by the gui bundle: the first is preloaded, the second
    // stands for what the following scene opens.
    static constexpr const char* kHeroScreen = "bundle/gui/hero/NHeroRoot.prefab";
    static constexpr const char* kNextScreen = "bundle/gui/lobby/NLobbyRoot.prefab";
    void SetUp() override {
        ClientTest::SetUp();
        m_Root = fs::temp_directory_path() / ("nclient_loading_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "src/lobby");
        // The folder src/lobby becomes the bundle assets/bundle/lobby.abdf, with its tags read
        // from bundle.tags, one on each line.
        std::ofstream(m_Root / "src/lobby/b.xml") << std::string(3000, 'b');
        std::ofstream(m_Root / "src/lobby/bundle.tags") << "lobby\nall\n";
        fs::create_directories(m_Root / "src/gui");
        std::ofstream(m_Root / "src/gui/bundle.tags") << "gui\nall\n";
        // The gui folder has no data file, just the names of its templates; a test that loads them
        // registers the templates in code.
        std::ofstream(m_Root / "src/gui/bundle.templates") << kHeroScreen << "\n" << kNextScreen << "\n";
        std::string error;
        ASSERT_TRUE(NBundleWriter::PackFolder((m_Root / "src").string(), (m_Root / "host").string(),
                                              GameLoad::GameLoadTools::GetPlatformFolder(), &error))
            << error;
        m_Host = std::make_unique<ResourceHost>((m_Root / "host").string());
        // A cache inside the test's own folder starts empty, so there is always something to
        // download.
        NBundleCache::SetFolder((m_Root / "cache").string());
        AssetLoader::ResetBundleSystem();
        // A free space of -1 counts as unknown and lets the download pass, so the disk of the
        // machine running the test does not decide the result.
        DiskSpace::sm_Query = [] { return std::int64_t{-1}; };
    }
    void TearDown() override {
        // The loader is reset while the host still runs and the files still exist; both go
        // afterwards.
        AssetLoader::ResetBundleSystem();
        AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::None);
        DiskSpace::sm_Query = nullptr;
        m_Host.reset();
        fs::remove_all(m_Root);
        ClientTest::TearDown();
    }
    // The loading scene with the bundle system on; it registers at its first frame.
    TestLoading* MakeLoading(bool bundles = true) {
        TestLoading* scene = MakeScreen<TestLoading>();
        // These settings must be in place before the first frame, when the scene registers and
        // starts its download. With bundles false the total package is on and nothing is fetched.
        AssetLoader::sm_Instance->m_TotalPackage = !bundles;
        AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
        return scene;
    }
    // Runs frames (real transfers on loopback) until the condition holds; false after 20 s.
    static bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so a condition that came true in the last frame before the deadline
        // still counts.
        return done();
    }
    std::string HostPath(const std::string& name) const {
        return "/" + GameLoad::GameLoadTools::GetPlatformFolder() + "/" + name;
    }

    fs::path m_Root;
    std::unique_ptr<ResourceHost> m_Host;
};

TEST_F(LoadingBaseTest, RegistrationKeepsFirstEntriesAndTheSceneEndCleansUp) {
    TestLoading* scene = MakeLoading(false);
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    // An entry left by an earlier scene, which registration has to clear.
    loader->PoolingList().push_back("left/over");
    loader->m_DownloadMessageBox = false;
    eng::testing::RunFrames(1);
    EXPECT_TRUE(loader->PoolingList().empty());
    EXPECT_EQ(NLoadingBase::sm_Instance.Get(), scene);
    EXPECT_FALSE(scene->IsChatNoticeView());

    scene->AddPreload("bundle/a.prefab", false, true, GameLoad::CachingType::UseKeep,
                      GameLoad::LoadingType::Block);
    // The same path with other options changes nothing: the list keeps one entry with the UseKeep
    // type of the first call. An empty path is dropped.
    scene->AddPreload("bundle/a.prefab", true, false, GameLoad::CachingType::Immortality,
                      GameLoad::LoadingType::Async);
    scene->AddPreload("", true, true, GameLoad::CachingType::UseKeep, GameLoad::LoadingType::Block);
    ASSERT_EQ(loader->PreloadObject().size(), 1u);
    EXPECT_EQ(loader->PreloadObject()[0].destroyType, GameLoad::CachingType::UseKeep);
    EXPECT_FALSE(loader->PreloadObject()[0].use_preLoadTexture);
    scene->AddPooling("bundle/m.prefab");
    scene->AddPooling("bundle/m.prefab");
    scene->AddPooling("");
    // Unlike preloads, pooled paths may repeat: two equal adds give two entries, and the empty one
    // is dropped.
    EXPECT_EQ(loader->PoolingList().size(), 2u);
    scene->AddLoadBundleTagOfPath("bundle/model/hero/NHero01.prefab");
    scene->AddLoadBundleTagOfPath("other/NHero01.asset");
    scene->AddLoadBundleTagOfPath("bundle/model/");
    // The first path gives the tag NHero01, its file name without folder and extension. The other
    // two calls leave the list as it is, and "lobby" comes from the scene's own registration.
    EXPECT_EQ(scene->m_LoadBundleTag, (std::vector<std::string>{"lobby", "NHero01"}));

    // Without the bundle system the bundles count as ready at once.
    EXPECT_TRUE(RunUntil([scene] { return scene->m_Notified == 1; }));
    // Destroys the scene at once, so the clean-up can be checked without another frame.
    eng::World::DestroyImmediate(&scene->Owner());
    EXPECT_FALSE(NLoadingBase::sm_Instance);
    EXPECT_EQ(AssetLoader::CurrentStep(), GameLoad::LoadAndDownloadStep::None);
    EXPECT_FALSE(loader->WWW_DownLoadList());
}

// The free space must be strictly greater than twice the size: for a download of 100, 200 is
// refused and 201 passes.
TEST_F(LoadingBaseTest, FreeStorageMustExceedTwiceTheDownload) {
    struct Case {
        std::int64_t download;
        std::int64_t free;
        bool may;
    } cases[] = {{100, 200, false}, {100, 201, true}, {100, -1, true}, {100, 50, false}, {0, 1, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(NLoadingBase::MayDownload(c.download, c.free), c.may) << c.download << " " << c.free;
    }
    // Ten free bytes are too few for the packed bundles, so the scene must open the message box
    // and request no bundle.
    DiskSpace::sm_Query = [] { return std::int64_t{10}; };
    TestLoading* scene = MakeLoading();
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(NOkMessageBox::sm_OkMessageBox); }));
    // Further frames give a download that started in spite of the box time to show.
    eng::testing::RunFrames(5);
    EXPECT_EQ(scene->m_Notified, 0);
    EXPECT_EQ(m_Host->RequestCount(HostPath("assets/bundle/lobby.abdf")), 0);
}

TEST_F(LoadingBaseTest, AsksBeforeDownloadingAndGoesOnAfterYes) {
    TestLoading* scene = MakeLoading();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(NMessageBoxYesNo::sm_Instance); }));
    EXPECT_GT(scene->DownLoadBundleSize(), 0);
    EXPECT_EQ(NMessageBoxYesNo::sm_Instance->m_lbNo->Text(), "Quit");
    eng::testing::RunFrames(3);
    EXPECT_EQ(scene->m_Notified, 0);
    // Calls the handler of the Yes answer directly. Once the bundles are in, the size left to
    // download is 0.
    scene->YesDonwloadMessage();
    ASSERT_TRUE(RunUntil([scene] { return scene->m_Notified == 1; }));
    EXPECT_EQ(scene->DownLoadBundleSize(), 0);
}

TEST_F(LoadingBaseTest, MissingOrBadFilesAskToRetryAndNeverGoOn) {
    const std::pair<std::string, ResourceHost::Fault> cases[] = {
        {GameLoad::GameLoadTools::GetPlatformFolder() + ".manifest", ResourceHost::Fault::Missing},
        {GameLoad::GameLoadTools::GetPlatformFolder() + ".manifest", ResourceHost::Fault::WrongBytes},
        {"bundle_infos.xml", ResourceHost::Fault::WrongBytes},
    };
    for (const auto& [file, fault] : cases) {
        SCOPED_TRACE(file);
        // Drops the manifest and information of the previous case, so that this one has to fetch
        // its files again.
        AssetLoader::ResetBundleSystem();
        m_Host->SetFault(HostPath(file), fault);
        // The counter runs on over all cases, so a new alert is recognised by comparing with the
        // value before the scene.
        int alerts = NBundleAlert::sm_OpenedCount;
        TestLoading* scene = MakeLoading();
        // With the download question off, the scene is held back by the fault alone.
        AssetLoader::sm_Instance->m_DownloadMessageBox = false;
        ASSERT_TRUE(RunUntil([alerts] { return NBundleAlert::sm_OpenedCount > alerts; }));
        eng::testing::RunFrames(5);
        EXPECT_EQ(scene->m_Notified, 0);
        EXPECT_NE(AssetLoader::CurrentStep(), GameLoad::LoadAndDownloadStep::AssetBundleDownload);
        // The fault has to go before the retry, which fetches the files again. The same scene then
        // carries on to its one notification.
        m_Host->ClearFaults();
        AssetLoader::sm_Instance->GetComponent<NBundleAlert>()->OnClick_Retry();
        EXPECT_TRUE(RunUntil([scene] { return scene->m_Notified == 1; }));
        // The scene ends here so that the next case starts its own.
        eng::World::DestroyImmediate(&scene->Owner());
    }
}

// Every loading gives back one reference of every bundle; the screen bundle must come back through the used
// keys even when each of them is cached for good and the preload loads nothing.
TEST_F(LoadingBaseTest, AScreenBundleOfCachedForGoodPreloadsComesBackAfterEachLoading) {
    constexpr const char* kGui = "assets/bundle/gui.abdf";
    NObjectTemplate::Register(kHeroScreen, "", [](eng::SceneObject&) {});
    NObjectTemplate::Register(kNextScreen, "", [](eng::SceneObject&) {});
    ScreensLoading::sm_Screens = {kHeroScreen};
    // One round would not be enough: the first still loads the hero screen, and only from the
    // second on is it already cached and the preload idle.
    for (int loading = 1; loading <= 3; ++loading) {
        SCOPED_TRACE(loading);
        ScreensLoading* scene = MakeScreen<ScreensLoading>();
        AssetLoader* loader = AssetLoader::sm_Instance.Get();
        loader->m_TotalPackage = false;
        loader->m_DownloadMessageBox = false;
        loader->SLV_CDN_PATH(m_Host->BaseUrl());
        ASSERT_TRUE(RunUntil([scene] { return scene->m_Notified == 1; }));
        // The hand-over's preload: cached for good after the first loading, so later ones load nothing.
        bool preloaded = false;
        // The loader and the flag are passed as parameters, not captured: the coroutine keeps its
        // parameters, while captures would live in the lambda object, which is gone after this
        // statement. The flag itself lives until the wait below ends.
        loader->StartTask([](AssetLoader* on, bool* done) -> eng::Task {
            co_await on->PreLoad_ResCo(GameLoad::LoadAndDownloadStep::PreloadObject);
            *done = true;
        }(loader, &preloaded));
        ASSERT_TRUE(RunUntil([&preloaded] { return preloaded; }));
        EXPECT_TRUE(AssetLoader::GetCaching<NObjectTemplate>(kHeroScreen));
        // The next scene's screen loads at once from the screen bundle.
        ASSERT_TRUE(AssetLoader::GetLoadedAssetBundle(kGui));
        EXPECT_TRUE(AssetLoader::LoadAsset<NObjectTemplate>(kNextScreen, false,
                                                            GameLoad::CachingType::Mortality_LoadStep));
        // Exactly 1 in every round: a reference that was not given back would add up to 2 in the
        // second loading.
        EXPECT_EQ(AssetLoader::GetLoadedAssetBundle(kGui)->m_ReferencedCount, 1);
        eng::World::DestroyImmediate(&scene->Owner());
    }
    // The collect list: the tags' bundles, then each used key's bundle once; keys without a bundle add nothing.
    EXPECT_EQ(AssetLoader::CollectList({"lobby"}, {kHeroScreen, "", kNextScreen, "Resources/x.prefab"}),
              (std::vector<std::string>{"assets/bundle/lobby.abdf", kGui}));
}

}  // namespace
