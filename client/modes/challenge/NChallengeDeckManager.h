#pragma once

#include "client/heroes/NRtHeroManager.h"

// The league deck scene's manager: the hero screen's live deck working on the league troop.
class NChallengeDeckManager : public NRtHeroManager {
    ENG_CLASS(NChallengeDeckManager, NRtHeroManager)
public:
    static inline eng::Ref<NChallengeDeckManager> sm_ChallengeDeckInst;

    void Awake() override;
    // League troop 1 stands on the stage.
    void Start() override;
    // Records the league deck stage whatever the hero screen passes: the stage before it becomes the target,
    // and the league deck stage goes on the back stack.
    void SetCurrentStage(NSceneStage curStage) override;
    void OnDestroy() override;
    TroopType GetTroopType() const override { return TroopType::Troop_Pvp; }
};

ENG_OPERATIONS(NChallengeDeckManager)
