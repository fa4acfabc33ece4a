/*
 * A small help dialog that passes its button on to the castle dialog and then closes itself. It
 * registers itself as the current instance in Awake and gives that up in OnDestroy.
 */
#include "client/guild/war/NPanelGuildTroopSendHelpDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/resources/NObjectTemplate.h"

void NPanelGuildTroopSendHelpDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildTroopSendHelpDlg>(this);
}

void NPanelGuildTroopSendHelpDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only if still its own, so a later dialog's registration is kept.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildTroopSendHelpDlg::OnClick_TroopSend() {
    // With no castle dialog open the button simply closes the help.
    if (NPanelGuildCastleDlg* castle = NPanelGuildCastleDlg::sm_Instance.Get()) {
        castle->OnClick_SendTroop();
    }
    OnClick_Close();
}

void NPanelGuildTroopSendHelpDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildTroopSendHelpDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 420);
        NMessageBoxSlots::AddButton(root, "Btn_TroopSend", 0, -150, dialog, "OnClick_TroopSend",
                                    "Label_SendTroop");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 230, 170, dialog, "OnClick_Close", "Tag_Close");
    });
}
