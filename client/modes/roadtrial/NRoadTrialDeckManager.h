#pragma once

#include "client/heroes/NRtHeroManager.h"

// The road-trial deck scene's manager: the hero screen's live deck working on the road-trial troop.
class NRoadTrialDeckManager : public NRtHeroManager {
    ENG_CLASS(NRoadTrialDeckManager, NRtHeroManager)
public:
    static inline eng::Ref<NRoadTrialDeckManager> sm_RoadTrialDeckInst;
    static constexpr const char* kScenePath = "bundle/scene/roadTrial/sceneRoadTrialDeck";
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    // Records the road-trial deck stage whatever the hero screen passes.
    void SetCurrentStage(NSceneStage curStage) override;
    void OnDestroy() override;
    TroopType GetTroopType() const override { return TroopType::Troop_RoadTrial; }
};

ENG_OPERATIONS(NRoadTrialDeckManager)
