#pragma once

#include "client/data/NStageData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"

#include <memory>

// The daily-dungeon start dialog; it reads the stage to start from its class-level value when it opens.
class NStartDailyGameDlg : public NGuiBase {
    ENG_CLASS(NStartDailyGameDlg, NGuiBase)
public:
    static inline eng::Ref<NStartDailyGameDlg> sm_Instance;
    static inline std::shared_ptr<const NStageData> sm_TryStageData;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;
    // Shows the troop in use after the player chose another troop number.
    void UpdateChangeTroopNo();
};

ENG_OPERATIONS(NStartDailyGameDlg)
