#pragma once

#include "client/app/NManagerBase.h"

// The transcendence presentation's scene manager. The presentation itself comes with the transcend
// screen's own work.
class NTranscendPresentManager : public NManagerBase {
    ENG_CLASS(NTranscendPresentManager, NManagerBase)
public:
    static inline eng::Ref<NTranscendPresentManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The material hero has left: empties the session's chosen heroes, which the presentation showed.
    void Process_RemoveMatCard();
};

ENG_OPERATIONS(NTranscendPresentManager, ENG_OP(Process_RemoveMatCard))
