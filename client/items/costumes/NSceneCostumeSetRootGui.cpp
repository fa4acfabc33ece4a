#include "client/items/costumes/NSceneCostumeSetRootGui.h"

void NSceneCostumeSetRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneCostumeSetRootGui>(this);
}

void NSceneCostumeSetRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneCostumeSetRootGui::UpdateGui() {
    ++m_Redraws;
}
