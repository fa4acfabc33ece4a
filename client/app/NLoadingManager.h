#pragma once

#include "client/base/TroopType.h"
#include "client/net/login/NLoadingBase.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

class NCardInstance;
class NTroopDic;
struct NBuffData;
struct NCardData;
struct NSkillData;
struct NStageData;

// The loading scene between a battle's start request and the battle: the battle scene's bundle, the
// player's deck with its skills, equipment and transcend effects, the enemy waves with their traps,
// cut-scenes and drawn troops, the opponent of the mode, the mode's result and reward screens and the
// opening tutorials; then on to the battle scene.
class NLoadingManager : public NLoadingBase {
    ENG_CLASS(NLoadingManager, NLoadingBase)
public:
    static inline eng::Ref<NLoadingManager> sm_Instance;

    static constexpr const char* kTranscendEffectPath = "bundle/shape/effect/sceneEff/fx_Transcend.prefab";
    static constexpr const char* kBossAppearPath = "bundle/gui/ingame/NPanelBossAppearGuiPreFab.prefab";
    static constexpr const char* kSpawnMercenaryPath = "bundle/shape/effect/sceneEff/fxSpawnMercenary.prefab";
    static constexpr const char* kRewardDirectPath = "bundle/gui/ingame/NPanelRewardDirectGui.prefab";
    static constexpr const char* kSimpleRewardDirectPath =
        "bundle/gui/ingame/NPanelSimpleRewardDirectGui.prefab";
    static constexpr const char* kBattleClearPath = "bundle/gui/ingame/NPanelBattleGameClearGuiPreFab.prefab";
    static constexpr const char* kLevelUpEffectPath = "bundle/shape/effect/sceneEff/fx_levelUp.prefab";
    static constexpr const char* kRewardGoldPath =
        "bundle/shape/effect/sceneEff/fx_reward_gold_chestBox.prefab";
    static constexpr const char* kRewardCardPath = "bundle/shape/effect/sceneEff/NCardEffectPreFab.prefab";
    static constexpr const char* kRewardItemPath =
        "bundle/shape/effect/sceneEff/fx_reward_item_chestBox.prefab";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RegistLoad() override;
    void OnNotify_OnDownLoadBundle() override;

    // The player's deck, the stage's override heroes and the hired mercenary. The row may be null.
    virtual void MyDeckRegist(const NStageData* stageData);
    // The enemy waves: traps, wave cut-scenes and one drawn troop per wave, stored in the session.
    virtual void WaveRegist(const NStageData* stageData);

    // The opponent's troop of the player-versus-player, road-trial and invasion modes.
    void ChallengeRegist();
    void RoadTrialRegist();
    void InvadeRegist();
    // The defenders of the enemy guild's gate under attack, or placeholders for a gate without any.
    void GuildWarRegist();
    // The reward effects of the attempt's drops.
    void LoadRewardViewDirect();

    // One hero's model (tagged and preloaded) and, with loadSkill, its skills' effects. Nothing for null.
    void RegistCardSkill(const NCardData* cardData, bool loadSkill, bool isGameModel, bool isSuccessor);
    // The skills of the hero's equipped items.
    void RegistCardEquip(const NCardInstance& cardInst);
    // The transcend effect of a transcended hero.
    void RegistCardTranscend(const NCardInstance& cardInst);
    // One skill's buff effects, the heroes its buffs bring, its projectile and its explosions.
    void AddSkillPath(const NSkillData* skillData, GameLoad::CachingType destroy_type,
                      GameLoad::LoadingType loading_type);
    // The hero that a model-changing or summoning buff brings.
    void AddSkillBuffModel(const NBuffData* buffData);
    void RegistElement(const NCardData&) {}

private:
    void RegistByGameMode(const NStageData& stageData);
    void RegistMasterCard();
    // The opponent's heroes of the road trial and the invasion: skills, equipment, transcend, their
    // costume-aware models tagged and pooled.
    void RegistOpponentCards(const NTroopDic& troopDic, TroopType type);
    void AddBuffPaths(const NBuffData* buffData, GameLoad::CachingType destroy_type,
                      GameLoad::LoadingType loading_type);

    // The heroes whose skills are being registered: a buff that brings back a hero on the way is not
    // followed again.
    std::set<int> m_VisitedCards;
};

ENG_OPERATIONS(NLoadingManager)
