#pragma once

#include "client/heroes/NRtHeroManager.h"

// The tower deck scene's manager: the hero screen's live deck working on the tower troop of the tower chosen
// (the angel tower's, else the dragon tower's).
class NInfinityDeckManager : public NRtHeroManager {
    ENG_CLASS(NInfinityDeckManager, NRtHeroManager)
public:
    static inline eng::Ref<NInfinityDeckManager> sm_InfinityDeckInst;

    void Awake() override;
    void Start() override;
    void SetCurrentStage(NSceneStage curStage) override;
    void OnDestroy() override;
    TroopType GetTroopType() const override;
};

ENG_OPERATIONS(NInfinityDeckManager)
