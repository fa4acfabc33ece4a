#pragma once

#include "client/app/NManagerBase.h"

// The item scene's manager. Leaving the scene clears every new mark: the player has seen the items.
class NItemManager : public NManagerBase {
    ENG_CLASS(NItemManager, NManagerBase)
public:
    static inline eng::Ref<NItemManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Opens the item enhancement of the item the session's try guid names.
    void ChangeToItemEnhance();
    // A hero card tap: the hero screen on the selected hero, or that hero's devil crystals.
    void ChangeToDetail();
    void ChangeToDevilCrystal();
};

ENG_OPERATIONS(NItemManager, ENG_OP(ChangeToItemEnhance), ENG_OP(ChangeToDetail),
               ENG_OP(ChangeToDevilCrystal))
