#include "client/modes/NRepeatGameInven.h"

void NRepeatGameInven::Awake() {
    sm_Instance = eng::Ref<NRepeatGameInven>(this);
}

void NRepeatGameInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
