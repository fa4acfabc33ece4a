#pragma once

#include "client/app/NManagerBase.h"

// The item trade market's manager; the item slots only ask whether the market is open.
class NItemTradeManager : public NManagerBase {
    ENG_CLASS(NItemTradeManager, NManagerBase)
public:
    static inline eng::Ref<NItemTradeManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NItemTradeManager)
