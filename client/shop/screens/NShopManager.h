#pragma once

#include "client/app/NManagerBase.h"

// The shop scene's manager: the shop's dialogs are pushed on its stack.
class NShopManager : public NManagerBase {
    ENG_CLASS(NShopManager, NManagerBase)
public:
    static inline eng::Ref<NShopManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NShopManager)
