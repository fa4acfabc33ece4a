#include "client/content/NClientContent.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/session/NSession.h"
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
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Ending = testing_player::LoginWalk::Ending;

// The whole client from its first scene against the stand-ins with the sample pack, the player's part played
// by the console walk.
class StartRoadTest : public testsupport::LocalRunTest {
protected:
    void Restart() override {
        LocalRunTest::Restart();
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
    // The player's account beside the league's prepared rivals.
    EXPECT_EQ(m_Peers->Server().AccountCount(), 1u + m_Peers->Server().OwnAccountCount());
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
    // The player's account beside the league's prepared rivals.
    EXPECT_EQ(m_Peers->Server().AccountCount(), 1u + m_Peers->Server().OwnAccountCount());
    EXPECT_EQ(NUserInstance::sm_Instance->BaseInfo().nick_name, "Nova");
}

}  // namespace
