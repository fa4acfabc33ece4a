#pragma once

#include "client/net/login/NLoadingBase.h"

// The loading cover of the older combine scene; it loads nothing of its own.
class NItemCombineLoading : public NLoadingBase {
    ENG_CLASS(NItemCombineLoading, NLoadingBase)
public:
    static inline eng::Ref<NItemCombineLoading> sm_Instance;

    void Start() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NItemCombineLoading)
