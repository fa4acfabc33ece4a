#pragma once

#include "client/app/NManagerBase.h"

// The item enhance scene's manager; it sends the enhance the screen prepared.
class NItemEnhanceManager : public NManagerBase {
    ENG_CLASS(NItemEnhanceManager, NManagerBase)
public:
    static inline eng::Ref<NItemEnhanceManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Sends the enhance while the enhance screen is open and presents nothing, and the gold suffices (the
    // balance check's box shows a shortage). One enhance at a time: the presentation of the last one must
    // end first.
    void SendItemEnhance();
};

ENG_OPERATIONS(NItemEnhanceManager, ENG_OP(SendItemEnhance))
