#pragma once

#include "client/gui/NGuiBase.h"

// The role choice of one slot of the automatic deck builder.
class NPanelAutoRolDlg : public NGuiBase {
    ENG_CLASS(NPanelAutoRolDlg, NGuiBase)
public:
    // The slot (counted from 1) whose role is chosen.
    int SelectSlot() const { return m_SelectSlot; }
    void SetSelectSlot(int slot) { m_SelectSlot = slot; }

    void OnClick_Rolo_Melee();
    void OnClick_Rolo_Ad();
    void OnClick_Rolo_Ap();
    void OnClick_Rolo_Support();
    void OnClick_Rolo_Tanker();

private:
    void Choose(int role);

    int m_SelectSlot = 0;
};

ENG_OPERATIONS(NPanelAutoRolDlg, ENG_OP(OnClick_Rolo_Melee), ENG_OP(OnClick_Rolo_Ad), ENG_OP(OnClick_Rolo_Ap),
               ENG_OP(OnClick_Rolo_Support), ENG_OP(OnClick_Rolo_Tanker))
