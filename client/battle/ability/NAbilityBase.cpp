#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NSuccessorData.h"
#include "client/items/NItemInstance.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/net/NSession.h"
#include "client/tutorial/NCutSceneDirector.h"

#include <algorithm>
#include <cmath>

void NAbilityBase::Awake() {
    if (!m_BuffTempInst) {
        m_BuffTempInst = CreateBuffInstance();
    }
}

void NAbilityBase::Start() {
    Awake();
}

float NAbilityBase::GetStatRatio(NJobType job) const {
    int total = 0;
    switch (job) {
        case NJobType::Warrior:
            total = GetTotalStrMax();
            break;
        case NJobType::Hunter:
            total = GetTotalAgiMax();
            break;
        case NJobType::Mage:
            total = GetTotalIntMax();
            break;
        default:
            return 1.0f;
    }
    return 1.0f + static_cast<float>(total) / 300.0f;
}

int NAbilityBase::GetTotalSkillAdDamage(int /*skillLevel*/, const NSkillData& /*skill*/) const {
    return 0;
}

int NAbilityBase::GetTotalSkillApDamage(int /*skillLevel*/, const NSkillData& /*skill*/) const {
    return 0;
}

float NAbilityBase::GetBuffValue(NBuffType buffType, std::span<const int> excludedBuffs,
                                 float initValue) const {
    return FoldBuffs(buffType, nullptr, excludedBuffs, initValue);
}

float NAbilityBase::FoldBuffs(NBuffType buffType, const BuffList* exceptBuffInst,
                              std::span<const int> excludedBuffs, float initValue) const {
    if (!HasHero()) {
        return 0.0f;
    }
    const auto counts = [&](const std::shared_ptr<NBuffInstance>& buff) {
        if (!buff) {
            return false;
        }
        if (exceptBuffInst &&
            std::find(exceptBuffInst->begin(), exceptBuffInst->end(), buff) != exceptBuffInst->end()) {
            return false;
        }
        const int row = buff->BuffData() ? buff->BuffData()->m_BuffIndex : 0;
        return std::find(excludedBuffs.begin(), excludedBuffs.end(), row) == excludedBuffs.end();
    };
    float ratio = 1.0f;
    float sum = initValue;
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        if (counts(buff)) {
            ratio *= buff->GetBuffMulRatio(buffType);
            sum += buff->GetBuffValue(buffType);
        }
    }
    return std::max(ratio, 0.0f) * sum;
}

std::shared_ptr<NBuffInstance> NAbilityBase::CreateBuffInstance() {
    return std::make_shared<NBuffInstance>();
}

std::shared_ptr<NBuffInstance> NAbilityBase::AddBuffInstance(NPlayer* castPlayer, NPlayer* tarPlayer,
                                                             std::shared_ptr<const NBuffData> buffData,
                                                             std::shared_ptr<NSkillInstance> bySkill,
                                                             std::shared_ptr<NItemInstance> byItem,
                                                             const eng::Vector3& attackPos, bool buffActive,
                                                             bool buffNoti) {
    const std::shared_ptr<const NBuffTypeData> type = buffData ? buffData->BuffTypeData() : nullptr;
    if (!type) {
        return nullptr;
    }
    // Whoever cast it and whatever row it came from, a buff of the same type and flag is the one overlapped.
    if (std::shared_ptr<NBuffInstance> existing = FindBuffInst(type->m_BuffType, buffActive)) {
        if (!existing->OnBuffNotify_OverLap()) {
            return nullptr;
        }
        if (type->m_BuffOverlapCount > 0) {
            if (static_cast<float>(existing->OverlapCount() + 1) < existing->GetBuffOverlapCount()) {
                existing->SetOverlapCount(existing->OverlapCount() + 1);
                existing->OnBuffNotify_OverLapInc();
                if (buffNoti) {
                    OnBuffNotify_OnAddBuff(existing.get());
                }
                if (!type->m_StackAble) {
                    return existing;
                }
            }
            existing->ResetProcTime();
            return existing;
        }
        if (type->m_BuffOverlapCount < 0) {
            existing->SetForceDelete(true);
        }
    }
    const bool instant = type->m_BuffUse == NBuffUse::Instance;
    std::shared_ptr<NBuffInstance> buff = instant ? m_BuffTempInst : CreateBuffInstance();
    if (!buff) {
        return nullptr;
    }
    buff->InitBuffInst(this, castPlayer, tarPlayer, std::move(buffData), std::move(bySkill),
                       std::move(byItem), attackPos, buffActive);
    buff->BuffBegin();
    if (instant) {
        buff->EndBuff();
    } else {
        m_BuffInstList.insert(m_BuffInstList.begin(), buff);
    }
    if (buffNoti) {
        OnBuffNotify_OnAddBuff(buff.get());
    }
    return buff;
}

std::shared_ptr<NBuffInstance> NAbilityBase::FindBuffInst(NBuffType buffType, bool buffActive) const {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        if (buff && buff->BuffData() && buff->BuffActivate() == buffActive &&
            buff->BuffData()->GetBuffType() == buffType) {
            return buff;
        }
    }
    return nullptr;
}

void NAbilityBase::OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst) {
    if (!newBuffInst) {
        return;
    }
    NBuffInstance* raising = m_CurrentBuffInst;
    // Hooks add and drop buffs while they run; the event goes to the buffs carried when it arrived.
    const BuffList snapshot = m_BuffInstList;
    for (const std::shared_ptr<NBuffInstance>& buff : snapshot) {
        if (!buff || buff.get() == raising || buff.get() == m_CurrentBuffInst || buff->UpdateSkip() ||
            buff->ForceDelete()) {
            continue;
        }
        m_CurrentBuffInst = buff.get();
        buff->OnBuffNotify_OnAddBuff(newBuffInst);
        // The raising buff stays current, so a hook that raises the event twice never hears its own second.
        m_CurrentBuffInst = raising;
    }
}

bool NAbilityBase::HasHero() const {
    return m_Player && m_Player->CardInst() != nullptr;
}

const NCardInstance* NAbilityBase::Card() const {
    if (m_CardInst) {
        return m_CardInst.get();
    }
    return m_Player ? m_Player->CardInst() : nullptr;
}

bool NAbilityBase::IsWeakenedEnemy() const {
    if (!m_Player || m_Player->TeamFlag() != NTeamFlag::Enemy) {
        return false;
    }
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (!manager) {
        return true;
    }
    switch (manager->GetGameMode()) {
        case NGameMode::Invade:
        case NGameMode::Challenge:
        case NGameMode::GameView:
        case NGameMode::PvPFriend:
        case NGameMode::RoadTrial:
            return false;
        default:
            return true;
    }
}

float NAbilityBase::GetAbilityAmp() const {
    const NCardInstance* card = m_Player ? m_Player->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (!row) {
        return 1.0f;
    }
    float amp = row->m_AbilityAmp;
    const NSession* session = NSession::Existing();
    const bool tarn = session && session->m_publisher == NSession::Publisher::Tarn;
    if (IsWeakenedEnemy() && !tarn) {
        amp *= 0.7f;
    }
    if (row->m_SuccessorIdx >= 1) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (const std::shared_ptr<const NSuccessorData> successor =
                data ? data->FindSuccessorData(row->m_SuccessorIdx) : nullptr) {
            amp += successor->m_Amp *
                   (static_cast<float>(card->SuccessorLevel()) /
                    static_cast<float>(NConstantsCS::CardSuccessorDefine::MAX_CARD_SUCCESSOR_LEVEL));
        }
    }
    return amp;
}

float NAbilityBase::GetAbilityLevel() const {
    const NCardInstance* card = Card();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (!row) {
        return 0.0f;
    }
    constexpr int kMaxLevel = static_cast<int>(NConstantsCS::Restriction::MaxCardLevel);
    const int grade = row->m_InitGrade;
    const int level = card->Level();
    int base = 0;
    int enhance = 0;
    int over = 0;
    if (IsWeakenedEnemy()) {
        base = level;
        enhance = card->GetCardEnhance();
        over = std::clamp(level - kMaxLevel, 0, std::max(level, 0));
    } else {
        const int cap =
            kMaxLevel +
            card->m_CardTranscendence() *
                static_cast<int>(NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_ADD_LEVEL);
        const int lv = std::clamp(level, 0, cap);
        enhance = std::clamp(card->GetCardEnhance(), 0,
                             static_cast<int>(NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL));
        over = std::clamp(lv - kMaxLevel, 0, lv);
        base = std::clamp(lv, 1, kMaxLevel);
    }
    const float weight = grade >= 6 ? 5.0f : (grade == 5 ? 3.0f : 2.0f);
    return static_cast<float>(base) + 1.3f * static_cast<float>(enhance) + static_cast<float>(over) * weight;
}

namespace {

// The rows a base value reads; either may be missing.
struct StatRows {
    std::shared_ptr<const NAbilityData> ability;
    std::shared_ptr<const NCardFactorData> factor;
};

StatRows RowsOf(const NAbilityBase& unit) {
    const NCardInstance* card = unit.Card();
    if (!card || !unit.m_Player) {
        return {};
    }
    return {card->GetAbilityData(), card->GetCardFactor()};
}

// amp x (init + level x factor), computed in single precision and truncated toward zero.
int Grown(const NAbilityBase& unit, int init, float NCardFactorData::*factor) {
    const StatRows rows = RowsOf(unit);
    if (!rows.ability || !rows.factor) {
        return 0;
    }
    return static_cast<int>(unit.GetAbilityAmp() *
                            (static_cast<float>(init) + unit.GetAbilityLevel() * ((*rows.factor).*factor)));
}

template <class Init>
int GrownStat(const NAbilityBase& unit, Init NAbilityData::*init, float NCardFactorData::*factor,
              int fallback) {
    const StatRows rows = RowsOf(unit);
    if (!rows.ability || !rows.factor) {
        return fallback;
    }
    return Grown(unit, (*rows.ability).*init, factor);
}

bool TriplesLife() {
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    return manager &&
           (manager->GetGameMode() == NGameMode::Challenge || manager->GetGameMode() == NGameMode::PvPFriend);
}

}  // namespace

std::int64_t NAbilityBase::GetLifeMax() const {
    const StatRows rows = RowsOf(*this);
    if (!rows.ability || !rows.factor) {
        return 1;
    }
    const float factor = rows.factor->m_FactorHP * (TriplesLife() ? 3.0f : 1.0f);
    const float grown =
        GetAbilityAmp() * (static_cast<float>(rows.ability->m_InitHP) + factor * GetAbilityLevel());
    return static_cast<std::int64_t>(grown + 10.0f * static_cast<float>(GetTotalStaMax()));
}

int NAbilityBase::GetManaMax() const {
    return GrownStat(*this, &NAbilityData::m_InitMana, &NCardFactorData::m_FactorMana, 1);
}

int NAbilityBase::GetAdMax() const {
    return GrownStat(*this, &NAbilityData::m_InitAD, &NCardFactorData::m_FactorAD, 0);
}

int NAbilityBase::GetApMax() const {
    return GrownStat(*this, &NAbilityData::m_InitAP, &NCardFactorData::m_FactorAP, 0);
}

int NAbilityBase::GetArmorMax() const {
    return GrownStat(*this, &NAbilityData::m_InitArmor, &NCardFactorData::m_FactorArmor, 0);
}

int NAbilityBase::GetResistMax() const {
    return GrownStat(*this, &NAbilityData::m_InitResist, &NCardFactorData::m_FactorResist, 0);
}

int NAbilityBase::GetStrMax() const {
    return GrownStat(*this, &NAbilityData::m_InitStrength, &NCardFactorData::m_FactorStrength, 0);
}

int NAbilityBase::GetAgiMax() const {
    return GrownStat(*this, &NAbilityData::m_InitAgility, &NCardFactorData::m_FactorAgility, 0);
}

int NAbilityBase::GetIntMax() const {
    return GrownStat(*this, &NAbilityData::m_InitIntelligence, &NCardFactorData::m_FactorIntelligence, 0);
}

int NAbilityBase::GetStaMax() const {
    return GrownStat(*this, &NAbilityData::m_InitStamina, &NCardFactorData::m_FactorStamina, 0);
}

float NAbilityBase::GetSpeedMax() const {
    const StatRows rows = RowsOf(*this);
    return rows.ability ? rows.ability->m_InitSpeed : 1.0f;
}

int NAbilityBase::FoldTotal(NBuffType buffType, const BuffList* exceptBuffInst, int base) const {
    return static_cast<int>(FoldBuffs(buffType, exceptBuffInst, {}, static_cast<float>(base)));
}

std::int64_t NAbilityBase::GetTotalLifeMax(const BuffList* exceptBuffInst) const {
    if (m_ForceHpMax > 0) {
        return m_ForceHpMax;
    }
    return static_cast<std::int64_t>(
        FoldBuffs(NBuffType::Life, exceptBuffInst, {}, static_cast<float>(GetLifeMax())));
}

int NAbilityBase::GetTotalManaMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::Mana, exceptBuffInst, GetManaMax());
}

int NAbilityBase::GetTotalAdMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::AD, exceptBuffInst, GetAdMax());
}

int NAbilityBase::GetTotalApMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::AP, exceptBuffInst, GetApMax());
}

int NAbilityBase::GetTotalArmorMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::Armor, exceptBuffInst, GetArmorMax());
}

int NAbilityBase::GetTotalResistMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::Resist, exceptBuffInst, GetResistMax());
}

int NAbilityBase::GetTotalStrMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::Strength, exceptBuffInst, GetStrMax());
}

int NAbilityBase::GetTotalAgiMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::Agility, exceptBuffInst, GetAgiMax());
}

int NAbilityBase::GetTotalIntMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::Intelligence, exceptBuffInst, GetIntMax());
}

int NAbilityBase::GetTotalStaMax(const BuffList* exceptBuffInst) const {
    return FoldTotal(NBuffType::Stamina, exceptBuffInst, GetStaMax());
}

float NAbilityBase::GetTotalSpeedMax(const BuffList* exceptBuffInst) const {
    return FoldBuffs(NBuffType::Speed, exceptBuffInst, {}, GetSpeedMax());
}

void NAbilityBase::SetHp(std::int64_t hp) {
    m_Hp = hp;
    // The maximum is read after the raw value is stored: a buff that reads the HP sees the new one.
    m_Hp = std::min(std::max<std::int64_t>(m_Hp, 0), GetTotalLifeMax());
}

void NAbilityBase::SetMana(int mana) {
    m_Mana = mana;
    m_Mana = std::min(std::max(m_Mana, 0), GetTotalManaMax());
}

void NAbilityBase::BuildAbility(const NCardInstance* CardInst) {
    // The unit's own hero is shared; a hero from elsewhere (a hero screen) is kept as it is now.
    if (m_Player && m_Player->CardInst() == CardInst) {
        m_CardInst = m_Player->CardInstPtr();
    } else {
        m_CardInst = CardInst ? std::make_shared<const NCardInstance>(*CardInst) : nullptr;
    }
    ClearBuffInstALL();
    // The dropped buffs end now, once, before the new ones begin.
    FlushBuffInst();
    if (!CardInst) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    BuildBuffByEquip(CardInst);
    if (CardInst->m_NetCardInfo.Exist_Card_troop_info()) {
        NCardManager::SetFormationBuff(unit);
        NNetBuffInven::SetBuff(unit);
    }
    NCardManager::SetLeaderSkill(unit);
    NCardManager::SetAccountSkill(unit);
    NCardManager::SetGuildSkill(unit);
    NCardManager::SetCostumeBuff(unit);
    BuildMonsterMarker();
    const NCardInstance::SkillSlots& slots = CardInst->SkillInstList();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::shared_ptr<NSkillInstance>& skill = slots[slot];
        if (!skill || !skill->m_SkillData || skill->m_SkillData->m_SkillType != NSkillType::Passive) {
            continue;
        }
        if (slot == static_cast<std::size_t>(NSKillInstType::Skill_Successor) && !CardInst->IsSuccessor()) {
            continue;
        }
        if (slot == static_cast<std::size_t>(NSKillInstType::Skill_Potential) &&
            CardInst->PotentialLevel() == 0) {
            continue;
        }
        std::shared_ptr<const NBuffData> self = skill->m_SkillData->SelfBuffData();
        if (!self) {
            continue;
        }
        AddBuffInstance(unit, nullptr, std::move(self), skill, nullptr, {0.0f, 0.0f, 0.0f}, false, true);
    }
}

void NAbilityBase::BuildMonsterMarker() {
    using Troops = NConstantsCS::Troops;
    const NCardInstance* card = Card();
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (!card || NCardTroopInven::TroopDic().FindCardInst(card->CardSeq()) || !manager) {
        return;
    }
    switch (manager->GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::DeathTemple:
        case NGameMode::DailyDungeon:
        case NGameMode::Raid:
        case NGameMode::Story:
            break;
        default:
            return;
    }
    const NCardData* row = card->CardData().get();
    int marker = 0;
    switch (manager->GetClassPlayer(m_Player.Get())) {
        case Troops::Mob_Class_Normal: {
            const NJobType job = row ? row->m_JobType : NJobType::None;
            marker = job == NJobType::Warrior  ? 82001
                     : job == NJobType::Mage   ? 84001
                     : job == NJobType::Hunter ? 83001
                                               : 0;
            break;
        }
        case Troops::Mob_Class_MidBoss:
            marker = 86001;
            break;
        case Troops::Mob_Class_Boss:
            marker = 85001;
            break;
        case Troops::Mob_Class_Raid:
            marker = 81001;
            break;
        default:
            break;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (marker == 0 || !data) {
        return;
    }
    AddBuffInstance(m_Player.Get(), nullptr, data->FindBuffData(marker), nullptr, nullptr, {0.0f, 0.0f, 0.0f},
                    false, true);
}

void NAbilityBase::BuildAbility(const NAbilityBase& ability) {
    BuildAbility(ability.m_CardInst.get());
    // The other unit's emotions carry over: into this unit's own buff of the same row, or as they are.
    for (const std::shared_ptr<NBuffInstance>& buff : ability.m_BuffInstList) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (!type || type->m_BuffType < NBuffType::Emo_CriticalDamagePersent ||
            type->m_BuffType > NBuffType::Emo_ManaRegenUpBuff2) {
            continue;
        }
        const int row = buff->BuffData()->m_BuffIndex;
        const auto own = std::find_if(m_BuffInstList.begin(), m_BuffInstList.end(), [row](const auto& mine) {
            return mine && mine->BuffData() && mine->BuffData()->m_BuffIndex == row && !mine->BuffActivate();
        });
        if (own != m_BuffInstList.end()) {
            (*own)->SetOverlapCount(buff->OverlapCount());
        } else {
            m_BuffInstList.push_back(buff);
        }
    }
}

void NAbilityBase::BuildBuffByEquip(const NCardInstance* CardInst) {
    ClearAblilityEff();
    if (!CardInst) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    // Rings and necklaces need their hero's level, except on the game's own enemies (outside the modes
    // against other players, where enemies are held to them too).
    bool locks = true;
    if (unit && unit->TeamFlag() == NTeamFlag::Enemy && NGameManager::sm_GameManager) {
        switch (NGameManager::sm_GameManager->GetGameMode()) {
            case NGameMode::Challenge:
            case NGameMode::PvPFriend:
            case NGameMode::RoadTrial:
            case NGameMode::Invade:
                break;
            default:
                locks = false;
                break;
        }
    }
    using Lock = NConstantsCS::ItemLockLevel;
    const int level = CardInst->Level();
    for (const std::shared_ptr<NItemInstance>& item : CardInst->EquipList()) {
        const NItemData* row = item ? item->ItemData().get() : nullptr;
        if (!row) {
            continue;
        }
        if (locks && ((item->GetItemType() == NItemType::Ring &&
                       level < static_cast<int>(Lock::ITEM_LOCKLEVEL_RING)) ||
                      (item->GetItemType() == NItemType::Necklace &&
                       level < static_cast<int>(Lock::ITEM_LOCKLEVEL_NECKLACE)))) {
            continue;
        }
        const std::optional<std::vector<std::shared_ptr<const NBuffData>>> buffs = row->m_BuffList();
        if (!buffs) {
            continue;
        }
        for (const std::shared_ptr<const NBuffData>& buff : *buffs) {
            if (!buff) {
                continue;
            }
            if (std::shared_ptr<NBuffInstance> added =
                    AddBuffInstance(unit, nullptr, buff, nullptr, item, {0.0f, 0.0f, 0.0f}, false, true)) {
                added->m_ItemBuffType = NItemBuffType::Item_Normal;
            }
        }
    }
}

void NAbilityBase::AddRemoveList(const std::shared_ptr<NBuffInstance>& buffInst) {
    if (buffInst && std::find(m_RemoveBuffInstList.begin(), m_RemoveBuffInstList.end(), buffInst) ==
                        m_RemoveBuffInstList.end()) {
        m_RemoveBuffInstList.push_back(buffInst);
    }
}

void NAbilityBase::ClearBuffInst(const BuffList& buffs) {
    for (const std::shared_ptr<NBuffInstance>& buff : buffs) {
        AddRemoveList(buff);
    }
}

void NAbilityBase::FlushBuffInst() {
    // Ending a buff may queue or flush others: the queue is taken first, so each instance ends once.
    const BuffList queued = std::move(m_RemoveBuffInstList);
    m_RemoveBuffInstList.clear();
    for (const std::shared_ptr<NBuffInstance>& buff : queued) {
        if (!buff) {
            continue;
        }
        std::erase(m_BuffInstList, buff);
        if (!buff->Ended()) {
            buff->EndBuff();
        }
    }
}

void NAbilityBase::ClearAblilityEff() {}

void NAbilityBase::ShowBuff(bool show) {
    m_ShowItemEffObj = show;
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        if (buff) {
            buff->ShowBuff(show);
        }
    }
}

void NAbilityBase::ClearBuffInstALL() {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        AddRemoveList(buff);
    }
    m_BuffInstList.clear();
}

namespace {

bool IsPermanent(const NBuffTypeData& type) {
    return type.m_BuffUse == NBuffUse::Permanent;
}

}  // namespace

void NAbilityBase::ClearExpireBuffInst() {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (type && !IsPermanent(*type) && type->m_ExpExpire) {
            AddRemoveList(buff);
        }
    }
}

void NAbilityBase::DestroyClearAble() {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (type && !IsPermanent(*type) && (type->m_CleanAble || type->m_ActCleanAble)) {
            AddRemoveList(buff);
        }
    }
}

void NAbilityBase::ClearBuffInst(bool exceptClearable) {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (!type) {
            continue;
        }
        bool queue = false;
        if (exceptClearable) {
            queue = buff->BuffActivate() ? type->m_ActCleanAble : (!IsPermanent(*type) && type->m_CleanAble);
        } else {
            queue = !IsPermanent(*type) || (buff->BuffActivate() && buff->GetBuffActTime() > 0.0f);
        }
        if (queue) {
            AddRemoveList(buff);
        }
    }
}

void NAbilityBase::UpdateMove() {
    // Nobody is pushed aside while an ultimate or a cut-scene holds the field still: the push is dropped, not
    // saved.
    if (const NGameManager* manager = NGameManager::sm_GameManager.Get();
        (manager && manager->IsUltimatePlaying(nullptr)) || NCutSceneDirector::IsAnyPlaying()) {
        DeltaX = DeltaY = DeltaZ = 0.0;
        return;
    }
    if (DeltaX == 0.0 && DeltaY == 0.0 && DeltaZ == 0.0) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    if (ai && ai->m_Navi) {
        ai->m_Navi->Move(
            {static_cast<float>(DeltaX), static_cast<float>(DeltaY), static_cast<float>(DeltaZ)});
    }
    DeltaX = DeltaY = DeltaZ = 0.0;
}

bool NAbilityBase::GetEnableState(NBuffType type) const {
    return std::all_of(
        m_BuffInstList.begin(), m_BuffInstList.end(), [type](const std::shared_ptr<NBuffInstance>& buff) {
            const std::shared_ptr<const NBuffTypeData> row = buff ? buff->BuffTypeData() : nullptr;
            return !row || row->m_BuffType == type || buff->GetEnableState();
        });
}

bool NAbilityBase::GetMoveEnableState() const {
    return std::all_of(
        m_BuffInstList.begin(), m_BuffInstList.end(),
        [](const std::shared_ptr<NBuffInstance>& buff) { return !buff || buff->GetMoveEnableState(); });
}

bool NAbilityBase::GetTargetEnableState() const {
    return std::all_of(
        m_BuffInstList.begin(), m_BuffInstList.end(),
        [](const std::shared_ptr<NBuffInstance>& buff) { return !buff || buff->GetTargetEnableState(); });
}

bool NAbilityBase::GetTeamEnableState() const {
    return std::all_of(
        m_BuffInstList.begin(), m_BuffInstList.end(),
        [](const std::shared_ptr<NBuffInstance>& buff) { return !buff || buff->GetTeamEnableState(); });
}

void NAbilityBase::OnBuffNotify_BattleBegin() {}

void NAbilityBase::OnBuffNotify_BattleEnd() {}
