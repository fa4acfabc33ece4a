#include "client/battle/realtime/units/NRealTurnPlayer.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/data/NCardData.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsElement(NDamageType type) {
    return type >= NDamageType::Fire && type <= NDamageType::Super;
}

// The element's damage type: Fire 1 is damage type Fire 3, up to Super 7 and Super 9.
NDamageType DamageTypeOf(NAttribute attribute) {
    const int value = static_cast<int>(attribute);
    return value >= 1 && value <= 7 ? static_cast<NDamageType>(value + 2) : NDamageType::None;
}

NVitalDealType DealTypeOf(NDamageType type) {
    switch (type) {
        case NDamageType::Ad:
            return NVitalDealType::AdDamage;
        case NDamageType::Static:
            return NVitalDealType::Static;
        default:
            if (IsElement(type)) {
                // The deal types of the elements stand in the same order, from FireDamage on.
                return static_cast<NVitalDealType>(
                    static_cast<int>(NVitalDealType::FireDamage) +
                    (static_cast<int>(type) - static_cast<int>(NDamageType::Fire)));
            }
            return NVitalDealType::ApDamage;
    }
}

int RoundPart(float ratio, int part) {
    return NWholeNumber::RoundHalfEven<int>(static_cast<double>(ratio * static_cast<float>(part)));
}

// A defence of m points turns damage into 200 / (m + 200) of itself; a negative defence raises it.
// The factor and the product are taken in single precision, as the battle has always taken them: an
// armor of -40 turns 300 into 350, not 349.
int Mitigate(std::int64_t total, double m) {
    const auto mf = static_cast<float>(m);
    const float factor = mf >= 0.0f ? 200.0f / (mf + 200.0f) : 2.0f - 200.0f / (200.0f - mf);
    return NWholeNumber::Truncate<int>(static_cast<double>(static_cast<float>(total) * factor));
}

// The target's resistance to the element of a damage type; none for Super and the rest.
int ElementResist(const NAbilityBase& defender, NDamageType type) {
    switch (type) {
        case NDamageType::Fire:
            return defender.GetTotalResistFireMax();
        case NDamageType::Water:
            return defender.GetTotalResistWaterMax();
        case NDamageType::Wind:
            return defender.GetTotalResistWindMax();
        case NDamageType::Earth:
            return defender.GetTotalResistEarthMax();
        case NDamageType::Dark:
            return defender.GetTotalResistDarkMax();
        case NDamageType::Light:
            return defender.GetTotalResistLightMax();
        default:
            return 0;
    }
}

// The defence left once the caster's reductions and passes are taken off the defender's stat.
double EffectiveDefence(int defence, int reduction, float perReduction, float pass, float perPass) {
    double m = static_cast<double>(defence) - static_cast<double>(reduction);
    if (m > 0.0) {
        m -= m * static_cast<double>(perReduction);
        if (m > 0.0) {
            const double left = m - static_cast<double>(pass);
            m = std::max(0.0, left - left * static_cast<double>(perPass));
        }
    }
    return m;
}

}  // namespace

void NRealTurnPlayer::Start() {
    NPlayer::Start();
}

void NRealTurnPlayer::Update() {
    NPlayer::Update();
}

void NRealTurnPlayer::GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& skillInst,
                                          NPlayer* tarPlayer, int& adDamage, int& apDamage,
                                          NVitalDealType& vitalDealType, NProjectile* proj, NExplosion* exp,
                                          int forceDamage, bool buffCheck) {
    adDamage = 0;
    apDamage = 0;
    vitalDealType = NVitalDealType::None;
    NAbilityBase* ability = m_Ability.Get();
    const NCardData* row = CardInst() ? CardInst()->CardData().get() : nullptr;
    if (!CardInst() || !m_SkillInven || !ability) {
        return;
    }
    const NAttribute att = Attribute();
    const bool targetIsHero = tarPlayer && tarPlayer->CardInst() && tarPlayer->CardInst()->CardData();
    const NAttribute tarAtt = targetIsHero ? tarPlayer->Attribute() : NAttribute::None;

    float base = static_cast<float>(forceDamage);
    if (forceDamage < 1) {
        base = static_cast<float>(
            ability->GetTotalSkillDamage(row ? row->m_JobType : NJobType::None, skillInst.get(), nullptr));
    }
    const int baseDamage = NWholeNumber::Truncate<int>(static_cast<double>(base));

    NDamageType type = ability->GetSkillDamageType(skillInst.get(), tarPlayer);
    // A unit whose element a buff changed strikes with its present element; one that a buff left without an
    // element strikes with plain AP.
    if (IsElement(type) && row && att != row->m_Attribute && att >= NAttribute::None &&
        att <= NAttribute::Super) {
        type = static_cast<NDamageType>(static_cast<int>(att) + 2);
    }
    if (type == NDamageType::Ad) {
        adDamage = baseDamage;
    } else {
        apDamage = baseDamage;
    }
    vitalDealType = DealTypeOf(type);

    float advantage = kAdvantageRatio;
    float disadvantage = kDisadvantageRatio;
    if (buffCheck) {
        ability->OnBuffNotify_TryDamage(tarPlayer, skillInst, adDamage, apDamage, vitalDealType, proj, exp,
                                        adDamage, apDamage, vitalDealType, false);
        advantage += ability->OnBuffNotify_AttributeRatio(true);
        disadvantage += ability->OnBuffNotify_AttributeRatio(false);
        if (att == NAttribute::Dark || att == NAttribute::Light || att == NAttribute::Super) {
            advantage += 0.2f;
        }
    }
    if (type != NDamageType::Static) {
        const int affinity = ability->CheckAttribute(att, tarAtt, tarPlayer);
        if (affinity == 1 || affinity == 2) {
            const float ratio = affinity == 1 ? advantage : disadvantage;
            adDamage = RoundPart(ratio, adDamage);
            apDamage = RoundPart(ratio, apDamage);
        }
    }
    NAbilityBase* defender = tarPlayer ? tarPlayer->m_Ability.Get() : nullptr;
    if (buffCheck && tarPlayer != this && defender) {
        defender->OnBuffNotify_TryOnHitDamage(this, skillInst, adDamage, apDamage, vitalDealType, adDamage,
                                              apDamage, vitalDealType);
    }

    // The element the target resists: the hit's own, or for a plain AD hit the caster's element.
    NDamageType element = ability->GetSkillDamageType(skillInst.get(), tarPlayer);
    if (type == NDamageType::Ad && DamageTypeOf(att) != NDamageType::None) {
        element = DamageTypeOf(att);
    }
    const int elementResist = defender ? ElementResist(*defender, element) : 0;

    const bool armor = type == NDamageType::Ad;
    const bool resist = type == NDamageType::Ap || IsElement(type);
    if (!armor && !resist) {
        return;
    }
    double m = 0.0;
    if (armor) {
        m = EffectiveDefence(defender ? defender->GetTotalArmorMax() : 0, ability->GetTotaldecArmorMax(),
                             ability->GetTotaldecPerArmorMax(), ability->GetTotalArmorPassMax(),
                             ability->GetTotalArmorPerPassMax());
    } else {
        m = EffectiveDefence(defender ? defender->GetTotalResistMax() : 0, ability->GetTotaldecResistMax(),
                             ability->GetTotaldecPerResistMax(), ability->GetTotalResistPassMax(),
                             ability->GetTotalPerResistPassMax());
    }
    if (elementResist > 0) {
        m += elementResist;
    }
    const int result = Mitigate(static_cast<std::int64_t>(adDamage) + apDamage, m);
    adDamage = armor ? result : 0;
    apDamage = armor ? 0 : result;
}
