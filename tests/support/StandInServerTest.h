#pragma once

#include "client/data/NDataManager.h"
#include "client/data/NSecurityData.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/session/NSession.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/GameServer.h"
#include "tests/support/ClientTest.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A client test with the stand-in game server on loopback (the sample security data), and frames paced in
// real time, so that a loopback answer never looks late to the fixed-step clock.
class StandInServerTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Security = NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        ASSERT_TRUE(m_Security);
        m_Server = std::make_unique<testing_gameserver::GameServer>(*m_Security);
        ASSERT_TRUE(m_Server->Start());
    }
    void TearDown() override {
        NSession::ClearPacket();
        m_Server.reset();
        eng::Http::SetClient(nullptr);
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::LinkedPlatformType = PlatformCode::None;
        ClientTest::TearDown();
    }
    // The screen with the session it makes, then the data manager with the sample security data: where the
    // request tests of a player start. The session is null when the screen could make none.
    NDataManager* MakeRequestScreen(NSession*& session) {
        MakeScreen();
        session = NSession::sm_Session();
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = m_Security;
        return data;
    }
    // Logs the player in on the stand-in, whose account holds those heroes and that wealth, and files the
    // heroes in the collection as the account holds them. False when the login was not answered.
    bool LogInWithHeroes(NSession& session, const std::string& user, const std::vector<NetCardInfo>& heroes,
                         const NetUserInfo& wealth) {
        if (!session.Set_SLV_Gameserver(m_Server->BaseUrl())) {
            return false;
        }
        m_Server->SetHeroes(user, heroes);
        m_Server->SetUserInfo(user, wealth);
        session.StartTask(session.Process_UserLogin(user));
        const bool answered = RunQueue();
        NCardTroopInven::Clear();
        NCardTroopInven::TroopDic().PlacementCard(heroes);
        return answered;
    }
    // Steps frames until done holds, at most that many.
    static bool RunPaced(const std::function<bool()>& done, int frames = 2000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    // Steps frames until the queued requests are answered, and one more for what their replies started.
    static bool RunQueue() {
        eng::testing::RunFrames(1);
        const bool answered = RunPaced([] { return !NSession::IsWait2S(); }, 20000);
        eng::testing::RunFrames(1);
        return answered;
    }

    // The last body posted for the packet, deciphered; empty when none was.
    std::string LastPosted(const std::string& packet) const {
        std::string json;
        for (const auto& request : m_Server->Requests()) {
            if (request.packet == packet) {
                json = request.json;
            }
        }
        return json;
    }

    std::optional<NSecurityData> m_Security;
    std::unique_ptr<testing_gameserver::GameServer> m_Server;
};

}  // namespace testsupport
