/*
 * Gives account and sign-in tests a client session that talks over HTTP to a game server started
 * for each test. SetUp builds the session, the security data, the server and the user in that
 * order, since each later step uses an earlier one. A test hands a task to Run, which starts it on
 * the session and steps frames until the packet queue is idle; then it reads the result from the
 * player, the message box or the posted JSON. TearDown puts back the static network and platform
 * state that would otherwise reach the next test.
 */
#pragma once

#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/NPlatformLoginManager.h"
#include "engine/gui/GuiLabel.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "testing/gameserver/GameServer.h"
#include "tests/support/ClientTest.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace accounttest {

// A screen, a logged-in session against the stand-in server, a player named "Hero" and the sign-in
// manager; requests run with frames paced in real time.
using Clock = std::chrono::steady_clock;
using P = PlatformCode;

class AccountServerTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
        m_Session->SetSessoinKey("7:key");
        // With the last heartbeat at the greatest date, no time counts as elapsed since it.
        m_Session->m_LastHeartBeatTime = eng::DateTime::MaxValue();
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        ASSERT_TRUE(data->m_SecurityData);
        // The server takes the client's own security data, so that must be loaded first.
        m_Server = std::make_unique<testing_gameserver::GameServer>(*data->m_SecurityData);
        ASSERT_TRUE(m_Server->Start());
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->BaseInfo().nick_name = "Hero";
        eng::SceneObject::Create("Login")->AddComponent<NPlatformLoginManager>();
        // Last, so that the test starts without packets queued by the steps above.
        NSession::ClearPacket();
    }
    void TearDown() override {
        NSession::ClearPacket();
        m_Server.reset();
        eng::Http::SetClient(nullptr);
        NPlatformLoginManager::PlatformType = P::None;
        NPlatformLoginManager::LinkedPlatformType = P::None;
        ClientTest::TearDown();
    }
    bool Run(eng::Task task) {
        m_Session->StartTask(std::move(task));
        return RunQueue();
    }
    // Steps frames until the queued requests are answered.
    static bool RunQueue() {
        // The first frame lets a started task queue its request; without it the wait below could
        // end before anything was sent.
        eng::testing::RunFrames(1);
        // A real-time limit: an unanswered request ends the loop after 20 s and RunQueue returns
        // false.
        auto end = Clock::now() + std::chrono::seconds(20);
        while (NSession::IsWait2S() && Clock::now() < end) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // One more frame after the queue empties, for work that follows the answer.
        eng::testing::RunFrames(1);
        return !NSession::IsWait2S();
    }
    // Empty when no message box is open or it has no text.
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    // An index past the last request gives an empty string, so a missing post fails a comparison
    // and does not read out of range.
    std::string Posted(std::size_t index = 0) const {
        auto requests = m_Server->Requests();
        return index < requests.size() ? requests[index].json : std::string();
    }

    NSession* m_Session = nullptr;
    NUserInstance* m_User = nullptr;
    std::unique_ptr<testing_gameserver::GameServer> m_Server;
};

}  // namespace accounttest
