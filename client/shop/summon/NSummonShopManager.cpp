/*
 * Runs the summon shop scene from its registration until the player leaves. RegisterScene files
 * the templates of the screen and its dialogs, then a builder that assembles the UI root and the
 * manager when the scene loads. Start records the stage, refreshes a stale catalogue and launches
 * the delayed birthday check, while ChangePreStage leaves by way of the session's stage stack.
 */
#include "client/shop/summon/NSummonShopManager.h"

#include "client/base/NClientPaths.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/shop/summon/NPanelChanceTableDlg.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/shop/summon/NPanelShopMileageChangeDlg.h"
#include "client/shop/summon/NPanelShopMileageRewardHelpDlg.h"
#include "client/shop/screens/NShopMileageRewardTableDlg.h"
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
    NShopInven& shop = NShopInven::Instance();
    if (shop.DirtyFlag) {
        shop.Request_ShopInfo();
    }
    StartTask(CheckBirthdayCo(kBirthdayCheckWait), "CheckBirthdayCo");
}

bool NSummonShopManager::IsBirthdayRewardDue() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The user is tested first because the next three tests read through it. The session test at
    // the end lets CheckBirthdayCo use the session without a null check of its own.
    return user && !user->m_IsGetBirthdayReward && user->IsSetBirthday() && user->IsBirthday() &&
           NSession::sm_Session();
}

eng::Task NSummonShopManager::CheckBirthdayCo(float wait) {
    if (wait > 0.0f) {
        co_await eng::Seconds(wait);
    }
    if (IsBirthdayRewardDue()) {
        NSession* session = NSession::sm_Session();
        // The request runs as a task of the session, not of this manager, whose own task ends
        // here.
        session->StartTask(session->Process_BirthdayReward(), "Process_BirthdayReward");
    }
}

void NSummonShopManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSummonShopManager::ChangePreStage() {
    // Popping changes the session's stack, so a second press during the fade would take off one
    // more stage.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NSummonShopManager::RegisterScene() {
    NSceneSummonShopRootGui::RegisterTemplate();
    NPanelProductPurchaseGui::RegisterTemplate();
    NPanelShopMileageChangeDlg::RegisterTemplate();
    NPanelChanceTableDlg::RegisterTemplate();
    NPanelShopMileageRewardHelpDlg::RegisterTemplate();
    NShopMileageRewardTableDlg::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NSummonShopManager")->AddComponent<NSummonShopManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneSummonShopRootGui::kPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
        // Looked up while the scene is being built, by which time the registration above has filed
        // the template under this path.
        manager->m_PurchaseGuiPreFab = NObjectTemplate::Find(NPanelProductPurchaseGui::kPath);
    });
}
