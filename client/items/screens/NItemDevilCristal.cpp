#include "client/items/screens/NItemDevilCristal.h"

void NItemDevilCristal::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemDevilCristal>(this);
}

void NItemDevilCristal::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
