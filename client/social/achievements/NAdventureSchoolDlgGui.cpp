#include "client/social/achievements/NAdventureSchoolDlgGui.h"

void NAdventureSchoolDlgGui::Awake() {
    sm_Instance = eng::Ref<NAdventureSchoolDlgGui>(this);
}

void NAdventureSchoolDlgGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}
