#pragma once

#include "client/app/NLogoManager.h"
#include "client/gui/NManagerBase.h"
#include "client/content/NClientContent.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTesting.h"
#include "tests/support/FrameTest.h"

namespace testsupport {

// A frame-loop test with the client's content registered, its class-level switches at their shipped
// values and the session's stores empty.
class ClientTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::testing::ResetGui();
        NClientContent::Register();
        NConstantsCS::USE_ASYNC_SCENE_LOAD = true;
        NLogoManager::sm_ClearAll = false;
        NManagerBase::sm_OnDialogPushed = nullptr;
        // The session's stores start empty, as after a logout, whatever an earlier test of the program left.
        NSessionStores::ClearAll();
    }
    void TearDown() override {
        eng::testing::ResetGui();
        FrameTest::TearDown();
    }

    // A persistent loader and session, as the first and logo scenes leave them, and a screen of the active
    // scene: the GUI root with its cameras and a manager of type T.
    template <class T = NManagerBase>
    T* MakeScreen() {
        if (!AssetLoader::sm_Instance) {
            eng::SceneObject* loader = eng::SceneObject::Create("AssetLoader");
            loader->AddComponent<AssetLoader>();
            loader->DontDestroyOnLoad();
        }
        NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
        T* manager = eng::SceneObject::Create("Manager")->AddComponent<T>();
        manager->m_SessionPath = NClientContent::kSessionPath;
        return manager;
    }
};

}  // namespace testsupport
