#pragma once

#include "client/app/NManagerBase.h"
#include "client/model/guild/NGuildInven.h"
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

    NGuildInven* m_Guild = nullptr;
};

}  // namespace guildtest
