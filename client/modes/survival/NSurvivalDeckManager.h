#pragma once

#include "client/heroes/NRtHeroManager.h"

// The death temple deck scene's manager: the hero screen's live deck working on the death temple troop.
class NSurvivalDeckManager : public NRtHeroManager {
    ENG_CLASS(NSurvivalDeckManager, NRtHeroManager)
public:
    static inline eng::Ref<NSurvivalDeckManager> sm_SurvivalDeckInst;
    static constexpr const char* kScenePath = "bundle/scene/survival/sceneSurvivalDeck";

    void Awake() override;
    // Death temple troop 1 stands on the stage.
    void Start() override;
    // Records the deck stage whatever the hero screen passes.
    void SetCurrentStage(NSceneStage curStage) override;
    void OnDestroy() override;
    TroopType GetTroopType() const override { return TroopType::Troop_DeathTemple; }
    // Back: to the death temple after a battle, else out of a hero's detail, else the stage below.
    void ChangeToPreStage() override;
    void ChangeToPreSceneStage() { ChangeToPreStage(); }
    void ChangeToSurvivalDeck();
};

ENG_OPERATIONS(NSurvivalDeckManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToSurvivalDeck))
