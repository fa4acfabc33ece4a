#include "client/modes/practice/NPracticeManager.h"

#include "client/model/NCardInstance.h"

void NPracticeManager::Awake() {
    sm_Instance = eng::Ref<NPracticeManager>(this);
}

void NPracticeManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
