#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/model/guild/NGuildGate.h"

// The guild war attack dialog: the troop sent against the enemy gate.
class NGuildWarAttackDlg : public NGuiBase {
    ENG_CLASS(NGuildWarAttackDlg, NGuiBase)
public:
    static inline eng::Ref<NGuildWarAttackDlg> sm_Instance;

    NTroopSlots m_Troop;
    // The enemy gate attacked, set by the opener before the dialog's first frame.
    NGuildGate GuildGate() const { return m_GuildGate; }
    void SetGuildGate(NGuildGate gate) { m_GuildGate = gate; }

    void Awake() override;
    void OnDestroy() override;

    // Shows the heroes of the mode's troop in use.
    void UpdateChangeTroopNo();

private:
    NGuildGate m_GuildGate = NGuildGate::GateDoor;
};

ENG_OPERATIONS(NGuildWarAttackDlg)
