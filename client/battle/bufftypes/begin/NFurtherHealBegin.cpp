#include "client/battle/bufftypes/begin/NFurtherHealBegin.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/NDamageHealReviveBegin.h"
#include "client/battle/bufftypes/begin/tasks/NBuffVolley.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using Steps = NBuffSteps;
using Revives = NDamageHealReviveBegin;

using Closing = Steps::Closing;

// The largest size Giant grows a unit to.
constexpr float kGiantScaleMax = 2.0f;

bool SameSide(const NPlayer& a, const NPlayer& b) {
    return a.GetTeamFlag() == b.GetTeamFlag();
}

// A heal the unit's heal-blocking kinds may refuse, of which an amount of 0 or less is not dealt; false
// when refused (the blocked-heal banner shows instead).
bool PositiveHealUnlessBlocked(const NRealTurnBuffInstance& inst, NPlayer& unit, int amount,
                               NPlayer* attacker) {
    if (amount > 0) {
        return Steps::HealUnlessBlocked(inst, unit, amount, attacker);
    }
    NAbilityBase* ability = unit.m_Ability.Get();
    if (ability && ability->GetRecoverEnableState(amount)) {
        return true;
    }
    Steps::BlockedHealBanner(inst, unit, amount);
    return false;
}

// JeusThunder: part of the carrier's mana burnt, and the caster's skill with the burn as its forced damage.
Closing JeusThunder(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (!carrier || !ability) {
        return Steps::BaseOnly();
    }
    const std::int64_t burn = Steps::Percent(ability->Mana(), inst.GetBuffPersent());
    if (burn < 1) {
        return Steps::BaseOnly();
    }
    ability->SetMana(Revives::HitPart(ability->Mana() - burn));
    // The hit is the caster's; without one the mana is burnt and nothing is dealt.
    NPlayer* caster = inst.CastPlayer();
    if (!caster) {
        return Steps::BaseOnly();
    }
    const Steps::Hit hit =
        Steps::SkillDamage(inst, *caster, carrier, Revives::HitPart(burn), true, proj, exp);
    const int dealt = Revives::HitPart(hit.Sum());
    Steps::Damage(inst, *carrier, inst.GetDealType(), 0, dealt, true, carrier);
    return Steps::BannerThenBase(dealt, inst.BeginDealType());
}

// Giant (plain): the carrier grows from its card's size, heals by the value and sets off its blast.
Closing Giant(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (inst.BuffActivate() || !carrier) {
        return Steps::BaseOnly();
    }
    const NCardInstance* card = carrier->CardInst();
    if (card && card->CardData()) {
        // Never below the card's own size, never past the largest; a card already larger keeps its size.
        const float own = Steps::CardScale(*carrier);
        Steps::ScaleCarrier(
            inst, *carrier,
            std::max(own, std::min(own * (1.0f + inst.GetBuffPersent() * 0.01f), kGiantScaleMax)));
    }
    Steps::HealUnlessBlocked(inst, *carrier, NWholeNumber::Truncate<int>(inst.GetBuffValue()),
                             inst.CastPlayer());
    const std::int64_t blast = Steps::SkillDamageSum(inst, carrier, nullptr, proj, exp);
    Steps::Explosion(inst, carrier, carrier->Owner().Position(), true, Revives::HitPart(blast),
                     NApplyType::Enemy, true);
    return Steps::BaseOnly();
}

// Stalactite (plain, from an enemy): hands over to its activated copy and hits the carrier once.
Closing Stalactite(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    if (inst.BuffActivate() || !caster || !carrier || SameSide(*caster, *carrier)) {
        return Steps::BaseOnly();
    }
    Steps::AddBuff(inst, *carrier, inst.BuffData(), carrier, eng::Vector3{0.0f}, true, false);
    inst.SetForceDelete(true);
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, carrier, 0, false, proj, exp);
    if (hit.Sum() > 0) {
        Steps::Damage(inst, *carrier, inst.GetDealType(), hit.ad, hit.ap, true, caster);
    }
    return Steps::BaseOnly();
}

// PrismLight: the caster's skill heals an ally and hurts an enemy.
Closing PrismLight(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    if (!caster || !carrier) {
        return Steps::BaseOnly();
    }
    if (SameSide(*caster, *carrier)) {
        const std::int64_t heal = Steps::SkillDamageSum(inst, caster, nullptr, proj, exp);
        if (heal > 0) {
            Steps::Heal(inst, *carrier, Revives::HitPart(heal), caster);
        }
        Steps::Effect(inst, Steps::EffectPath::Begin, Steps::CarrierObject(inst), false, true);
        return Steps::BannerThenBase(0, NVitalDealType::Buff);
    }
    const std::int64_t damage = Steps::SkillDamageSum(inst, caster, carrier, proj, exp);
    if (damage > 0) {
        Steps::Damage(inst, *carrier, NVitalDealType::ApDamage, 0, Revives::HitPart(damage), true, caster);
    }
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierObject(inst), false, true);
    return Steps::BannerThenBase(0, NVitalDealType::DeBuff);
}

// SurvivalInstint: a percent of the carrier's missing life back.
Closing SurvivalInstint(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (!carrier || !ability) {
        return Steps::BaseOnly();
    }
    const std::int64_t max = ability->GetTotalLifeMax();
    const std::int64_t hp = ability->Hp();
    const std::int64_t missing = max >= hp ? max - hp : hp - max;
    const int heal = Revives::HitPart(Steps::Percent(missing, inst.GetBuffPersent()));
    if (!PositiveHealUnlessBlocked(inst, *carrier, heal, inst.CastPlayer())) {
        return Steps::BaseOnly();
    }
    return Steps::BannerThenBase(inst.OverlapCount(), NVitalDealType::Buff);
}

// UesEffHeal: the caster's skill as a heal the carrier's blocks may refuse.
Closing UesEffHeal(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    const int heal = Revives::HitPart(Steps::SkillDamageSum(inst, inst.CastPlayer(), nullptr, proj, exp));
    if (carrier) {
        PositiveHealUnlessBlocked(inst, *carrier, heal, inst.CastPlayer());
    }
    return Steps::BannerThenBase(heal, NVitalDealType::DeBuff);
}

// AbsHealing: the caster's skill as a heal no block refuses, dealt even when it is 0.
Closing AbsHealing(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    const int heal = Revives::HitPart(Steps::SkillDamageSum(inst, inst.CastPlayer(), nullptr, proj, exp));
    if (carrier) {
        Steps::Heal(inst, *carrier, heal, inst.CastPlayer());
    }
    return Steps::BannerThenBase(heal, NVitalDealType::Buff);
}

// DivinityProtect: heals an ally and stays; on an enemy it deals the untargeted amount, if the targeted one
// gets through at all, and goes.
Closing DivinityProtect(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    if (!caster || !carrier) {
        return Steps::BaseOnly();
    }
    const std::int64_t amount = Steps::SkillDamageSum(inst, caster, nullptr, proj, exp);
    if (SameSide(*caster, *carrier)) {
        if (amount > 0) {
            Steps::Heal(inst, *carrier, Revives::HitPart(amount), caster);
        }
        Steps::Effect(inst, Steps::EffectPath::Begin, Steps::CarrierObject(inst), false, true);
        return Steps::BaseOnly();
    }
    if (amount > 0 && Steps::SkillDamageSum(inst, caster, carrier, proj, exp) > 0) {
        Steps::Damage(inst, *carrier, inst.GetDealType(), 0, Revives::HitPart(amount), true, caster);
    }
    inst.SetForceDelete(true);
    return Steps::BaseOnly();
}

// DivinityAngel: within the value's distance of the caster, the carrier's side is raised or healed by the
// buff's maximum.
Closing DivinityAngel(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    if (!caster || !carrier) {
        return Steps::BaseOnly();
    }
    const float range = inst.GetBuffValue();
    if (eng::SceneObject* blast =
            Steps::ExplosionIfNone(inst, carrier, carrier->Owner().Position(), true, 0, NApplyType::None)) {
        blast->SetLocalScale(eng::Vector3{range});
    }
    NCardManager* side = Steps::SideManager(*carrier);
    if (!side) {
        return Steps::BaseOnly();
    }
    const double amount = std::floor(inst.GetBuffMax());
    const eng::Vector3 centre = caster->Owner().Position();
    // A copy: raising a unit tells its side, which may touch the roster.
    const NCardManager::RecordList records = side->m_PlayerList;
    for (const NCardManager::RecordPtr& record : records) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        if (!ability || eng::Distance(unit->Owner().Position(), centre) > range) {
            continue;
        }
        if (unit->m_PlayerState == NPlayer::NPlayerState::Disable) {
            Revives::RaiseFallen(*unit);
            const double life = Revives::IsFirstRevive(*unit)
                                    ? amount
                                    : std::floor(inst.GetBuffMax() * inst.GetBuffCondition() * 0.01f);
            // Held at the unit's own maximum: a row's maximum is no life total.
            ability->SetHp(std::min(NWholeNumber::Truncate<std::int64_t>(life), ability->GetTotalLifeMax()));
            Revives::CountRevive(*unit);
        } else {
            PositiveHealUnlessBlocked(inst, *unit, NWholeNumber::Truncate<int>(amount), caster);
        }
        Steps::Effect(inst, Steps::EffectPath::Begin, &unit->Owner(), false, false);
    }
    return Steps::BaseOnly();
}

// WellofLife: plain, it fires its projectile row at every standing hero of the carrier's side and goes;
// activated, it shows.
Closing WellofLife(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (inst.BuffActivate()) {
        Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierObject(inst), false, true);
        return Steps::BannerThenBase(0, NVitalDealType::DeBuff);
    }
    NCardManager* side = carrier ? Steps::SideManager(*carrier) : nullptr;
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    if (side && type) {
        auto list = std::make_shared<NBuffVolley::PlayerList>(side->GetEnablePlayerList(nullptr));
        if (!list->empty()) {
            NBuffVolley::SpawnBuffProjectileVolley(inst, type->ProjData(), NBuffVolley::Targets::Shared(list),
                                                   carrier->GetHitPosition(), 0.0f, NApplyType::None);
        }
    }
    inst.SetForceDelete(true);
    return Steps::BaseOnly();
}

// DeathSickle (activated): a share of the carrier's life, no more than the maximum, flies to the caster.
Closing DeathSickle(NRealTurnBuffInstance& inst) {
    if (!inst.BuffActivate()) {
        return Steps::BaseOnly();
    }
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (caster && carrier && ability) {
        const float share = static_cast<float>(ability->GetTotalLifeMax()) * inst.GetBuffPersent() * 0.01f;
        // A negative maximum sends nothing rather than crossing the bounds.
        const float amount = std::max(0.0f, std::min(share, inst.GetBuffMax()));
        if (amount > 0.0f) {
            auto list = std::make_shared<NBuffVolley::PlayerList>(1, eng::Ref<NPlayer>(caster));
            NBuffVolley::SpawnProjectileVolley(inst, caster, carrier->GetHitPosition(), inst.BySkillInst(),
                                               NBuffVolley::Targets::Shared(list), amount,
                                               NWholeNumber::Truncate<int>(amount), NApplyType::None);
        }
    }
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierUnitObject(inst), false, false);
    inst.SetForceDelete(true);
    return Steps::BaseOnly();
}

Closing BeginKind(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    switch (inst.GetBuffType()) {
        case NBuffType::JeusThunder:
            return JeusThunder(inst, proj, exp);
        case NBuffType::Giant:
            return Giant(inst, proj, exp);
        case NBuffType::Stalactite:
            return Stalactite(inst, proj, exp);
        case NBuffType::PrismLight:
            return PrismLight(inst, proj, exp);
        case NBuffType::SurvivalInstint:
            return SurvivalInstint(inst);
        case NBuffType::UesEffHeal:
            return UesEffHeal(inst, proj, exp);
        case NBuffType::AbsHealing:
            return AbsHealing(inst, proj, exp);
        case NBuffType::DivinityProtect:
            return DivinityProtect(inst, proj, exp);
        case NBuffType::DivinityAngel:
            return DivinityAngel(inst);
        case NBuffType::WellofLife:
            return WellofLife(inst);
        case NBuffType::DeathSickle:
            return DeathSickle(inst);
        default:
            // A kind the table sends here by mistake begins as every unlisted kind does.
            return Steps::BannerThenBase(0, inst.BeginDealType());
    }
}

}  // namespace

void NFurtherHealBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/, NProjectile* proj,
                              NExplosion* exp) {
    Steps::Close(inst, BeginKind(inst, proj, exp), proj, exp);
}
