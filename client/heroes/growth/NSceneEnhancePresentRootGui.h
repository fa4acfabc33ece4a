#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng
class NCardInstance;

// The enhance present scene's root screen: its task presents the chosen materials one after another (the
// manager's effects, then the enhance gauge moving by what the material brought, then a flash) and ends with
// the result dialog.
class NSceneEnhancePresentRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneEnhancePresentRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneEnhancePresentRootGui> sm_Instance;

    std::optional<NObjectTemplate> m_ResultDlg;
    eng::Ref<eng::SceneObject> m_VisibleContainer;
    eng::Ref<eng::GuiSlider> m_EnhanceSlider;
    eng::Ref<eng::GuiLabel> m_EnhanceLevel;
    eng::Ref<eng::GuiLabel> m_EnhancePercent;
    eng::Ref<eng::SceneObject> m_spFlash;
    // One material's gauge movement takes this long, at no less than the slowest speed (levels a second).
    float m_SliderTime = 1.0f;
    float m_SliderMinSpeed = 0.05f;
    // The enhance level and fraction the gauge shows, and those it moves to.
    int m_FromEnhance = 0;
    float m_CurPos = 0.0f;
    int m_ToEnhance = 0;
    float m_ToPos = 0.0f;
    std::shared_ptr<NCardInstance> m_OwnerCard;

    bool IsSlideComplete() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The level and the per cent of the fraction (halves to the even neighbour).
    void UpdateEnhanceText();
    // Shows the flash and plays its tweens from the start.
    void SetFlash();
    void PushResultDlg();

    eng::Task Process_DirectSync();

private:
    void ShowGauge(float value);
};

ENG_OPERATIONS(NSceneEnhancePresentRootGui, ENG_OP(UpdateEnhanceText), ENG_OP(SetFlash),
               ENG_OP(PushResultDlg))
