#include "client/app/NClientContent.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/net/NPlatformLoginManager.h"
#include "client/net/NSLVSystemManager.h"
#include "client/net/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundleCache.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/LocalPeers.h"
#include "testing/player/LoginWalk.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Ending = testing_player::LoginWalk::Ending;

// The whole client from its first scene against the stand-ins with the sample pack, the player's part played
// by the console walk; the settings, the bundle cache and the accounts outlive a restart, as on a device.
class StartRoadTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Settings::Main().DeleteAll();
        m_Root = fs::temp_directory_path() /
                 ("nclient-start-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Root);
        NBundleCache::SetFolder((m_Root / "bundles").string());
        m_Peers = std::make_unique<testing_gameserver::LocalPeers>();
        ASSERT_TRUE(m_Peers->Start("samples", (m_Root / "accounts.json").string())) << m_Peers->Error();
    }
    void TearDown() override {
        NSession::ClearPacket();
        m_Peers.reset();
        eng::Http::SetClient(nullptr);
        ForgetRun();
        NSLVSystemManager::sm_ServiceHosts.clear();
        ClientTest::TearDown();
        std::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }
    // The class-level state of a run, which a new process starts without.
    static void ForgetRun() {
        NSLVSystemManager::m_SLV.reset();
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::LinkedPlatformType = PlatformCode::None;
        NDataManager::sm_LoadedComplete = false;
        AssetLoader::Current = 0;
        AssetLoader::Max = 0;
    }
    // The program ends and starts again on the same device.
    void Restart() {
        NSession::ClearPacket();
        ForgetRun();
        ClientTest::SetUp();
        m_Steps.clear();
    }
    // Frames from the first scene until the walk ends or the budget is spent, paced so that loopback
    // answers arrive in time.
    Ending Run() {
        testing_player::LoginWalk walk("Nova", [this](const std::string& step) { m_Steps.push_back(step); });
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        for (int frame = 0; frame < 7200 && !walk.Done(); ++frame) {
            eng::testing::RunFrames(1);
            walk.OnFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return walk.End();
    }
    bool Stepped(const std::string& step) const {
        return std::find(m_Steps.begin(), m_Steps.end(), step) != m_Steps.end();
    }
    int BundleDownloads() const {
        int total = 0;
        for (const char* bundle : {"xml.abdf", "gui.abdf", "scene/intitle.abdf"}) {
            total += m_Peers->Host().RequestCount(std::string("/Linux/assets/bundle/") + bundle);
        }
        return total;
    }

    fs::path m_Root;
    std::unique_ptr<testing_gameserver::LocalPeers> m_Peers;
    std::vector<std::string> m_Steps;
};

TEST_F(StartRoadTest, AFreshStartDownloadsSignsInAsAGuestAndRegistersItsNickname) {
    ASSERT_EQ(Run(), Ending::Registered) << ::testing::PrintToString(m_Steps);
    for (const char* step : {"tables loaded", "terms accepted", "guest sign-in", "login sent",
                             "no nickname yet: the registration scene opens", "prolog question: skip",
                             "nickname dialog: Nova", "nickname confirmed"}) {
        EXPECT_TRUE(Stepped(step)) << step;
    }
    EXPECT_EQ(BundleDownloads(), 3);
    EXPECT_EQ(m_Peers->Server().AccountCount(), 1u);
    EXPECT_EQ(NUserInstance::sm_Instance->BaseInfo().nick_name, "Nova");
    EXPECT_TRUE(NSession::sm_Session()->ExistSceneStage(NSceneStage::SceneStage_Lobby));
    EXPECT_EQ(m_Peers->Server().PostCount("UserNickRegist"), 1u);
}

TEST_F(StartRoadTest, AReturningStartKeepsItsBundlesAndGoesFromTheTitleTowardsTheLobby) {
    ASSERT_EQ(Run(), Ending::Registered) << ::testing::PrintToString(m_Steps);
    const int downloads = BundleDownloads();
    const std::size_t logins = m_Peers->Server().PostCount("UserLogin");

    Restart();
    ASSERT_EQ(Run(), Ending::Returning) << ::testing::PrintToString(m_Steps);
    EXPECT_EQ(BundleDownloads(), downloads);
    EXPECT_TRUE(Stepped("tables loaded"));
    // The terms were accepted and the guest account is remembered: no question, no new sign-up.
    EXPECT_FALSE(Stepped("terms accepted"));
    EXPECT_FALSE(Stepped("guest sign-in"));
    EXPECT_EQ(m_Peers->Server().PostCount("UserLogin"), logins + 1);
    EXPECT_EQ(m_Peers->Server().AccountCount(), 1u);
    EXPECT_EQ(NUserInstance::sm_Instance->BaseInfo().nick_name, "Nova");
}

}  // namespace
