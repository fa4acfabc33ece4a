/*
 * Keeps the daily-dungeon selection: UpdateDifficulty stores the dungeon, its day and the
 * difficulty, and Build_RewardInfo, called after it, picks the matching stage for the reward view.
 */
#include "client/modes/NSceneDailyDungeonRootGui.h"

void NSceneDailyDungeonRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneDailyDungeonRootGui>(this);
}

void NSceneDailyDungeonRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NSceneDailyDungeonRootGui::UpdateDifficulty(
    const std::shared_ptr<const NDailyDungeonData>& dailyDungeonData, NLevelOfDifficulty difficulty) {
    if (!dailyDungeonData) {
        return;
    }
    m_SelectDaily = dailyDungeonData;
    m_UnlockDay = static_cast<int>(dailyDungeonData->DayOfWeek);
    m_Difficulty = difficulty;
}

void NSceneDailyDungeonRootGui::Build_RewardInfo() {
    if (!m_SelectDaily) {
        return;
    }
    // The difficulty doubles as the position in stageData; a value of 3 with three stages finds
    // none and drops the stage shown before.
    auto index = static_cast<std::size_t>(m_Difficulty);
    if (index < m_SelectDaily->stageData.size()) {
        m_RewardStage = m_SelectDaily->stageData[index];
    } else {
        m_RewardStage.reset();
    }
}
