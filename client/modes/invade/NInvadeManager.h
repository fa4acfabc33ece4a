#pragma once

#include "client/app/NManagerBase.h"

// The invasion scene's manager: the invasion dialogs are pushed on it.
class NInvadeManager : public NManagerBase {
    ENG_CLASS(NInvadeManager, NManagerBase)
public:
    static inline eng::Ref<NInvadeManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NInvadeManager)
