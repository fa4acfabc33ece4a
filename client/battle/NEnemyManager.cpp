/*
 * Runs the enemy half of a battle: it spawns each wave for the mode, decides when the wave's goal
 * is met and leads on to the next wave or the victory. The spawners are coroutines that share
 * m_SpawnPending with Update: while it is up, the wave is not judged, and CloseSpawn or the guard
 * lowers it. IsAnnihilation is more than a test, since for survival goals it counts m_PurposeValue
 * and m_ProcTime down and starts sub-waves. A met goal reaches PrepairNextWave, which raises
 * m_WaveIndex and picks the next state and the session's clear request by game mode. Drops are
 * tied to random units as a wave is spawned, with flags in the stage attempt so that none is given
 * twice.
 */
#include "client/battle/NEnemyManager.h"

#include "client/app/NMainCamera.h"
#include "client/battle/NBattleHooks.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/data/NTrapData.h"
#include "client/data/NTroopData.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/gui/NLoadingBlockGui.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/CameraPathAnimator.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Troops = NConstantsCS::Troops;
using DeathType = NPlayerStateInfo::NDeathSpawnType;

// Seconds between two units of a table troop; the guild gate's defenders use the same gap.
constexpr float kTableSpawnGap = 0.2f;
// Seconds handed to the session's clear requests, equal to the 3.0 of the victory's slow motion.
constexpr float kClearWait = 3.0f;

NGameManager* BattleManager() {
    return NGameManager::sm_GameManager.Get();
}

NSession* Session() {
    return NSession::Existing();
}

// Returns an owning pointer, so a spawner that keeps it across its waits keeps the row alive even
// if the attempt moves to another stage.
std::shared_ptr<const NStageData> TryStage() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    return stage ? stage->TryGameData().TryStageData() : nullptr;
}

// Gives 0 when there is no battle manager to ask.
int UnitClass(const NPlayer* unit) {
    const NGameManager* battle = BattleManager();
    return battle ? battle->GetClassPlayer(unit) : 0;
}

// The drop effect template of a drop kind, loaded for the load step.
std::optional<NObjectTemplate> DropTemplate(const char* path) {
    // A failed load gives an empty result. The carrier then keeps its drop kind but has no effect
    // template.
    std::shared_ptr<const NObjectTemplate> loaded =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!loaded) {
        return std::nullopt;
    }
    return *loaded;
}

// A uniform pick over the whole list, its last entry included.
std::size_t PickIndex(std::size_t count) {
    // The upper bound is not drawn: a count of 3 gives 0, 1 or 2. The count must be at least 1,
    // because an empty list has no valid index; callers test for that first.
    return static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(count)));
}

// The attempt's drops of the enemies or of the traps; an attempt without them offers nothing, though its
// mid-bosses still show their coins.
NEnemyManager::NDropInfo& AttemptDrops(bool epic) {
    static NEnemyManager::NDropInfo none;
    // Callers write their flags into the returned reference. The shared empty entry is therefore
    // reset on each call, so that nothing written earlier shows up again.
    none = NEnemyManager::NDropInfo();
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    if (!attempt) {
        return none;
    }
    // Enemies and traps have separate drop sets, so handing out one leaves the flags of the other
    // alone.
    std::optional<NEnemyManager::NDropInfo>& drops =
        epic ? attempt->TryGameData().m_EpicDropInfo : attempt->TryGameData().m_DropInfo;
    return drops ? *drops : none;
}

// The goals that count time or sub-waves down while they are asked; every other goal is to beat the wave.
bool IsSurvivalPurpose(NWavePurpose purpose) {
    switch (purpose) {
        case NWavePurpose::SurvivalTime:
        case NWavePurpose::SurvivalTimeWave10s:
        case NWavePurpose::SurvivalTimeWave5s:
        case NWavePurpose::SurvivalWave:
        case NWavePurpose::SurvivalWave10s:
        case NWavePurpose::SurvivalWave5s:
            return true;
        default:
            return false;
    }
}

// Covers only the goals that count sub-waves. The SurvivalTimeWave goals also start sub-waves but
// count seconds, and are not included here.
bool IsSubWavePurpose(NWavePurpose purpose) {
    return purpose == NWavePurpose::SurvivalWave || purpose == NWavePurpose::SurvivalWave10s ||
           purpose == NWavePurpose::SurvivalWave5s;
}

// A spawn task leaves the sub-wave guard down however it ends before its closing steps (ended early or
// stopped); once it has closed, the guard may already belong to the next sub-wave.
class SpawnPendingGuard {
public:
    explicit SpawnPendingGuard(NEnemyManager* side) : m_Side(side) {}
    // Not copyable: a second guard on the same task could lower the flag while the first spawn is
    // still going on.
    SpawnPendingGuard(const SpawnPendingGuard&) = delete;
    SpawnPendingGuard& operator=(const SpawnPendingGuard&) = delete;
    ~SpawnPendingGuard() {
        // The manager can be destroyed before the coroutine is, so the reference is read again
        // here and may be null.
        NEnemyManager* side = m_Side.Get();
        if (side && !m_Closed) {
            side->m_SpawnPending = false;
        }
    }
    void Closed() { m_Closed = true; }

private:
    eng::Ref<NEnemyManager> m_Side;
    bool m_Closed = false;
};

// The closing steps every spawner shares, up to its final yield.
void CloseSpawn(NEnemyManager& side, SpawnPendingGuard& guard, bool callOnSpawnDeck, bool withVoice) {
    // The order matters: the battle is told and the gauges are made while m_SpawnPending is still
    // up, and only then may Update judge the wave. The guard is closed in the same step, so its
    // later destruction can't lower a flag raised for the next sub-wave.
    if (NGameManager* battle = BattleManager()) {
        battle->OnNotify_OnEnemySpawnDeck();
    }
    if (callOnSpawnDeck) {
        side.OnSpawnDeck();
    }
    side.m_SpawnPending = false;
    guard.Closed();
    side.SetDeckEmotion(withVoice);
}

// A league opponent's deck: its troop, or its master hero alone on slot 1 when the troop is empty.
NTroopDic::CardList OpponentDeck(const NTroopDic& troops, const NCardInstance* master) {
    if (!troops.Empty()) {
        return troops.GetDeckCardArray(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1);
    }
    NTroopDic::CardList deck;
    if (master) {
        // The slot is set on a copy, so the opponent's own record of its master hero stays as it
        // was.
        auto alone = std::make_shared<NCardInstance>(*master);
        alone->SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1);
        deck.push_back(std::move(alone));
    }
    // Still empty when there is neither a troop nor a master. The callers then end without
    // spawning.
    return deck;
}

}  // namespace

void NEnemyManager::Awake() {
    NCardManager::Awake();
    sm_Instance = this;
}

void NEnemyManager::Start() {
    NCardManager::Start();
}

void NEnemyManager::OnDestroy() {
    // Only the manager that is still registered removes itself. A newer one that took over the
    // place in Awake stays registered.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    NCardManager::OnDestroy();
}

// ---- Spawning ----

int NEnemyManager::WaveLevel(int stageLevel, const NSpawnTroopData& wave) {
    // Spreads the stage's level over the sub-waves: level 60 with a purpose value of 3 gives 20.
    // Division is whole, so 50 over 3 gives 16. Plain SurvivalTime and the goals without sub-waves
    // keep the stage's level.
    int level = stageLevel;
    switch (wave.m_WavePurpose) {
        case NWavePurpose::SurvivalWave:
        case NWavePurpose::SurvivalWave10s:
        case NWavePurpose::SurvivalWave5s:
        case NWavePurpose::SurvivalTimeWave10s:
        case NWavePurpose::SurvivalTimeWave5s:
            // Also keeps a purpose value of 0 from being a divisor; the level then stays the
            // stage's.
            if (wave.m_PurposeValue > 0) {
                level = stageLevel / wave.m_PurposeValue;
            }
            break;
        default:
            break;
    }
    // A low stage divided many ways would reach level 0: 2 over 5 is 0 and becomes 1.
    return std::max(level, 1);
}

std::shared_ptr<NCardInstance> NEnemyManager::MakeTableHero(std::shared_ptr<const NCardData> cardRow,
                                                            const NStageData& stage,
                                                            const NSpawnTroopData& wave, int slotIndex) {
    auto hero = std::make_shared<NCardInstance>(std::move(cardRow));
    // Table enemies are not heroes of any account, so each gets a number from the battle's own
    // range.
    hero->SetCard_Seq(NewBattleSeq());
    hero->SetLevel(WaveLevel(stage.m_StageLevel, wave));
    // A stage skill level of 0 or less leaves the skills as the card made them. Otherwise each
    // skill but the Base type is set to it.
    if (stage.m_SkillLevel > 0) {
        for (const std::shared_ptr<NSkillInstance>& skill : hero->SkillInstList()) {
            if (skill && skill->m_SkillData && skill->m_SkillData->m_SkillType != NSkillType::Base) {
                skill->m_SkillLevel = stage.m_SkillLevel;
            }
        }
    }
    // The list position counts from 0 and deck slots from 1, so the first card stands on slot 1.
    hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1,
                         static_cast<std::uint8_t>(slotIndex + 1));
    return hero;
}

// Takes its rows and the result list by reference and waits between spawns, so the caller must
// hold them until it ends. Both callers do so by awaiting it with the objects in their own frames.
// Whether the manager still exists must be checked again after the await.
eng::Task NEnemyManager::SpawnTroopCo(const NTroopData& troop, const NStageData& stage,
                                      const NSpawnTroopData& wave, bool spawnEff, bool randOff,
                                      RecordList& spawned) {
    eng::Ref<NEnemyManager> self(this);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto cards = troop.CardList();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int cardIndex = cards[i % Troops::Troop_Member_Max];
        // Card index 0 is an empty place. It is skipped without a wait, but the position still
        // counts: cards 101, 0, 103 stand on slots 1 and 3.
        std::shared_ptr<const NCardData> row =
            cardIndex != 0 && data ? data->FindCardData(cardIndex) : nullptr;
        if (!row) {
            continue;
        }
        std::shared_ptr<NCardInstance> hero = MakeTableHero(row, stage, wave, static_cast<int>(i));
        RecordPtr record =
            SpawnPlayer(hero, spawnEff, true, NTeamFlag::Enemy, TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
        if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
            if (UnitClass(unit) == Troops::Mob_Class_MidBoss && unit->m_Ai) {
                unit->m_Ai->AniState_Social(7);
            }
            // Shifts the unit by up to 1.5 along x and along z, leaving its height alone, so
            // repeated sub-waves don't all appear on exactly the same points.
            if (randOff) {
                eng::Vector3 pos = unit->Owner().Position();
                pos.x += eng::Random::Range(-1.5f, 1.5f);
                pos.z += eng::Random::Range(-1.5f, 1.5f);
                unit->SetPosition(pos);
            }
            // Only records with a unit are collected, because this list is the pool from which
            // AssignedDrop draws its carriers.
            spawned.push_back(record);
        }
        co_await eng::Seconds(kTableSpawnGap);
        // The manager can be destroyed during any wait. After each one self is tested before a
        // member is touched.
        if (!self) {
            co_return;
        }
    }
}

eng::Task NEnemyManager::SpawnWaveCo(float waitTime, bool spawnEff, bool randOff) {
    // Covers each early return below: the flag raised by StartSubWave would otherwise stay up and
    // Update would never judge the wave again.
    SpawnPendingGuard guard(this);
    eng::Ref<NEnemyManager> self(this);
    // Held for the whole coroutine, because SpawnTroopCo uses the row by reference across its
    // waits.
    std::shared_ptr<const NStageData> stage = TryStage();
    if (!stage) {
        eng::Log::Warning("NEnemyManager::SpawnWave::tryStageData is null.");
        co_return;
    }
    const std::vector<NSpawnTroopData> waves = stage->SpawnWaveTroopList();
    // An index past the last row spawns nothing; the guard still lowers the flag.
    if (m_WaveIndex < 0 || m_WaveIndex >= static_cast<int>(waves.size())) {
        co_return;
    }
    const NSpawnTroopData wave = waves[static_cast<std::size_t>(m_WaveIndex)];
    const NSession* session = Session();
    // Read before the wait, so the session pointer is not used after it. A troop number of 0 means
    // there is nothing to spawn for this wave.
    const int troopId = session ? session->GetRandTroop(m_WaveIndex) : 0;
    if (troopId == 0) {
        co_return;
    }
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
        if (!self) {
            co_return;
        }
    }
    RecordList spawned;
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NTroopData> troop = data ? data->FindTroopData(troopId) : nullptr;
    // A missing troop row is logged, but the closing steps below still run with an empty spawn
    // list, so the battle is still told that the spawn is over.
    if (!troop) {
        eng::Log::Warning("SpawnWave::troopData found failed. TroopIndex: {}", troopId);
    } else {
        // The places must be prepared before the first spawn, since they follow from the wave's
        // spot and the troop's formation.
        PrepareSpawnList(m_WaveIndex, true, TroopType::Troop_Base, troop->m_CampType);
        co_await SpawnTroopCo(*troop, *stage, wave, spawnEff, randOff, spawned);
        if (!self) {
            co_return;
        }
        EquipPlayerList(troop.get(), TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    }
    // Called only when the whole troop is out, so that each spawned unit has the same chance of
    // carrying a drop.
    AssignedDrop(AttemptDrops(false), spawned);
    UpdateRaidBossHpMana();
    CloseSpawn(*this, guard, true, false);
    co_await eng::NextFrame{};
}

// Spawns a whole survival wave, where each wave has a stage row of its own. The old roster is
// cleared first, in contrast to SpawnWaveCo, which adds to it.
eng::Task NEnemyManager::SpawnSurvivalWaveCo(float waitTime, bool spawnEff, bool randOff) {
    SpawnPendingGuard guard(this);
    eng::Ref<NEnemyManager> self(this);
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
        if (!self) {
            co_return;
        }
    }
    // Tested before the roster is cleared: without a spawn spot the field is left as it is.
    if (m_SpawnSpotList.empty()) {
        co_return;
    }
    ClearPlayerList();
    // Wave index 0 reads the stage at kSurvivalStageBase itself, index 1 the one after it, and so
    // on.
    const int stageId = kSurvivalStageBase + m_WaveIndex;
    // The first wave opens no loading panel of its own. Later waves do, and the frame given up
    // here lets the panel show before the spawning starts.
    if (m_WaveIndex > 0) {
        NLoadingBlockGui::OpenLoadingBlockGui(NUtil::Localize("Loading_Block_SpawnDeck"), 1);
        co_await eng::NextFrame{};
        if (!self) {
            co_return;
        }
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NStageData> stage = data ? data->FindStageData(stageId) : nullptr;
    if (!stage) {
        eng::Log::Warning("NEnemyManager::SpawnSurvivalWave::tryStageData is null.");
        NLoadingBlockGui::CloseLoadingBlockGui();
        co_return;
    }
    if (NStageInstance* attempt = NStageInstance::sm_Instance.Get()) {
        // The attempt is moved to this wave's stage, so from here on TryStage, and with it the
        // goal test, reads the new row.
        attempt->TryGameData().SetTryStageData(stage);
    }
    int placement = m_WaveIndex;
    if (!m_SpawnSpotList.empty()) {
        const int spots = static_cast<int>(m_SpawnSpotList.size());
        // Walks round the spots with m_PurposeValue as an offset: index 5 and value 2 on 4 spots
        // give 7, which wraps to spot 3. Adding the count before the second remainder keeps a
        // negative sum in range: -1 becomes 3.
        placement = ((m_WaveIndex + m_PurposeValue) % spots + spots) % spots;
    }
    RecordList spawned;
    // All rows of the stage are spawned in one go at the same placement, each with a troop drawn
    // at random from its list. A row without a usable troop is logged and skipped, and the rest
    // still come.
    for (const NSpawnTroopData& wave : stage->SpawnWaveTroopList()) {
        const std::vector<int> troops = wave.TroopList();
        const int troopId = troops.empty() ? 0 : troops[PickIndex(troops.size())];
        std::shared_ptr<const NTroopData> troop = troopId > 0 ? data->FindTroopData(troopId) : nullptr;
        if (!troop) {
            eng::Log::Warning("SpawnWave::troopData found failed. TroopIndex: {}", troopId);
            continue;
        }
        PrepareSpawnList(placement, true, TroopType::Troop_DeathTemple, troop->m_CampType);
        co_await SpawnTroopCo(*troop, *stage, wave, spawnEff, randOff, spawned);
        if (!self) {
            co_return;
        }
    }
    AssignedDrop(AttemptDrops(false), spawned);
    UpdateRaidBossHpMana();
    // The same order as in CloseSpawn, with the flag lowered only after the notices. Unused assets
    // are then unloaded while the loading panel is still up.
    if (NGameManager* battle = BattleManager()) {
        battle->OnNotify_OnEnemySpawnDeck();
    }
    OnSpawnDeck();
    m_SpawnPending = false;
    guard.Closed();
    AssetLoader::UnloadUnUsed();
    SetDeckEmotion(false);
    NLoadingBlockGui::CloseLoadingBlockGui();
    co_await eng::NextFrame{};
}

eng::Task NEnemyManager::SpawnInvadeWave() {
    SpawnPendingGuard guard(this);
    ClearPlayerList();
    NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    NInvadeInfoInstance* target = invade ? invade->FindInvadeInfo() : nullptr;
    if (!Session() || !target) {
        // Ending here leaves the roster empty, and the guard lowers the flag.
        co_return;
    }
    // Wave index 0 meets the target's troop 1, index 1 its troop 2.
    const int troopNo = m_WaveIndex + 1;
    const auto no = static_cast<NTroopsNo>(troopNo);
    NTroopDic::CardList deck = target->m_TroopDic.GetDeckCardList(TroopType::Troop_Invade, no);
    // The master hero steps in only when the troop has neither heroes nor weapons. A troop that
    // has weapons alone is still a defended one.
    if (deck.empty() && target->GetDeckWeaponList(TroopType::Troop_Invade, troopNo).empty()) {
        if (!target->m_MasterInst) {
            co_return;
        }
        deck.push_back(std::make_shared<NCardInstance>(*target->m_MasterInst));
    }
    // Up to two defence tools join as extra cards; a null result means there is none in that
    // place. They are added after the test above, so tools alone don't keep the master at home.
    for (int tool = 1; tool <= 2; ++tool) {
        if (std::shared_ptr<NCardInstance> defence = target->CreateDefenceToolCardInstance(troopNo, tool)) {
            deck.push_back(std::move(defence));
        }
    }
    PrepareSpawnList(m_WaveIndex, true, TroopType::Troop_Invade, target->GetFormation(troopNo));
    for (const std::shared_ptr<NCardInstance>& hero : deck) {
        if (!hero) {
            continue;
        }
        // The copy keeps the target's own record apart from the instance that fights, so the same
        // troop can be spawned again from it.
        auto copy = std::make_shared<NCardInstance>(*hero);
        RecordPtr record = SpawnPlayer(copy, false, false, NTeamFlag::Enemy, TroopType::Troop_Invade, no);
        // Slots above the three heroes hold the defence tools, which go when they fall.
        if (record && record->m_Player && record->m_DeckSlot > 3) {
            record->m_Player->m_DestroyOnDeath = true;
        }
    }
    CloseSpawn(*this, guard, false, false);
    co_await eng::NextFrame{};
}

eng::Task NEnemyManager::SpawnGuildWar() {
    SpawnPendingGuard guard(this);
    eng::Ref<NEnemyManager> self(this);
    ClearPlayerList();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildGate gate = NGuildGate::GateDoor;
    if (guilds && guilds->GuildWarInst()) {
        gate = guilds->GuildWarInst()->TryGuildGate();
    }
    std::shared_ptr<NGuildInstance> rival = guilds ? guilds->Find_GuildInst(guilds->EnemyGuildSeq()) : nullptr;
    // Without a rival guild nobody is spawned, but the closing steps still run and the battle gets
    // its notice.
    if (!rival) {
        CloseSpawn(*this, guard, false, false);
        co_await eng::NextFrame{};
        co_return;
    }
    const auto gateNo = static_cast<NTroopsNo>(static_cast<int>(gate));
    NTroopDic::CardList deck;
    NFormationType formation = NFormationType::FormationType_32;
    // Without castle data the deck stays empty and the formation stays FormationType_32, so the
    // default guards hold the gate.
    if (rival->GuildCastleInst) {
        deck = rival->GuildCastleInst->TroopDic.GetDeckCardList(TroopType::Troop_GuildGate, gateNo);
        formation = rival->GuildCastleInst->GetDeckCampType(gate);
    }
    PrepareSpawnList(m_WaveIndex, true, TroopType::Troop_GuildGate, formation);
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Goes slot by slot rather than card by card. In a defended gate an unfilled slot stays empty;
    // only a gate with no deck at all gets a guard on each slot.
    for (std::uint8_t slot = 1; slot <= Troops::Troop_Member_Max; ++slot) {
        std::shared_ptr<NCardInstance> hero;
        if (!deck.empty()) {
            auto found = std::find_if(deck.begin(), deck.end(), [&](const auto& card) {
                return card && card->GetDeckSlotPos(TroopType::Troop_GuildGate, gateNo) == slot;
            });
            if (found != deck.end()) {
                hero = std::make_shared<NCardInstance>(**found);
            }
        } else {
            // An undefended gate is held by default guards, front or back line by the gate's formation.
            const int cardIndex = IsFrontLine(formation, slot)
                                      ? NConstants::GUILD_WAR_DEFENCE_FRONT_CARD_INDEX
                                      : NConstants::GUILD_WAR_DEFENCE_BACK_CARD_INDEX;
            std::shared_ptr<const NCardData> row = data ? data->FindCardData(cardIndex) : nullptr;
            if (row) {
                hero = std::make_shared<NCardInstance>(row);
                // Guards are raised through experience rather than a level: they get the amount
                // that matches the highest card level for their starting grade.
                hero->SetCardExp(NDataManager::GetCardLevelExp(
                    static_cast<int>(NConstantsCS::Restriction::MaxCardLevel), row->m_InitGrade));
                hero->SetCard_Seq(NewBattleSeq());
                hero->SetDeckSlotPos(TroopType::Troop_GuildGate, gateNo, slot);
            }
        }
        if (hero) {
            SpawnPlayer(hero, false, false, NTeamFlag::Enemy, TroopType::Troop_GuildGate, gateNo);
            // The wait follows real spawns only, so empty slots cause no gap.
            co_await eng::Seconds(kTableSpawnGap);
            if (!self) {
                co_return;
            }
        }
    }
    CloseSpawn(*this, guard, false, false);
    co_await eng::NextFrame{};
}

eng::Task NEnemyManager::SpawnChallengeWave() {
    SpawnPendingGuard guard(this);
    ClearPlayerList();
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    // Each return before CloseSpawn gives the battle no spawn notice; only the guard's lowering of
    // the flag still happens.
    if (!Session() || !league || !league->m_PvpEnemyInfo) {
        co_return;
    }
    const NPvpEnemyInfo& rival = *league->m_PvpEnemyInfo;
    const NFormationType formation = rival.m_FormationType;
    const NTroopDic::CardList deck = OpponentDeck(rival.m_TroopDic, rival.m_MasterCardInst.get());
    if (deck.empty()) {
        co_return;
    }
    PrepareSpawnList(m_WaveIndex, true, TroopType::Troop_Pvp, formation);
    for (const std::shared_ptr<NCardInstance>& hero : deck) {
        // Heroes whose period has ended stay out, the same rule that the player's side applies in
        // SpawnDeckAtOnce.
        if (hero && !hero->GetPeriodEndCheck()) {
            SpawnPlayer(std::make_shared<NCardInstance>(*hero), false, false, NTeamFlag::Enemy,
                        TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1);
        }
    }
    ShowDeckGauge(false);
    // No sub-wave set-up is asked for here, and the emotion is played with voice, as in the road
    // trial.
    CloseSpawn(*this, guard, false, true);
    co_await eng::NextFrame{};
}

eng::Task NEnemyManager::SpawnRoadTrialWave() {
    SpawnPendingGuard guard(this);
    ClearPlayerList();
    NRoadTrialInven* trial = NRoadTrialInven::sm_Instance.Get();
    if (!Session() || !trial || !trial->RoadTrialMatchInfo) {
        co_return;
    }
    const NRoadTrialMatchInfo& rival = *trial->RoadTrialMatchInfo;
    // A rival without a troop fights with its master hero: its own record, level and road-trial rates.
    const std::optional<NCardInstance> master =
        rival.m_Master_card ? std::optional<NCardInstance>(NCardInstance(*rival.m_Master_card))
                            : std::nullopt;
    // The pointer leads to the local copy above. OpponentDeck makes its own instance from it, so
    // nothing in the deck refers back to that local.
    const NTroopDic::CardList deck = OpponentDeck(rival.m_TroopDic, master ? &*master : nullptr);
    if (deck.empty()) {
        co_return;
    }
    PrepareSpawnList(m_WaveIndex, true, TroopType::Troop_Pvp, rival.m_Fmt);
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NBuffData> difficulty = data ? data->FindBuffData(kRoadTrialBuffIndex) : nullptr;
    for (const std::shared_ptr<NCardInstance>& hero : deck) {
        // An HP rate of 0 marks a hero that has already fallen in the trial. Were it spawned, its
        // HP would be set to 0 below.
        if (!hero || hero->BaseInfo().road_trial_hp_rate == 0 || hero->GetPeriodEndCheck()) {
            continue;
        }
        RecordPtr record = SpawnPlayer(std::make_shared<NCardInstance>(*hero), false, false, NTeamFlag::Enemy,
                                       TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1);
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        if (!ability) {
            continue;
        }
        // The buff goes on first and gets its value before the refill, so the maximums read below
        // include the difficulty. Without the buff row there is no refill, and the rates cut what
        // the unit spawned with.
        if (difficulty) {
            std::shared_ptr<NBuffInstance> buff = ability->AddBuffInstance(
                unit, unit, difficulty, nullptr, nullptr, eng::Vector3{0.0f}, false, true);
            if (buff) {
                buff->m_BuffValue = static_cast<float>(trial->LevelOfDifficulty());
            }
            ability->SetHp(ability->GetTotalLifeMax());
            ability->SetMana(ability->GetTotalManaMax());
        }
        const double hpRate = hero->BaseInfo().road_trial_hp_rate / 100.0;
        const double mpRate = hero->BaseInfo().road_trial_mp_rate / 100.0;
        // 2000 HP at a rate of 35 leaves 700. Both functions round halves away from zero, so mana
        // 45 at 50 percent is 22.5 and becomes 23.
        ability->SetHp(static_cast<std::int64_t>(std::llround(static_cast<double>(ability->Hp()) * hpRate)));
        ability->SetMana(static_cast<int>(std::lround(static_cast<double>(ability->Mana()) * mpRate)));
    }
    ShowDeckGauge(false);
    CloseSpawn(*this, guard, false, true);
    co_await eng::NextFrame{};
}

eng::Task NEnemyManager::SpawnGameViewWave() {
    SpawnPendingGuard guard(this);
    eng::Ref<NEnemyManager> self(this);
    ClearPlayerList();
    std::optional<std::vector<std::shared_ptr<NCardInstance>>> practiceDeck =
        NBattleHooks::PracticeEnemyDeck();
    // No practice deck ends the spawn here, while an empty one goes on and closes normally with
    // nobody spawned.
    if (!practiceDeck) {
        co_return;
    }
    const TroopType troopType = NCardTroopInven::SelectedTroopType();
    int troopNo = NCardTroopInven::SelectedTroopsNo();
    if (troopNo == 0) {
        troopNo = static_cast<int>(NTroopsNo::TroopsNo_1);
    }
    const auto no = static_cast<NTroopsNo>(troopNo);
    if (troopNo <= 3) {
        PrepareSpawnList(0, true, troopType, NCardTroopInven::GetCampFormation(troopType, no, 0));
    }
    // All copies are made before the first yield, so the heroes that enter are those of one moment
    // even though they appear over several frames.
    std::vector<std::shared_ptr<NCardInstance>> copies;
    for (const std::shared_ptr<NCardInstance>& hero : *practiceDeck) {
        if (hero) {
            copies.push_back(std::make_shared<NCardInstance>(*hero));
        }
    }
    for (std::shared_ptr<NCardInstance>& copy : copies) {
        SpawnPlayer(copy, false, false, NTeamFlag::Enemy, troopType, no);
        NLoadingBlockGui::AddSlider();
        co_await eng::NextFrame{};
        if (!self) {
            co_return;
        }
    }
    CloseSpawn(*this, guard, false, false);
    co_await eng::NextFrame{};
}

// ---- Placement, targets, gauges and camera ----

eng::Vector3 NEnemyManager::GetBattlePosition(int waveIdx, std::uint8_t deckSlotPos) {
    // An index outside the spots, or a spot that is gone, leaves the origin without rotation as
    // the base. The formation is the last one prepared, so PrepareSpawnList must have run for this
    // wave.
    eng::Vector3 spotPos{0.0f};
    eng::Quaternion spotRot = eng::Quaternion::Identity();
    if (waveIdx >= 0 && waveIdx < static_cast<int>(m_SpawnSpotList.size())) {
        if (const eng::SceneObject* spot = m_SpawnSpotList[static_cast<std::size_t>(waveIdx)].Get()) {
            spotPos = spot->Position();
            spotRot = spot->Rotation();
        }
    }
    return GetBattlePositionFromSpot(spotPos, spotRot, deckSlotPos, m_PrepareTroopType,
                                     m_PrepareFormationType, true);
}

void NEnemyManager::SetBattleTargetPosition() {
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = record && !record->m_Death ? record->m_Player.Get() : nullptr;
        if (unit && unit->m_Ai) {
            // Enemies are sent 3 back along x while the player's units are sent forward along it,
            // so the two lines close in on each other.
            unit->m_Ai->SetAiState_AttackMove(unit->Owner().Position() + eng::Vector3{-3.0f, 0.0f, 0.0f});
        }
    }
}

void NEnemyManager::CreateDeckGauge(bool initActive) {
    std::shared_ptr<const NObjectTemplate> gauge = AssetLoader::LoadAsset<NObjectTemplate>(
        kVitalGaugePath, true, GameLoad::CachingType::Mortality_LoadStep);
    // The template is tested once up front; without it no enemy gets a gauge and one warning is
    // logged instead of one per unit.
    if (!gauge) {
        eng::Log::Warning("CreateDeckGauge:: {} cant find.", kVitalGaugePath);
        return;
    }
    // Each living enemy but the boss classes (they use the boss bar) gets its gauge from the base.
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = record && !record->m_Death ? record->m_Player.Get() : nullptr;
        if (!unit) {
            continue;
        }
        const int unitClass = UnitClass(unit);
        if (unitClass == Troops::Mob_Class_Boss || unitClass == Troops::Mob_Class_Raid) {
            continue;
        }
        NCardManager::CreateDeckGauge(initActive, record.get());
    }
}

void NEnemyManager::OnSpawnDeck() {
    const NGameManager* battle = BattleManager();
    // Only a spawn in the middle of a fight needs what follows. Before the battle has begun this
    // returns and leaves gauges and camera alone.
    if (!battle || battle->GetGameState() != NGameState::NGameState_BattleBegin) {
        return;
    }
    std::shared_ptr<const NStageData> stage = TryStage();
    if (!stage) {
        return;
    }
    const std::vector<NSpawnTroopData> waves = stage->SpawnWaveTroopList();
    // In DeathTemple each wave has its own stage row set, so its goal stands in row 0 whatever the
    // wave index is.
    const int row = battle->GetGameMode() == NGameMode::DeathTemple ? 0 : m_WaveIndex;
    if (row < 0 || row >= static_cast<int>(waves.size()) ||
        !IsSubWavePurpose(waves[static_cast<std::size_t>(row)].m_WavePurpose)) {
        return;
    }
    // The units of a sub-wave join a running fight, so they are given to the camera and get
    // visible gauges at once.
    AddChaceList();
    CreateDeckGauge(true);
}

void NEnemyManager::AddChaceList() {
    NGameManager* battle = BattleManager();
    NMainCamera* camera = battle ? battle->m_MainCamera.Get() : nullptr;
    if (!camera) {
        return;
    }
    ObjectList chase;
    // Only living units with an object on the field are passed on; the fallen of earlier sub-waves
    // are still in the roster and are left out.
    for (const RecordPtr& record : m_PlayerList) {
        if (NPlayer* unit = record && !record->m_Death ? record->m_Player.Get() : nullptr) {
            chase.emplace_back(&unit->Owner());
        }
    }
    camera->AddChaseList(chase);
}

// ---- Wave goals ----

void NEnemyManager::Update() {
    NGameManager* battle = BattleManager();
    // IsAnnihilation must stay last: it counts seconds and sub-waves down, so calling it while a
    // spawn is pending or outside the fight would use up the goal.
    if (!m_ProcEnable || m_SpawnPending || !battle ||
        battle->GetGameState() != NGameState::NGameState_BattleBegin || !IsAnnihilation()) {
        return;
    }
    // Lowered before the wave is closed, so the same victory can't be handled again in the next
    // frame.
    m_ProcEnable = false;
    if (!NBattleHooks::TutorialPlaying()) {
        PrepairNextWave();
        return;
    }
    // During a tutorial the slow motion starts now and the next step waits. With m_ClearSlow down,
    // WinSteps doesn't start the slow motion a second time when the tutorial ends.
    m_ClearSlow = false;
    battle->StartTimeScale(3.0f, 0.01f, 0.1f, 0.2f);
    StartTask(PrepairNextWaveCo());
}

eng::Task NEnemyManager::PrepairNextWaveCo() {
    // Looks again every 0.1 seconds and goes on as soon as no tutorial is playing.
    while (NBattleHooks::TutorialPlaying()) {
        co_await eng::Seconds(0.1f);
    }
    PrepairNextWave();
}

const NSpawnTroopData* NEnemyManager::CurrentWaveRow(std::shared_ptr<const NStageData>& stage) const {
    // The returned row belongs to the stage, so the caller's pointer is filled to keep the stage
    // alive for as long as the row is used.
    stage = TryStage();
    const int count = stage ? stage->SpawnWaveCount() : 0;
    if (count == 0) {
        return nullptr;
    }
    // An index past the end reads the last row: index 5 with 3 rows gives row 2. The count of 0 is
    // handled above, since clamping to -1 would be invalid.
    return stage->SpawnWaveTroop(std::clamp(m_WaveIndex, 0, count - 1));
}

int NEnemyManager::FinishedCount() const {
    int finished = 0;
    for (const RecordPtr& record : m_PlayerList) {
        if (!record) {
            continue;
        }
        const NPlayer* unit = record->m_Player.Get();
        // A summoned unit whose time has run out counts as finished even if it was never marked
        // dead. Units without an owner are judged by the death mark alone.
        const bool expiredSummon = unit && unit->m_OwnerPlayer && unit->LifeTime() <= 0.0f;
        if (record->m_Death || expiredSummon) {
            ++finished;
        }
    }
    return finished;
}

void NEnemyManager::StartSubWave(float waitTime) {
    // Raised before the task starts. The roster still looks beaten until the new units arrive, and
    // without the flag Update would ask again in the next frame and start yet another sub-wave.
    m_SpawnPending = true;
    StartTask(SpawnWaveCo(waitTime, true, true));
}

void NEnemyManager::TickSecond(int spawnEvery) {
    // Time adds up over frames and is set back to zero on each full second. During a tutorial it
    // still adds up, but the count stays where it is.
    m_ProcTime += NUtil::GameDeltaTime();
    if (m_ProcTime < 1.0f || NBattleHooks::TutorialPlaying() || m_PurposeValue <= 0) {
        return;
    }
    --m_PurposeValue;
    m_ProcTime = 0.0f;
    // With 10 as the interval, a count that has just gone from 31 to 30 starts a sub-wave and then
    // drops on to 29. A count of 0 starts none, because the time is over.
    if (spawnEvery > 0 && m_PurposeValue > 0 && m_PurposeValue % spawnEvery == 0) {
        --m_PurposeValue;
        m_ProcTime = 0.0f;
        StartSubWave(0.0f);
    }
}

void NEnemyManager::DisableRemainingEnemies() {
    NEnemyManager* side = sm_Instance.Get();
    if (!side) {
        return;
    }
    // Works on a copy of the roster, since changing a unit's state can lead back into code that
    // alters the list during the loop.
    const RecordList roster = side->m_PlayerList;
    for (const RecordPtr& record : roster) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (unit && unit->m_PlayerState == NPlayer::NPlayerState::Enable) {
            // HP goes to 0 before the state changes, so whatever reacts to the new state already
            // sees a unit without life.
            if (unit->m_Ability) {
                unit->m_Ability->SetHp(0);
            }
            unit->SetPlayerState(NPlayer::NPlayerState::Disable);
        }
    }
}

// Expects m_PurposeValue to have been lowered already. It moves the player's units to the battle
// spot, logs the count and then starts the spawner that fits the mode.
void NEnemyManager::StartNextSubWaveAfterWait(const NSpawnTroopData* waveRow) {
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->DeckPlayerMoveToBattleSpot(NTeamFlag::User, m_WaveIndex, false);
    }
    if (NGameManager* battle = BattleManager(); battle && waveRow) {
        // Shows the number of the coming sub-wave: with 3 in the row and 2 left, 3 - 2 + 1 makes
        // it wave 2 of 3.
        battle->AddGameLog(eng::TextFormat::Format(NUtil::Localize("Fomat_InGame_Wave"),
                                                   waveRow->m_PurposeValue - m_PurposeValue + 1,
                                                   waveRow->m_PurposeValue));
    }
    if (!NStageInstance::sm_Instance) {
        StartSubWave(1.0f);
        return;
    }
    if (!TryStage()) {
        return;
    }
    // The scene's wait before a survival sub-wave; 1 s on a field without the real-time battle manager.
    const NRealTurnGameManager* realTime = NRealTurnGameManager::sm_RtInstance.Get();
    const float wait = realTime ? realTime->m_WaveWaitTime : 1.0f;
    const NGameManager* battle = BattleManager();
    if (battle && battle->GetGameMode() == NGameMode::DeathTemple) {
        // This branch doesn't pass through StartSubWave, so it has to raise the flag itself before
        // the task starts.
        m_SpawnPending = true;
        StartTask(SpawnSurvivalWaveCo(wait, false, false));
    } else {
        StartSubWave(wait);
    }
}

// Call it once per frame and only from a running fight. For survival goals each call can use up
// time, lower m_PurposeValue or start a sub-wave; for the other goals it changes nothing.
bool NEnemyManager::IsAnnihilation() {
    std::shared_ptr<const NStageData> stage;
    const NSpawnTroopData* waveRow = CurrentWaveRow(stage);
    const NWavePurpose purpose = waveRow ? waveRow->m_WavePurpose : NWavePurpose::Eliminate;
    // A side is never beaten while an ultimate still plays out: it may yet turn the battle.
    const NGameManager* battle = BattleManager();
    const auto ultimatePlays = [battle] { return battle && battle->IsUltimatePlaying(nullptr); };
    if (!IsSurvivalPurpose(purpose)) {
        // Neither question changes anything here, and the ultimate check walks every unit of both sides.
        return AllFinished() && !ultimatePlays();
    }
    // For survival goals this comes before the countdown, so the clock stands still while an
    // ultimate plays.
    if (ultimatePlays()) {
        return false;
    }
    switch (purpose) {
        case NWavePurpose::SurvivalTime:
        case NWavePurpose::SurvivalTimeWave10s:
        case NWavePurpose::SurvivalTimeWave5s: {
            const int spawnEvery = purpose == NWavePurpose::SurvivalTimeWave10s  ? 10
                                   : purpose == NWavePurpose::SurvivalTimeWave5s ? 5
                                                                                 : 0;
            TickSecond(spawnEvery);
            // Either end is enough: all enemies beaten early, or the time used up. Enemies still
            // standing are then taken down by the call below.
            if (!AllFinished() && m_PurposeValue > 0) {
                return false;
            }
            DisableRemainingEnemies();
            return true;
        }
        case NWavePurpose::SurvivalWave:
            if (!AllFinished()) {
                return false;
            }
            // One sub-wave is done. A value of 3 goes to 2 and then 1, each time starting the next
            // one, and at 0 the goal is met.
            --m_PurposeValue;
            if (m_PurposeValue < 1) {
                return true;
            }
            StartNextSubWaveAfterWait(waveRow);
            return false;
        case NWavePurpose::SurvivalWave10s:
        case NWavePurpose::SurvivalWave5s: {
            const float interval = purpose == NWavePurpose::SurvivalWave10s ? 10.0f : 5.0f;
            const bool allFinished = AllFinished();
            // A value of 1 stands for the last sub-wave, so the goal is met when that one is
            // beaten; there is no time limit on it.
            if (allFinished && m_PurposeValue < 2) {
                return true;
            }
            if (!NBattleHooks::TutorialPlaying()) {
                m_ProcTime += NUtil::GameDeltaTime();
            }
            // Before the interval is over, the next sub-wave comes only if all enemies are beaten.
            // After it, the next comes anyway, unless this is the last one and it still fights.
            // For SurvivalWave10s with a value of 3, a field cleared after 4 seconds brings the
            // next sub-wave at once.
            if (m_ProcTime >= interval ? (!allFinished && m_PurposeValue < 2) : !allFinished) {
                return false;
            }
            --m_PurposeValue;
            // The interval starts afresh with each sub-wave, also when the field was cleared
            // early.
            m_ProcTime = 0.0f;
            StartSubWave(0.0f);
            return false;
        }
        default:
            return AllFinished();
    }
}

// ---- Victory ----

void NEnemyManager::WinSteps() {
    NGameManager* battle = BattleManager();
    // Skipped when Update has already run the slow motion for a victory during a tutorial.
    if (m_ClearSlow && battle) {
        battle->StartTimeScale(3.0f, 0.01f, 0.1f, 0.2f);
    }
    if (battle) {
        battle->ClearAiAndUltimate(false);
    }
}

void NEnemyManager::HideBattleGui() {
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->ShowDeckInfo(false);
        screen->ShowTactical(false);
        screen->ShowDeckGauge(false);
    }
}

void NEnemyManager::OpenSurvivalInterval() {
    NGameManager* battle = BattleManager();
    if (!battle) {
        return;
    }
    // The survival screens push the panel and log its path when it is missing.
    if (!NBattleHooks::OpenSurvivalInterval(TryStage())) {
        // Without the panel nothing would lead the run on: the wave ends as any other.
        battle->SetGameState(NGameState::NGameState_BattleEnd);
    }
}

void NEnemyManager::PrepairNextWave() {
    // Raised first, so below it equals both the number of waves beaten and the index of the next
    // one.
    ++m_WaveIndex;
    NGameManager* battle = BattleManager();
    const NGameMode mode = battle ? battle->GetGameMode() : NGameMode::None;
    std::shared_ptr<const NStageData> stage = TryStage();
    const int waveCount = stage ? static_cast<int>(stage->SpawnWaveTroopList().size()) : 0;
    // An invasion counts its waves from its own inventory; the other modes use the rows of the
    // stage. Without a stage the count is 0 and there are no more waves.
    const bool moreWaves =
        m_WaveIndex < (mode == NGameMode::Invade ? NInvadeInven::GetWaveCount() : waveCount);
    NSession* session = Session();
    auto setState = [battle](NGameState state) {
        if (battle) {
            battle->SetGameState(state);
        }
    };
    auto request = [session](eng::Task task) {
        if (session) {
            // The request runs on the session object, so it isn't tied to the life of this manager
            // or the battle scene.
            session->StartTask(std::move(task));
        }
    };
    const NGameResult clear = NGameResult::CLEAR;
    switch (mode) {
        case NGameMode::Adventure:
            if (moreWaves) {
                setState(NGameState::NGameState_BattleEnd);
                if (session) {
                    // The index has already moved on, so 1 is taken off to report the wave that
                    // was just beaten.
                    request(session->Process_AdventureWaveClear(std::clamp(m_WaveIndex - 1, 0, waveCount)));
                }
                return;
            }
            WinSteps();
            setState(NGameState::NGameState_GameClearWait);
            if (session) {
                request(session->Process_AdventureClear(kClearWait, clear));
            }
            HideBattleGui();
            return;
        case NGameMode::CrystalDungeon:
        case NGameMode::DailyDungeon:
        case NGameMode::Event:
        case NGameMode::Story:
        case NGameMode::RoadTrial:
        case NGameMode::Raid:
            if (moreWaves) {
                setState(NGameState::NGameState_BattleEnd);
                return;
            }
            WinSteps();
            setState(NGameState::NGameState_GameClearWait);
            // The state and the screen change even without a session; only the request is left
            // out.
            if (session) {
                switch (mode) {
                    case NGameMode::CrystalDungeon:
                        request(session->Process_AdventureDungeonClear(kClearWait, clear));
                        break;
                    case NGameMode::DailyDungeon:
                        request(session->Process_DailyDungeonClear(kClearWait, clear));
                        break;
                    case NGameMode::Event:
                        request(session->Process_EventClear(kClearWait, clear));
                        break;
                    case NGameMode::Story:
                        request(session->Process_StoryClear(kClearWait, clear));
                        break;
                    case NGameMode::RoadTrial:
                        request(session->Process_RoadTrialClearGame(kClearWait, clear));
                        break;
                    default:
                        // A negative total would turn into a huge number in the unsigned type, so
                        // it is raised to 0 first.
                        request(session->Process_RaidGameClear(
                            kClearWait,
                            static_cast<std::uint64_t>(std::max<std::int64_t>(m_DeckTotalDamage, 0)), clear));
                        break;
                }
            }
            HideBattleGui();
            if (mode == NGameMode::Raid) {
                NNotice::OpenNotice(NUtil::Localize("Battle_End"));
            }
            return;
        case NGameMode::Invade:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
            if (moreWaves) {
                setState(NGameState::NGameState_BattleEnd);
                return;
            }
            setState(NGameState::NGameState_GameClearWait);
            if (session) {
                request(mode == NGameMode::Invade
                            ? session->Process_InvadeClear(kClearWait, NInvadeInven::GetInvadeProgress(true),
                                                           clear)
                            : session->Process_InfinityClear(kClearWait, clear));
            }
            WinSteps();
            HideBattleGui();
            return;
        case NGameMode::GuildWar:
            // A war battle has one wave: beating it ends the attack.
            setState(NGameState::NGameState_GameClearWait);
            if (session) {
                request(
                    session->Process_GuildWarClearGame(kClearWait, NGuildInven::GetTotalGateDamage(), clear));
            }
            WinSteps();
            HideBattleGui();
            return;
        case NGameMode::Challenge:
            WinSteps();
            setState(NGameState::NGameState_GameClearWait);
            if (session) {
                // A league battle reports WIN where the stage modes report CLEAR.
                request(session->Process_PvpClearGame(NGameResult::WIN, kClearWait));
            }
            HideBattleGui();
            return;
        case NGameMode::Quest:
            if (moreWaves) {
                setState(NGameState::NGameState_BattleEnd);
                return;
            }
            WinSteps();
            // A quest goes straight to the reward state and sends no clear request from here.
            setState(NGameState::NGameState_GameItemReward);
            HideBattleGui();
            return;
        case NGameMode::PvPFriend:
            WinSteps();
            // A friendly match sends no request either: its result is cleared and marked a success
            // here, before the GameClear state is set, so that state finds it ready.
            if (NStageInstance* attempt = NStageInstance::sm_Instance.Get()) {
                attempt->ResultGameData().Clear();
                attempt->ResultGameData().SetSuccess(true);
            }
            HideBattleGui();
            setState(NGameState::NGameState_GameClear);
            return;
        case NGameMode::DeathTemple:
            // The index already counts the wave just beaten, so the run ends with the last wave
            // itself.
            if (m_WaveIndex >= NConstantsCS::Survival::MaxSuvivalWave) {
                WinSteps();
                const int points = NSurvivalInven::GetTotalSurvivalPoint();
                setState(NGameState::NGameState_GameClearWait);
                if (session && battle) {
                    request(session->Process_SurvivalClear(points, kClearWait, m_WaveIndex,
                                                           battle->GetPlayTime(), clear));
                }
                HideBattleGui();
                return;
            }
            // Between intervals the wave ends as usual. When the number of beaten waves is a
            // multiple of the interval, the panel opens instead.
            if (m_WaveIndex % NConstantsCS::Survival::SuvivalInterval != 0) {
                setState(NGameState::NGameState_BattleEnd);
                return;
            }
            OpenSurvivalInterval();
            return;
        // The remaining modes, None and GameView among them, only count the wave.
        default:
            return;
    }
}

void NEnemyManager::OnNotify_PlayerState(NPlayer* nPlayer) {
    NGameManager* battle = BattleManager();
    if (nPlayer && battle && battle->GetPlayerByClass(Troops::Mob_Class_Boss) == nPlayer) {
        // The wave's boss fell: the rest of its wave falls with it.
        const RecordList roster = m_PlayerList;
        // Loops over the copy, because taking a unit down can bring control back into this method
        // and change the roster.
        for (const RecordPtr& record : roster) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            // Passes over the boss itself and units that are already disabled, dead or expired, so
            // none of them is taken down a second time.
            if (!unit || unit == nPlayer || unit->m_PlayerState == NPlayer::NPlayerState::Disable ||
                record->m_Death || (unit->m_OwnerPlayer && unit->LifeTime() <= 0.0f)) {
                continue;
            }
            if (unit->m_Ability) {
                unit->m_Ability->SetHp(0);
            }
            unit->SetPlayerState(NPlayer::NPlayerState::Disable);
        }
    }
    // A unit that has left the Enable state counts as a kill, whether it was beaten or taken down
    // with its boss.
    if (nPlayer && nPlayer->m_PlayerState != NPlayer::NPlayerState::Enable) {
        ++m_DeckTotalKill;
        if (battle) {
            battle->KillCounter(FindPlayerStateInfoByPlayer(nPlayer));
        }
    }
    NCardManager::OnNotify_PlayerState(nPlayer);
}

// ---- Traps, epic monsters and drop carriers ----

eng::Task NEnemyManager::SpawnTrapCo() {
    eng::Ref<NEnemyManager> self(this);
    ClearTrapList();
    std::shared_ptr<const NStageData> stage = TryStage();
    if (!stage) {
        eng::Log::Warning("NEnemyManager::SpawnTrap::tryStageData is null.");
        co_return;
    }
    if (m_WaveIndex < 0 || m_WaveIndex >= static_cast<int>(stage->SpawnWaveTroopList().size())) {
        co_return;
    }
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    const std::optional<std::vector<int>>* traps = attempt ? &attempt->TryGameData().m_WaveTrapList : nullptr;
    // The attempt holds one trap number per wave. A missing list, a short list or a 0 all mean no
    // trap on this wave.
    const int trapId = traps && *traps && m_WaveIndex < static_cast<int>((*traps)->size())
                           ? (**traps)[static_cast<std::size_t>(m_WaveIndex)]
                           : 0;
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NTrapData> trap = trapId != 0 && data ? data->FindTrapData(trapId) : nullptr;
    if (!trap) {
        co_return;
    }
    eng::Vector3 anchorPos{0.0f};
    eng::Quaternion anchorRot = eng::Quaternion::Identity();
    if (m_WaveIndex < static_cast<int>(m_SpawnSpotList.size())) {
        if (const eng::SceneObject* spot = m_SpawnSpotList[static_cast<std::size_t>(m_WaveIndex)].Get()) {
            anchorRot = spot->Rotation();
            // The group stands behind the wave's spot: m_SpotZ_PosSpan is measured along the
            // spot's own back direction, so a turned spot moves the anchor with it.
            anchorPos = spot->Position() + (anchorRot * eng::Vectors::Back) * m_SpotZ_PosSpan * 1.0f;
        }
    }
    RecordList epics;
    for (std::size_t i = 0; i < trap->m_EpicDataList.size(); ++i) {
        const std::shared_ptr<const NCardData>& row = trap->m_EpicDataList[i];
        if (!row) {
            continue;
        }
        // The three lists are read side by side. Where the shorter ones run out, the monster makes
        // no greeting and has level 1.
        const int social = i < trap->m_EpicSocialList.size() ? trap->m_EpicSocialList[i] : 0;
        const int level = i < trap->m_EpicLevelList.size() ? trap->m_EpicLevelList[i] : 1;
        auto hero = std::make_shared<NCardInstance>(row);
        hero->SetCard_Seq(NewBattleSeq());
        hero->SetLevel(level);
        RecordPtr record =
            SpawnPlayer(hero, false, true, NTeamFlag::Enemy, TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (!unit) {
            continue;
        }
        // Replaces the place given by the spawn: the monsters stand in a row along the world's z
        // axis, 1 apart, so the third is 2 from the anchor.
        unit->SetPosition(anchorPos + eng::Vector3{0.0f, 0.0f, static_cast<float>(i)});
        unit->Owner().SetRotation(anchorRot);
        if (unit->m_Ai) {
            // The AI is built after the unit has been moved and turned, so it starts from the
            // final place.
            unit->m_Ai->BuildAi(hero.get());
        }
        if (social > 0) {
            StartTask(TrapSocialCo(unit, social));
        }
        epics.push_back(record);
        co_await eng::NextFrame{};
        if (!self) {
            co_return;
        }
    }
    // Needs both a card row and a cinematic path; with either missing only the epic monsters
    // appear.
    if (trap->m_TrapData && !trap->m_TrapCinePath.empty()) {
        auto hero = std::make_shared<NCardInstance>(trap->m_TrapData);
        hero->SetCard_Seq(NewBattleSeq());
        RecordPtr record = SpawnTrap(hero, NTeamFlag::Enemy, anchorPos, anchorRot);
        if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
            // The trap unit only carries the cinematic, so its collider, its model and its AI are
            // all switched off.
            unit->SetCollider(false);
            unit->SetRenderModel(false, false);
            unit->ClearModel();
            if (unit->m_Ai) {
                unit->m_Ai->SetEnabled(false);
            }
            // The handle plays bundle keys only; a table path that could leave the bundles is refused there.
            if (unit->m_CineHandle) {
                unit->m_CineHandle->PlayCine(trap->m_TrapCinePath, eng::Vector3{1.0f}, 1.0f, true, false);
            }
        }
    }
    // The epic monsters draw from the attempt's second drop set, apart from that of the wave's
    // enemies.
    AssignedDrop(AttemptDrops(true), epics);
    co_await eng::NextFrame{};
}

eng::Task NEnemyManager::TrapSocialCo(NPlayer* nPlayer, int social) {
    // The plain pointer could outlive the monster during the waits below, so it is turned into a
    // reference that can be tested afterwards.
    eng::Ref<NPlayer> unit(nPlayer);
    co_await eng::EndOfFrame{};
    // The monster greets the player once the intro camera has shown the field.
    const NRealTurnGameManager* realTime = NRealTurnGameManager::sm_RtInstance.Get();
    eng::Ref<eng::CameraPathAnimator> camPath;
    if (realTime && realTime->m_CamIntroPath) {
        camPath = realTime->m_CamIntroPath->GetComponent<eng::CameraPathAnimator>();
    }
    // Tested anew each frame: the wait ends when the intro path has finished and also when the
    // camera path is destroyed. Without an intro path the greeting follows at once.
    while (camPath && camPath->IsPlaying()) {
        co_await eng::EndOfFrame{};
    }
    if (unit && unit->m_Ai) {
        unit->m_Ai->AniState_Social(social);
    }
}

void NEnemyManager::AssignedDrop(NDropInfo& dropInfo, RecordList& randPlayerList) {
    // Draws a random unit and takes it out of the list, so no unit carries two drops. The list
    // must not be empty; each call below tests that first.
    auto takeCarrier = [&randPlayerList](DeathType type, const char* path) {
        const std::size_t at = PickIndex(randPlayerList.size());
        RecordPtr carrier = randPlayerList[at];
        randPlayerList.erase(randPlayerList.begin() + static_cast<std::ptrdiff_t>(at));
        if (carrier) {
            carrier->m_DeathSpawnType = type;
            carrier->m_DeathSpawnPrefab = DropTemplate(path);
        }
    };
    if (!randPlayerList.empty() && dropInfo.m_DropGold && !dropInfo.m_DropGoldFlag) {
        // The flag lives in the attempt, so the drop is handed out once over all waves. If no unit
        // is left it stays down, and a later wave can still carry the drop.
        dropInfo.m_DropGoldFlag = true;
        takeCarrier(DeathType::Gold, kCoinDropPath);
    }
    if (!randPlayerList.empty() && dropInfo.m_DropRuby && !dropInfo.m_DropRubyFlag) {
        dropInfo.m_DropRubyFlag = true;
        // Ruby looks the same as gold on the field: both use the Gold kind and the coin effect.
        takeCarrier(DeathType::Gold, kCoinDropPath);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Cards and flags are paired by position, so only the length that both lists share is used.
    const std::size_t cards = std::min(dropInfo.m_DropCardFlagList.size(), dropInfo.m_DropCardList.size());
    for (std::size_t i = 0; i < cards && !randPlayerList.empty(); ++i) {
        // Already handed out in an earlier wave. With 5 cards and 3 units the first 3 go now and
        // the other 2 wait for the next wave.
        if (dropInfo.m_DropCardFlagList[i]) {
            continue;
        }
        dropInfo.m_DropCardFlagList[i] = true;
        std::shared_ptr<const NCardData> row =
            data ? data->FindCardData(dropInfo.m_DropCardList[i]) : nullptr;
        // Grades 4 and up use the effect for high cards. An unknown card row counts as a normal
        // one, and its flag is set all the same.
        const bool high = row && row->m_InitGrade > 3;
        takeCarrier(high ? DeathType::HighCard : DeathType::NorCard,
                    high ? kHighCardDropPath : kNorCardDropPath);
    }
    const std::size_t items = std::min(dropInfo.m_DropItemFlagList.size(), dropInfo.m_DropItemList.size());
    for (std::size_t i = 0; i < items && !randPlayerList.empty(); ++i) {
        if (dropInfo.m_DropItemFlagList[i]) {
            continue;
        }
        dropInfo.m_DropItemFlagList[i] = true;
        std::shared_ptr<const NItemData> row =
            data ? data->FindItemData(dropInfo.m_DropItemList[i]) : nullptr;
        // The same limit as for cards: item grade 3 still shows the normal effect, grade 4 the
        // high one.
        const bool high = row && row->m_ItemGrade > 3;
        takeCarrier(high ? DeathType::HighItem : DeathType::NorItem,
                    high ? kHighItemDropPath : kNorItemDropPath);
    }
    // A mid-boss always shows a coin when it falls, drop or not.
    for (const RecordPtr& record : randPlayerList) {
        // Only units that drew nothing are still in the list here, so this coin never replaces a
        // real drop.
        if (record && record->m_DeathSpawnType == DeathType::None &&
            UnitClass(record->m_Player.Get()) == Troops::Mob_Class_MidBoss) {
            record->m_DeathSpawnType = DeathType::Gold;
            record->m_DeathSpawnPrefab = DropTemplate(kCoinDropPath);
        }
    }
}
