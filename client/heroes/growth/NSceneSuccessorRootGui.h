#pragma once

#include "client/heroes/growth/NSceneGrowthRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiSlider;
class GuiTable;
class GuiTweenAlpha;
}  // namespace eng
class NOnPressSkillGui;
class NSkillEnhanceInfo;
class NSkillInstance;

// The successor stage's root screen: the present and next successor level, the held, chosen and needed
// points with their gauge, the gold of both roads, the successor skill, the material slots and the hero
// picker set for the road that applies, the road buttons and the fades to and from the presentation.
class NSceneSuccessorRootGui : public NSceneGrowthRootGui {
    ENG_CLASS(NSceneSuccessorRootGui, NSceneGrowthRootGui)
public:
    static inline eng::Ref<NSceneSuccessorRootGui> sm_Instance;

    // ---- Scene settings (the slots, their list, the count and the fading views are the base's) ----
    // [0] shown in the point road, [1] in the level road.
    std::vector<eng::Ref<eng::SceneObject>> m_SuccessorStateObj;
    std::optional<NObjectTemplate> m_HeroDeckInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenParent;
    eng::Ref<NSkillEnhanceInfo> m_SkillEnhanceInfo;
    eng::Ref<NOnPressSkillGui> m_PressSkillGui;
    std::vector<eng::Ref<eng::GuiLabel>> m_Enhance;
    std::vector<eng::Ref<eng::GuiLabel>> m_EnhanceTo;
    eng::Ref<eng::GuiLabel> m_lbCurrentPoint;
    eng::Ref<eng::GuiLabel> m_lbAddPoint;
    eng::Ref<eng::GuiLabel> m_lbNeedPoint;
    eng::Ref<eng::GuiTable> m_PointTable;
    eng::Ref<eng::GuiSlider> m_slPoint;
    // Gauge speed, in fractions of the need a second.
    float m_SliderSpped = 2.0f;
    eng::Ref<eng::GuiLabel> m_lbPointNeedGold;
    eng::Ref<eng::GuiLabel> m_lbEnhanceNeedGold;
    eng::Ref<eng::GuiSlider> m_slPointPresent;
    // The points the presentation shows; hidden for a level step.
    eng::Ref<eng::GuiLabel> m_lbPointPresent;

    // ---- State ----
    int m_PresentAddPoint = 0;
    std::shared_ptr<NCardInstance> m_Target;
    // A level-1 instance of the target's successor skill, made once for display.
    std::shared_ptr<NSkillInstance> m_DummyInst;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Every label, the skill widget and the count.
    void UpdateGui();
    // Puts the hero into the first empty slot / empties the slot that shows it.
    void AddMat(const std::shared_ptr<NCardInstance>& inst);
    void RemoveMat(const std::shared_ptr<NCardInstance>& inst);
    // The road controls and the picker for the road that applies now, at the end of the frame.
    virtual eng::Task SetGui();

    // ---- Presentation hooks of the manager ----
    void DirectStart(bool isLevelUp);
    void DirectProcess(const NCardInstance* mat);
    void DirectEnd();

    // ---- Buttons and callbacks by name ----
    virtual void OnClick_PreSceneStage();
    void OnClick_Successor();
    void OnClick_SuccessorPoint();
    void OnClick_SuccessorEnhance();
    void OnClick_Help();
    void TrySuccessorPoint();
    void TrySuccessorLevel();

private:
    // A hero that may take a successor step; the condition box otherwise.
    bool CheckTarget() const;
    void StartSetGui();
    void SendHeirEnhance(bool isLevelUp);
};

ENG_OPERATIONS(NSceneSuccessorRootGui, ENG_OP(UpdateGui), ENG_OP(EndFade), ENG_OP(OnClick_PreSceneStage),
               ENG_OP(OnClick_Successor), ENG_OP(OnClick_SuccessorPoint), ENG_OP(OnClick_SuccessorEnhance),
               ENG_OP(OnClick_Help), ENG_OP(TrySuccessorPoint), ENG_OP(TrySuccessorLevel))
