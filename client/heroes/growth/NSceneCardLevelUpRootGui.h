#pragma once

#include "client/heroes/growth/NSceneGrowthRootGui.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiProgressBar;
}
class NCardInstance;

// The level-up stage's root screen: the material slots and their count, the target's level and experience
// with what the chosen materials add (capped at its top level), the gold, the experience gauge, the hero
// list to pick from and the level-up button. During the presentation it is the presentation screen.
class NSceneCardLevelUpRootGui : public NSceneGrowthRootGui {
    ENG_CLASS(NSceneCardLevelUpRootGui, NSceneGrowthRootGui)
public:
    static inline eng::Ref<NSceneCardLevelUpRootGui> sm_Instance;

    std::optional<NObjectTemplate> m_HeroInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroInvenParent;
    std::shared_ptr<NCardInstance> m_OwnerCard;
    eng::Ref<eng::GuiLabel> m_EnhancePersent;
    eng::Ref<eng::GuiLabel> m_Enhance;
    eng::Ref<eng::GuiLabel> m_EnhanceTo;
    eng::Ref<eng::GuiLabel> m_EnhancePresent;
    std::vector<eng::Ref<eng::GuiLabel>> m_CardEnchantPoint;
    std::vector<eng::Ref<eng::GuiProgressBar>> m_EnhanceSlider;
    eng::Ref<eng::GuiLabel> m_NeedEnhanceGold;
    // The level and fraction the gauge shows, and those it moves to.
    int m_FromEnhance = 0;
    float m_CurPos = 0.0f;
    int m_ToEnhance = 0;
    float m_ToPos = 0.0f;
    float m_SliderTime = 1.0f;
    float m_SliderMinSpeed = 0.05f;
    // Another material may still be chosen; the hero card widget reads it.
    bool m_LevelUpPosiible = true;
    float m_SliderSpeed = 1.2f;

    bool EnhanceSuccess() const { return m_EnhanceSuccess; }
    int DirectPoint() const { return m_DirectPoint; }
    void SetDirectPoint(int point) { m_DirectPoint = point; }
    int DirectAddPoint() const { return m_DirectAddPoint; }
    void SetDirectAddPoint(int point) { m_DirectAddPoint = point; }
    float SliderSpeed() const { return m_SliderSpeedNow; }
    void SetSliderSpeed(float speed) { m_SliderSpeedNow = speed; }
    bool IsSlideComplete() const;
    bool IsUpEnhanced() const { return m_FromEnhance < m_ToEnhance; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The hero joins the chosen list (once) and the first empty slot; RemoveMat undoes both.
    void AddMat(const std::shared_ptr<NCardInstance>& inst);
    void RemoveMat(const std::shared_ptr<NCardInstance>& inst);
    // The preview of the chosen materials: the gauge moves to the capped total.
    void UpdateGui();
    void UpdateLevelUpText(int current_point, int add_enhance_point);
    // One frame of the gauge; the second form sets every gauge at once.
    void UpdateSlider();
    void UpdateSlider(float pos);
    void InitHeroEnhanceGui();
    eng::Task InitHeroDeckInven();

    void DirectStart();
    float DirectProcess(const NCardInstance* mat);
    void DirectEnd();
    // Back to choosing after a level-up, the gauge at the new state.
    void UpdateEnd();

    void OnClick_LevelUp();
    void SendPacket_LevelUp();
    virtual void OnClick_PreSceneStage();
    void OnClick_Help();

protected:
    int MaxMaterialCount() const override;

private:
    // The experience of the target's own top level.
    int ExpCap() const;

    bool m_EnhanceSuccess = false;
    int m_DirectPoint = 0;
    int m_DirectAddPoint = 0;
    float m_SliderSpeedNow = 1.2f;
};

ENG_OPERATIONS(NSceneCardLevelUpRootGui, ENG_OP(UpdateGui), ENG_OP(UpdateEnd), ENG_OP(OnClick_LevelUp),
               ENG_OP(SendPacket_LevelUp), ENG_OP(OnClick_PreSceneStage), ENG_OP(OnClick_Help),
               ENG_OP(InitHeroEnhanceGui))
