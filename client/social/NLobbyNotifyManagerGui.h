#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiLabel;
}

// The lobby's notification board: the level-up, achievement and new-content toasts queued in the notice
// store, shown once on entering the lobby.
class NLobbyNotifyManagerGui : public NGuiBase {
    ENG_CLASS(NLobbyNotifyManagerGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/lobby/NLobbyNotifyManagerGui.prefab";
    static inline eng::Ref<NLobbyNotifyManagerGui> sm_Instance;

    // The toast rows, one label per toast, under this object.
    eng::Ref<eng::SceneObject> m_Grid;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Queues the board for the lobby (0.2 s after entering it) when a toast is pending; with flush the queue
    // starts at once.
    static void PushPopup(bool flush);
    // Takes the pending toasts from the notice store and lists them.
    void UpdateGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NLobbyNotifyManagerGui, ENG_OP(UpdateGui))
