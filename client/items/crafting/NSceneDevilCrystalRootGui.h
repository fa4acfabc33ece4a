#pragma once

#include "client/gui/NGuiBase.h"

// The devil crystal scene's root screen. Its contract and cancel presentations end in a notice.
class NSceneDevilCrystalRootGui : public NGuiBase {
    ENG_CLASS(NSceneDevilCrystalRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneDevilCrystalRootGui> sm_Instance;

    // The presentations started: contracts and cancels.
    int m_ContractPresents = 0;
    int m_CancelPresents = 0;

    void Awake() override;
    void OnDestroy() override;

    // The contract (true) or cancel (false) presentation.
    virtual void StartPresent(bool contract);
};

ENG_OPERATIONS(NSceneDevilCrystalRootGui)
