#pragma once

#include "client/battle/screen/results/NPanelRewardGui.h"

#include <memory>

namespace eng {
class AudioClip;
}  // namespace eng

// The raid battle's result panel: the player's total points on the boss and what this battle added, the
// boss's defeat notice, the items the clear paid (shown once), then the result buttons.
class NPanelRaidRewardGui : public NPanelRewardGui {
    ENG_CLASS(NPanelRaidRewardGui, NPanelRewardGui)
public:
    static constexpr const char* kRaidPath = "bundle/gui/raid/NPanelRaidRewardGuiPreFab.prefab";

    eng::Ref<eng::GuiLabel> m_lbTotalPoint;
    eng::Ref<NUINumberCounter> m_lbAddPoint;
    std::shared_ptr<eng::AudioClip> m_ResultSound;

    NPanelRaidRewardGui() { m_WaitNextView = 5.0f; }

    // Replaces the base's result view: none of its user, deck, gold or list parts are filled.
    void Set_Result() override;
    void Set_RaidGui();
    // Leaves the battle once the result buttons are shown; the base's staged presentation is not used.
    void OnClick_RewardNext() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelRaidRewardGui, ENG_OP(OnClick_RewardNext))
