#pragma once

#include "client/gui/NGuiBase.h"

// The devil-crystal dialog of the item screen: while it is open a tap on a troop hero takes that hero to the
// devil-crystal screen for the crystal held in the session.
class NItemDevilCristal : public NGuiBase {
    ENG_CLASS(NItemDevilCristal, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/item/NItemDevilCristal.prefab";
    static inline eng::Ref<NItemDevilCristal> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // The troop heroes become unchoosable again and the session forgets the crystal.
    void OnClick_Close() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NItemDevilCristal)
