#include "client/shop/screens/NShopProductGui.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NProductData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "engine/core/SceneObject.h"

void NShopProductGui::OnClick_Purchase() {
    const NProductData* row = m_ProductInst ? m_ProductInst->ProductData().get() : nullptr;
    if (!row) {
        return;
    }
    if (const std::string message = NShopInven::Instance().GetBuyProductErrorMessage(row); !message.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, nullptr, "");
        return;
    }
    if (!row->m_CostumeSet.empty()) {
        if (sm_OpenCostumeSetQuery) {
            sm_OpenCostumeSetQuery(row->m_ProductIndex);
        }
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* pushed =
        manager ? manager->PushDialog(NPanelProductPurchaseGui::kPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    if (auto* dialog = pushed ? pushed->GetComponent<NPanelProductPurchaseGui>() : nullptr) {
        dialog->InitProductPurchaseGui(m_ProductInst, false);
    }
}
