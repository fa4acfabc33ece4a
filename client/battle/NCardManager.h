#pragma once

#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/NTeamFlag.h"
#include "client/model/battle/NGameState.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NAiBase;
class NCardInstance;
class NPlayer;
struct NTroopData;
struct NetRaidInfo;

// One side of a battle: the player's side (NDeckManager) and the enemy side (NEnemyManager) derive from it,
// and each side publishes its own sm_Instance. It holds the side's roster of unit records, its spawn spots
// and prepared formation, the wave counters the sides drive and the side's battle figures, and fans the
// battle manager's operations out to every unit of the side.
class NCardManager : public eng::Component {
    ENG_CLASS(NCardManager, eng::Component)
public:
    using RecordPtr = std::shared_ptr<NPlayerStateInfo>;
    using RecordList = std::vector<RecordPtr>;
    using PlayerList = std::vector<eng::Ref<NPlayer>>;
    using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;

    // The prepared formation of the current spawn: one position per deck slot 1 to 5, the spot's rotation.
    std::vector<eng::Vector3> m_PreparePosList;
    eng::Quaternion m_PrepareRot{0.0f, 0.0f, 0.0f, 0.0f};
    TroopType m_PrepareTroopType = TroopType::None;
    NFormationType m_PrepareFormationType = NFormationType::FormationType_None;
    // The side's spawn and battle spots, set in the scene.
    ObjectList m_SpawnSpotList;
    // The roster, in spawn order, and the side's traps.
    RecordList m_PlayerList;
    RecordList m_TrapList;
    bool m_ProcEnable = false;
    bool m_ClearSlow = false;
    bool m_SpawnPending = false;
    // Formation stagger and spacing (scene settings).
    float m_SpotOffset = -0.3f;
    float m_SpotX_PosSpan = 2.0f;
    float m_SpotZ_PosSpan = 1.5f;
    // Spawn effects by grade index 0 to 2 (scene setting).
    std::vector<std::optional<NObjectTemplate>> m_SpawnEffList;
    // The current wave, 0-based; the sides advance it.
    int m_WaveIndex = 0;
    int m_PurposeValue = 0;
    float m_ProcTime = 0.0f;
    bool m_IsForceGameEnd = false;
    int m_DeckTotalKill = 0;
    // Units put on the field since the side's list was last emptied (a wave's units; fallen ones leave the
    // list but not this count).
    int m_WaveUnitCount = 0;
    // Damage taken by the side in the battle and in the current wave; 64-bit like the HP they come from.
    std::int64_t m_DeckTotalDamage = 0;
    std::int64_t m_WaveTotalDamage = 0;
    int m_PvpSkillOrder = 0;
    int m_PvpUltiOrder = 0;

    TroopType PrepareTroopType() const { return m_PrepareTroopType; }
    NFormationType PrepareFormationType() const { return m_PrepareFormationType; }
    bool ProcEnable() const { return m_ProcEnable; }
    bool IsForceGameEnd() const { return m_IsForceGameEnd; }
    void SetIsForceGameEnd(bool forceGameEnd) { m_IsForceGameEnd = forceGameEnd; }
    int DeckTotalKill() const { return m_DeckTotalKill; }
    std::int64_t DeckTotalDamage() const { return m_DeckTotalDamage; }
    void SetDeckTotalDamage(std::int64_t damage) { m_DeckTotalDamage = damage; }
    std::int64_t WaveTotalDamage() const { return m_WaveTotalDamage; }
    int PvpSkillOrder() const { return m_PvpSkillOrder; }
    int PvpUltiOrder() const { return m_PvpUltiOrder; }

    // Heroes and items made only for a battle (enemy troops, guests, table equipment) get sequence numbers
    // from a reserved range far above anything the server hands out, so that they never equal a real one.
    static constexpr std::uint64_t kBattleSeqBase = 0x7000'0000'0000'0000ull;
    static std::uint64_t NewBattleSeq();
    static bool IsBattleSeq(std::uint64_t seq) { return seq >= kBattleSeqBase; }

    // Lifecycle: the creation step, the step before the first frame and the per-frame step.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Wave control.
    virtual void ForcePrepairNextWave();
    virtual void PrepairNextWave() {}
    virtual void Init();
    virtual void OnSpawnDeck() {}
    void ForceGameEnd();

    // Formation geometry and spots.
    virtual eng::Vector3 GetBattlePositionFromSpot(const eng::Vector3& spotPos,
                                                   const eng::Quaternion& spotRot, std::uint8_t deckSlotPos,
                                                   TroopType troopType, NFormationType campType,
                                                   bool flip) const;
    virtual eng::Vector3 GetBattlePosition(int waveIdx, std::uint8_t deckSlotPos);
    void PrepareSpawnList(int idx, bool flip, TroopType troopType, NFormationType campType);
    eng::Vector3 GetPreparePos(int idx) const;
    eng::Quaternion GetPrepareRot() const { return m_PrepareRot; }
    eng::Vector3 GetSpotPos(int idx) const;
    eng::Quaternion GetSpotRot(int idx) const;
    virtual void DeckPlayerMoveToBattleSpot(NTeamFlag teamFlag, int waveIdx, bool immMove);
    virtual void SetVictorySync();
    // The middle of the last fought spots (the player's after the beaten wave, the enemy's of it; the enemy
    // side has already moved its wave index on), or the origin without both sides.
    static eng::Vector3 VictoryCentre();
    virtual void SetBattleTargetPosition() {}
    virtual void BackUpRecoverTransform();
    virtual void StopSync();
    virtual void StopNave();

    // A unit's state changed (the unit tells its own side).
    virtual void OnNotify_PlayerState(NPlayer* nPlayer);

    // Gauges, models and shaders.
    virtual void CreateDeckGauge(bool initActive, NPlayerStateInfo* playerStateInfo);
    virtual void CreateDeckGauge(bool initActive);
    virtual void DestroyDeckGauge();
    virtual void ShowDeckGauge(bool show);
    virtual void ShowDeck(bool show);
    void SetObjActivePlayer(bool active, const NPlayer* exceptPlayer);
    void RenderPlayerModel(bool active, const NPlayer* nPlayer);
    void ShowPlayerModel(bool active, const NPlayer* exceptPlayer);
    void SetPlayerObjectList(ObjectList& deckObjList, bool exceptDeath,
                             const ObjectList* exceptObjList) const;
    void SetPlayerObjectList(PlayerList& deckObjList, bool exceptDeath,
                             const ObjectList* exceptObjList) const;
    void SetShader(std::string_view shaderName, const ObjectList* excpetList);
    // The given shader; with exceptTrAdd, materials on "Particles/Additive" keep theirs.
    void SetShader(std::string_view shader, const ObjectList* excpetList, bool exceptTrAdd);
    void RecoverColor(const ObjectList* excpetList);
    void ClearFade(const ObjectList* excpetList);
    void RecoverShader(const ObjectList* excpetList);
    void SetRimColor(const eng::Color& rimColor);

    // Spawning units, traps, objects and drops.
    virtual RecordPtr SpawnPlayer(std::shared_ptr<NCardInstance> cardInst, bool spawnEff, bool destroyOnDeath,
                                  NTeamFlag teamFlag, TroopType troopType, NTroopsNo troopNo);
    virtual RecordPtr SpawnTrap(std::shared_ptr<NCardInstance> cardInst, NTeamFlag teamFlag,
                                const eng::Vector3& pos, const eng::Quaternion& rot);
    virtual eng::SceneObject* SpawnObject(const eng::Vector3& position, const eng::Quaternion& rotation,
                                          std::string_view resPath);
    virtual eng::Task SpawnObjectCo(float waitSec, eng::Vector3 position, eng::Quaternion rotation,
                                    std::string resPath);
    eng::Task SpawnDropCo(float waitTime, std::optional<NObjectTemplate> deathSpawnPrefab, eng::Vector3 pos,
                          NPlayerStateInfo::NDeathSpawnType deathSpawnType);
    static void EquipPlayer(const NTroopData* troopData, NCardInstance* cardInst, std::uint8_t deckSlot,
                            int atIdx, NPlayer* nPlayer);
    void EquipPlayerList(const NTroopData* troopData, TroopType troop, NTroopsNo troopsNo);

    // Statistics.
    void AddDeckDamage(NPlayer* attPlayer, NPlayer* onhitPlayer, std::int64_t adDamage,
                       std::int64_t apDamage);
    void AddDeckKill(int kill);

    // Roster upkeep.
    void ClearPlayerList();
    eng::Task ClearPlayerListCo(float waitTime);
    void RemovePlayerObj(eng::SceneObject* playerObj);
    void ClearTrapList();

    // Lookups: the first record or unit of the roster that matches; none otherwise.
    NPlayerStateInfo* FindPlayerStateInfo(std::uint64_t seq) const;
    NPlayer* FindPlayer(std::uint64_t seq) const;
    NPlayer* FindPlayerByDeckSlot(std::uint8_t deckSlot) const;
    NPlayer* FindPlayerByDeckSlot(TroopType troop_type, NTroopsNo troopsNo, std::uint8_t deckSlot) const;
    NPlayerStateInfo* FindPlayerStateInfoByDeckSlot(int deckSlot) const;
    NPlayerStateInfo* FindPlayerStateInfoByPlayer(const NPlayer* nPlayer) const;
    NPlayer* FindPlayerByCardIndex(int CardIndex) const;
    NPlayer* FindPlayerByCardGroup(int cardGroup) const;
    NPlayer* FindPlayerByClass(int classId) const;

    // Unit lists; each call makes a new list.
    NPlayerStateInfo* GetPlayerList(int at) const;
    PlayerList GetPlayerList(const NPlayer* exceptPlayer) const;
    PlayerList GetEnablePlayerList(const NPlayer* exceptPlayer) const;
    PlayerList GetPlayerListSort(const eng::Vector3& searchPos, bool ascending);
    NPlayerStateInfo* AvailableTargetPlayerInfo(int deckSlot, bool olnyDeath, bool includeDeath) const;
    NPlayerStateInfo* AvailableTargetPlayerInfoOrder(int Order, bool olnyDeath, bool includeDeath) const;
    NPlayerStateInfo* AvailableTargetPlayerInfoAt(int at, bool olnyDeath, bool includeDeath) const;

    // Target searches for the AI's skills.
    virtual void SearchPlayer(bool olnyDeath, bool includeDeath, const eng::Vector3& searchPos,
                              float searchRange, PlayerList* targetList, int maxCount,
                              const ObjectList* exceptList, bool descending);
    virtual void SearchPlayerChain(bool olnyDeath, bool includeDeath, NPlayer* searchPlayer,
                                   float searchRange, PlayerList* targetList, int maxCount,
                                   ObjectList* exceptList);

    // What the battle loop asks every frame.
    bool IsReadyToBattle() const;
    bool IsQueueAction() const;
    NPlayer* GetSkillActionPlayer() const;
    virtual bool IsNaviActive() const;

    // Fan-outs to every unit of the side.
    void ClearExpireBuffInst();
    void DestroyClearAble();
    void ClearBuffInst(bool exceptClearable);
    void SetAiState_None();
    void SetTurnQueueProcTime(float activeTime);

    // Team AI, team buffs and battle power
    void ThinkAi();
    void UpdateAi();
    void ProcessTurn();
    void ResetSkillCool();
    void OnEmotion_GameState(NGameState gameState);
    void ClearPlayerSkillReserve();
    void SetAiLockTime(float duration);
    void ClearAiAndUltimate(bool lockAi);
    void ClearUltimate();
    void ClearLoopSkill();
    void ClearSkill();
    void SetCollider(bool collide);
    void SetCineShow(bool show, const NPlayer* except);
    void SetDeckEmotion(bool withVoice);
    void ClearUnMoveEnableState();
    void BattleBegin();
    void BattleEnd();
    void InitWave();
    bool IsAlive() const;
    std::int64_t GetTotalHp() const;
    NPlayer* GetPlayerRand(int exceptCardGroup) const;
    NPlayer* GetForwardPlayer() const;
    PlayerList GetFrontLine(bool force) const;
    PlayerList GetBackLine(bool force) const;
    void UpdateRaidBossHpMana();
    static bool IsBossCard(int cardGroup);
    eng::Task RebirthDeckCo();
    static void SetFormationBuff(NPlayer* nPlayer);
    static void SetLeaderSkill(NPlayer* nPlayer);
    static void SetAccountSkill(NPlayer* nPlayer);
    static void SetGuildSkill(NPlayer* nPlayer);
    static void SetCostumeBuff(NPlayer* nPlayer);
    // Gives the account power-up, while it is alive, to one of the player's own heroes built in a screen or
    // battle mode where it counts; the unit's ability build calls it after the equipment and formation buffs.
    static void SetBuff(NPlayer* unit);
    static int GetCardBattleAbility(const NCardInstance* cardInst, NPlayer* refPlayer,
                                    const std::vector<NPlayer*>& deckPlayerList, NTeamFlag teamFlag,
                                    bool exceptAbility);
    static int GetTotalDeckBattleAbility(const std::vector<std::shared_ptr<NCardInstance>>& deckList,
                                         const std::vector<NPlayer*>& refPlayerList, bool emotion,
                                         NTeamFlag teamFlag);
    static int GetCardSupportAbility(const NCardInstance* cardInst);
    // Gives the raid boss the server's figures for the boss: maximum and current HP, level and element.
    static void SetRaidBossValues(NPlayer* boss, const NetRaidInfo& raid);
    // Forgets the battle power remembered per hero (the tables changed under it).
    static void ClearBattleAbilityCache();
    // End of team AI, team buffs and battle power

    // Whether a deck slot (1 to 5) stands in the formation's front line: the troop table's rule.
    static bool IsFrontLine(NFormationType formation, std::uint8_t slot);

private:
    // The side's AIs in ascending ticket order, kept from one AI pass to the next (NCardManagerTeam.cpp).
    struct AiOrder {
        struct Entry {
            eng::Ref<NAiBase> ai;
            int ticket = 0;
        };
        // The roster's AIs in roster order, each with the ticket it held when the order was made.
        std::vector<Entry> entries;
        // Indices into entries, by ascending ticket; equal tickets in roster order.
        std::vector<std::uint32_t> byTicket;
    };
    // Runs step with every AI of the roster in ticket order, as the roster and tickets stand at the start.
    template <class Step>
    void ForEachAiByTicket(Step step);

    AiOrder m_AiOrder;
    static inline std::uint64_t sm_NextBattleSeq = kBattleSeqBase;
    static inline int sm_LiveSides = 0;
};

ENG_OPERATIONS(NCardManager)
