#include "client/heroes/NHeroDeckInfoGui.h"

void NHeroDeckInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroDeckInfoGui>(this);
}

void NHeroDeckInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The deck slots are the hero screens' own; nothing is shown yet.
void NHeroDeckInfoGui::ClearTroopInGuiList() {}

void NHeroDeckInfoGui::SetDeckInfoGui(NTroopsNo /*troopNo*/, std::uint8_t /*deck_slot_pos*/) {}
