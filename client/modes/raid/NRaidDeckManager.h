#pragma once

#include "client/heroes/NRtHeroManager.h"

// The raid deck scene's manager: the hero screen's live deck working on the raid troop.
class NRaidDeckManager : public NRtHeroManager {
    ENG_CLASS(NRaidDeckManager, NRtHeroManager)
public:
    static inline eng::Ref<NRaidDeckManager> sm_RaidDeckInst;
    static constexpr const char* kScenePath = "bundle/scene/raid/sceneRaidDeck";
    // The raid deck scene: the hero scene's stage with this manager.
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    // Records the raid deck stage whatever the hero screen passes: the stage before it becomes the target,
    // and the raid deck stage goes on the back stack.
    void SetCurrentStage(NSceneStage curStage) override;
    void OnDestroy() override;
    TroopType GetTroopType() const override { return TroopType::Troop_Raid; }
};

ENG_OPERATIONS(NRaidDeckManager)
