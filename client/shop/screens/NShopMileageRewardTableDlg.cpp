#include "client/shop/screens/NShopMileageRewardTableDlg.h"

#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NShopMileageRewardTableDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NShopMileageRewardTableDlg>(this);
}

void NShopMileageRewardTableDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NShopMileageRewardTableDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NShopMileageRewardTableDlg::UpdateGui() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    auto row = data ? data->FindProductData(sm_MileageProductIndex) : nullptr;
    if (eng::GuiLabel* label = m_TxProduct.Get()) {
        label->SetText(row ? row->GetProductNameNS() : std::to_string(sm_MileageProductIndex));
    }
}

void NShopMileageRewardTableDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NShopMileageRewardTableDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 500, 300);
        dialog->m_TxProduct = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxProduct", 40.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
