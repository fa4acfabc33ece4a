#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class GuiProgressBar;
}  // namespace eng
class NCardInstance;
class NUpdateCardInstInfo;

// The enhance screen's panel: the target with its current and expected enhance level, its points and the
// points the chosen materials add, the gold price, and the level gauge that chases the expected level. During
// the presentation it is the presentation screen: the gauge starts from the points before the enhance and
// moves on with each consumed material.
class NHeroEnhanceGui : public NGuiBase {
    ENG_CLASS(NHeroEnhanceGui, NGuiBase)
public:
    static inline eng::Ref<NHeroEnhanceGui> sm_Instance;

    std::shared_ptr<NCardInstance> m_OwnerCard;
    eng::Ref<NUpdateCardInstInfo> m_BaseCardInfo;
    eng::Ref<eng::GuiLabel> m_EnhancePersent;
    eng::Ref<eng::GuiLabel> m_EnhanceAddPersent;
    eng::Ref<eng::GuiLabel> m_Enhance;
    eng::Ref<eng::GuiLabel> m_EnhanceTo;
    eng::Ref<eng::GuiLabel> m_EnhancePresent;
    std::vector<eng::Ref<eng::GuiLabel>> m_CardEnchantPoint;
    std::vector<eng::Ref<eng::GuiProgressBar>> m_EnhanceSlider;
    eng::Ref<eng::GuiLabel> m_NeedGold;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_MatInsts;
    int m_EnhanceCardCountMax = 6;
    // The level and fraction the gauge shows, and those it moves to.
    int m_FromEnhance = 0;
    int m_ToEnhance = 0;
    float m_CurPos = 0.0f;
    float m_ToPos = 0.0f;
    float m_DirectWaitTime = 1.0f;
    // Seconds the gauge takes for one material during the presentation, and its slowest speed then.
    float m_SliderTime = 1.0f;
    float m_SliderMinSpeed = 0.05f;
    // The target can still take points; the material selection reads it.
    bool m_EnhancePosiible = true;
    // The gauge speed while choosing, levels per second.
    float m_SliderSpeed = 1.2f;

    const std::vector<std::shared_ptr<NCardInstance>>& SelectedCardInstList() const {
        return m_SelectedCardInstList;
    }
    bool EnhanceSuccess() const { return m_EnhanceSuccess; }
    int DirectPoint() const { return m_DirectPoint; }
    void SetDirectPoint(int point) { m_DirectPoint = point; }
    int DirectAddPoint() const { return m_DirectAddPoint; }
    void SetDirectAddPoint(int point) { m_DirectAddPoint = point; }
    float SliderSpeed() const { return m_SliderSpeedNow; }
    void SetSliderSpeed(float speed) { m_SliderSpeedNow = speed; }
    bool IsUpEnhanced() const { return m_FromEnhance < m_ToEnhance; }
    bool IsSlideComplete() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The panel shows the target's stored state.
    void InitHeroEnhanceGui();
    // The expected result of the session's chosen materials; the gauge moves to it.
    void UpdateHeroEnhanceGui();
    void UpdateEnhanceText(int current_point, int add_enhance_point);
    // One frame of the gauge.
    void UpdateSlider();

    // The presentation: the gauge back at the points before the enhance, then each consumed material, then
    // the target's new stored state.
    void DirectStart();
    float DirectProcess(const NCardInstance* mat);
    void DirectEnd();

    static int TargetGrade(const NCardInstance& card);

private:
    void SetBars(float value);

    std::vector<std::shared_ptr<NCardInstance>> m_SelectedCardInstList;
    bool m_EnhanceSuccess = false;
    int m_DirectPoint = 0;
    int m_DirectAddPoint = 0;
    float m_SliderSpeedNow = 1.2f;
};

ENG_OPERATIONS(NHeroEnhanceGui, ENG_OP(UpdateHeroEnhanceGui), ENG_OP(InitHeroEnhanceGui))
