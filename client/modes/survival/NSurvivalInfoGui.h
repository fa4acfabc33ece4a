#pragma once

#include "client/model/NTroopSlots.h"
#include "engine/core/Component.h"

namespace eng {
class GuiLabel;
}

// The death temple screen's information widget: the player's league points, tier rank and best points,
// and whether a season reward waits.
class NSurvivalInfoGui : public eng::Component {
    ENG_CLASS(NSurvivalInfoGui, eng::Component)
public:
    static inline eng::Ref<NSurvivalInfoGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxLeaguePoint;
    eng::Ref<eng::GuiLabel> m_TxTierRank;
    eng::Ref<eng::GuiLabel> m_TxBestPoint;
    eng::Ref<eng::SceneObject> m_SeasonRewardMark;

    void Awake() override;
    void OnDestroy() override;
    // Redraws the widget from the death temple store.
    void UpdateGui();

    NTroopSlots m_Troop;
    // Shows the heroes of the death temple troop.
    void UpdateGuiByTroopsInfo();
};

ENG_OPERATIONS(NSurvivalInfoGui)
