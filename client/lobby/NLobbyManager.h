#pragma once

#include "client/app/NManagerBase.h"

// The lobby's scene manager.
class NLobbyManager : public NManagerBase {
    ENG_CLASS(NLobbyManager, NManagerBase)
public:
    static inline eng::Ref<NLobbyManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Sets the lobby up again in place for the pending session action; the lobby scene's manager fills it.
    virtual void InitLobby() {}
};

ENG_OPERATIONS(NLobbyManager, ENG_OP(InitLobby))
