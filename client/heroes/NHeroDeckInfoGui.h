#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/NTroopsNo.h"

#include <cstdint>

// The deck information panel of the hero screens. Its slots come with the hero screens.
class NHeroDeckInfoGui : public NGuiBase {
    ENG_CLASS(NHeroDeckInfoGui, NGuiBase)
public:
    static inline eng::Ref<NHeroDeckInfoGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    virtual void ClearTroopInGuiList();
    virtual void SetDeckInfoGui(NTroopsNo troopNo, std::uint8_t deck_slot_pos);
};

ENG_OPERATIONS(NHeroDeckInfoGui)
