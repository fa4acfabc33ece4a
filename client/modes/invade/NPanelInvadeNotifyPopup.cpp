/*
 * Keeps the invasion entry it is handed and shows the name from it on a small popup with a close
 * button; the template ties the label to m_lbNickName.
 */
#include "client/modes/invade/NPanelInvadeNotifyPopup.h"

#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NPanelInvadeNotifyPopup::SetInvade_history(const NetInvadeHistory& history) {
    // Stored before the label is looked up, so the entry is kept even without a label.
    m_Invade_history = history;
    if (eng::GuiLabel* label = m_lbNickName.Get()) {
        label->SetText(eng::GuiLabel::EscapeMarkup(history.target_nick_name));
    }
}

void NPanelInvadeNotifyPopup::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NPanelInvadeNotifyPopup>();
        NMessageBoxSlots::BuildFrame(root, *popup, 500, 240);
        popup->m_lbNickName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbNickName", 20.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -80.0f, popup, "OnClick_Close", "Label_Ok");
    });
}
