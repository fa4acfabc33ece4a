#include "client/items/NCostumeInven.h"

void NCostumeInven::Awake() {
    sm_Instance = eng::Ref<NCostumeInven>(this);
}

void NCostumeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
