#include "client/tutorial/NTutorialManagerGui.h"

void NTutorialManagerGui::Awake() {
    sm_Instance = eng::Ref<NTutorialManagerGui>(this);
}

void NTutorialManagerGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
