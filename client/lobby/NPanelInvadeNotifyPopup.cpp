/*
 * Names the invader in a lobby notice that counts down and closes itself. The history entry may
 * arrive before or after Start, so both SetInvade_history and Start go through ShowName, which
 * writes the name once label and entry are there. Start sets the countdown, Update runs it down
 * and ends in OnClick_Close, and the revenge button hands over to the lobby manager.
 */
#include "client/lobby/NPanelInvadeNotifyPopup.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NPopupAttach.h"
#include "client/lobby/NLobbyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

#include <cmath>
#include <string>

void NPanelInvadeNotifyPopup::SetInvade_history(const NetInvadeHistory& history) {
    m_Invade_history = history;
    ShowName();
}

void NPanelInvadeNotifyPopup::ShowName() {
    if (eng::GuiLabel* label = m_TxInvadeName.Get(); label && m_Invade_history) {
        label->SetText(eng::GuiLabel::EscapeMarkup(m_Invade_history->target_nick_name));
    }
}

void NPanelInvadeNotifyPopup::Start() {
    NGuiBase::Start();
    m_DestroyTime = kShowTime;
    ShowName();
}

void NPanelInvadeNotifyPopup::Update() {
    // Zero means not started or already closed; either way there is nothing to count.
    if (m_DestroyTime <= 0.0f) {
        return;
    }
    // The login's boards open from the entry queue over the notice: its seconds start once the player
    // can read it, or it would close unseen under the attendance board.
    if (NPopupAttach::sm_Instance) {
        return;
    }
    m_DestroyTime -= eng::Time::DeltaTime();
    if (eng::GuiLabel* label = m_TxInvadeTime.Get()) {
        // The seconds are rounded to the nearest: 4.6 shows 5 and 0.4 shows 0. The max keeps a
        // long last frame, say -0.7 left, from showing -1.
        label->SetText(std::to_string(static_cast<int>(std::lround(std::max(m_DestroyTime, 0.0f)))));
    }
    if (m_DestroyTime <= 0.0f) {
        // An exact zero makes later updates return at the top, so the close is asked for once even
        // if the popup lives on for some frames.
        m_DestroyTime = 0.0f;
        OnClick_Close();
    }
}

void NPanelInvadeNotifyPopup::OnClick_Revenge() {
    if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
        lobby->ChangeToInvade();
    }
}

void NPanelInvadeNotifyPopup::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NPanelInvadeNotifyPopup>();
        NMessageBoxSlots::BuildFrame(root, *popup, 500, 240);
        NMessageBoxSlots::AddCaptionAt(root, "Label_Invade_Notify", 0.0f, 70.0f, 400);
        popup->m_TxInvadeName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbNickName", 20.0f));
        popup->m_TxInvadeTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbTime", 200.0f, 80.0f, 80));
        NMessageBoxSlots::AddButton(root, "Btn_Revenge", -100.0f, -80.0f, popup, "OnClick_Revenge", "Label",
                                    "Label_Invade_Revenge");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -80.0f, popup, "OnClick_Close", "Label_Ok");
    });
}
