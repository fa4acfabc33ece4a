#include "client/shop/screens/NSceneShopRootGui.h"

#include "client/app/NManagerBase.h"
#include "client/model/shop/NShopInven.h"

void NSceneShopRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneShopRootGui>(this);
}

void NSceneShopRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NSceneShopRootGui::UpdateTabPage() {
    m_ShopPage = NShopInven::Instance().TryShopPage;
}

void NSceneShopRootGui::OnClick_ShowItemTable() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kItemTablePath, GameLoad::CachingType::Mortality_LoadStep);
    }
}
