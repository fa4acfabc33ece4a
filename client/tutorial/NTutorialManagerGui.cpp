#include "client/tutorial/NTutorialManagerGui.h"

#include "client/model/shop/NShopPackageInven.h"

void NTutorialManagerGui::Awake() {
    sm_Instance = eng::Ref<NTutorialManagerGui>(this);
}

void NTutorialManagerGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTutorialManagerGui::FinishTutorial(bool /*completed*/) {
    m_TutorialIndex = 0;
    NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::None);
}
