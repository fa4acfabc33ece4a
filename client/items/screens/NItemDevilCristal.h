#pragma once

#include "client/gui/NGuiBase.h"

// The devil-crystal dialog of the item screen: while it is open a hero card tap opens that hero's devil
// crystals.
class NItemDevilCristal : public NGuiBase {
    ENG_CLASS(NItemDevilCristal, NGuiBase)
public:
    static inline eng::Ref<NItemDevilCristal> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NItemDevilCristal)
