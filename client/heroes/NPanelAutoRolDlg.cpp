/*
 * Turns a tap on one of the role buttons into a role for the chosen deck slot. Choose hands it to
 * the open deck builder, if there is one, and closes the dialog either way.
 */
#include "client/heroes/NPanelAutoRolDlg.h"

#include "client/heroes/NPanelAutoDeckDlg.h"

using Rol = NPanelAutoDeckDlg::NAutoRolType;

void NPanelAutoRolDlg::OnClick_Rolo_Melee() {
    Choose(static_cast<int>(Rol::rol_melee));
}

void NPanelAutoRolDlg::OnClick_Rolo_Ad() {
    Choose(static_cast<int>(Rol::rol_ad));
}

void NPanelAutoRolDlg::OnClick_Rolo_Ap() {
    Choose(static_cast<int>(Rol::rol_ap));
}

void NPanelAutoRolDlg::OnClick_Rolo_Support() {
    Choose(static_cast<int>(Rol::rol_support));
}

void NPanelAutoRolDlg::OnClick_Rolo_Tanker() {
    Choose(static_cast<int>(Rol::rol_tanker));
}

void NPanelAutoRolDlg::Choose(int role) {
    if (NPanelAutoDeckDlg* deck = NPanelAutoDeckDlg::sm_Instance.Get()) {
        deck->SetAutoRolTypeList(m_SelectSlot, static_cast<Rol>(role));
    }
    OnClick_Close();
}
