#include "client/battle/realtime/NRealTurnPlayer.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/data/NCardData.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"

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
int Mitigate(std::int64_t total, int defence) {
    const double m = static_cast<double>(defence);
    const double factor = m >= 0.0 ? 200.0 / (m + 200.0) : 2.0 - 200.0 / (200.0 - m);
    return NWholeNumber::Truncate<int>(static_cast<double>(total) * factor);
}

}  // namespace

void NRealTurnPlayer::Start() {
    NPlayer::Start();
}

void NRealTurnPlayer::Update() {
    NPlayer::Update();
}

void NRealTurnPlayer::GetTotalSkillDamage(const NSkillInstance* skillInst, NPlayer* tarPlayer, int& adDamage,
                                          int& apDamage, NVitalDealType& vitalDealType, NProjectile* /*proj*/,
                                          NExplosion* /*exp*/, int forceDamage, bool buffCheck) {
    adDamage = 0;
    apDamage = 0;
    vitalDealType = NVitalDealType::None;
    const NAbilityBase* ability = m_Ability.Get();
    const NCardData* row = CardInst() ? CardInst()->CardData().get() : nullptr;
    if (!CardInst() || !m_SkillInven || !ability) {
        return;
    }
    const NAttribute att = Attribute();
    const bool targetIsHero = tarPlayer && tarPlayer->CardInst() && tarPlayer->CardInst()->CardData();
    const NAttribute tarAtt = targetIsHero ? tarPlayer->Attribute() : NAttribute::None;
    const NSkillData* skill = skillInst ? skillInst->m_SkillData.get() : nullptr;

    float base = static_cast<float>(forceDamage);
    if (forceDamage < 1) {
        // The battle ability's skill total (ultimate orders included) takes this place once it answers.
        base = 0.0f;
        if (skill) {
            const int level = skillInst->m_SkillLevel;
            const float ratio = ability->GetStatRatio(row ? row->m_JobType : NJobType::None);
            base = std::floor(ratio * static_cast<float>(skill->GetDamage(level)) +
                              static_cast<float>(ability->GetTotalSkillAdDamage(level, *skill)) +
                              static_cast<float>(ability->GetTotalSkillApDamage(level, *skill)));
        }
    }
    const int baseDamage = NWholeNumber::Truncate<int>(static_cast<double>(base));

    // The ability's damage type (buffs may turn it Static) takes this place once it answers.
    NDamageType type = skill ? skill->m_DamageType : DamageTypeOf(row ? row->m_Attribute : NAttribute::None);
    // A unit whose element a buff changed strikes with its present element.
    if (IsElement(type) && row && att != row->m_Attribute && DamageTypeOf(att) != NDamageType::None) {
        type = DamageTypeOf(att);
    }
    if (type == NDamageType::Ad) {
        adDamage = baseDamage;
    } else {
        apDamage = baseDamage;
    }
    vitalDealType = DealTypeOf(type);

    // The caster's damage hooks (OnBuffNotify_TryDamage) and the element ratios its buffs add
    // (OnBuffNotify_AttributeRatio) join here with buffCheck.
    float advantage = kAdvantageRatio;
    const float disadvantage = kDisadvantageRatio;
    if (buffCheck && (att == NAttribute::Dark || att == NAttribute::Light || att == NAttribute::Super)) {
        advantage += 0.2f;
    }
    if (type != NDamageType::Static) {
        const std::int16_t affinity = NSynastry(att, tarAtt);
        if (affinity != 0) {
            const float ratio = affinity > 0 ? advantage : disadvantage;
            adDamage = RoundPart(ratio, adDamage);
            apDamage = RoundPart(ratio, apDamage);
        }
    }
    // The target's hooks (OnBuffNotify_TryOnHitDamage) join here with buffCheck; the element resistances,
    // the defence reductions and the passes join the defence below once the stat totals answer them.

    const bool armor = type == NDamageType::Ad;
    const bool resist = type == NDamageType::Ap || IsElement(type);
    if (!armor && !resist) {
        return;
    }
    const NAbilityBase* defender = tarPlayer ? tarPlayer->m_Ability.Get() : nullptr;
    const int defence =
        !defender ? 0 : (armor ? defender->GetTotalArmorMax() : defender->GetTotalResistMax());
    const int result = Mitigate(static_cast<std::int64_t>(adDamage) + apDamage, defence);
    adDamage = armor ? result : 0;
    apDamage = armor ? 0 : result;
}
