#include "client/shop/summon/NPanelShopMileageRewardHelpDlg.h"

#include "client/app/NManagerBase.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/shop/summon/NShopMileageRewardTableDlg.h"
#include "engine/core/SceneObject.h"

void NPanelShopMileageRewardHelpDlg::ShowGrade(int grade) {
    NShopMileageRewardTableDlg::sm_MileageProductIndex = NConstantsCS::Shop_Mileage::GradeProduct(grade);
    if (NShopMileageRewardTableDlg* open = NShopMileageRewardTableDlg::sm_Instance.Get()) {
        open->UpdateGui();
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NShopMileageRewardTableDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelShopMileageRewardHelpDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelShopMileageRewardHelpDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 300);
        const char* grades[][2] = {{"Btn_GradeB", "OnClick_GradeB"},
                                   {"Btn_GradeA", "OnClick_GradeA"},
                                   {"Btn_GradeS", "OnClick_GradeS"},
                                   {"Btn_GradeSS", "OnClick_GradeSS"},
                                   {"Btn_GradeR", "OnClick_GradeR"}};
        float x = -220.0f;
        for (const auto& grade : grades) {
            NMessageBoxSlots::AddButton(root, grade[0], x, 20.0f, dialog, grade[1], "Tag_Confirm");
            x += 110.0f;
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
