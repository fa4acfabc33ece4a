#pragma once

#include "client/battle/screen/results/NPanelRewardGui.h"

class NUINumberCounter;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The result of one gate battle: the gate attacked, the player's war contribution so far and from this
// battle, and the gold gained. Once the war is no longer being fought the repeat button goes.
class NPanelGuildRewardGui : public NPanelRewardGui {
    ENG_CLASS(NPanelGuildRewardGui, NPanelRewardGui)
public:
    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_lbGateName;
    eng::Ref<eng::GuiLabel> m_TierNum;
    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<NUINumberCounter> m_AccContribution;
    eng::Ref<NUINumberCounter> m_CurContribution;
    eng::Ref<NUINumberCounter> m_GetGold;
    eng::Ref<eng::SceneObject> m_EndGuildWarObj;

    void Update() override;
    void Set_Result() override;
    void OnClick_RewardNext() override;
};

ENG_OPERATIONS(NPanelGuildRewardGui)
