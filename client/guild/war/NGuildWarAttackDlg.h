#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"

// The guild war attack dialog: the troop sent against the enemy gate.
class NGuildWarAttackDlg : public NGuiBase {
    ENG_CLASS(NGuildWarAttackDlg, NGuiBase)
public:
    static inline eng::Ref<NGuildWarAttackDlg> sm_Instance;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;

    // Shows the heroes of the mode's troop in use.
    void UpdateChangeTroopNo();
};

ENG_OPERATIONS(NGuildWarAttackDlg)
