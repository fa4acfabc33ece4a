#pragma once

#include "client/app/NManagerBase.h"

// The raid scene's manager, alive while a raid screen is shown. The raid screens come with the raid's work.
class NRaidManager : public NManagerBase {
    ENG_CLASS(NRaidManager, NManagerBase)
public:
    static inline eng::Ref<NRaidManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NRaidManager)
