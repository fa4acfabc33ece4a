/*
 * Registers the post box while it exists, so others can find it.
 */
#include "client/social/NPostBoxGui.h"

void NPostBoxGui::Awake() {
    sm_NPostBoxGui = eng::Ref<NPostBoxGui>(this);
}

void NPostBoxGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_NPostBoxGui.Get() == this) {
        sm_NPostBoxGui.Reset();
    }
}
