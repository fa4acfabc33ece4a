/*
 * Registers the hero choice dialog as the shared instance from Awake until it is destroyed.
 */
#include "client/social/NPostHeroChoiceGui.h"

void NPostHeroChoiceGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPostHeroChoiceGui>(this);
}

void NPostHeroChoiceGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
