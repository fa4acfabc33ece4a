#pragma once

#include "client/heroes/NRtHeroManager.h"

// The guild deck screen's manager: the hero scene's display manager for the guild's troops. Hero cards
// read whether it is open (the guild-war ban mark).
class NGuildDeckManager : public NRtHeroManager {
    ENG_CLASS(NGuildDeckManager, NRtHeroManager)
public:
    static inline eng::Ref<NGuildDeckManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NGuildDeckManager)
