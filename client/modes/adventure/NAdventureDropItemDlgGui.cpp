#include "client/modes/adventure/NAdventureDropItemDlgGui.h"

void NAdventureDropItemDlgGui::Awake() {
    sm_Instance = eng::Ref<NAdventureDropItemDlgGui>(this);
}

void NAdventureDropItemDlgGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
