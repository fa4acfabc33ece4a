#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"

// The raid screen's root: the raid troop beside the boss list.
class NSceneRaidRootGui : public NGuiBase {
    ENG_CLASS(NSceneRaidRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneRaidRootGui> sm_Instance;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;

    // Shows the heroes of the mode's troop in use.
    void UpdateRaidCardInfo();
};

ENG_OPERATIONS(NSceneRaidRootGui)
