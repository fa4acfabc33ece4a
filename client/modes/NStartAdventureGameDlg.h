#pragma once

#include "client/gui/NGuiBase.h"

// The adventure stage dialog; for now its waiting state, which holds its start button while a start is
// being checked and sent.
class NStartAdventureGameDlg : public NGuiBase {
    ENG_CLASS(NStartAdventureGameDlg, NGuiBase)
public:
    static inline eng::Ref<NStartAdventureGameDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    bool WaitForServer() const { return m_WaitForServer; }
    void SetWaitForServer(bool wait) { m_WaitForServer = wait; }
    bool m_WaitForServer = false;
};

ENG_OPERATIONS(NStartAdventureGameDlg)
