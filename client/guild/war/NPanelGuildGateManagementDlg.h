#pragma once

#include <vector>
#include "client/gui/NGuiBase.h"

// The guild gate management dialog: the troop entries of a gate's defence.
class NPanelGuildGateManagementDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildGateManagementDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildGateManagementDlg> sm_Instance;

    // The troop entry objects it shows.
    std::vector<eng::Ref<eng::SceneObject>> m_TroopInList;
    // Destroys the troop entry objects.
    void ClearGuildTroopIn();

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelGuildGateManagementDlg)
