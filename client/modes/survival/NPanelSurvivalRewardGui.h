#pragma once

#include "client/battle/screen/results/NPanelRewardGui.h"

#include <vector>

class NSurvivalRewardGui;
namespace eng {
class GuiSprite;
}

// The death temple's result panel: league points and their change, the run's survival points, the tier
// emblem and the rewards. Shown after a run, and over the select screen when a kept run is collected.
class NPanelSurvivalRewardGui : public NPanelRewardGui {
    ENG_CLASS(NPanelSurvivalRewardGui, NPanelRewardGui)
public:
    static constexpr const char* kPath = "bundle/gui/survival/NPanelSurvivalRewardGui.prefab";

    // 0 is shown after a battle, 1 outside one.
    std::vector<eng::Ref<eng::SceneObject>> m_ModeGui;
    eng::Ref<eng::GuiLabel> m_LastPoint;
    eng::Ref<NUINumberCounter> m_AddPoint;
    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::GuiLabel> m_TierNum;
    eng::Ref<eng::GuiLabel> m_lbCombatTime;
    eng::Ref<NUINumberCounter> m_SurvivalPoint;
    eng::Ref<NSurvivalRewardGui> m_RewardGui;

    void Set_Result() override;
    // Outside a battle the time reads as an escape.
    void Set_GameTimerGui() override;
    // Leaves the battle once the result buttons are shown; outside a battle nothing.
    void OnClick_RewardNext() override;
};

ENG_OPERATIONS(NPanelSurvivalRewardGui, ENG_OP(OnClick_RewardNext))
