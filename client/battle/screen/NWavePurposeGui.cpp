#include "client/battle/screen/NWavePurposeGui.h"

#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NWavePurposeGui::Awake() {
    sm_Instance = eng::Ref<NWavePurposeGui>(this);
}

void NWavePurposeGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NWavePurposeGui::DestroyAfterPresent() {
    m_EnableWavePurpose = false;
    // The panel counts as gone at once, so the next wave's begin makes a fresh one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    eng::World::Destroy(&Owner());
}

void NWavePurposeGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NWavePurposeGui>(); });
}
