#pragma once

#include "client/net/session/NSession.h"
#include "engine/core/Component.h"

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// One entry of the developer server list; its click selects its server and keeps the choice.
class NGameServerInfo : public eng::Component {
    ENG_CLASS(NGameServerInfo, eng::Component)
public:
    NSession::ServerList m_SelectServer = NSession::ServerList::Dev;
    eng::Ref<eng::GuiLabel> m_serverName;
    eng::Ref<eng::GuiToggle> m_Toggle;

    void OnClick_SelectServer();
};

ENG_OPERATIONS(NGameServerInfo, ENG_OP(OnClick_SelectServer))
