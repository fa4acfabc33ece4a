#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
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
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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
    const auto counts = [&](const NBuffInstance* buff) {
        if (!buff) {
            return false;
        }
        if (exceptBuffInst &&
            std::find_if(exceptBuffInst->begin(), exceptBuffInst->end(),
                         [buff](const auto& e) { return e.get() == buff; }) != exceptBuffInst->end()) {
            return false;
        }
        if (excludedBuffs.empty()) {
            return true;
        }
        const int row = buff->BuffData() ? buff->BuffData()->m_BuffIndex : 0;
        return std::find(excludedBuffs.begin(), excludedBuffs.end(), row) == excludedBuffs.end();
    };
    float ratio = 1.0f;
    float sum = initValue;
    const auto fold = [&](const NBuffInstance* buff) {
        if (counts(buff)) {
            ratio *= buff->GetBuffMulRatio(buffType);
            sum += buff->GetBuffValue(buffType);
        }
    };
    // A buff whose rows do not name the stat would give 1 and 0: asking only those that do, in list order,
    // gives the same product and sum. Every buff of such an index answers with this class's own answers, so
    // they are called directly.
    if (const StatFoldIndex* index = CurrentFoldIndex(); index && index->fromRows) {
        ++m_FoldDepth;
        const auto& answers = index->answers;
        // A kind outside the enumeration (a cast number) has no answers.
        const auto kind = static_cast<std::size_t>(buffType);
        const std::size_t first = kind < StatFoldIndex::kKinds ? index->firstOf[kind] : 0;
        const std::size_t last = kind < StatFoldIndex::kKinds ? index->firstOf[kind + 1] : 0;
        if (!exceptBuffInst && excludedBuffs.empty()) {
            // The question of every total: nothing is left out, and the index holds no empty slot.
            for (std::size_t at = first; at < last; ++at) {
                const NBuffInstance* buff = answers[at].second;
                ratio *= buff->NBuffInstance::GetBuffMulRatio(buffType);
                sum += buff->NBuffInstance::GetBuffValue(buffType);
            }
        } else {
            for (std::size_t at = first; at < last; ++at) {
                const NBuffInstance* buff = answers[at].second;
                if (counts(buff)) {
                    ratio *= buff->NBuffInstance::GetBuffMulRatio(buffType);
                    sum += buff->NBuffInstance::GetBuffValue(buffType);
                }
            }
        }
        --m_FoldDepth;
    } else {
        for (const std::shared_ptr<NBuffInstance>& buff : Buffs()) {
            fold(buff.get());
        }
    }
    return std::max(ratio, 0.0f) * sum;
}

const NAbilityBase::StatFoldIndex* NAbilityBase::CurrentFoldIndex() const {
    const StatFoldIndex& index = m_FoldIndex;
    if (index.built && index.listStamp == m_BuffStore->stamp &&
        index.initSerial == NBuffInstance::LastInitSerial()) {
        return &index;
    }
    return CheckFoldIndex();
}

const NAbilityBase::StatFoldIndex* NAbilityBase::CheckFoldIndex() const {
    const BuffList& list = Buffs();
    StatFoldIndex& index = m_FoldIndex;
    bool same = index.built && index.seen.size() == list.size();
    for (std::size_t at = 0; same && at < list.size(); ++at) {
        const NBuffInstance* buff = list[at].get();
        same = index.seen[at].buff == buff && (!buff || index.seen[at].serial == buff->InitSerial());
    }
    if (same) {
        index.listStamp = m_BuffStore->stamp;
        index.initSerial = NBuffInstance::LastInitSerial();
        return &index;
    }
    // A fold still reads the index: it stays as it is, and the caller walks the list.
    if (m_FoldDepth > 0) {
        return nullptr;
    }
    index.seen.clear();
    index.answers.clear();
    index.fromRows = true;
    index.mayAddLevels = false;
    std::vector<NBuffType> asked;
    for (const std::shared_ptr<NBuffInstance>& buff : list) {
        index.seen.push_back({buff.get(), buff ? buff->InitSerial() : 0u});
        if (!buff) {
            continue;
        }
        index.fromRows = index.fromRows && buff->StatsFromRows();
        index.mayAddLevels = index.mayAddLevels || buff->MayAddLevels();
        asked.clear();
        buff->AppendAnsweredStats(asked);
        std::sort(asked.begin(), asked.end());
        asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
        for (NBuffType stat : asked) {
            index.answers.emplace_back(stat, buff.get());
        }
    }
    // Stable: the buffs of one stat stay in list order, which the fold's product keeps.
    std::stable_sort(index.answers.begin(), index.answers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    index.firstOf.resize(StatFoldIndex::kKinds + 1);
    std::size_t at = 0;
    for (std::size_t kind = 0; kind <= StatFoldIndex::kKinds; ++kind) {
        while (at < index.answers.size() && static_cast<std::size_t>(index.answers[at].first) < kind) {
            ++at;
        }
        index.firstOf[kind] = static_cast<std::uint32_t>(at);
    }
    index.built = true;
    index.listStamp = m_BuffStore->stamp;
    index.initSerial = NBuffInstance::LastInitSerial();
    return &index;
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
        // Read in place: every grown stat asks this, and a shared row would take and drop a count each time.
        if (const NRowRef<NSuccessorData> successor =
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
        // Levels a buff grants go past the cap once the hero is past it.
        // The level event runs the buffs' hooks, which may change them, so it is not a const operation.
        if (const int extra = const_cast<NAbilityBase*>(this)->OnBuffNotify_AddLevel(); extra >= 1) {
            (level <= kMaxLevel ? base : over) += extra;
        }
    }
    const float weight = grade >= 6 ? 5.0f : (grade == 5 ? 3.0f : 2.0f);
    return static_cast<float>(base) + 1.3f * static_cast<float>(enhance) + static_cast<float>(over) * weight;
}

// The hero's ability and growth rows, kept between reads: a base stat reads them at every question. They
// are what the data manager's two tables hold under the hero row's two ids, so they stay right while the
// manager, the ids and the tables' revisions (which move whenever a table is filled or cleared) read as they
// did, with both tables loaded.
struct NAbilityBase::StatRowCache {
    const NDataManager* data = nullptr;
    int abilityId = 0;
    int factorId = 0;
    std::uint64_t abilityRevision = 0;
    std::uint64_t factorRevision = 0;
    std::shared_ptr<const NAbilityData> ability;
    std::shared_ptr<const NCardFactorData> factor;

    static const StatRowCache* Of(const NAbilityBase& unit, const NCardData& row) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (!data) {
            return nullptr;
        }
        std::unique_ptr<StatRowCache>& cache = unit.m_StatRowCache;
        if (cache && cache->data == data && cache->abilityId == row.m_AbilityDataId &&
            cache->factorId == row.m_CardFactorId && data->m_AbilityDataLoad && data->m_CardFactorDataLoad &&
            cache->abilityRevision == data->m_AbilityDataMap.Revision() &&
            cache->factorRevision == data->m_CardFactorDataMap.Revision()) {
            return cache.get();
        }
        if (!cache) {
            cache = std::make_unique<StatRowCache>();
        }
        // The lookups load the tables first if need be, so the revisions are read after them.
        cache->ability = row.m_AbilityData();
        cache->factor = row.m_CardFactor();
        cache->data = data;
        cache->abilityId = row.m_AbilityDataId;
        cache->factorId = row.m_CardFactorId;
        cache->abilityRevision = data->m_AbilityDataMap.Revision();
        cache->factorRevision = data->m_CardFactorDataMap.Revision();
        return cache.get();
    }
};

NAbilityBase::NAbilityBase() = default;
NAbilityBase::~NAbilityBase() = default;

namespace {

// The rows a base value reads; either may be missing.
struct StatRows {
    const NAbilityData* ability = nullptr;
    const NCardFactorData* factor = nullptr;
    const std::shared_ptr<const NCardFactorData>* sharedFactor = nullptr;
};

StatRows RowsOf(const NAbilityBase& unit) {
    const NCardInstance* card = unit.Card();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (!row || !unit.m_Player) {
        return {};
    }
    const NAbilityBase::StatRowCache* cache = NAbilityBase::StatRowCache::Of(unit, *row);
    if (!cache) {
        return {};
    }
    return {cache->ability.get(), cache->factor.get(), &cache->factor};
}

// amp x (init + level x factor) of both rows, computed in single precision and truncated toward zero.
template <class Init>
int Grown(const StatRows& rows, float amp, float level, Init NAbilityData::*init,
          float NCardFactorData::*factor) {
    return NWholeNumber::Truncate<int>(
        amp * (static_cast<float>((*rows.ability).*init) + level * ((*rows.factor).*factor)));
}

// The grown stat with the unit's amplification and level; the fallback without an ability or growth row.
template <class Init>
int GrownStat(const NAbilityBase& unit, Init NAbilityData::*init, float NCardFactorData::*factor,
              int fallback) {
    const StatRows rows = RowsOf(unit);
    if (!rows.ability || !rows.factor) {
        return fallback;
    }
    return Grown(rows, unit.GetAbilityAmp(), unit.GetAbilityLevel(), init, factor);
}

// A float field of the ability row as it stands, or the fallback without one.
float RowStat(const NAbilityBase& unit, float NAbilityData::*field, float fallback) {
    const StatRows rows = RowsOf(unit);
    return rows.ability ? (*rows.ability).*field : fallback;
}

// A float field of the ability row times the amplification, with no level; 0 without a row.
float AmplifiedRowStat(const NAbilityBase& unit, float NAbilityData::*field) {
    const StatRows rows = RowsOf(unit);
    return rows.ability ? (*rows.ability).*field * unit.GetAbilityAmp() : 0.0f;
}

bool TriplesLife() {
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    return manager &&
           (manager->GetGameMode() == NGameMode::Challenge || manager->GetGameMode() == NGameMode::PvPFriend);
}

// The attack rate's limits: between 0.4 and 100 seconds between base attacks.
constexpr float kMinAttackRate = 0.01f;
constexpr float kMaxAttackRate = 2.5f;

}  // namespace

float NAbilityBase::GetBuffValue(NBuffType buffType, const BuffList* exceptBuffInst, float initValue) const {
    return FoldBuffs(buffType, exceptBuffInst, {}, initValue);
}

// Get<S>Add folds the stat's buff type into a start value, converted to the stat's type.
#define NABILITY_STAT_ADD(S, Type, Buff)                                                                   \
    Type NAbilityBase::Get##S##Add(const BuffList* exceptBuffInst, Type initValue) const {                 \
        return StatOf<Type>(GetBuffValue(NBuffType::Buff, exceptBuffInst, static_cast<float>(initValue))); \
    }
// The stats whose total is the rule: the base with the stat's buffs.
#define NABILITY_RULE_STAT(S, Type, Buff, Total)                     \
    NABILITY_STAT_ADD(S, Type, Buff)                                 \
    Type NAbilityBase::Total(const BuffList* exceptBuffInst) const { \
        return Get##S##Add(exceptBuffInst, Get##S##Max());           \
    }

namespace {

template <class Type>
Type StatOf(float value) {
    if constexpr (std::is_integral_v<Type>) {
        return NWholeNumber::Truncate<Type>(value);
    } else {
        return value;
    }
}

}  // namespace

std::int64_t NAbilityBase::GetLifeMax() const {
    const StatRows rows = RowsOf(*this);
    if (!rows.ability || !rows.factor) {
        return 1;
    }
    // The stamina part is the stamina total, neither amplified again nor tripled. Its base is grown from the
    // same rows, amplification and level as the life's (what GetStaMax reads), so they are read once: the
    // gauges ask for this total every frame, and each read walks the card's rows and the buffs' levels.
    const float amp = GetAbilityAmp();
    const float level = GetAbilityLevel();
    const float factor = rows.factor->m_FactorHP * (TriplesLife() ? 3.0f : 1.0f);
    const float grown = amp * (static_cast<float>(rows.ability->m_InitHP) + factor * level);
    const int staminaBase =
        Grown(rows, amp, level, &NAbilityData::m_InitStamina, &NCardFactorData::m_FactorStamina);
    return NWholeNumber::Truncate<std::int64_t>(grown +
                                                10.0f * static_cast<float>(GetStaAdd(nullptr, staminaBase)));
}

NABILITY_STAT_ADD(Life, std::int64_t, Life)

std::int64_t NAbilityBase::GetTotalLifeMax(const BuffList* exceptBuffInst) const {
    if (m_ForceHpMax > 0) {
        return m_ForceHpMax;
    }
    return GetLifeAdd(exceptBuffInst, GetLifeMax());
}

int NAbilityBase::GetManaMax() const {
    return GrownStat(*this, &NAbilityData::m_InitMana, &NCardFactorData::m_FactorMana, 1);
}
NABILITY_RULE_STAT(Mana, int, Mana, GetTotalManaMax)

int NAbilityBase::GetAdMax() const {
    return GrownStat(*this, &NAbilityData::m_InitAD, &NCardFactorData::m_FactorAD, 0);
}
NABILITY_RULE_STAT(Ad, int, AD, GetTotalAdMax)

int NAbilityBase::GetApMax() const {
    return GrownStat(*this, &NAbilityData::m_InitAP, &NCardFactorData::m_FactorAP, 0);
}
NABILITY_RULE_STAT(Ap, int, AP, GetTotalApMax)

int NAbilityBase::GetArmorMax() const {
    return GrownStat(*this, &NAbilityData::m_InitArmor, &NCardFactorData::m_FactorArmor, 0);
}
NABILITY_RULE_STAT(Armor, int, Armor, GetTotalArmorMax)

int NAbilityBase::GetResistMax() const {
    return GrownStat(*this, &NAbilityData::m_InitResist, &NCardFactorData::m_FactorResist, 0);
}
NABILITY_RULE_STAT(Resist, int, Resist, GetTotalResistMax)

// The element resistances have no base of their own: only buffs give them.
int NAbilityBase::GetResistFireMax() const {
    return 0;
}
NABILITY_RULE_STAT(ResistFire, int, Resist_Fire, GetTotalResistFireMax)

int NAbilityBase::GetResistWaterMax() const {
    return 0;
}
NABILITY_RULE_STAT(ResistWater, int, Resist_Water, GetTotalResistWaterMax)

int NAbilityBase::GetResistWindMax() const {
    return 0;
}
NABILITY_RULE_STAT(ResistWind, int, Resist_Wind, GetTotalResistWindMax)

int NAbilityBase::GetResistEarthMax() const {
    return 0;
}
NABILITY_RULE_STAT(ResistEarth, int, Resist_Earth, GetTotalResistEarthMax)

int NAbilityBase::GetResistDarkMax() const {
    return 0;
}
NABILITY_RULE_STAT(ResistDark, int, Resist_Dark, GetTotalResistDarkMax)

int NAbilityBase::GetResistLightMax() const {
    return 0;
}
NABILITY_RULE_STAT(ResistLight, int, Resist_Light, GetTotalResistLightMax)

float NAbilityBase::GetSightMax() const {
    return 1.0f;
}
NABILITY_RULE_STAT(Sight, float, Sight, GetTotalSightRate)

float NAbilityBase::GetAttSecMax() const {
    return RowStat(*this, &NAbilityData::m_InitAttackSec, 4.0f);
}

NABILITY_STAT_ADD(AttSec, float, AttSpeedPersent)

float NAbilityBase::GetTotalAttSecMax(const BuffList* exceptBuffInst) const {
    // The percentage lowers the attack rate (a negative one raises it), within its limits.
    const float seconds = GetAttSecMax();
    const float percent = GetAttSecAdd(exceptBuffInst, 0.0f);
    float rate = 0.0f;
    if (seconds > 0.0f) {
        const float r = 1.0f / seconds;
        rate = r - r * percent * 0.01f;
    } else {
        // A hero without a time between attacks attacks as fast as allowed, unless slowed to a halt.
        rate = percent < 100.0f ? kMaxAttackRate : kMinAttackRate;
    }
    return 1.0f / std::clamp(rate, kMinAttackRate, kMaxAttackRate);
}

float NAbilityBase::GetFatalChanceMax() const {
    return std::clamp(RowStat(*this, &NAbilityData::m_InitFatalChance, 0.0f), 0.0f, 100.0f);
}
NABILITY_RULE_STAT(FatalChance, float, CriticalChance, GetTotalFatalChanceMax)

float NAbilityBase::GetFatalDamagePersentMax() const {
    return std::clamp(RowStat(*this, &NAbilityData::m_InitFatalDamagePersent, 0.0f), 0.0f, 500.0f);
}
NABILITY_RULE_STAT(FatalDamagePersent, float, CriticalDamagePersent, GetTotalFatalDamagePersentMax)

float NAbilityBase::GetSpeedMax() const {
    return RowStat(*this, &NAbilityData::m_InitSpeed, 1.0f);
}
NABILITY_RULE_STAT(Speed, float, Speed, GetTotalSpeedMax)

float NAbilityBase::GetAdSuckingMax() const {
    return 0.0f;
}
NABILITY_RULE_STAT(AdSucking, float, AdSucking, GetTotalAdSuckingMax)

float NAbilityBase::GetApSuckingMax() const {
    return 0.0f;
}
NABILITY_RULE_STAT(ApSucking, float, ApSucking, GetTotalApSuckingMax)

int NAbilityBase::GetdecArmorMax() const {
    return 0;
}
NABILITY_RULE_STAT(decArmor, int, ArmorDec, GetTotaldecArmorMax)

float NAbilityBase::GetdecPerArmorMax() const {
    return 0.0f;
}
NABILITY_RULE_STAT(decPerArmor, float, ArmorDecPersent, GetTotaldecPerArmorMax)

float NAbilityBase::GetArmorPassMax() const {
    return 1.0f;
}
NABILITY_RULE_STAT(ArmorPass, float, ArmorPass, GetTotalArmorPassMax)

float NAbilityBase::GetArmorPerPassMax() const {
    return 0.0f;
}
NABILITY_RULE_STAT(ArmorPerPass, float, ArmorPassPersent, GetTotalArmorPerPassMax)

int NAbilityBase::GetdecResistMax() const {
    return 0;
}
NABILITY_RULE_STAT(decResist, int, ResistDec, GetTotaldecResistMax)

float NAbilityBase::GetdecPerResistMax() const {
    return 0.0f;
}
NABILITY_RULE_STAT(decPerResist, float, ResistDecPersent, GetTotaldecPerResistMax)

float NAbilityBase::GetResistPassMax() const {
    return 1.0f;
}
NABILITY_RULE_STAT(ResistPass, float, ResistPass, GetTotalResistPassMax)

float NAbilityBase::GetPerResistPassMax() const {
    return 0.0f;
}
NABILITY_RULE_STAT(PerResistPass, float, ResistPassPersent, GetTotalPerResistPassMax)

// Cooling and strong fold their buffs over 1 and read the excess, each within its limit.
float NAbilityBase::GetCoolingMax() const {
    return 0.0f;
}

NABILITY_STAT_ADD(Cooling, float, DecCooling)

float NAbilityBase::GetTotalCoolingMax(const BuffList* exceptBuffInst) const {
    return std::clamp((GetCoolingAdd(exceptBuffInst, 1.0f) - 1.0f) * 100.0f, 0.0f, 45.0f);
}

float NAbilityBase::GetStrongMax() const {
    return 0.0f;
}

NABILITY_STAT_ADD(Strong, float, Strong)

float NAbilityBase::GetTotalStrongMax(const BuffList* exceptBuffInst) const {
    return std::clamp(GetStrongAdd(exceptBuffInst, 1.0f) - 1.0f, 0.0f, 100.0f);
}

int NAbilityBase::GetStrMax() const {
    return GrownStat(*this, &NAbilityData::m_InitStrength, &NCardFactorData::m_FactorStrength, 0);
}
NABILITY_RULE_STAT(Str, int, Strength, GetTotalStrMax)

int NAbilityBase::GetAgiMax() const {
    return GrownStat(*this, &NAbilityData::m_InitAgility, &NCardFactorData::m_FactorAgility, 0);
}
NABILITY_RULE_STAT(Agi, int, Agility, GetTotalAgiMax)

int NAbilityBase::GetIntMax() const {
    return GrownStat(*this, &NAbilityData::m_InitIntelligence, &NCardFactorData::m_FactorIntelligence, 0);
}
NABILITY_RULE_STAT(Int, int, Intelligence, GetTotalIntMax)

int NAbilityBase::GetStaMax() const {
    return GrownStat(*this, &NAbilityData::m_InitStamina, &NCardFactorData::m_FactorStamina, 0);
}
NABILITY_RULE_STAT(Sta, int, Stamina, GetTotalStaMax)

// Regeneration grows with amplification only, and a debuff never turns it into a loss.
float NAbilityBase::GetRegenLifeMax() const {
    return AmplifiedRowStat(*this, &NAbilityData::m_InitHpRegen);
}

NABILITY_STAT_ADD(RegenLife, float, LifeRegen)

float NAbilityBase::GetTotalRegenLifeMax(const BuffList* exceptBuffInst) const {
    return std::max(GetRegenLifeAdd(exceptBuffInst, GetRegenLifeMax()), 0.0f);
}

float NAbilityBase::GetRegenManaMax() const {
    return AmplifiedRowStat(*this, &NAbilityData::m_InitManaRegen);
}

NABILITY_STAT_ADD(RegenMana, float, ManaRegen)

float NAbilityBase::GetTotalRegenManaMax(const BuffList* exceptBuffInst) const {
    return std::max(GetRegenManaAdd(exceptBuffInst, GetRegenManaMax()), 0.0f);
}

// No buff widens the search range: it stays at its base.
float NAbilityBase::GetTotalSearchRange(const BuffList* exceptBuffInst) const {
    return GetSearchRangeMax() + GetSearchRangeAdd(exceptBuffInst, 0.0f);
}

float NAbilityBase::GetUltiOrderMax() const {
    return 0.0f;
}
NABILITY_RULE_STAT(UltiOrder, float, IT_UltiOrder, GetTotalUltiOrderMax)

float NAbilityBase::GetSearchRangeMax() const {
    return 100.0f;
}

float NAbilityBase::GetSearchRangeAdd(const BuffList* /*exceptBuffInst*/, float /*initValue*/) const {
    return 0.0f;
}

#undef NABILITY_RULE_STAT
#undef NABILITY_STAT_ADD

NJobType NAbilityBase::GetJobType() const {
    const NCardInstance* card = Card();
    const NCardData* row = card && m_Player ? card->CardData().get() : nullptr;
    return row ? row->m_JobType : NJobType::None;
}

std::shared_ptr<const NCardFactorData> NAbilityBase::GetFactorData() const {
    const StatRows rows = RowsOf(*this);
    return rows.sharedFactor ? *rows.sharedFactor : nullptr;
}

int NAbilityBase::GetCardGrade() const {
    const NCardInstance* card = Card();
    return card ? card->GetCardGrade() : 1;
}

namespace {

// What a skill costs: 110 % of the row's cost, or 100 % + 10 % a level of the unit's own instance of it.
// Worked in double precision so that a whole percentage gives a whole cost (130 at level 3, not 129).
int SkillCost(const NAbilityBase& unit, const NSkillData* skillData, int NSkillData::*cost) {
    if (!skillData || (*skillData).*cost == 0) {
        return 0;
    }
    double factor = 1.1;
    const NSkillInven* skills = unit.m_Player ? unit.m_Player->m_SkillInven.Get() : nullptr;
    if (const std::shared_ptr<NSkillInstance> own = skills ? skills->FindSkillInst(*skillData) : nullptr) {
        factor = 1.0 + 0.1 * own->SkillLevel();
    }
    return NWholeNumber::Truncate<int>(std::floor(factor * (*skillData).*cost));
}

}  // namespace

int NAbilityBase::GetSpendMana(const NSkillData* skillData) const {
    return SkillCost(*this, skillData, &NSkillData::m_SpendMp);
}

int NAbilityBase::GetSpendHp(const NSkillData* skillData) const {
    return SkillCost(*this, skillData, &NSkillData::m_SpendHp);
}

int NAbilityBase::CheckAttribute(NAttribute att, NAttribute tarAtt, const NPlayer* tarPlayer) const {
    // An exposed target is weak to everything.
    if (const NAbilityBase* target = tarPlayer ? tarPlayer->m_Ability.Get() : nullptr;
        target && target->FindBuffInst(NBuffType::ExposeWeak, false)) {
        return 1;
    }
    using A = NAttribute;
    struct Affinity {
        A attacker;
        A strong;  // the attacker has the advantage against it
        A weak;    // the attacker is at a disadvantage against it; None for no such element
    };
    static constexpr Affinity kWheel[] = {
        {A::Fire, A::Earth, A::Water}, {A::Water, A::Fire, A::Wind}, {A::Wind, A::Water, A::Earth},
        {A::Earth, A::Wind, A::Fire},  {A::Dark, A::Light, A::None}, {A::Light, A::Dark, A::None},
    };
    if (att == A::Super) {
        return 1;
    }
    for (const Affinity& a : kWheel) {
        if (a.attacker != att) {
            continue;
        }
        if (tarAtt == a.strong) {
            return 1;
        }
        return a.weak != A::None && tarAtt == a.weak ? 2 : 0;
    }
    return 0;
}

float NAbilityBase::GetRecoverRate() const {
    // Each road-trial handicap takes off up to 99 %: all at value 1, nothing from 10 up. Several add up, but
    // a heal never turns into damage: the rate stops at 0.
    float rate = 1.0f;
    for (const std::shared_ptr<NBuffInstance>& buff : Buffs()) {
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        if (type && type->m_BuffType == NBuffType::RoadTrial_Enemy) {
            const float v = buff->m_BuffValue;
            rate -= 0.01f * std::clamp(99.0f + 99.0f * (v - 1.0f) / -9.0f, 0.0f, 99.0f);
        }
    }
    return std::max(rate, 0.0f);
}

NDamageType NAbilityBase::GetSkillDamageType(const NSkillInstance* skillInst,
                                             const NPlayer* tarPlayer) const {
    NDamageType result = NDamageType::None;
    if (skillInst && skillInst->m_SkillData) {
        result = skillInst->m_SkillData->m_DamageType;
    } else if (const NCardInstance* card = Card(); card && card->CardData()) {
        const auto element = static_cast<std::int32_t>(card->CardData()->m_Attribute);
        // Fire 1 to Super 7 hit as the damage types Fire 3 to Super 9.
        if (element >= static_cast<std::int32_t>(NAttribute::Fire) &&
            element <= static_cast<std::int32_t>(NAttribute::Super)) {
            result = static_cast<NDamageType>(element + 2);
        }
    }
    const NSkillData* row = skillInst ? skillInst->m_SkillData.get() : nullptr;
    const NAbilityBase* target = tarPlayer ? tarPlayer->m_Ability.Get() : nullptr;
    for (const std::shared_ptr<NBuffInstance>& buff : Buffs()) {
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        if (!type) {
            continue;
        }
        if (type->m_BuffType == NBuffType::Insight) {
            if (tarPlayer) {
                NBuffInstance::OnApplyBuff(*buff, &tarPlayer->Owner(), buff->BuffData(), 0,
                                           NVitalDealType::DeBuff, "");
            }
            result = NDamageType::Static;
        } else if (type->m_BuffType == NBuffType::YouthSteal && row && row->m_SkillType == NSkillType::Base &&
                   target) {
            // Only the youth this unit stole from the target pierces it.
            const std::shared_ptr<NBuffInstance> stolen = target->FindBuffInst(NBuffType::YouthSteal, false);
            if (stolen && stolen->CastPlayer() == m_Player.Get()) {
                NBuffInstance::OnApplyBuff(*stolen, &tarPlayer->Owner(), buff->BuffData(), 0,
                                           NVitalDealType::DeBuff, "");
                result = NDamageType::Static;
            }
        }
    }
    return result;
}

int NAbilityBase::GetTotalSkillDamage(NJobType /*jobType*/, const NSkillInstance* /*skillInst*/,
                                      const NBuffInstance* /*exceptBuffInst*/) const {
    return 0;
}

float NAbilityBase::GetTotalBuffValue(const NBuffData& /*buffData*/, const NSkillInstance* /*skillInst*/,
                                      const NItemInstance* /*itemInst*/,
                                      const NBuffInstance* /*exceptBuffInst*/) const {
    return 0.0f;
}

float NAbilityBase::GetTotalBuffPersent(const NBuffData& /*buffData*/, const NSkillInstance* /*skillInst*/,
                                        const NItemInstance* /*itemInst*/,
                                        const NBuffInstance* /*exceptBuffInst*/) const {
    return 0.0f;
}
