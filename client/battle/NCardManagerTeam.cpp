// The side's team-wide operations: the AI fan-out in ticket order and the skill clearing, the buffs a unit
// takes from outside its hero when its stats are built, and the battle power the screens show.

#include "client/battle/NCardManager.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NRaidInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using RecordList = NCardManager::RecordList;
using PlayerList = NCardManager::PlayerList;

constexpr int kMobClassRaid = 9;
constexpr int kRevivalBuff = 31050;
constexpr std::array<int, 4> kGateBuffs = {1120, 1121, 1122, 1123};
constexpr std::array<int, 9> kBossCardGroups = {1131, 1141, 1161, 1281, 1391, 1441, 1571, 2051, 2061};

// ---------------------------------------------------------------------------------------------------------
// Team AI

// Whether the kept order still describes the roster: the same AIs, still alive, in the same roster order,
// with the same tickets. The order is a function of that sequence alone, so a match needs no new order.
template <class Order>
bool OrderMatches(const Order& order, const RecordList& roster) {
    std::size_t kept = 0;
    for (const auto& record : roster) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
        if (!ai) {
            continue;
        }
        // A kept reference to a destroyed AI reads empty, so an AI new at the same address never matches.
        if (kept == order.entries.size() || order.entries[kept].ai.Get() != ai ||
            order.entries[kept].ticket != ai->m_AiTacticalTicket) {
            return false;
        }
        ++kept;
    }
    return kept == order.entries.size();
}

// The roster's AIs in ascending ticket order. Entries without a unit or an AI take no part, so the order is a
// strict one over the rest; equal tickets keep roster order, which keeps a replay identical.
template <class Order>
void MakeOrder(Order& order, const RecordList& roster) {
    order.entries.clear();
    order.byTicket.clear();
    for (const auto& record : roster) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr) {
            order.byTicket.push_back(static_cast<std::uint32_t>(order.entries.size()));
            order.entries.push_back({eng::Ref<NAiBase>(ai), ai->m_AiTacticalTicket});
        }
    }
    // Stable insertion: a side holds a handful of units.
    std::vector<std::uint32_t>& byTicket = order.byTicket;
    for (std::size_t i = 1; i < byTicket.size(); ++i) {
        for (std::size_t j = i;
             j > 0 && order.entries[byTicket[j]].ticket < order.entries[byTicket[j - 1]].ticket; --j) {
            std::swap(byTicket[j], byTicket[j - 1]);
        }
    }
}

// Calls step with every unit of the roster, on a copy: a step may kill units and so change the roster.
template <class Step>
void ForEachUnit(const RecordList& roster, Step step) {
    const RecordList copy = roster;
    for (const auto& record : copy) {
        if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
            step(*record, *unit);
        }
    }
}

template <class Step>
void ForEachAi(const RecordList& roster, Step step) {
    ForEachUnit(roster, [&](NPlayerStateInfo&, NPlayer& unit) {
        if (NAiBase* ai = unit.m_Ai.Get()) {
            step(unit, *ai);
        }
    });
}

bool IsEnable(const NPlayer& unit) {
    return unit.m_PlayerState == NPlayer::NPlayerState::Enable;
}

bool ActiveSkillIsUltimate(const NAiBase& ai) {
    return ai.m_ActiveSkillData && ai.IsUltimateSkill(*ai.m_ActiveSkillData);
}

// The deck slots of a formation's front line (or back line), in slot order.
std::vector<std::uint8_t> LineSlots(NFormationType formation, bool front) {
    std::vector<std::uint8_t> slots;
    if (formation <= NFormationType::FormationType_None || formation >= NFormationType::FormationType_Max) {
        return slots;
    }
    for (std::uint8_t slot = 1; slot <= 5; ++slot) {
        if (NCardManager::IsFrontLine(formation, slot) == front) {
            slots.push_back(slot);
        }
    }
    return slots;
}

// The units on a line's slots, in slot order: enabled ones only unless forced.
PlayerList LineUnits(const NCardManager& side, bool front, bool force) {
    PlayerList line;
    for (std::uint8_t slot : LineSlots(side.m_PrepareFormationType, front)) {
        NPlayer* unit = side.FindPlayerByDeckSlot(slot);
        if (unit && (force || IsEnable(*unit))) {
            line.emplace_back(unit);
        }
    }
    return line;
}

// ---------------------------------------------------------------------------------------------------------
// Team buffs

NGameMode CurrentMode() {
    NGameManager* manager = NGameManager::sm_GameManager.Get();
    return manager ? manager->GetGameMode() : NGameMode::None;
}

// A unit is the player's own when its hero's seq is in the player's collection. Seq 0 is never a real
// hero: battle power rates copies with seq 0 precisely so that they count as nobody's.
bool IsUserCard(const NCardInstance& card) {
    return card.CardSeq() != 0 && NCardTroopInven::TroopDic().FindCardInst(card.CardSeq()) != nullptr;
}

std::shared_ptr<NBuffInstance> GiveBuff(NPlayer& unit, std::shared_ptr<const NBuffData> buff,
                                        std::shared_ptr<NSkillInstance> bySkill) {
    NAbilityBase* ability = unit.m_Ability.Get();
    if (!ability || !buff) {
        return nullptr;
    }
    return ability->AddBuffInstance(&unit, nullptr, std::move(buff), std::move(bySkill), nullptr,
                                    eng::Vector3{0.0f, 0.0f, 0.0f}, false, true);
}

NPvpEnemyInfo* PvpEnemy() {
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    return league ? league->m_PvpEnemyInfo.get() : nullptr;
}

NRoadTrialMatchInfo* RoadTrialEnemy() {
    NRoadTrialInven* trial = NRoadTrialInven::sm_Instance.Get();
    return trial ? trial->RoadTrialMatchInfo.get() : nullptr;
}

NInvadeInfoInstance* InvadeTarget() {
    NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    return invade ? invade->InvadeTargetInfo.get() : nullptr;
}

// The guild whose castle holds the hero: the player's guild first, then the enemy guild of the war.
NGuildCastleInstance* CastleHolding(const NCardInstance& card) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return nullptr;
    }
    auto holds = [&](const NGuildInstance* guild) -> NGuildCastleInstance* {
        NGuildCastleInstance* castle = guild ? guild->GuildCastleInst.get() : nullptr;
        return castle && castle->TroopDic.FindCardInst(card.CardSeq()) ? castle : nullptr;
    };
    if (NGuildCastleInstance* own = holds(guilds->MyGuildInst())) {
        return own;
    }
    return holds(guilds->Find_GuildInst(guilds->EnemyGuildSeq()).get());
}

// A (buff row, level) pair from a guild skill entry; none when its row or buff is missing.
template <class Entry>
void AddGuildSkillPairs(const std::vector<Entry>& entries,
                        std::vector<std::pair<std::shared_ptr<const NBuffData>, int>>& pairs) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    for (const Entry& entry : entries) {
        std::shared_ptr<const NGuildSkillData> row =
            data->FindGuildSkillData(static_cast<int>(entry.skillSeq));
        std::shared_ptr<const NBuffData> buff = row ? row->GetBuffData() : nullptr;
        if (buff) {
            pairs.emplace_back(std::move(buff), entry.skillLevel);
        }
    }
}

int AccountLevel(NFormationType formation) {
    NUserInstance* account = NUserInstance::sm_Instance.Get();
    return account ? account->GetCampTypeLevel(formation) : 1;
}

// Where a unit stands for its formation buff.
struct FormationPlace {
    NFormationType formation = NFormationType::FormationType_None;
    std::uint8_t slot = 0;
    int level = 0;
};

enum class LevelSource : std::uint8_t { Account, Castle };

// The screens whose own troop decides the formation buff of the heroes shown in them.
struct StageTroop {
    NSceneStage stage;
    TroopType type;
    LevelSource level;
};
constexpr StageTroop kStageTroops[] = {
    {NSceneStage::SceneStage_InfiniteSelect, TroopType::Troop_Tower, LevelSource::Account},
    {NSceneStage::SceneStage_InfinityDeck, TroopType::Troop_Tower, LevelSource::Account},
    {NSceneStage::SceneStage_Survival, TroopType::Troop_DeathTemple, LevelSource::Account},
    {NSceneStage::SceneStage_SurvivalDeck, TroopType::Troop_DeathTemple, LevelSource::Account},
    {NSceneStage::SceneStage_Challenge, TroopType::Troop_Pvp, LevelSource::Account},
    {NSceneStage::SceneStage_ChallengeDeck, TroopType::Troop_Pvp, LevelSource::Account},
    {NSceneStage::SceneStage_Invade, TroopType::Troop_Invade, LevelSource::Account},
    {NSceneStage::SceneStage_Raid, TroopType::Troop_Raid, LevelSource::Account},
    {NSceneStage::SceneStage_RaidDeck, TroopType::Troop_Raid, LevelSource::Account},
    {NSceneStage::SceneStage_RoadTrial, TroopType::Troop_RoadTrial, LevelSource::Account},
    {NSceneStage::SceneStage_RoadTrialDeck, TroopType::Troop_RoadTrial, LevelSource::Account},
    {NSceneStage::SceneStage_Arena, TroopType::Troop_Arena, LevelSource::Account},
    {NSceneStage::SceneStage_ArenaDeck, TroopType::Troop_Arena, LevelSource::Account},
    {NSceneStage::SceneStage_GuildDeck, TroopType::Troop_GuildWar, LevelSource::Account},
    {NSceneStage::SceneStage_Guild, TroopType::Troop_GuildGate, LevelSource::Castle},
};

bool IsBaseTroopStage(NSceneStage stage) {
    return stage == NSceneStage::SceneStage_Hero || stage == NSceneStage::SceneStage_Aventure ||
           stage == NSceneStage::SceneStage_Daily;
}

// The castle's level of the formation for a hero some guild castle holds; nothing otherwise.
std::optional<int> CastleLevel(const NCardInstance& card, NFormationType formation) {
    NGuildCastleInstance* castle = CastleHolding(card);
    if (!castle) {
        return std::nullopt;
    }
    return castle->GetDeckCampLevel(formation);
}

// The formation place by the screen being shown; nothing when the screen has no troop rule.
std::optional<FormationPlace> PlaceByStage(const NPlayer& unit, const NCardInstance& card) {
    NSession* session = NSession::Existing();
    if (!session) {
        return std::nullopt;
    }
    const NSceneStage stage = session->CurrentStage();
    const bool user = unit.TeamFlag() == NTeamFlag::User;
    FormationPlace place;
    if (IsBaseTroopStage(stage)) {
        const TroopType type = TroopType::Troop_Base;
        const NTroopsNo no = user ? NCardTroopInven::GetTroopsNo(type) : card.GetTroopNo(type);
        place.formation = NCardTroopInven::GetCampFormation(type, no, card.CardSeq());
        place.slot = card.GetDeckSlotPos(type, no);
        place.level = user ? AccountLevel(place.formation) : 1;
        return place;
    }
    const auto* rule = std::find_if(std::begin(kStageTroops), std::end(kStageTroops),
                                    [&](const StageTroop& row) { return row.stage == stage; });
    if (rule == std::end(kStageTroops)) {
        return std::nullopt;
    }
    TroopType type = rule->type;
    if (type == TroopType::Troop_Tower) {
        NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
        type = !towers || towers->IsAngelTower ? TroopType::Troop_Tower : TroopType::Troop_Dragon;
    }
    const NTroopsNo no = card.GetTroopNo(type);
    place.formation = NCardTroopInven::GetCampFormation(type, no, card.CardSeq());
    place.slot = card.GetDeckSlotPos(type, no);
    place.level = AccountLevel(place.formation);
    if (rule->level == LevelSource::Castle) {
        place.level = CastleLevel(card, place.formation).value_or(place.level);
    }
    return place;
}

// The formation place in a battle (or with no screen rule): the stage's troop, replaced by the opponent's
// own formation in the modes that fight another player.
std::optional<FormationPlace> PlaceByBattle(const NPlayer& unit, const NCardInstance& card) {
    NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (!manager) {
        return std::nullopt;
    }
    NSession* session = NSession::Existing();
    TroopType type = session ? session->GetStageTroopType() : TroopType::Troop_Base;
    const bool user = unit.TeamFlag() == NTeamFlag::User;
    NTroopsNo no = user ? NCardTroopInven::GetTroopsNo(type) : card.GetTroopNo(type);
    FormationPlace place;
    place.slot = card.GetDeckSlotPos(type, no);
    place.formation = NCardTroopInven::GetCampFormation(type, no, 0);
    place.level = user ? AccountLevel(place.formation) : 1;
    if (IsUserCard(card)) {
        return place;
    }
    switch (manager->GetGameMode()) {
        case NGameMode::Invade: {
            NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
            NEnemyManager* enemies = NEnemyManager::sm_Instance.Get();
            NInvadeInfoInstance* target = invade ? invade->FindInvadeInfo() : nullptr;
            if (target && enemies) {
                place.formation = target->GetFormation(enemies->m_WaveIndex + 1);
                place.level = target->GetFormationLevel(place.formation);
            }
            break;
        }
        case NGameMode::GuildWar: {
            type = TroopType::Troop_GuildGate;
            no = card.GetTroopNo(type);
            place.slot = card.GetDeckSlotPos(type, no);
            place.formation = NCardTroopInven::GetCampFormation(type, no, card.CardSeq());
            place.level = CastleLevel(card, place.formation).value_or(place.level);
            break;
        }
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            if (NPvpEnemyInfo* enemy = PvpEnemy()) {
                place.formation = enemy->m_FormationType;
                place.level = enemy->m_FormationLevel;
            }
            break;
        case NGameMode::RoadTrial:
            if (NRoadTrialMatchInfo* enemy = RoadTrialEnemy()) {
                place.slot = card.GetDeckSlotPos(TroopType::Troop_Pvp, no);
                place.formation = enemy->m_Fmt;
                place.level = enemy->m_Fmt_lv;
            }
            break;
        default:
            break;
    }
    return place;
}

// ---------------------------------------------------------------------------------------------------------
// Battle power

constexpr int kPotentialWeight = 220;
constexpr int kSuccessorWeight = 250;
constexpr int kDevilWeight = 73;
constexpr int kUltimateWeight = 63;
constexpr int kActiveWeight = 43;
constexpr int kSkillLevelWeight = 7;
constexpr int kItemGradeWeight = 11;
constexpr int kItemEnhanceWeight = 3;
constexpr int kLifePerPoint = 500;
constexpr int kManaPerPoint = 200;
constexpr int kMinUltimateGrade = 4;

// Whether a skill slot counts for battle power and the support score: not the base and critical skills,
// not the leader skill, and the ultimate only from grade 4 on.
bool IsCountedSkill(const NSkillInstance& skill, const NCardData* row) {
    if (!skill.m_SkillData) {
        return false;
    }
    switch (skill.m_SkillType) {
        case NSKillInstType::Skill_Base1:
        case NSKillInstType::Skill_Base2:
        case NSKillInstType::Skill_Base3:
        case NSKillInstType::Skill_Cri:
        case NSKillInstType::Skill_Leader:
            return false;
        case NSKillInstType::Skill_Ultimate:
            return row && row->m_InitGrade >= kMinUltimateGrade;
        default:
            return true;
    }
}

// What the unit's AI calls an ultimate and an active skill: the hero row's own. The dummy's AI is not built
// for the hero being rated, so the row answers directly.
bool IsUltimateOf(const NCardData* row, const NSkillData& skill) {
    return row && row->m_UltimateSkillDataId != 0 && skill.m_SkillIndex == row->m_UltimateSkillDataId;
}

bool IsActiveOf(const NCardData* row, const NSkillData& skill) {
    if (!row || skill.m_SkillIndex == 0) {
        return false;
    }
    const int ids[] = {row->m_ActiveSkillDataId0, row->m_ActiveSkillDataId1, row->m_ActiveSkillDataId2,
                       row->m_ActiveSkillDataId3, row->m_ActiveSkillDataId4};
    return std::find(std::begin(ids), std::end(ids), skill.m_SkillIndex) != std::end(ids);
}

bool HasSkills(const NCardInstance& card) {
    const auto& slots = card.SkillInstList();
    return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot != nullptr; });
}

// Scores of heroes rated without reference units, by what the score depends on: the hero's whole record
// and the surroundings the team buffs read. A change of either gives a new key.
std::map<std::string, int> sm_BattleAbilityCache;
constexpr std::size_t kBattleAbilityCacheMax = 512;
// The table manager the remembered scores were computed with; another one (a new data pack) forgets them.
eng::Ref<NDataManager> sm_BattleAbilityCacheData;

void SyncCacheWithTables() {
    if (sm_BattleAbilityCacheData.Get() != NDataManager::sm_Instance.Get() || !sm_BattleAbilityCacheData) {
        sm_BattleAbilityCache.clear();
        sm_BattleAbilityCacheData = NDataManager::sm_Instance;
    }
}

std::string BattleAbilityKey(const NCardInstance& card, NTeamFlag teamFlag, bool exceptAbility) {
    std::string key = eng::JsonCodec::Encode(static_cast<const NetCardInfo&>(card.BaseInfo()));
    // The worn items live beside the server record's own (empty) list.
    if (const auto& items = card.BaseInfo().equip_items) {
        for (const auto& item : *items) {
            if (item) {
                key += '|';
                key += eng::JsonCodec::Encode(item->ToNetItemInfo());
            }
        }
    }
    // A level set apart from the record (an enemy at its stage's level) is not in the record.
    key += "|L";
    key += std::to_string(card.Level());
    key += '|';
    key += std::to_string(static_cast<int>(teamFlag));
    key += exceptAbility ? "|x" : "|a";
    NSession* session = NSession::Existing();
    key += '|';
    key += session ? std::to_string(static_cast<int>(session->CurrentStage())) + ',' +
                         std::to_string(static_cast<int>(session->GetStageTroopType()))
                   : std::string("-");
    NGameManager* manager = NGameManager::sm_GameManager.Get();
    key += '|';
    key += manager ? std::to_string(static_cast<int>(manager->GetGameMode())) : std::string("-");
    for (int formation = 1; formation <= 4; ++formation) {
        key += ',';
        key += std::to_string(AccountLevel(static_cast<NFormationType>(formation)));
    }
    key += '|';
    if (const auto& troops = NCardTroopInven::TroopsDisposition()) {
        key += eng::JsonCodec::Encode(*troops);
    }
    for (int type = 0; type <= static_cast<int>(TroopType::Troop_GuildGate); ++type) {
        key += ',';
        key += std::to_string(static_cast<int>(NCardTroopInven::GetTroopsNo(static_cast<TroopType>(type))));
    }
    if (NNetBuffInven* buffs = NNetBuffInven::sm_Instance.Get()) {
        for (const auto& buff : buffs->m_NetBuffInstance) {
            if (buff && buff->net) {
                key += '|';
                key += eng::JsonCodec::Encode(*buff->net);
            }
        }
    }
    return key;
}

// The screens that show the player's heroes with the power-up.
constexpr std::array kPowerUpStages{
    NSceneStage::SceneStage_Hero,           NSceneStage::SceneStage_Aventure,
    NSceneStage::SceneStage_InfiniteSelect, NSceneStage::SceneStage_Raid,
    NSceneStage::SceneStage_RaidDeck,       NSceneStage::SceneStage_Daily,
    NSceneStage::SceneStage_RoadTrial,      NSceneStage::SceneStage_RoadTrialDeck,
    NSceneStage::SceneStage_InfinityDeck,   NSceneStage::SceneStage_ArenaDeck,
};

// The battle modes that give it; the player-versus-player, invasion and guild-war battles give none.
constexpr std::array kPowerUpModes{
    NGameMode::Adventure,   NGameMode::CrystalDungeon, NGameMode::Infinity, NGameMode::Dragon,
    NGameMode::DeathTemple, NGameMode::Quest,          NGameMode::GameView, NGameMode::DailyDungeon,
    NGameMode::Event,       NGameMode::Raid,           NGameMode::Story,    NGameMode::RoadTrial,
};

bool PowerUpCounts() {
    // Reading the stage never makes a session.
    if (const NSession* session = NSession::Existing();
        session && std::ranges::find(kPowerUpStages, session->CurrentStage()) != kPowerUpStages.end()) {
        return true;
    }
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    return manager && std::ranges::find(kPowerUpModes, manager->GetGameMode()) != kPowerUpModes.end();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Team AI and skill control

// The order is kept between passes (both passes of every frame ask it) and made again whenever the roster's
// AIs or their tickets differ from what it was made from; a ticket taken or a roster change during a pass
// shows from the next pass on, as before. A pass takes the kept order out while it runs, so that a nested
// pass of the same side makes an order of its own instead of changing the one being walked.
template <class Step>
void NCardManager::ForEachAiByTicket(Step step) {
    AiOrder order = std::move(m_AiOrder);
    if (!OrderMatches(order, m_PlayerList)) {
        MakeOrder(order, m_PlayerList);
    }
    for (std::uint32_t index : order.byTicket) {
        // A unit destroyed by an earlier step of the pass reads empty and is passed by.
        if (NAiBase* ai = order.entries[index].ai.Get()) {
            step(*ai);
        }
    }
    m_AiOrder = std::move(order);
}

void NCardManager::ThinkAi() {
    ForEachAiByTicket([](NAiBase& ai) { ai.ThinkAi(); });
}

void NCardManager::UpdateAi() {
    ForEachAiByTicket([](NAiBase& ai) { ai.UpdateAi(); });
}

void NCardManager::ProcessTurn() {
    ForEachUnit(m_PlayerList, [](NPlayerStateInfo& record, NPlayer& unit) {
        if (!record.m_Death && unit.m_Ability) {
            unit.m_Ability->ProcessTurn();
        }
    });
}

void NCardManager::ResetSkillCool() {
    ForEachUnit(m_PlayerList, [](NPlayerStateInfo&, NPlayer& unit) {
        if (unit.m_SkillInven) {
            unit.m_SkillInven->ResetSkillCool();
        }
    });
}

void NCardManager::OnEmotion_GameState(NGameState gameState) {
    ForEachUnit(m_PlayerList, [&](NPlayerStateInfo&, NPlayer& unit) { unit.OnEmotion_GameState(gameState); });
}

void NCardManager::ClearPlayerSkillReserve() {
    ForEachAi(m_PlayerList, [](NPlayer&, NAiBase& ai) { ai.SkillReserveInfoList().clear(); });
}

void NCardManager::SetAiLockTime(float duration) {
    ForEachAi(m_PlayerList, [&](NPlayer&, NAiBase& ai) { ai.SetLockAiTime(duration); });
}

void NCardManager::ClearAiAndUltimate(bool lockAi) {
    ForEachAi(m_PlayerList, [&](NPlayer&, NAiBase& ai) {
        if (ActiveSkillIsUltimate(ai)) {
            ai.StopSkillSync();
        }
        ai.ReserveCancel();
        ai.SetAiState_None();
        ai.SetLockSkillAttack(lockAi);
    });
}

void NCardManager::ClearUltimate() {
    ForEachAi(m_PlayerList, [](NPlayer&, NAiBase& ai) {
        if (ActiveSkillIsUltimate(ai)) {
            ai.StopSkillSync();
        }
    });
}

void NCardManager::ClearLoopSkill() {
    // A looping cinematic never ends on its own, and a unit whose animation left its skill's motion would
    // hold its skill for ever; one still in its motion, or without a skill, goes on.
    ForEachAi(m_PlayerList, [](NPlayer& unit, NAiBase& ai) {
        const bool looping = unit.m_CineHandle && unit.m_CineHandle->IsLoopCine();
        if (looping ||
            (ai.m_ActiveSkillData && ai.AniState_Integer("skill_Idx") != ai.m_ActiveSkillData->m_Mecanim0)) {
            ai.StopSkillSync();
        }
    });
}

void NCardManager::ClearSkill() {
    ForEachAi(m_PlayerList, [](NPlayer&, NAiBase& ai) { ai.StopSkillSync(); });
}

void NCardManager::SetCollider(bool collide) {
    ForEachUnit(m_PlayerList, [&](NPlayerStateInfo&, NPlayer& unit) {
        if (!collide) {
            unit.SetCollider(false);
        } else if (IsEnable(unit)) {
            unit.SetCollider(true);
        }
    });
}

void NCardManager::SetCineShow(bool show, const NPlayer* except) {
    ForEachUnit(m_PlayerList, [&](NPlayerStateInfo&, NPlayer& unit) {
        NCinemaHandle* cine = unit.m_CineHandle.Get();
        if (&unit == except || !cine) {
            return;
        }
        // Another ultimate playing at the same moment keeps its own cinematic in view.
        if (!show && unit.m_Ai && unit.m_Ai->IsUltimateSkillSync()) {
            return;
        }
        cine->ShowCine(show);
    });
}

void NCardManager::SetDeckEmotion(bool withVoice) {
    NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get();
    if (!emotions) {
        return;
    }
    ForEachUnit(m_PlayerList,
                [&](NPlayerStateInfo&, NPlayer& unit) { emotions->SetFeelEmotion(&unit, withVoice); });
}

void NCardManager::ClearUnMoveEnableState() {
    ForEachUnit(m_PlayerList, [](NPlayerStateInfo&, NPlayer& unit) {
        NAbilityBase* ability = unit.m_Ability.Get();
        if (!ability) {
            return;
        }
        NAbilityBase::BuffList disabling;
        for (const auto& buff : ability->BuffInstList()) {
            if (buff && (!buff->GetEnableState() || !buff->GetMoveEnableState())) {
                disabling.push_back(buff);
            }
        }
        ability->ClearBuffInst(disabling);
        ability->FlushBuffInst();
    });
}

void NCardManager::BattleBegin() {
    ForEachUnit(m_PlayerList, [](NPlayerStateInfo&, NPlayer& unit) {
        if (unit.m_Ability) {
            unit.m_Ability->OnBuffNotify_BattleBegin();
        }
    });
}

void NCardManager::BattleEnd() {
    ForEachUnit(m_PlayerList, [](NPlayerStateInfo&, NPlayer& unit) {
        if (unit.m_Ability) {
            unit.m_Ability->OnBuffNotify_BattleEnd();
        }
    });
}

void NCardManager::InitWave() {
    m_ProcEnable = true;
    m_ProcTime = 0.0f;
    m_WaveTotalDamage = 0;
}

bool NCardManager::IsAlive() const {
    return std::any_of(m_PlayerList.begin(), m_PlayerList.end(), [](const RecordPtr& record) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        return unit && IsEnable(*unit);
    });
}

std::int64_t NCardManager::GetTotalHp() const {
    std::int64_t total = 0;
    for (const auto& record : m_PlayerList) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        // Summons with a limited life do not hold the line, so they do not count.
        if (unit && IsEnable(*unit) && unit->LifeTime() <= 0.0f && unit->m_Ability) {
            total += unit->m_Ability->Hp();
        }
    }
    return total;
}

NPlayer* NCardManager::GetPlayerRand(int exceptCardGroup) const {
    std::vector<NPlayer*> candidates;
    for (const auto& record : m_PlayerList) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (!unit || !IsEnable(*unit)) {
            continue;
        }
        if (exceptCardGroup >= 1) {
            const NCardInstance* card = unit->CardInst();
            const NCardData* row = card ? card->CardData().get() : nullptr;
            if (row && row->m_CardGroup == exceptCardGroup) {
                continue;
            }
        }
        candidates.push_back(unit);
    }
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
}

NPlayer* NCardManager::GetForwardPlayer() const {
    for (std::uint8_t slot = 1; slot <= 5; ++slot) {
        if (NPlayer* unit = FindPlayerByDeckSlot(slot)) {
            return unit;
        }
    }
    return nullptr;
}

NCardManager::PlayerList NCardManager::GetFrontLine(bool force) const {
    PlayerList line = LineUnits(*this, true, force);
    return line.empty() ? LineUnits(*this, false, force) : line;
}

NCardManager::PlayerList NCardManager::GetBackLine(bool force) const {
    PlayerList line = LineUnits(*this, false, force);
    return line.empty() ? LineUnits(*this, true, force) : line;
}

void NCardManager::UpdateRaidBossHpMana() {
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    const NStageData* stage = attempt ? attempt->TryGameData().TryStageData().get() : nullptr;
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    if (!stage || stage->m_GameMode != NGameMode::Raid || !raids) {
        return;
    }
    const NGameManager* game = NGameManager::sm_GameManager.Get();
    const NetRaidInfo* raid = raids->FindRaid(raids->m_SelectRaidSeq);
    if (!game || !raid) {
        return;
    }
    for (const auto& record : m_PlayerList) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (unit && game->GetClassPlayer(unit) == kMobClassRaid) {
            SetRaidBossValues(unit, *raid);
        }
    }
}

void NCardManager::SetRaidBossValues(NPlayer* boss, const NetRaidInfo& raid) {
    if (!boss) {
        return;
    }
    if (NAbilityBase* ability = boss->m_Ability.Get()) {
        ability->SetForceHpMax(raid.MaxHP);
        // The boss's HP is 64-bit like its maximum: a boss past 4 294 967 295 HP keeps all of it.
        ability->SetHp(raid.CurHP);
    }
    if (NCardInstance* card = const_cast<NCardInstance*>(boss->CardInst())) {
        card->SetLevel(raid.RaidLevel);
    }
    if (raid.attribute != NAttribute::None) {
        boss->SetAttribute(raid.attribute);
    }
}

bool NCardManager::IsBossCard(int cardGroup) {
    return std::find(kBossCardGroups.begin(), kBossCardGroups.end(), cardGroup) != kBossCardGroups.end();
}

eng::Task NCardManager::RebirthDeckCo() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NBuffData> revival = data ? data->FindBuffData(kRevivalBuff) : nullptr;
    if (!revival) {
        co_return;
    }
    const RecordList roster = m_PlayerList;
    for (const auto& record : roster) {
        if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
            unit->m_ReviveCount = 0;
            GiveBuff(*unit, revival, nullptr);
        }
        co_await eng::Seconds(0.5f);
    }
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->ShowGameGuiGroup(true);
        screen->ShowTactical(true);
        screen->ShowDeckInfo(true);
        screen->ShowDeckGauge(true);
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ClearAiAndUltimate(false);
    }
    if (NGameManager* manager = NGameManager::sm_GameManager.Get()) {
        manager->SetGameState(NGameState::NGameState_BattleBegin);
    }
    co_await eng::NextFrame{};
}

// ---------------------------------------------------------------------------------------------------------
// Team buffs at battle start

void NCardManager::SetLeaderSkill(NPlayer* nPlayer) {
    const NCardInstance* card = nPlayer ? nPlayer->CardInst() : nullptr;
    if (!card) {
        return;
    }
    std::shared_ptr<NCardInstance> leader;
    if (IsUserCard(*card)) {
        NUserInstance* account = NUserInstance::sm_Instance.Get();
        leader = account ? account->MasterCardInst : nullptr;
    } else {
        switch (CurrentMode()) {
            case NGameMode::Invade:
                if (NInvadeInfoInstance* target = InvadeTarget()) {
                    leader = target->m_MasterInst;
                }
                break;
            case NGameMode::Challenge:
            case NGameMode::PvPFriend:
                if (NPvpEnemyInfo* enemy = PvpEnemy()) {
                    leader = enemy->m_MasterCardInst;
                }
                break;
            case NGameMode::RoadTrial:
                if (NRoadTrialMatchInfo* enemy = RoadTrialEnemy(); enemy && enemy->m_Master_card) {
                    leader = std::make_shared<NCardInstance>(*enemy->m_Master_card);
                }
                break;
            default:
                break;
        }
    }
    if (!leader) {
        return;
    }
    std::shared_ptr<NSkillInstance> skill = leader->GetSkillInst(NSKillInstType::Skill_Leader);
    std::shared_ptr<const NSkillData> row =
        leader->CardData() ? leader->CardData()->m_LeaderSkillData() : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!skill || !row || !data) {
        return;
    }
    GiveBuff(*nPlayer, data->FindBuffData(row->m_TarBuffDataId), skill);
}

void NCardManager::SetAccountSkill(NPlayer* nPlayer) {
    const NCardInstance* card = nPlayer ? nPlayer->CardInst() : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!card || !data) {
        return;
    }
    std::uint32_t skillCount = 0;
    std::uint32_t specialCount = 0;
    if (IsUserCard(*card)) {
        NUserInstance* account = NUserInstance::sm_Instance.Get();
        if (!account) {
            return;
        }
        skillCount = account->SkillIndex();
        specialCount = account->SpecialSkillIndex();
    } else if (CurrentMode() == NGameMode::Invade) {
        NInvadeInfoInstance* target = InvadeTarget();
        if (!target) {
            return;
        }
        skillCount = target->m_UserSkill;
        specialCount = target->m_UserSpecialSkill;
    } else if (CurrentMode() == NGameMode::Challenge || CurrentMode() == NGameMode::PvPFriend) {
        NPvpEnemyInfo* enemy = PvpEnemy();
        if (!enemy) {
            return;
        }
        skillCount = enemy->m_UserSkill;
        specialCount = enemy->m_UserSpecialSkill;
    } else {
        return;
    }
    // The counts come from the server; the table's last account skill bounds the walk, so that a count of
    // four billion costs no more than the table has rows.
    int lastRow = 0;
    for (const auto& entry : data->AccountSkillDataMap()) {
        lastRow = std::max(lastRow, entry.first);
    }
    auto apply = [&](std::uint32_t count, int infoType) {
        if (count > static_cast<std::uint32_t>(lastRow)) {
            eng::Log::Warning(
                "NCardManager::SetAccountSkill: account skill count {} beyond the table's last row {}", count,
                lastRow);
        }
        const int last =
            static_cast<int>(std::min<std::uint32_t>(count, static_cast<std::uint32_t>(lastRow)));
        for (int k = 1; k <= last; ++k) {
            std::shared_ptr<const NAccountSkillData> row = data->FindAccountSkillData(k);
            if (row) {
                GiveBuff(*nPlayer, data->FindBuffData(row->BuffIndex(infoType)), nullptr);
            }
        }
    };
    apply(skillCount, 0);
    apply(specialCount, 1);
}

void NCardManager::SetGuildSkill(NPlayer* nPlayer) {
    const NCardInstance* card = nPlayer ? nPlayer->CardInst() : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!card || !data) {
        return;
    }
    std::vector<std::pair<std::shared_ptr<const NBuffData>, int>> pairs;
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (IsUserCard(*card)) {
        if (guilds) {
            AddGuildSkillPairs(guilds->GuildSkillInfo, pairs);
        }
    } else {
        switch (CurrentMode()) {
            case NGameMode::Invade:
                if (NInvadeInfoInstance* target = InvadeTarget()) {
                    AddGuildSkillPairs(target->m_GuildSkillInfoList, pairs);
                }
                break;
            case NGameMode::GuildWar:
                if (guilds && guilds->GuildWarInst()) {
                    AddGuildSkillPairs(guilds->GuildWarInst()->m_GuildSkillInfoList, pairs);
                }
                break;
            case NGameMode::Challenge:
            case NGameMode::PvPFriend:
                if (NPvpEnemyInfo* enemy = PvpEnemy()) {
                    AddGuildSkillPairs(enemy->m_GuildSkillInfoList, pairs);
                }
                break;
            case NGameMode::RoadTrial:
                if (NRoadTrialMatchInfo* enemy = RoadTrialEnemy()) {
                    AddGuildSkillPairs(enemy->m_GuildSkillInfoList, pairs);
                }
                break;
            default:
                break;
        }
    }
    if (guilds) {
        if (NGuildCastleInstance* castle = CastleHolding(*card)) {
            // Outside a war the gates stand at level 1; in a war at the level of the gate under attack.
            int gateLevel = 1;
            if (guilds->GuildWarInst()) {
                gateLevel = castle->GetGateLevel(guilds->GuildWarInst()->TryGuildGate());
            }
            for (int buff : kGateBuffs) {
                if (std::shared_ptr<const NBuffData> row = data->FindBuffData(buff)) {
                    pairs.emplace_back(std::move(row), gateLevel);
                }
            }
        }
    }
    for (auto& [buff, level] : pairs) {
        if (level < 1) {
            continue;
        }
        auto skill = NSkillInven::CreateSkillInstance();
        skill->SetSkillLevel(level);
        if (std::shared_ptr<NBuffInstance> given = GiveBuff(*nPlayer, buff, skill)) {
            given->m_BuffValue1 = static_cast<float>(level);
        }
    }
}

void NCardManager::SetCostumeBuff(NPlayer* nPlayer) {
    const NCardInstance* card = nPlayer ? nPlayer->CardInst() : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!card || !data || card->CoustumeIndex() == 0) {
        return;
    }
    std::shared_ptr<const NCostumeData> costume =
        data->FindCostumeData(static_cast<int>(card->CoustumeIndex()));
    if (!costume) {
        return;
    }
    for (const auto& buff : costume->BuffList()) {
        if (buff) {
            GiveBuff(*nPlayer, buff, nullptr);
        }
    }
}

void NCardManager::SetBuff(NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    if (!card) {
        return;
    }
    // Only the player's own heroes: a friend's hero in a visit screen gets nothing.
    if (!NCardTroopInven::TroopDic().FindCardInst(card->CardSeq())) {
        return;
    }
    if (!PowerUpCounts()) {
        return;
    }
    NNetBuffInven* inven = NNetBuffInven::sm_Instance.Get();
    if (!inven || !inven->ExistBuff(NBuffType::AC_PowerUp)) {
        return;
    }
    NDataManager* dataManager = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NBuffData> row =
        dataManager ? dataManager->FindBuffData(NNetBuffInven::kPowerUpBuffIndex) : nullptr;
    NAbilityBase* ability = unit->m_Ability.Get();
    if (!row || !ability) {
        return;
    }
    ability->AddBuffInstance(unit, nullptr, std::move(row), nullptr, nullptr, eng::Vector3{0.0f, 0.0f, 0.0f},
                             false, true);
}

void NCardManager::SetFormationBuff(NPlayer* nPlayer) {
    const NCardInstance* card = nPlayer ? nPlayer->CardInst() : nullptr;
    if (!card) {
        return;
    }
    std::optional<FormationPlace> place = PlaceByStage(*nPlayer, *card);
    if (!place) {
        place = PlaceByBattle(*nPlayer, *card);
    }
    if (!place || place->formation == NFormationType::FormationType_None || place->slot == 0) {
        return;
    }
    if (place->level == 0 && NUserInstance::sm_Instance) {
        place->level = AccountLevel(place->formation);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NSkillData> row =
        data ? data->FindFormationSkillData(place->formation, place->slot) : nullptr;
    if (!row) {
        return;
    }
    auto skill = std::make_shared<NSkillInstance>(row);
    skill->SetSkillLevel(place->level == 0 ? 1 : static_cast<std::uint8_t>(place->level));
    if (nPlayer->m_Ability) {
        GiveBuff(*nPlayer, data->FindBuffData(row->m_SelfBuffDataId), skill);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Battle power

int NCardManager::GetCardBattleAbility(const NCardInstance* cardInst, NPlayer* refPlayer,
                                       const std::vector<NPlayer*>& deckPlayerList, NTeamFlag teamFlag,
                                       bool exceptAbility) {
    if (!cardInst) {
        return 0;
    }
    const bool fromReference = refPlayer && !deckPlayerList.empty();
    NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get();
    // The partners' emotion depends on the deck, which the remembered scores do not know.
    const bool feelsPartners = emotions && !deckPlayerList.empty();
    const bool cacheable = !fromReference && !feelsPartners;
    std::string key;
    if (cacheable) {
        SyncCacheWithTables();
        key = BattleAbilityKey(*cardInst, teamFlag, exceptAbility);
        if (auto cached = sm_BattleAbilityCache.find(key); cached != sm_BattleAbilityCache.end()) {
            return cached->second;
        }
    }
    NPlayer* dummy = NCardData::GetDummyPlayer();
    if (!dummy) {
        return 0;
    }
    // A copy with seq 0: never the player's own hero, so no account-wide buff reaches it.
    auto copy = std::make_shared<NCardInstance>(*cardInst);
    copy->SetCard_Seq(0);
    dummy->SetCardInst(copy);
    dummy->SetTeamFlag(teamFlag);
    if (dummy->m_SkillInven) {
        dummy->m_SkillInven->BuildSkill(copy.get());
    }
    NAbilityBase* ability = dummy->m_Ability.Get();
    if (ability) {
        if (fromReference && refPlayer->m_Ability) {
            ability->BuildAbility(*refPlayer->m_Ability);
        } else {
            ability->BuildAbility(copy.get());
        }
    }
    if (feelsPartners) {
        emotions->FeelEmotion(dummy, NEmotion::PartnerIn, true, &deckPlayerList, false);
        emotions->FlushEmotion();
    }
    int levelSum = 0;
    int ultimateCount = 0;
    int activeCount = 0;
    int devil = 0;
    int potential = 0;
    int successor = 0;
    if (HasSkills(*copy)) {
        const NCardData* row = copy->CardData().get();
        for (const auto& skill : copy->SkillInstList()) {
            if (!skill || !IsCountedSkill(*skill, row)) {
                continue;
            }
            levelSum += skill->SkillLevel();
            if (IsUltimateOf(row, *skill->m_SkillData)) {
                ++ultimateCount;
            }
            if (IsActiveOf(row, *skill->m_SkillData)) {
                ++activeCount;
            }
        }
        devil = copy->GetSkillInst(NSKillInstType::Skill_Devil) ? kDevilWeight : 0;
        potential = kPotentialWeight * copy->PotentialLevel();
        successor = kSuccessorWeight * static_cast<int>(copy->SuccessorLevel());
    }
    int gradeSum = 0;
    int enhanceSum = 0;
    for (const auto& item : copy->EquipList()) {
        if (item) {
            gradeSum += item->GetItemGrade();
            enhanceSum += item->GetItemEnhance();
        }
    }

    // Summed in 64 bits and narrowed once: a unit past 2^31 life must not turn the score negative.
    std::int64_t score = potential + successor + devil + kUltimateWeight * ultimateCount +
                         kActiveWeight * activeCount + kSkillLevelWeight * levelSum +
                         kItemGradeWeight * gradeSum + kItemEnhanceWeight * enhanceSum;
    if (ability) {
        if (!exceptAbility) {
            score += std::int64_t{ability->GetTotalAdMax(nullptr)} + ability->GetTotalApMax(nullptr) +
                     ability->GetTotalArmorMax(nullptr) + ability->GetTotalResistMax(nullptr) +
                     ability->GetTotalLifeMax(nullptr) / kLifePerPoint +
                     ability->GetTotalManaMax(nullptr) / kManaPerPoint;
        }
        const int initGrade = copy->CardData() ? copy->CardData()->m_InitGrade : 0;
        const float levelTerm =
            ability->GetAbilityLevel() * 13.0f * (static_cast<float>(initGrade) * 0.1f + 1.0f);
        score += static_cast<std::int64_t>(std::floor(levelTerm));
        ability->ClearAblilityEff();
        ability->ClearBuffInstALL();
    }
    NCardData::ReturnDummyPlayer(dummy);

    const int result = eng::SaturateCast<int>(score);
    if (cacheable) {
        if (sm_BattleAbilityCache.size() >= kBattleAbilityCacheMax) {
            sm_BattleAbilityCache.clear();
        }
        sm_BattleAbilityCache.emplace(std::move(key), result);
    }
    return result;
}

int NCardManager::GetTotalDeckBattleAbility(const std::vector<std::shared_ptr<NCardInstance>>& deckList,
                                            const std::vector<NPlayer*>& /*refPlayerList*/, bool /*emotion*/,
                                            NTeamFlag teamFlag) {
    // Without a deck unit list a reference unit plays no part in a hero's score, so none is looked up.
    std::int64_t total = 0;
    for (const auto& hero : deckList) {
        if (hero) {
            total += GetCardBattleAbility(hero.get(), nullptr, {}, teamFlag, false);
        }
    }
    return eng::SaturateCast<int>(total);
}

int NCardManager::GetCardSupportAbility(const NCardInstance* cardInst) {
    if (!cardInst || !HasSkills(*cardInst)) {
        return 0;
    }
    const NCardData* row = cardInst->CardData().get();
    int score = 0;
    for (const auto& skill : cardInst->SkillInstList()) {
        if (!skill || !IsCountedSkill(*skill, row)) {
            continue;
        }
        const NSkillData& data = *skill->m_SkillData;
        score += (data.m_SelfBuffDataId > 0 ? 30 : 0) + (data.m_TarBuffDataId > 0 ? 20 : 0) +
                 (data.m_DamageDisable ? 100 : 0);
    }
    return score;
}

void NCardManager::ClearBattleAbilityCache() {
    sm_BattleAbilityCache.clear();
}
