/*
 * Offers the mileage grade buttons as a way into the reward table. The chosen product travels
 * through a static member of the table dialog, not through an argument.
 */
#include "client/shop/summon/NPanelShopMileageRewardHelpDlg.h"

#include "client/data/NConstantsCS.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/shop/screens/NShopMileageRewardTableDlg.h"
#include "client/shop/summon/NPanelShopMileageChangeDlg.h"
#include "engine/core/SceneObject.h"

void NPanelShopMileageRewardHelpDlg::ShowGrade(int grade) {
    // Must be set before either branch: an open table is refreshed after it, and a newly pushed
    // one finds it already in place.
    NShopMileageRewardTableDlg::sm_MileageProductIndex = NConstantsCS::Shop_Mileage::GradeProduct(grade);
    if (NShopMileageRewardTableDlg* open = NShopMileageRewardTableDlg::sm_Instance.Get()) {
        open->UpdateMileageReward();
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NShopMileageRewardTableDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelShopMileageRewardHelpDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelShopMileageRewardHelpDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, NPanelShopMileageChangeDlg::kGradeFrameWidth, 300);
        // Reuses the exchange dialog's button row; the same method names here lead to ShowGrade
        // instead of a purchase.
        NPanelShopMileageChangeDlg::AddGradeButtons(root, dialog, 20.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
