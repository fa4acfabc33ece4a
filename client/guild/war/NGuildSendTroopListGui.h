#pragma once

#include "client/gui/NGuiBase.h"

// The list of heroes sent to the guild. Its hero cards show each hero's owner while it is open.
class NGuildSendTroopListGui : public NGuiBase {
    ENG_CLASS(NGuildSendTroopListGui, NGuiBase)
public:
    static inline eng::Ref<NGuildSendTroopListGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NGuildSendTroopListGui)
