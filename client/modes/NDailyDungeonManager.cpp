#include "client/modes/NDailyDungeonManager.h"

const NDailyDungeonStageData* NDailyDungeonManager::SendData::GetStageData() const {
    if (!m_selectDaily) {
        return nullptr;
    }
    auto index = static_cast<std::size_t>(m_Difficulty);
    return index < m_selectDaily->stageData.size() ? &m_selectDaily->stageData[index] : nullptr;
}

void NDailyDungeonManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDailyDungeonManager>(this);
}

void NDailyDungeonManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}
