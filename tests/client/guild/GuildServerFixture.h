#pragma once

#include "client/gui/NManagerBase.h"
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace guildtest {

// A stand-in server run with the guild store on a lasting object of its own, as the content keeps it.
class GuildServerTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* stores = eng::SceneObject::Create("GuildStore");
        stores->DontDestroyOnLoad();
        m_Guild = stores->AddComponent<NGuildInven>();
    }

    // The dialog pushed on the scene's manager, two frames on.
    template <class T>
    T* Open(const char* path) {
        eng::SceneObject* object =
            NManagerBase::sm_BaseInstance->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
        RunPaced([] { return false; }, 2);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The fixture's account, rich enough to found a guild, logs in and founds "Hearth" (its master).
    void FoundHearth() {
        m_Server->SetUserInfo("mode", [&] {
            NetUserInfo rich;
            rich.gold = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE;
            return rich;
        }());
        Login();
        ASSERT_TRUE(Run(m_Session->Process_GuildCreate("Hearth", "", 0, true, {1, 2}, 0, 0)));
        ASSERT_TRUE(m_Guild->MyGuildInst());
    }

    // The training list and the laboratories count as just asked: a screen opened now sends neither.
    void SettleTrainingAsks() {
        m_Guild->m_Dirty_GuildTrainingInfo = false;
        m_Guild->m_Dirty_GuildLabTechInfo = false;
        m_Guild->LastGuildLabInfoTime = NSession::ServerNow();
    }

    NGuildInven* m_Guild = nullptr;
};

}  // namespace guildtest
