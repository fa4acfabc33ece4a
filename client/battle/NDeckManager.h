#pragma once

#include "client/battle/NCardManager.h"
#include "client/model/NTroopDic.h"

#include <functional>
#include <optional>

struct NStageData;

// The player's side of a battle: spawns the player's troop by game mode, tests for defeat every frame and
// moves on to the next troop or to the lost battle.
class NDeckManager : public NCardManager {
    ENG_CLASS(NDeckManager, NCardManager)
public:
    // The battle's player side, or none outside battles.
    static inline eng::Ref<NDeckManager> sm_Instance;

    void Awake() override;
    void Start() override;
    // Every frame of the battle phase: when the side is beaten, what follows is decided once.
    void Update() override;
    void OnDestroy() override;

    // The side is beaten: raises the wave index and, by game mode, plays the defeat or sends the next
    // invasion troop.
    void PrepairNextWave() override;
    void OnNotify_PlayerState(NPlayer* nPlayer) override;
    // Every living unit attack-moves 6 units along the world x axis.
    void SetBattleTargetPosition() override;

    // Whether the player's side counts as beaten.
    bool IsAnnihilation();

    // The spawners by game mode; each runs on the battle manager's object.
    eng::Task SpawnDeckCo();
    eng::Task SpawnInvadeDeckCo(float waitTime);
    eng::Task SpawnInfinityDeckCo();
    eng::Task SpawnGuildWarDeckCo();
    eng::Task SpawnSurvivalDeckCo();
    eng::Task SpawnChallengeDeckCo();
    eng::Task SpawnGameViewCo();
    eng::Task SpawnRaidCo();
    eng::Task SpawnRoadTrialDeckCo();
    eng::Task SpawnOverrideDeckCo(int waveIdx);
    eng::Task TroopSpawnDeckCo(TroopType troopType);

private:
    using HeroFilter = std::function<bool(const NCardInstance&)>;

    // The troop's formation around the spot, not flipped.
    void PrepareTroopSpots(int spotIdx, TroopType troopType, NTroopsNo number);
    // The generic spawners: the side emptied, the stage's guests of the battle start, then the troop.
    eng::Task SpawnTroopWithGuestsCo(TroopType troopType);
    // Troop 1 of the type, or, for the modes that fight with the master hero when the type has no troop at
    // all, a copy of the master hero on slot 1.
    static NTroopDic::CardList SingleTroopDeck(TroopType troopType, bool masterFallback);
    // The single-troop spawners' start: the side emptied and troop 1's spots prepared; nothing (and the
    // loading cover closed) without a game-server session.
    std::optional<NTroopDic::CardList> PrepareSingleTroop(TroopType troopType, bool masterFallback);
    // Spawns copies of the deck's heroes in one step; a hero without a table row (when asked), on a taken
    // slot, past its rental period or refused by the filter stays home. The units spawned, in deck order.
    std::vector<NPlayer*> SpawnDeckAtOnce(const NTroopDic::CardList& deck, TroopType troopType,
                                          NTroopsNo troopsNo, bool needCardRow, const HeroFilter& filter);
    // Road trial: the heroes start with what they kept of their HP and mana.
    static void ApplyRoadTrialRates(const std::vector<NPlayer*>& units);
    // Whether a guest of the stage takes the deck hero's place.
    static bool IsOverrideHero(const NStageData* stageData, const NCardInstance& hero, TroopType troopType,
                               bool firstTry);
    // A Protect wave is lost once no living unit of the protected card group stands on the side.
    bool IsProtectLost(int cardGroup) const;
    void GameOverSequence();
    void NextInvadeTroop();
};

ENG_OPERATIONS(NDeckManager)
