/*
 * Drives the client's bundle start-up against a real HTTP host on loopback and checks what is
 * requested, cached, loaded and asked of the player. The fixture packs source folders into a host
 * folder, serves it and points the loader at it; RunSteps then runs frames until the steps are
 * done or a retry question opens, and Retry answers that question. The loader keeps its state in
 * static members, so a restart is played by ResetBundleSystem followed by setting the address
 * again, while the cache folder on disk carries over unless a test deletes it. Host faults are set
 * before RunSteps and cleared before Retry.
 */
#include "client/gui/NYNMessageBox.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/DiskSpace.h"
#include "client/resources/NBundleAlert.h"
#include "client/resources/NBundleCache.h"
#include "client/resources/NBundleRegistry.h"
#include "client/resources/NBundleWriter.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/ResourceHost.h"
#include "tests/support/ClientTest.h"

#include "engine/crypto/Digest.h"
#include "engine/gui/GuiLabel.h"
#include "engine/net/Http.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;
using testing_host::ResourceHost;

namespace {

// Three bundles on the loopback host: lobby needs common; battle stands alone.
class BundleDownloadTest : public testsupport::ClientTest {
protected:
    // The order matters: the source tree, with its deps and templates lists, must be complete
    // before PackFolder reads it, and the packed folder must exist before the host serves it. The
    // static loader state and the disk query are reset here as well, so nothing a former test left
    // in them reaches this one.
    void SetUp() override {
        ClientTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folders;
        // the removal clears what an aborted run with the same id may have left.
        m_Root = fs::temp_directory_path() / ("nclient_bundles_" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        Write("src/common/a.xml", "<a/>", "common");
        Write("src/lobby/b.xml", "<b/>", "lobby");
        std::ofstream(m_Root / "src/lobby/bundle.deps") << "assets/bundle/common.abdf\n";
        std::ofstream(m_Root / "src/lobby/bundle.templates") << "bundle/lobby/NLobby.prefab\n";
        // The 4000 equal bytes are compared again when battle is read through the loader, so both
        // places must change together.
        Write("src/battle/c.xml", std::string(4000, 'c'), "battle");
        std::string error;
        ASSERT_TRUE(NBundleWriter::PackFolder((m_Root / "src").string(), (m_Root / "host").string(),
                                              GameLoad::GameLoadTools::GetPlatformFolder(), &error))
            << error;
        m_Host = std::make_unique<ResourceHost>((m_Root / "host").string());
        NBundleCache::SetFolder((m_Root / "cache").string());
        AssetLoader::ResetBundleSystem();
        DiskSpace::sm_Query = nullptr;
        MakeScreen();
        AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
    }
    // The loader is reset while the host still exists, and the host goes before the folder it
    // serves from is deleted.
    void TearDown() override {
        AssetLoader::ResetBundleSystem();
        DiskSpace::sm_Query = nullptr;
        m_Host.reset();
        fs::remove_all(m_Root);
        ClientTest::TearDown();
    }
    // Rewrites the folder's tag file on each call, so two files in one folder must be given the
    // same tag. The second tag, "all", is what the "ALL" request in RunSteps matches, which is why
    // battle is downloaded although nothing loads it.
    void Write(const std::string& path, const std::string& bytes, const std::string& tag) {
        fs::create_directories((m_Root / path).parent_path());
        std::ofstream(m_Root / path) << bytes;
        std::ofstream((m_Root / path).parent_path() / "bundle.tags") << tag << "\nall\n";
    }
    std::string BundlePath(const std::string& name) const {
        return "/" + GameLoad::GameLoadTools::GetPlatformFolder() + "/" + name;
    }
    // Runs the bundle steps until they finish or ask to retry; true when they finished.
    bool RunSteps() {
        // Taken before the task starts, so a question opened by the very first frame still counts
        // as new.
        int alerts = NBundleAlert::sm_OpenedCount;
        // After a failure the task is still waiting behind the question, and Retry wakes that same
        // task. Starting another here would run two downloads at once.
        if (!m_Running) {
            AssetLoader* loader = AssetLoader::sm_Instance.Get();
            loader->StartTask(loader->DownloadAndLoadBundles({"ALL"}, {"lobby"}));
            m_Running = true;
        }
        // Real transfers on loopback: frames are run against the wall clock.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Ends in one of three ways: the steps are done, a new question was opened, or the 20
        // seconds are over.
        while (!AssetLoader::sm_BundleStepsDone && NBundleAlert::sm_OpenedCount == alerts &&
               std::chrono::steady_clock::now() < deadline) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A run that hangs fails here and names the step it stopped in. This is an EXPECT because
        // the function still has a value to return.
        EXPECT_LT(std::chrono::steady_clock::now(), deadline)
            << "step " << static_cast<int>(AssetLoader::CurrentStep());
        // Stays true after a question, so the next RunSteps goes on with the waiting task. A test
        // should therefore reset the bundle system only after a run that finished, or no new task
        // is started.
        m_Running = !AssetLoader::sm_BundleStepsDone;
        return AssetLoader::sm_BundleStepsDone;
    }
    // Presses the button only; the repeated step makes progress in the RunSteps call that follows.
    void Retry() { AssetLoader::sm_Instance->GetComponent<NBundleAlert>()->OnClick_Retry(); }
    // Counts regular files and, on the way, checks that no entry is a leftover ".download" file.
    // The cache folder must exist, since this iterator throws when it can't open it.
    std::size_t CachedFiles() const {
        std::size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(m_Root / "cache")) {
            count += entry.is_regular_file() ? 1 : 0;
            EXPECT_EQ(entry.path().string().find(".download"), std::string::npos) << entry.path();
        }
        return count;
    }

    // Reads a packed file as the host would send it, in binary mode. A file that can't be opened
    // gives an empty string.
    std::string HostFile(const std::string& name) const {
        std::ifstream in(m_Root / "host" / GameLoad::GameLoadTools::GetPlatformFolder() / name,
                         std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string ManifestPath() const {
        return BundlePath(GameLoad::GameLoadTools::GetPlatformFolder() + ".manifest");
    }
    // The host's manifest with one bundle's size and hash replaced.
    std::string ManifestWith(const std::string& bundle, const std::string& size,
                             const std::string& sha) const {
        std::string text = HostFile(GameLoad::GameLoadTools::GetPlatformFolder() + ".manifest");
        // The newline in front ties the match to the start of a line, and the + 1 steps over it to
        // the name. The bundle must be in the manifest: npos + 1 is 0, and the scan for tabs would
        // then begin at the header.
        std::size_t line = text.find("\n" + bundle + "\t") + 1;
        // A line reads name, size, hash, dependencies, parted by tabs. For "b\t2\thash\tc" sizeAt
        // lands on the 2, shaAt on the hash and shaEnd on the tab before c, so the dependencies
        // are kept as they are.
        std::size_t sizeAt = text.find('\t', line) + 1;
        std::size_t shaAt = text.find('\t', sizeAt) + 1;
        std::size_t shaEnd = text.find('\t', shaAt);
        std::string oldSha = text.substr(shaAt, shaEnd - shaAt);
        // An empty sha keeps the true hash, which leaves the size as the one wrong field of the
        // line.
        return text.substr(0, sizeAt) + size + "\t" + (sha.empty() ? oldSha : sha) + text.substr(shaEnd);
    }
    std::vector<std::string> CachedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_Root / "cache")) {
            if (entry.is_regular_file()) {
                names.push_back(fs::relative(entry.path(), m_Root / "cache").string());
            }
        }
        // Directory iteration has no fixed order; sorting lets two listings be compared as a
        // whole.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_Root;
    std::unique_ptr<ResourceHost> m_Host;
    // True while a started task has not finished, also while it waits for an answer to the retry
    // question.
    bool m_Running = false;
};

TEST_F(BundleDownloadTest, FirstStartDownloadsEverythingWarmStartNothing) {
    ASSERT_TRUE(RunSteps());
    // All three bundles are cached, but just lobby and common are loaded, which is why the battle
    // file below can't be read.
    EXPECT_EQ(CachedFiles(), 3u);
    EXPECT_EQ(m_Host->RequestCount(BundlePath("assets/bundle/battle.abdf")), 1);
    // Collected: lobby with its dependency, and the data and templates they hold.
    EXPECT_EQ(AssetLoader::ReadBundleFile("bundle/common/a.xml"), std::optional<std::string>("<a/>"));
    EXPECT_EQ(AssetLoader::FindLoadedBundleOf("bundle/lobby/NLobby.prefab"), "assets/bundle/lobby.abdf");
    EXPECT_FALSE(AssetLoader::ReadBundleFile("bundle/battle/c.xml"));

    AssetLoader::ResetBundleSystem();
    AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
    // The host counts since SetUp, so the second start is measured as a difference.
    int before = m_Host->TotalRequests();
    ASSERT_TRUE(RunSteps());
    // Only the manifest and the information file are asked for again.
    EXPECT_EQ(m_Host->TotalRequests() - before, 2);
}

TEST_F(BundleDownloadTest, EachFaultAsksToRetryLeavesNoCorruptCacheAndRetrySucceeds) {
    struct Case {
        const char* path;
        ResourceHost::Fault fault;
    } cases[] = {{"assets/bundle/battle.abdf", ResourceHost::Fault::CutHalfway},
                 {"assets/bundle/battle.abdf", ResourceHost::Fault::WrongBytes},
                 {"assets/bundle/battle.abdf", ResourceHost::Fault::Missing},
                 {"bundle_infos.xml", ResourceHost::Fault::WrongBytes},
                 {"Linux.manifest", ResourceHost::Fault::Missing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        AssetLoader::ResetBundleSystem();
        AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
        // Each case must start cold. With battle already in the cache it would not be requested,
        // and its fault would never be met.
        fs::remove_all(m_Root / "cache");
        // "Linux.manifest" in the table is a marker; the real file is named after the platform
        // folder the test runs with.
        std::string path = std::string(c.path) == "Linux.manifest"
                               ? BundlePath(GameLoad::GameLoadTools::GetPlatformFolder() + ".manifest")
                               : BundlePath(c.path);
        m_Host->SetFault(path, c.fault);
        EXPECT_FALSE(RunSteps());
        EXPECT_FALSE(AssetLoader::sm_BundleStepsDone);
        // The faults go before the answer, so the repeated step meets a healthy host.
        m_Host->ClearFaults();
        Retry();
        ASSERT_TRUE(RunSteps());
        EXPECT_EQ(CachedFiles(), 3u);
    }
}

// A host that says it is busy (503: a bundle there that it cannot open now, its descriptors spent) is named
// busy in the retry question, where the player read a bare status, and the retry passes once it is not.
TEST_F(BundleDownloadTest, ABusyHostIsNamedBusyInTheRetryQuestion) {
    // The cache is kept between the two passes. That works because the manifest and the
    // information file are requested on every start, even when all bundles are cached.
    for (const std::string& path : {ManifestPath(), BundlePath("bundle_infos.xml")}) {
        SCOPED_TRACE(path);
        AssetLoader::ResetBundleSystem();
        AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
        m_Host->SetFault(path, ResourceHost::Fault::Busy);
        EXPECT_FALSE(RunSteps());
        std::string shown;
        // Without an open box the text stays empty and the check below fails with a message
        // instead of following a null pointer.
        if (eng::SceneObject* box = NYNMessageBox::sm_YNMessageBox.Get()) {
            for (const eng::GuiLabel* label : box->GetComponentsInChildren<eng::GuiLabel>(true)) {
                shown += label->Text() + "\n";
            }
        }
        // Looks for the text inside the joined labels, so other labels of the box, such as those
        // on its buttons, do not matter.
        EXPECT_NE(
            shown.find("The download failed.\nTry again?\nThe server is busy; try again in a moment (503 "
                       "Service Unavailable)"),
            std::string::npos)
            << shown;
        m_Host->ClearFaults();
        Retry();
        ASSERT_TRUE(RunSteps());
    }
}

TEST_F(BundleDownloadTest, HostileHostAnswersAskToRetryAndLeaveNothingBehind) {
    // Stalls are cut by the low-speed limit after a second, on the real clock, while the frames run.
    eng::Settings::Main().SetInt(eng::Http::kLowSpeedSecondsKey, 1);
    // 300000 opening tags with no closing one, 900000 bytes in all: a reader that recursed once
    // per level would run out of stack.
    std::string deep;
    for (int i = 0; i < 300000; ++i) {
        deep += "<a>";
    }
    std::string infos = HostFile("bundle_infos.xml");
    // The last "</" starts the root's closing tag, so the ghost entry goes in as the root's last
    // child and the document stays well formed. What fails is the look-up of its name in the
    // manifest.
    std::size_t close = infos.rfind("</");
    std::string ghost = infos.substr(0, close) +
                        "<bundleinfo name=\"assets/bundle/ghost.abdf\"><tags>all</tags></bundleinfo>" +
                        infos.substr(close);
    const std::string battle = BundlePath("assets/bundle/battle.abdf");
    // A case has a fault, a replaced body, or both. With Fault::None the body alone does the harm,
    // and an empty body leaves the host's own file in place. The size 4294967297 is one above the
    // limit named in the log text, so it tests the edge itself.
    struct Case {
        const char* what;
        std::string path;
        ResourceHost::Fault fault;
        std::string body;
        const char* logged;
        // False for a failure that a retry can't mend. Such a case must stand last, because the
        // loop ends with it.
        bool recovers = true;
    } cases[] = {
        {"nested bundle information", BundlePath("bundle_infos.xml"), ResourceHost::Fault::None, deep,
         "bundle_infos.xml rejected"},
        {"overflowing manifest size", ManifestPath(), ResourceHost::Fault::None,
         ManifestWith("assets/bundle/battle.abdf", "9223372036854775807", ""), "size above 4294967296 bytes"},
        {"oversized manifest size", ManifestPath(), ResourceHost::Fault::None,
         ManifestWith("assets/bundle/battle.abdf", "4294967297", ""), "size above 4294967296 bytes"},
        {"manifest stalled after its headers", ManifestPath(), ResourceHost::Fault::Stall, "",
         "Timeout was reached"},
        {"bundle stalled after its headers", battle, ResourceHost::Fault::Stall, "", "Timeout was reached"},
        {"endless bundle body", battle, ResourceHost::Fault::Endless, "", "Reply larger than"},
        // The information file stays as read, so every retry fails the same way until a restart.
        {"infos name missing from the manifest", BundlePath("bundle_infos.xml"), ResourceHost::Fault::None,
         ghost, "assets/bundle/ghost.abdf is not a bundle of the manifest.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AssetLoader::ResetBundleSystem();
        AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
        fs::remove_all(m_Root / "cache");
        m_Host->SetFault(c.path, c.fault);
        if (!c.body.empty()) {
            m_Host->SetBody(c.path, c.body);
        }
        // A new capture for each case, made before the run, so the expected error can't come from
        // an earlier case.
        eng::testing::LogCapture log;
        EXPECT_FALSE(RunSteps());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.logged));
        // Some cases fail before anything is written, so the cache folder may not exist. With an
        // error code the iterator is then simply at its end instead of throwing.
        std::error_code none;
        for (const auto& entry : fs::recursive_directory_iterator(m_Root / "cache", none)) {
            // The bound leaves room for the honest bundles and still catches the body of an
            // endless reply left on disk.
            EXPECT_LE(entry.is_regular_file() ? fs::file_size(entry.path()) : 0, 10000u) << entry.path();
        }
        m_Host->ClearFaults();
        Retry();
        if (!c.recovers) {
            EXPECT_FALSE(RunSteps());
            // Leaves the loop but not the test, so the low-speed setting is still deleted below.
            break;
        }
        ASSERT_TRUE(RunSteps());
        EXPECT_EQ(CachedFiles(), 3u);
    }
    eng::Settings::Main().DeleteKey(eng::Http::kLowSpeedSecondsKey);
}

TEST_F(BundleDownloadTest, ANewVersionThatDoesNotOpenKeepsTheCachedOne) {
    ASSERT_TRUE(RunSteps());
    std::vector<std::string> cached = CachedNames();
    ASSERT_EQ(cached.size(), 3u);
    // The host's new version matches its manifest line but is no bundle.
    std::string broken(3000, 'x');
    m_Host->SetBody(ManifestPath(), ManifestWith("assets/bundle/battle.abdf", std::to_string(broken.size()),
                                                 eng::Digest::Sha256Hex(broken)));
    m_Host->SetBody(BundlePath("assets/bundle/battle.abdf"), broken);
    AssetLoader::ResetBundleSystem();
    AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
    EXPECT_FALSE(RunSteps());
    // One request from the first start and one for the new version: bytes that match the manifest
    // but don't open are not fetched over and over within the run.
    EXPECT_EQ(m_Host->RequestCount(BundlePath("assets/bundle/battle.abdf")), 2);
    EXPECT_EQ(CachedNames(), cached);
}

TEST_F(BundleDownloadTest, ADamagedCachedBundleIsFetchedAgainOnceAndTheNextLoadPasses) {
    ASSERT_TRUE(RunSteps());
    const std::string lobby = BundlePath("assets/bundle/lobby.abdf");
    struct Case {
        const char* what;
        void (*damage)(const fs::path&);
    } cases[] = {
        {"bytes changed",
         [](const fs::path& file) {
             // Opening for both reading and writing keeps the content. One byte in the middle is
             // overwritten and the length stays the same, so the size alone would not give the
             // damage away.
             std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
             io.put('#');
         }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    };
    // The second case damages the copy that the first one had fetched again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file;
        for (const auto& entry : fs::directory_iterator(m_Root / "cache" / "assets" / "bundle")) {
            // The cached name goes on after the '#', so the file is found by its prefix.
            if (entry.path().filename().string().starts_with("lobby.abdf#")) {
                file = entry.path();
            }
        }
        ASSERT_FALSE(file.empty());
        c.damage(file);
        int before = m_Host->RequestCount(lobby);
        AssetLoader::ResetBundleSystem();
        AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
        eng::testing::LogCapture log;
        ASSERT_TRUE(RunSteps());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Cached bundle " + file.string() + " is damaged"));
        // Exactly one new request: the damaged file is replaced within the same start, without
        // asking the player.
        EXPECT_EQ(m_Host->RequestCount(lobby), before + 1);
        EXPECT_EQ(AssetLoader::ReadBundleFile("bundle/lobby/b.xml"), std::optional<std::string>("<b/>"));
        // The fetched copy serves the next start without a download.
        AssetLoader::ResetBundleSystem();
        AssetLoader::sm_Instance->SLV_CDN_PATH(m_Host->BaseUrl());
        ASSERT_TRUE(RunSteps());
        EXPECT_EQ(m_Host->RequestCount(lobby), before + 1);
    }
}

TEST_F(BundleDownloadTest, FullDiskAsksBeforeDownloadingAndUnknownSpaceGoesOn) {
    // 100 bytes are too few for the bundles, so the question comes before any bundle is requested,
    // as the count of 0 shows. SetUp and TearDown put the query back to null.
    DiskSpace::sm_Query = [] { return std::int64_t{100}; };
    EXPECT_FALSE(RunSteps());
    EXPECT_EQ(m_Host->RequestCount(BundlePath("assets/bundle/battle.abdf")), 0);
    // A negative answer stands for unknown space, and the steps then go on rather than ask again.
    DiskSpace::sm_Query = [] { return std::int64_t{-1}; };
    Retry();
    EXPECT_TRUE(RunSteps());
}

TEST_F(BundleDownloadTest, EveryRequestInFlightCountsOneReference) {
    ASSERT_TRUE(RunSteps());
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    // Battle is cached but not loaded. The first call starts a request and returns false; the
    // second finds it in flight and returns true. Both callers hold a reference, so the count is 2
    // once the bundle is there.
    EXPECT_FALSE(loader->DownloadAndLoadInternal("assets/bundle/battle.abdf", false));
    EXPECT_TRUE(loader->DownloadAndLoadInternal("assets/bundle/battle.abdf", false));
    eng::testing::RunUntil([loader] {
        // The test moves the requests on by itself while it waits.
        loader->UpdateBundleRequests();
        return AssetLoader::GetLoadedAssetBundle("assets/bundle/battle.abdf") != nullptr;
    });
    ASSERT_TRUE(AssetLoader::GetLoadedAssetBundle("assets/bundle/battle.abdf"));
    EXPECT_EQ(AssetLoader::GetLoadedAssetBundle("assets/bundle/battle.abdf")->m_ReferencedCount, 2);
    // Bundle names are matched by case, so this unload finds nothing and the count stays at 2. The
    // next two calls take it to 1, where the bundle is still loaded, and to 0, where it goes.
    AssetLoader::UnloadBundleInternal("ASSETS/BUNDLE/BATTLE.abdf", false);
    EXPECT_EQ(AssetLoader::GetLoadedAssetBundle("assets/bundle/battle.abdf")->m_ReferencedCount, 2);
    AssetLoader::UnloadBundleInternal("assets/bundle/battle.abdf", false);
    EXPECT_TRUE(AssetLoader::GetLoadedAssetBundle("assets/bundle/battle.abdf"));
    AssetLoader::UnloadBundleInternal("assets/bundle/battle.abdf", false);
    EXPECT_FALSE(AssetLoader::GetLoadedAssetBundle("assets/bundle/battle.abdf"));
}

TEST_F(BundleDownloadTest, BundleKeysLoadThroughTheRegistryOnlyWhileTheirBundleIsLoaded) {
    constexpr const char* kLobby = "assets/bundle/lobby.abdf";
    constexpr const char* kTemplate = "bundle/lobby/NLobby.prefab";
    // Registering the builder is not enough to make the template available: it is found while
    // lobby is loaded and no longer found near the end of the test.
    NObjectTemplate::Register(kTemplate, "", [](eng::SceneObject&) {});
    ASSERT_TRUE(RunSteps());
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    ASSERT_EQ(AssetLoader::BundleSource(), &NBundleRegistry::Instance());
    loader->m_TotalPackage = false;

    // A loaded bundle's template loads at once and its references are given back.
    int references = AssetLoader::GetLoadedAssetBundle(kLobby)->m_ReferencedCount;
    EXPECT_TRUE(AssetLoader::LoadAsset<NObjectTemplate>(kTemplate, false, GameLoad::CachingType::UseKeep));
    EXPECT_EQ(AssetLoader::GetLoadedAssetBundle(kLobby)->m_ReferencedCount, references);
    EXPECT_EQ(AssetLoader::LoadAsset<NTextAsset>("bundle/common/a.xml", false, GameLoad::CachingType::UseKeep)
                  ->text,
              "<a/>");

    // A cached bundle that is not loaded: the immediate load finds nothing, the resumable one collects it.
    EXPECT_FALSE(
        AssetLoader::LoadAsset<NTextAsset>("bundle/battle/c.xml", false, GameLoad::CachingType::UseKeep));
    std::optional<std::string> text;
    // A missing asset becomes an empty string, so the wait below ends and the comparison fails
    // instead of running on without an answer. The lambda refers to the local text, which must
    // outlive the task.
    std::function<void(std::shared_ptr<const NTextAsset>)> keep = [&text](auto asset) {
        text = asset ? asset->text : std::string();
    };
    loader->StartTask(loader->Load_Asset<NTextAsset>("bundle/battle/c.xml", keep, true, false,
                                                     GameLoad::CachingType::UseKeep));
    eng::testing::RunUntil([&text] { return text.has_value(); });
    EXPECT_EQ(text, std::string(4000, 'c'));
    // Still the one request of the first start: the bundle was loaded from the cache.
    EXPECT_EQ(m_Host->RequestCount(BundlePath("assets/bundle/battle.abdf")), 1);

    // Once its bundle is gone the template is no longer there.
    while (AssetLoader::GetLoadedAssetBundle(kLobby)) {
        AssetLoader::UnloadBundleInternal(kLobby, false);
    }
    EXPECT_FALSE(NObjectTemplate::Find(kTemplate));
    EXPECT_FALSE(AssetLoader::LoadAsset<NObjectTemplate>(kTemplate, false, GameLoad::CachingType::UseKeep));

    // A restart forgets the manifest, the information and every bundle.
    AssetLoader::InitBundleSystem();
    EXPECT_FALSE(AssetLoader::InitManifest);
    EXPECT_FALSE(AssetLoader::InitBundleInfomations);
    EXPECT_FALSE(AssetLoader::m_Manifest);
    EXPECT_TRUE(AssetLoader::m_LoadedAssetBundles.empty());
    EXPECT_TRUE(AssetLoader::m_BundleInfomations.empty());
}

TEST_F(BundleDownloadTest, ResourceHostMustBeHttpsOutsideLoopbackAndDeveloperBuilds) {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    // The slash at the end of the address must not be doubled before the platform folder.
    loader->SLV_CDN_PATH("https://cdn.example.com/");
    EXPECT_EQ(loader->DownloadURL(),
              "https://cdn.example.com/" + GameLoad::GameLoadTools::GetPlatformFolder());
    loader->SLV_CDN_PATH("ftp://cdn.example.com");
    // A refused address shows as an empty download URL.
    EXPECT_EQ(loader->DownloadURL(), "");
#ifdef NDEBUG
    // Plain http to another host is checked only where NDEBUG is defined, since the rule differs
    // in developer builds.
    loader->SLV_CDN_PATH("http://cdn.example.com");
    EXPECT_EQ(loader->DownloadURL(), "");
#endif
}

}  // namespace
