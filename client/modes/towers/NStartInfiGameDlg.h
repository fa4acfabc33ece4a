#pragma once

#include "client/data/NStageData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"

#include <memory>

// The tower start dialog; it reads the floor to start from its class-level values when it opens.
class NStartInfiGameDlg : public NGuiBase {
    ENG_CLASS(NStartInfiGameDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/Infinite/NStartInfiGameDlgPreFab.prefab";
    static inline eng::Ref<NStartInfiGameDlg> sm_Instance;
    static inline std::shared_ptr<const NStageData> sm_TryStageData;
    static inline bool sm_IsAngelTower = false;
    static inline int sm_Floor = 0;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;
    // Shows the troop in use after the player chose another troop number.
    void UpdateChangeTroopNo();
};

ENG_OPERATIONS(NStartInfiGameDlg)
