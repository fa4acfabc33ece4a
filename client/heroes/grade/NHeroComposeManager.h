#pragma once

#include "client/app/NManagerBase.h"

// The compose stage's scene manager: after an accepted combination it moves on to the combination's
// presentation. The checks and the requests come with the compose screen's own work.
class NHeroComposeManager : public NManagerBase {
    ENG_CLASS(NHeroComposeManager, NManagerBase)
public:
    static inline eng::Ref<NHeroComposeManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The next stage is the combination's presentation, loaded now.
    void ChangeToComposeDirection();
};

ENG_OPERATIONS(NHeroComposeManager, ENG_OP(ChangeToComposeDirection))
