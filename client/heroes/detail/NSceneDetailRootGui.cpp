#include "client/heroes/detail/NSceneDetailRootGui.h"

void NSceneDetailRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneDetailRootGui>(this);
}

void NSceneDetailRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneDetailRootGui::UpdateGui() {
    StopTask("UpdateGuiCo");
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

void NSceneDetailRootGui::OnToggle_DetailMode() {
    m_ItemMode = !m_ItemMode;
    UpdateGui();
}

eng::Task NSceneDetailRootGui::UpdateGuiCo() {
    ++m_Redraws;
    co_return;
}
