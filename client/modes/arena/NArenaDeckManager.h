#pragma once

#include "client/heroes/NRtHeroManager.h"

// The arena deck scene's manager: the hero screen's live deck working on the arena troop.
class NArenaDeckManager : public NRtHeroManager {
    ENG_CLASS(NArenaDeckManager, NRtHeroManager)
public:
    static inline eng::Ref<NArenaDeckManager> sm_ArenaDeckInst;
    static constexpr const char* kScenePath = "bundle/scene/arena/sceneArenaDeck";
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void SetCurrentStage(NSceneStage curStage) override;
    void OnDestroy() override;
    TroopType GetTroopType() const override { return TroopType::Troop_Arena; }
};

ENG_OPERATIONS(NArenaDeckManager)
