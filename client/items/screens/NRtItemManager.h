#pragma once

#include "client/items/screens/NItemManager.h"

// The item scene's manager as the scene carries it: the tutorial step on entry, and the hero picks given up
// on leaving.
class NRtItemManager : public NItemManager {
    ENG_CLASS(NRtItemManager, NItemManager)
public:
    void Start() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NRtItemManager)
