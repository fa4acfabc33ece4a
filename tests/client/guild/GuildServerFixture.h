#pragma once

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

    NGuildInven* m_Guild = nullptr;
};

}  // namespace guildtest
