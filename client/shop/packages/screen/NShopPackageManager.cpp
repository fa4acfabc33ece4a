/*
 * Registers the package shop scene and runs its manager. The scene builder instantiates the UI
 * root, then creates the manager and gives it the session path, the main screen's path and the top
 * menu kind. Once started, the manager records the stage and the first visit.
 */
#include "client/shop/packages/screen/NShopPackageManager.h"

#include "client/base/NClientPaths.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "client/shop/screens/NShopManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NShopPackageManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NShopPackageManager>(this);
}

void NShopPackageManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NShopPackageManager::Start() {
    NManagerBase::Start();
    // The stage is set only when a session exists; the first visit below depends on the user
    // instance alone, so either can happen without the other.
    if (NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_ShopPackage);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->Account1stDone(NAccount1st::AchievementShop);
    }
}

void NShopPackageManager::ChangePreStage() {
    NShopManager::ChangePreStageOutOfBattle(*this);
}

void NShopPackageManager::RegisterScene() {
    // Registered before the scene, which refers to this screen only by its path.
    NSceneShopPackageRootGui::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NShopPackageManager")->AddComponent<NShopPackageManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneShopPackageRootGui::kPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
    });
}
