#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/wire/NetInvadeHistory.h"

#include <optional>

namespace eng {
class GuiLabel;
}

// The notice shown in the lobby after another player invaded the player's base: who it was.
class NPanelInvadeNotifyPopup : public NGuiBase {
    ENG_CLASS(NPanelInvadeNotifyPopup, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/invade/NPanelInvadeNotifyPopup.prefab";

    eng::Ref<eng::GuiLabel> m_lbNickName;

    const std::optional<NetInvadeHistory>& Invade_history() const { return m_Invade_history; }
    // Keeps the entry and shows the invader's name, escaped: it is another player's text.
    void SetInvade_history(const NetInvadeHistory& history);

    static void RegisterTemplate();

private:
    std::optional<NetInvadeHistory> m_Invade_history;
};

ENG_OPERATIONS(NPanelInvadeNotifyPopup)
