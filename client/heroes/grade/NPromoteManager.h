#pragma once

#include "client/app/NManagerBase.h"

// The promote stage's scene manager: after an accepted promotion it moves on to the promotion's
// presentation. The checks and the requests come with the promote screen's own work.
class NPromoteManager : public NManagerBase {
    ENG_CLASS(NPromoteManager, NManagerBase)
public:
    static inline eng::Ref<NPromoteManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The next stage is the promotion's presentation, loaded now.
    void ChangeToPromotePresent();
};

ENG_OPERATIONS(NPromoteManager, ENG_OP(ChangeToPromotePresent))
