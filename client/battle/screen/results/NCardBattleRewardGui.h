#pragma once

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <optional>

class NUINumberCounter;
namespace eng {
class GuiLabel;
class GuiSlider;
class SceneObject;
}  // namespace eng

// A hero of the troop on the reward panel: its experience bar runs from where the hero stood when the stage
// started to where it stands now, with a level-up mark and effect at each level gained, and a death mark
// for a hero that fell.
class NCardBattleRewardGui : public NUpdateCardInstInfo {
    ENG_CLASS(NCardBattleRewardGui, NUpdateCardInstInfo)
public:
    eng::Ref<eng::SceneObject> m_LevelUpObj;
    std::optional<NObjectTemplate> m_LevelUpEffect;
    eng::Ref<NUINumberCounter> m_AddExpCounter;
    eng::Ref<eng::GuiSlider> m_ExpSlider;
    eng::Ref<eng::SceneObject> m_spDeath;
    std::int32_t m_FromExp = 0;
    std::int32_t m_ToExp = 0;
    bool m_isLive = true;
    float m_fWaitTime = 0.0f;
    std::int32_t m_From = 0;
    std::int32_t m_To = 0;
    float m_CurPos = 0.0f;
    float m_ToPos = 0.0f;
    float m_SliderSpeed = 1.2f;

    void Start() override;
    void Update() override;
    void InitCardInfo() override;

    eng::Task UpdateExpSliderFormTo();
    // The level cap of the hero: 30 plus 2 per transcendence.
    int LevelCap() const;
    // Where an experience stands within a level, 0 to 1.
    float LevelPosition(std::int32_t exp, int level) const;

private:
    void ShowLevel(int level);
    void SetSlider(float value);
    int Grade() const;
};

ENG_OPERATIONS(NCardBattleRewardGui)
