#pragma once

#include "engine/core/Component.h"

// The wave goal panel shown over a fought wave. So far its class-level instance, the switch of its goal
// display, and its closing at the wave's end.
class NWavePurposeGui : public eng::Component {
    ENG_CLASS(NWavePurposeGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NWavePurposeGuiPreFab.prefab";
    static inline eng::Ref<NWavePurposeGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    bool EnableWavePurpose() const { return m_EnableWavePurpose; }
    void SetEnableWavePurpose(bool enable) { m_EnableWavePurpose = enable; }
    // Closes the panel; it has no presentation of its own yet, so it closes at once.
    void DestroyAfterPresent();

    static void RegisterTemplate();

private:
    bool m_EnableWavePurpose = false;
};

ENG_OPERATIONS(NWavePurposeGui)
