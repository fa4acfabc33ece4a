/*
 * Runs the summon shop scene: RegisterScene describes how it is built, Start records it as the
 * session's current stage, and ChangePreStage leaves it for the stage popped from the session.
 */
#include "client/shop/NSummonShopManager.h"

#include "client/app/NClientPaths.h"
#include "client/net/session/NSession.h"
#include "client/shop/NSceneSummonShopRootGui.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NSummonShopManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NSummonShopManager>(this);
}

void NSummonShopManager::Start() {
    NManagerBase::Start();
    if (NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_SummonShop);
    }
}

void NSummonShopManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSummonShopManager::ChangePreStage() {
    // Tested before the pop, so a second press during the fade does not take another stage from
    // the session.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NSummonShopManager::RegisterScene() {
    // The screen's template is registered along with the scene because m_MainGuiPath below refers
    // to it by path.
    NSceneSummonShopRootGui::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NSummonShopManager")->AddComponent<NSummonShopManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneSummonShopRootGui::kPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    });
}
