#include "client/modes/NPanelSurvivalIntervalGui.h"

#include "client/data/NStageData.h"

void NPanelSurvivalIntervalGui::Awake() {
    sm_Instance = eng::Ref<NPanelSurvivalIntervalGui>(this);
}

void NPanelSurvivalIntervalGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelSurvivalIntervalGui::Init(std::shared_ptr<const NStageData> stageData) {
    m_StageData = std::move(stageData);
}
