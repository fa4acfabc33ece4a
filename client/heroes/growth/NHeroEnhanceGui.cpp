#include "client/heroes/growth/NHeroEnhanceGui.h"

void NHeroEnhanceGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroEnhanceGui>(this);
}

void NHeroEnhanceGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
