#pragma once

#include "client/app/NManagerBase.h"

// The transcend stage's scene manager: after an accepted transcendence it moves on to the presentation.
// The stone choice and the request come with the transcend screen's own work.
class NTranscendManager : public NManagerBase {
    ENG_CLASS(NTranscendManager, NManagerBase)
public:
    static inline eng::Ref<NTranscendManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The next stage is the transcendence presentation, loaded now; nothing while a screen fade runs.
    void ChangeToTranscendPresent();
};

ENG_OPERATIONS(NTranscendManager, ENG_OP(ChangeToTranscendPresent))
