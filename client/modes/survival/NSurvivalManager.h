#pragma once

#include "client/app/NManagerBase.h"

// The death temple's scene manager. The survival screens come with the league modes' work.
class NSurvivalManager : public NManagerBase {
    ENG_CLASS(NSurvivalManager, NManagerBase)
public:
    static inline eng::Ref<NSurvivalManager> sm_Instance;

    // To the survival deck; nothing while a screen fade runs.
    void ChangeToSurvivalDeck();

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSurvivalManager, ENG_OP(ChangeToSurvivalDeck))
