#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopDic.h"

// The dialog of the heroes the player sends to the guild: it lists those the guild model holds as sent.
class NPanelGuildSendDeckTroopDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildSendDeckTroopDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildSendDeckTroopDlg> sm_Instance;

    NTroopDic::CardList m_SendCards;

    void Awake() override;
    void OnDestroy() override;

    // Lists the sent heroes again from the guild model.
    void UpdateGuildSendDeckTroopDlg();
};

ENG_OPERATIONS(NPanelGuildSendDeckTroopDlg)
