// The handlers by which the summon shop's and the costume screens hear the shop replies, and by which the
// costume screens open the shop's purchase dialog.
#include "client/app/NApplication.h"
#include "client/battle/screen/NWealthChargeMsgBoxGui.h"
#include "client/gui/NManagerBase.h"
#include "client/content/NContentHooks.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/items/costumes/NCostumeSetManager.h"
#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/items/costumes/NSceneCostumeSetRootGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/platform/Hubkit_KelvoaManager.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/birthday/NBirthdayRewardDlg.h"
#include "client/shop/birthday/NBirthdaySetDlg.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/shop/screens/NMessageBoxGuestCash.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "client/shop/screens/NShopProductGui.h"
#include "client/shop/summon/NPanelShopMileageChangeDlg.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/social/NChatManager.h"
#include "client/tutorial/NTutorialManagerGui.h"

#include <string>

// Sets the single-slot queries by assignment and adds the reply handlers to lists. Where a list
// gets more than one handler, as OnPurchaseApplied does, the order of the Add calls here is the
// order in which they run.
void NContentHooks::InstallShopNet() {
    // These two queries are emptied first and assigned near the end of this function, so a
    // function from an earlier install does not stay in place in between.
    NShopReplyHooks::RestoreTargetQuery = nullptr;
    NShopInven::sm_OpenWebPageQuery = nullptr;
    NShopPackageInven::sm_TutorialPlayingQuery = [] { return NTutorialManagerGui::IsPlaying(); };
    NShopPackageInven::sm_PackageDlgOpenQuery = [] { return static_cast<bool>(NPackageDlg::sm_Instance); };
    // A purchase result moves the open offer popup on (or redraws it).
    NShopReplyHooks::OnPurchaseApplied.Add([] {
        if (NPackageDlg* popup = NPackageDlg::sm_Instance.Get()) {
            popup->UpdateGui_ByCrmStack(false);
        }
    });
    // The billing functions are registered directly, so the hook's arguments reach them unchanged
    // and no presence test is made here. Together the two hooks cover both ends of an order: the
    // issued number leads to the purchase, and the settled receipt to its consumption.
    NShopReplyHooks::OnPurchaseNumberIssued.Add(&NInAppBillingManager::PurchaseProduct);
    NShopReplyHooks::OnStoreReceiptSettled.Add(&NInAppBillingManager::PurchaseConsume);
    NApplication::sm_OnForeground.Add(&NInAppBillingManager::OnReturnToForeground);
    // The publisher SDK's pay-success callback starts the check of its order; a check that succeeded lets
    // the next queued order go out.
    Hubkit_KelvoaManager::sm_StartPurchaseCheck = [](const std::string& orderId, float wait, bool restore) {
        // The check is a task that waits, so it is owned by the session and this call returns at
        // once. Without a session no check is started.
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_ShopRequestPurchaseCheckWaitTime(orderId, wait, restore),
                               "Process_ShopRequestPurchaseCheckWaitTime");
        }
    };
    NShopReplyHooks::OnPurchaseCheckSucceeded.Add([] {
        NInAppBillingManager* store = NInAppBillingManager::sm_Instance.Get();
        // The dirty flag is raised just when orders are waiting: with one request left in the
        // queue it is set, with an empty queue it is left alone.
        if (store && !store->TWRequestInfos.empty()) {
            store->SetTWDirty(true);
        }
    });
    // The lobby folder is closed when the account link opens, so it does not stay unfolded; from a
    // scene without the lobby GUI there is nothing to close.
    NMessageBoxGuestCash::OnAccountLinkOpened.Add([] {
        if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
            lobby->CloseTgFolder();
        }
    });
    NShopReplyHooks::OnShopInfoReceived.Add([] {
        NSession* session = NSession::sm_Session();
        // Without a session the stage falls back to SceneStage_None, which matches neither shop
        // below, so no screen is redrawn.
        const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_None;
        NSceneSummonShopRootGui* shop = NSceneSummonShopRootGui::sm_Instance.Get();
        // Both the screen and the current stage must match, because a screen object alone does not
        // prove that its scene is the one being shown. As the two stages differ, at most one of
        // the shops reacts to a reply.
        if (shop && stage == NSceneStage::SceneStage_SummonShop) {
            shop->UpdateSceneShopRootGui();
        }
        // The shop turns to the page tried (when its tab is off) and lists it anew.
        if (NSceneShopRootGui* common = NSceneShopRootGui::sm_Instance.Get();
            common && stage == NSceneStage::SceneStage_Shop) {
            common->OnShopInfoReceived();
        }
    });
    // Second handler on this list, after the offer popup's. The tests are independent and not an
    // else chain, so one purchase can finish a charge dialog, close the mileage dialog and refresh
    // the costume screens in the same pass.
    NShopReplyHooks::OnPurchaseApplied.Add([] {
        // An open charge dialog's purchase went through: its callback (the retried action) or its notice.
        if (NWealthChargeMsgBoxGui* charge = NWealthChargeMsgBoxGui::sm_Instance.Get()) {
            charge->CallBack();
        }
        // The mileage dialog is closed through its own close handler, and before the summon shop
        // redraws its mileage.
        if (NPanelShopMileageChangeDlg* dialog = NPanelShopMileageChangeDlg::sm_Instance.Get()) {
            dialog->OnClick_Close();
        }
        if (NSceneSummonShopRootGui* shop = NSceneSummonShopRootGui::sm_Instance.Get()) {
            shop->UpdateMileage();
        }
        // A costume bought shows as owned, and a set's prices follow.
        if (NSceneCostumeRootGui* costumes = NSceneCostumeRootGui::sm_Instance.Get()) {
            costumes->UpdateGui();
        }
        if (NSceneCostumeSetRootGui* set = NSceneCostumeSetRootGui::sm_Instance.Get()) {
            set->UpdateGui();
        }
    });
    // Closing the charge box normally has no further effect here. During a tutorial with an
    // adventure manager present, it sends the player back to the lobby.
    NWealthChargeMsgBoxGui::OnClosing.Add([] {
        NAdventureManager* adventure = NAdventureManager::sm_Instance.Get();
        if (adventure && NTutorialManagerGui::IsPlaying()) {
            adventure->ChangeToLobby();
        }
    });
    NShopReplyHooks::OnShopListChanged.Add([] {
        // The open shop lists the purchase's new state where it stood.
        if (NSceneShopRootGui* common = NSceneShopRootGui::sm_Instance.Get()) {
            // The flag is raised before the redraw, so that the update already runs with the shop
            // information marked as changed. In the reverse order this redraw would work from the
            // old state.
            NShopInven::Instance().DirtyInfoFlag = true;
            common->UpdateSceneShopRootGui();
        }
    });
    // The flag picks the chat way: a ten-fold purchase goes out as ShopTen and a single one as
    // Shop, with the same package list in both cases.
    NShopReplyHooks::OnPurchaseAnnounced.Add([](bool ten, const std::vector<NetRewardData>& packages) {
        NChatManager::Broadcast_Chat(ten ? NBroadcastChatWay::ShopTen : NBroadcastChatWay::Shop, &packages);
    });
    // Returns the manager as a plain component pointer. It is null when no billing manager exists,
    // so the caller has to test it.
    NShopReplyHooks::RestoreTargetQuery = []() -> eng::Component* { return NInAppBillingManager::sm_Instance.Get(); };
    NShopInven::sm_OpenWebPageQuery = [](std::string_view url) { NWebPage::OpenWebPage(url, "", false); };
    NShopProductGui::sm_OpenCostumeSetQuery = [](int productIndex) {
        // The product is stored in a static member because the costume set scene does not exist
        // yet and cannot be handed an argument. It must be written before the load below.
        NCostumeSetManager::ProductID = productIndex;
        NSession* session = NSession::sm_Session();
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        if (session && manager) {
            // The target stage is set on the session first and the manager then loads it; loading
            // first would go by the stage set before.
            session->SetToSceneStage(NSceneStage::SceneStage_CostumeSet);
            manager->LoadToSceneStage();
        }
    };
    // The caller picks the dialog by its path, so different costume purchases can share this
    // function as long as the pushed object carries the purchase component.
    NCostumeObjGui::sm_OpenPurchaseQuery = [](std::string_view path, std::shared_ptr<NProductInstance> product) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* pushed =
            manager ? manager->PushDialog(std::string(path), GameLoad::CachingType::Mortality_LoadStep) : nullptr;
        if (auto* dialog = pushed ? pushed->GetComponent<NPanelProductPurchaseGui>() : nullptr) {
            // The product is taken by value and moved on, since this is its last use here. If no
            // dialog could be opened, the lambda's share is simply released on return.
            dialog->InitProductPurchaseGui(std::move(product), true);
        }
    };
    NShopReplyHooks::OnBirthdayRewardReceived.Add([](const std::vector<NetRewardData>& packages) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* pushed =
            manager ? manager->PushDialog(NBirthdayRewardDlg::kPath, GameLoad::CachingType::Mortality_LoadStep)
                    : nullptr;
        if (auto* dialog = pushed ? pushed->GetComponent<NBirthdayRewardDlg>() : nullptr) {
            // The packages are set after PushDialog has returned, so code that runs while the
            // dialog is being pushed cannot rely on them yet.
            dialog->m_Packages = packages;
        }
    });
    // The registered birthday lets the held purchase go on; the picker closes.
    NShopReplyHooks::OnBirthdayRegistered.Add([] {
        NBirthdaySetDlg* picker = NBirthdaySetDlg::sm_Instance.Get();
        // A birthday can be registered with no purchase held back, so the picker's flag decides;
        // without it nothing is bought and the picker is not closed from here.
        if (picker && picker->m_AwaitingRegister) {
            // Cleared before the purchase continues, so a repeated registration reply finds the
            // flag down and does not start the same purchase again.
            picker->m_AwaitingRegister = false;
            // The product and sale are read from the picker, so this has to happen before the
            // picker is closed on the next line.
            NPanelProductPurchaseGui::GlobalShopPurchanse(picker->m_ProdectInst, picker->m_SerialSale, nullptr);
            picker->OnClick_Close();
        }
    });
}
