#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetInvadeHistory.h"

#include <optional>

namespace eng {
class GuiLabel;
}

// The notice shown in the lobby after another player invaded the player's base: who it was, for five seconds
// of game time while no queued lobby dialog (an attendance board) stands over it, with a way to the
// invasion scene.
class NPanelInvadeNotifyPopup : public NGuiBase {
    ENG_CLASS(NPanelInvadeNotifyPopup, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/invade/NPanelInvadeNotifyPopup.prefab";
    static constexpr float kShowTime = 5.0f;

    eng::Ref<eng::GuiLabel> m_TxInvadeName, m_TxInvadeTime;
    // Seconds of game time left before the popup closes itself.
    float m_DestroyTime = 0.0f;

    const std::optional<NetInvadeHistory>& Invade_history() const { return m_Invade_history; }
    // Keeps the entry and shows the invader's name, escaped: it is another player's text.
    void SetInvade_history(const NetInvadeHistory& history);

    void Start() override;
    void Update() override;
    // To the invasion scene, where the history offers the revenge.
    void OnClick_Revenge();

    static void RegisterTemplate();

private:
    void ShowName();
    std::optional<NetInvadeHistory> m_Invade_history;
};

ENG_OPERATIONS(NPanelInvadeNotifyPopup, ENG_OP(OnClick_Revenge))
