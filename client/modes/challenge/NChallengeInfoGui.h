#pragma once

#include "client/model/NTroopSlots.h"
#include "engine/core/Component.h"

// The league screen's information widget: the player's league troop.
class NChallengeInfoGui : public eng::Component {
    ENG_CLASS(NChallengeInfoGui, eng::Component)
public:
    static inline eng::Ref<NChallengeInfoGui> sm_Instance;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;

    // Shows the heroes of the mode's troop in use.
    void UpdateGuiByTroopsInfo();
};

ENG_OPERATIONS(NChallengeInfoGui)
