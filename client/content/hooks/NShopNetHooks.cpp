// The handlers by which the summon shop's screens hear the shop replies.
#include "client/app/NManagerBase.h"
#include "client/content/NContentHooks.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/NSceneSummonShopRootGui.h"
#include "client/shop/summon/NPanelShopMileageChangeDlg.h"

namespace {

// The birthday gift's dialog belongs to the shop's birthday dialogs; it opens where its template exists.
constexpr const char* kBirthdayRewardPath = "bundle/gui/shop/NBirthdayRewardDlg";

}  // namespace

void NContentHooks::InstallShopNet() {
    NShopReplyHooks::OnShopInfoReceived.Add([] {
        NSession* session = NSession::sm_Session();
        NSceneSummonShopRootGui* shop = NSceneSummonShopRootGui::sm_Instance.Get();
        if (session && shop && session->CurrentStage() == NSceneStage::SceneStage_SummonShop) {
            shop->UpdateSceneShopRootGui();
        }
    });
    NShopReplyHooks::OnPurchaseApplied.Add([] {
        if (NPanelShopMileageChangeDlg* dialog = NPanelShopMileageChangeDlg::sm_Instance.Get()) {
            dialog->OnClick_Close();
        }
        if (NSceneSummonShopRootGui* shop = NSceneSummonShopRootGui::sm_Instance.Get()) {
            shop->UpdateMileage();
        }
    });
    NShopReplyHooks::OnBirthdayRewardReceived.Add([](const std::vector<NetRewardData>&) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        if (manager && NObjectTemplate::Find(kBirthdayRewardPath)) {
            manager->PushDialog(kBirthdayRewardPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    });
}
