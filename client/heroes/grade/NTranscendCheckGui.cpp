#include "client/heroes/grade/NTranscendCheckGui.h"

void NTranscendCheckGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NTranscendCheckGui>(this);
}

void NTranscendCheckGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
