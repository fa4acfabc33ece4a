#include "client/modes/towers/NInfiniteSelectManager.h"

#include "client/model/modes/NInfiniteInven.h"

void NInfiniteSelectManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NInfiniteSelectManager>(this);
}

void NInfiniteSelectManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

int NInfiniteSelectManager::GetPatternStageIndex(bool isAngel) const {
    NInfiniteInven* inven = NInfiniteInven::sm_Instance.Get();
    if (!inven || !inven->TowerData()) {
        return 0;
    }
    return isAngel ? inven->TowerData()->m_AngelStageBegin : inven->TowerData()->m_DragonStageBegin;
}
