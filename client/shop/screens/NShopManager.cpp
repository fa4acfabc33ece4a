/*
 * Runs the shop scene from entry to exit. Start sets the stage, gets the product list drawn or
 * requested, opens a purchase that was left pending, and sends unfinished store purchases on. The
 * ways out set the next stage on the session first and then load it. RegisterScene supplies the
 * templates and the builder that creates this manager with the paths and the purchase template it
 * works with.
 */
#include "client/shop/screens/NShopManager.h"

#include "client/base/NClientPaths.h"
#include "client/data/NConstants.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/purchase/NOneStoreManager.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "client/shop/screens/NShopChoiceDlg.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NShopManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NShopManager>(this);
}

void NShopManager::OnDestroy() {
    // Only the registered manager clears the reference, so one destroyed late cannot wipe out its
    // successor.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NShopManager::Start() {
    NManagerBase::Start();
    NSession* session = NSession::sm_Session();
    if (session) {
        SetCurrentStage(NSceneStage::SceneStage_Shop);
    }
    NShopInven& shop = NShopInven::Instance();
    // A stale catalogue is requested and the list is not drawn here. Without a session no request
    // is possible, so even a stale catalogue is drawn as it stands.
    if (shop.DirtyFlag && session) {
        shop.DirtyDay = false;
        session->StartTask(session->Process_ShopInfo(), "Process_ShopInfo");
    } else if (NSceneShopRootGui* root = NSceneShopRootGui::sm_Instance.Get()) {
        root->UpdateSceneShopRootGui();
    }
    // A purchase another screen prepared opens here at the serial-sale price.
    if (shop.m_TryShopProductInst && session &&
        session->SessionAction() == NSessionAction::SessionAction_SerialPurchase) {
        eng::SceneObject* pushed = PushDialog(m_PurchaseGuiPreFab);
        if (auto* dialog = pushed ? pushed->GetComponent<NPanelProductPurchaseGui>() : nullptr) {
            dialog->InitProductPurchaseGui(shop.m_TryShopProductInst, true);
        }
        // The dialog has its product by now. The pending state is dropped even when the push
        // failed, so the next entry to the shop does not open the same purchase again.
        shop.ClearDummy();
        shop.m_TryShopProductInst.reset();
        session->SetSessionAction(NSessionAction::SessionAction_None);
    }
    // Purchases the store still holds go to the server again: the regional store's history, or the phone
    // store's details, which the restore check follows.
    const NConstants* constants = NConstants::sm_Instance.Get();
    // When the constants are not loaded, the phone store branch is taken.
    if (constants && constants->SLV_market == MarketType::OneStore) {
        if (NOneStoreManager* regional = NOneStoreManager::sm_Instance.Get()) {
            regional->ResotrePurchase();
        }
    } else if (NInAppBillingManager::IsBillingConnected()) {
        NInAppBillingManager::RetrieveProducDetails();
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->Account1stDone(NAccount1st::Shop);
    }
}

void NShopManager::ChangePreStageOutOfBattle(NManagerBase& manager) {
    // Returning before PopSceneStage keeps a second tap during the fade from popping another stage
    // off the session's history.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        const NSceneStage back = session->PopSceneStage();
        // The battle stage is not loaded again: the loading stage becomes the target and the lobby
        // its sub-stage. Any other popped stage is loaded directly.
        if (back == NSceneStage::SceneStage_Game) {
            session->SetToSceneStage(NSceneStage::SceneStage_LobbyLoading);
            session->SetToSubSceneStage(NSceneStage::SceneStage_Lobby);
        } else {
            session->SetToSceneStage(back);
        }
    }
    manager.LoadToSceneStage();
}

void NShopManager::ChangeToLottery() {
    if (NSession* session = NSession::sm_Session()) {
        // The session must hold the target before LoadToSceneStage, which is given none.
        session->SetToSceneStage(NSceneStage::SceneStage_Lottery);
    }
    LoadToSceneStage();
}

void NShopManager::RegisterScene() {
    NSceneShopRootGui::RegisterTemplate();
    NShopChoiceDlg::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NShopManager")->AddComponent<NShopManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneShopRootGui::kPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
        // The purchase template is looked up when the scene is built, not at registration, so it
        // has to be registered before the shop is first entered. Start and the product slots push
        // it.
        manager->m_PurchaseGuiPreFab = NObjectTemplate::Find(NPanelProductPurchaseGui::kPath);
    });
}
