#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class GuiLabel;
class GuiTweener;
class GuiTweenAlpha;
class GuiTweenPosition;
}  // namespace eng

// The wave goal banner shown over a fought wave: eliminate, protect a hero, survive a time or a number of
// waves, with the progress. It slides in while enabled and slides out (then goes) at the wave's end.
class NWavePurposeGui : public eng::Component {
    ENG_CLASS(NWavePurposeGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NWavePurposeGuiPreFab.prefab";
    // The template's slide: how far above its place the goal comes from, and in how long.
    static constexpr float kSlideHeight = 60.0f;
    static constexpr float kSlideSeconds = 0.3f;
    static inline eng::Ref<NWavePurposeGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_WavePurposeFrame;
    eng::Ref<eng::GuiLabel> m_TxPurpose;
    eng::Vector3 m_FromPos{0.0f};
    eng::Vector3 m_ToPos{0.0f};
    eng::Ref<eng::GuiTweenAlpha> m_PresentAlpha;
    eng::Ref<eng::GuiTweenPosition> m_PresentPos;

    void Awake() override;
    void OnDestroy() override;
    // The goal text follows the wave while enabled.
    void Update() override;

    bool EnableWavePurpose() const { return m_EnableWavePurpose; }
    // A changed value slides the banner in or out; the same value again does nothing.
    void SetEnableWavePurpose(bool enable);
    void SetPresent(bool showWavePurpose);
    void UpdateWavePurpose();
    // The end of the slide.
    void OnNotify_EndOfPresent();
    // Slides the banner out, then it goes (at once without a slide). It stops being the banner at once, so
    // the next wave's begin makes a fresh one.
    void DestroyAfterPresent();

    static void RegisterTemplate();

private:
    bool m_EnableWavePurpose = false;
    bool m_WillDestroy = false;
};

ENG_OPERATIONS(NWavePurposeGui, ENG_OP(OnNotify_EndOfPresent))
