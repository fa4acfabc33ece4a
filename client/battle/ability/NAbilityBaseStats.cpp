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
