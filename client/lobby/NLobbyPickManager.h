#pragma once

#include "client/battle/realtime/input/NPickManagerBase.h"

class NPlayer;

// The lobby's picker: dragging a lobby hero turns it about its vertical axis; a tap on a hero that was not
// turned makes it greet and brings the camera to it, and the camera is reframed on the lobby in the same
// frame.
class NLobbyPickManager : public NPickManagerBase {
    ENG_CLASS(NLobbyPickManager, NPickManagerBase)
public:
    eng::Ref<NPlayer> m_PickPlayer;
    float m_YawSpeed = 1.0f;
    float m_ProcTime = 0.0f;
    bool m_MainCamRecover = false;
    bool m_SkipSocisl = false;

    void Update() override;
    void ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;
    void ProcInputMove(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos,
                       const eng::Vector3& delta) override;
    void ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;
};

ENG_OPERATIONS(NLobbyPickManager)
