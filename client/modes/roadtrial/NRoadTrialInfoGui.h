#pragma once

#include "client/model/NTroopSlots.h"
#include "engine/core/Component.h"

// The road trial screen's information widget: the troop that walks the gates.
class NRoadTrialInfoGui : public eng::Component {
    ENG_CLASS(NRoadTrialInfoGui, eng::Component)
public:
    static inline eng::Ref<NRoadTrialInfoGui> sm_Instance;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;

    // Shows the heroes of the mode's troop in use.
    void UpdateGuiByTroopsInfo();
};

ENG_OPERATIONS(NRoadTrialInfoGui)
