#pragma once

#include "client/app/NManagerBase.h"

// The tower selection screen's manager.
class NInfiniteSelectManager : public NManagerBase {
    ENG_CLASS(NInfiniteSelectManager, NManagerBase)
public:
    static inline eng::Ref<NInfiniteSelectManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The first stage id of the angel tower or of the other one; 0 without the tower store or its data.
    int GetPatternStageIndex(bool isAngel) const;
};

ENG_OPERATIONS(NInfiniteSelectManager)
