#pragma once

#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/StandInServerTest.h"

#include <string>

namespace accounttest {

// A screen, a logged-in session against the stand-in server, a player named "Hero" and the sign-in
// manager.
using P = PlatformCode;

class AccountServerTest : public testsupport::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
        m_Session->SetSessoinKey("7:key");
        m_Session->m_LastHeartBeatTime = eng::DateTime::MaxValue();
        // The key is no account's, whose heartbeat the stand-in refuses: a test that moves the clock an hour
        // meets a heartbeat, answered here without a server time, which keeps the clock.
        m_Server->SetReply("HeartBeat", R"({"ret_code":0})");
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = m_Security;
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->BaseInfo().nick_name = "Hero";
        eng::SceneObject::Create("Login")->AddComponent<NPlatformLoginManager>();
        NSession::ClearPacket();
    }
    bool Run(eng::Task task) {
        m_Session->StartTask(std::move(task));
        return RunQueue();
    }
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    std::string Posted(std::size_t index = 0) const {
        auto requests = m_Server->Requests();
        return index < requests.size() ? requests[index].json : std::string();
    }

    NSession* m_Session = nullptr;
    NUserInstance* m_User = nullptr;
};

}  // namespace accounttest
