#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"

// The adventure stage dialog: the troop it starts with, and its waiting state, which holds its start button
// while a start is being checked and sent.
class NStartAdventureGameDlg : public NGuiBase {
    ENG_CLASS(NStartAdventureGameDlg, NGuiBase)
public:
    static inline eng::Ref<NStartAdventureGameDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    bool WaitForServer() const { return m_WaitForServer; }
    void SetWaitForServer(bool wait) { m_WaitForServer = wait; }
    bool m_WaitForServer = false;

    NTroopSlots m_Troop;
    // Shows the troop in use after the player chose another troop number.
    void UpdateChangeTroopNo();
    // The troop number the dialog starts with: the one it shows, else the player's selected one.
    int GetSelectTroopNum() const;
};

ENG_OPERATIONS(NStartAdventureGameDlg)
