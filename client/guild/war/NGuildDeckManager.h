#pragma once

#include "client/heroes/NRtHeroManager.h"

// The guild deck scene's manager: the hero screen's deck working on the player's guild-war attack troop.
// Hero cards read whether it is open (the guild-war ban mark).
class NGuildDeckManager : public NRtHeroManager {
    ENG_CLASS(NGuildDeckManager, NRtHeroManager)
public:
    static constexpr const char* kScenePath = "bundle/scene/guild/sceneGuildDeck";
    static inline eng::Ref<NGuildDeckManager> sm_GuildDeckManagerInst;

    void Awake() override;
    // Guild-war troop 1 stands on the stage.
    void Start() override;
    // Whatever the hero screen passes: the stage shown so far becomes the target and the guild deck stage
    // goes on the back stack.
    void SetCurrentStage(NSceneStage curStage) override;
    void OnDestroy() override;
    TroopType GetTroopType() const override { return TroopType::Troop_GuildWar; }

    static void RegisterScene();
};

ENG_OPERATIONS(NGuildDeckManager)
