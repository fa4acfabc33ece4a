#include "client/heroes/growth/NSceneSuccessorRootGui.h"

#include "client/heroes/growth/NSuccessorManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NSceneSuccessorRootGui::Awake() {
    NSceneGrowthRootGui::Awake();
    sm_Instance = eng::Ref<NSceneSuccessorRootGui>(this);
}

void NSceneSuccessorRootGui::OnDestroy() {
    NSceneGrowthRootGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneSuccessorRootGui::DirectStart(bool isLevelUp) {
    if (eng::GuiLabel* label = m_lbPointPresent.Get()) {
        label->Owner().SetActive(!isLevelUp);
        label->SetText(std::to_string(NSuccessorManager::sm_LastSuccessorPoint));
    }
}
