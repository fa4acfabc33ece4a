#include "client/social/friends/NSceneFriendRootGui.h"

void NSceneFriendRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneFriendRootGui>(this);
}

void NSceneFriendRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
