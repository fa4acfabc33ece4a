#pragma once

#include "client/social/events/NEventPage.h"
#include "engine/core/Hooks.h"

#include <functional>

namespace eng {
class GuiLabel;
}

// The coin pusher's page of the event window: the event's period and description, and the way into the
// coin-pusher scene from the lobby.
class NEventCoinDozerGui : public NEventPage {
    ENG_CLASS(NEventCoinDozerGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventCoinDozerGui.prefab";
    // The lobby the way in starts from (client/content fills these; unset, no lobby): whether it is there,
    // and its load of the stage just set.
    static inline std::function<bool()> sm_LobbyOpenQuery;
    static inline eng::Hooks<> sm_OnLoadStage;

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::GuiLabel> m_lbEventDesc;

    void Start() override;
    void OnClick_Shotcut();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NEventCoinDozerGui, ENG_OP(OnClick_Shotcut))
