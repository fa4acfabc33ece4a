#include "client/heroes/NHeroDeckInvenGui.h"

void NHeroDeckInvenGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroDeckInvenGui>(this);
}

void NHeroDeckInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The rows are the hero screens' own; nothing is shown yet.
void NHeroDeckInvenGui::UpdateHeroDeckInvenBySession(bool /*bRefresh*/) {}
