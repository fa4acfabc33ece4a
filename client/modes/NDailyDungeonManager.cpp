/*
 * Holds the daily dungeon chosen on the screen and answers from that choice: its stage, whether it
 * is today's and what entering again costs.
 */
#include "client/modes/NDailyDungeonManager.h"

#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"

const NDailyDungeonStageData* NDailyDungeonManager::SendData::GetStageData() const {
    if (!m_selectDaily) {
        return nullptr;
    }
    // The difficulty's number is the place in the stage list, so the list's order must follow the
    // enum. The pointer returned lies inside the selected record and lives no longer than it.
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

bool NDailyDungeonManager::IsDayOfWeak() const {
    return m_SendData.m_selectDaily &&
           static_cast<int>(m_SendData.m_selectDaily->DayOfWeek) == NSession::ServerNow().DayOfWeek();
}

int NDailyDungeonManager::GetUseRuby() {
    const NDailyDungeonManager* daily = sm_Instance.Get();
    if (!daily) {
        return 0;
    }
    // The price depends on both the difficulty and whether the dungeon is today's.
    return static_cast<int>(NConstantsCS::DailyDungeon::StartAgainRuby(
        static_cast<int>(daily->m_SendData.m_Difficulty), daily->IsDayOfWeak()));
}
