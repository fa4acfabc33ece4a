#include "client/data/NDataManager.h"

ENG_OPERATIONS(NDataManager)

void NDataManager::Awake() {
    sm_Instance = eng::Ref<NDataManager>(this);
}

void NDataManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NDataManager::ClearData() {}
