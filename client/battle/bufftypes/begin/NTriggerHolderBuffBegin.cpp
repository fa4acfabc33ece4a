#include "client/battle/bufftypes/begin/NTriggerHolderBuffBegin.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NWholeNumber.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using Steps = NBuffSteps;

// Where the activated copy's kept effect hangs.
enum class Attach : std::uint8_t { None, CarrierObject, CarrierUnitObject };
// What the activated copy stores for its update and hooks.
enum class Store : std::uint8_t { Nothing, Max, CasterLifeShare };
// The activated copy's banner; every banner of these kinds carries the item postfix.
using Shown = NBuffSteps::BannerDeal;

struct Activated {
    bool halt = false;  // the carrier stops and takes the stun pose
    Store store = Store::Nothing;
    Steps::EffectPath effectPath = Steps::EffectPath::Act;
    bool effect = false;
    Attach attach = Attach::None;
    Shown banner = Shown::None;
    int bannerValue = 0;
    // The banner only for the first application, shown before the effect (the stacking wills).
    bool firstStackBanner = false;
};

struct Spec {
    bool coolDown = false;  // the plain holder's per-second timer starts at the cool-down
    Activated activated{};
};

Spec SpecOf(NBuffType kind) {
    switch (kind) {
        case NBuffType::AwThunder:
        case NBuffType::AwMeteo:
        case NBuffType::AwManaRecover:
        case NBuffType::AwCooling:
        case NBuffType::AwImmRohan:
        case NBuffType::AwDisable:
        case NBuffType::AwSuckApDmg:
        case NBuffType::AwSuckCriDmg:
        case NBuffType::AwSuckStatic:
        case NBuffType::AwOnSkillAddDmg:
        case NBuffType::AwOnSkillRecover:
        case NBuffType::Devil_Shock:
            return {.coolDown = true};
        case NBuffType::AwStun:
        case NBuffType::IH_SkillAttStun:
            return {
                .coolDown = true,
                .activated = {
                    .halt = true, .effect = true, .attach = Attach::CarrierObject, .banner = Shown::DeBuff}};
        case NBuffType::AwSilence:
            return {
                .coolDown = true,
                .activated = {.effect = true, .attach = Attach::CarrierUnitObject, .banner = Shown::DeBuff}};
        case NBuffType::AwLifeShield:
        case NBuffType::AwHealShield:
            return {.coolDown = true,
                    .activated = {.store = Store::CasterLifeShare,
                                  .effectPath = Steps::EffectPath::Begin,
                                  .effect = true,
                                  .banner = Shown::Source}};
        case NBuffType::StrongWill:
        case NBuffType::IN_SurvivalWill:
        case NBuffType::IN_LastCri:
        case NBuffType::Devil_Regeneration:
            return {.coolDown = true,
                    .activated = {.effect = true, .banner = Shown::Buff, .firstStackBanner = true}};
        case NBuffType::Devil_Blessing:
            return {.activated = {.store = Store::Max,
                                  .effectPath = Steps::EffectPath::Begin,
                                  .effect = true,
                                  .banner = Shown::Source}};
        case NBuffType::Devil_Purification:
            return {.activated = {.effect = true}};
        case NBuffType::Devil_Curse:
        case NBuffType::Devil_Zombie:
            return {.activated = {.banner = Shown::DeBuff}};
        case NBuffType::Devil_Accelerate:
        case NBuffType::Devil_Rune:
            return {.activated = {.banner = Shown::Source, .bannerValue = 1}};
        default:
            // Any other kind sent here waits with no cool-down and begins with the base begin alone.
            return {};
    }
}

// The caster's current life times the percent, in double precision and cut, held to 0 .. the max (cut
// too); 0 without a caster. A max below 0 leaves nothing to hold, so the store is 0.
float CasterLifeShare(const NRealTurnBuffInstance& inst) {
    const NPlayer* caster = inst.CastPlayer();
    const NAbilityBase* ability = caster ? caster->m_Ability.Get() : nullptr;
    if (!ability) {
        return 0.0f;
    }
    const double share =
        static_cast<double>(ability->Hp()) * static_cast<double>(inst.GetBuffPersent()) * 0.01;
    const auto amount = NWholeNumber::Truncate<std::int64_t>(share);
    const auto max = NWholeNumber::Truncate<std::int64_t>(inst.GetBuffMax());
    return static_cast<float>(std::max<std::int64_t>(0, std::min(amount, max)));
}

eng::SceneObject* AttachOf(const NRealTurnBuffInstance& inst, Attach attach) {
    switch (attach) {
        case Attach::CarrierObject:
            return Steps::CarrierObject(inst);
        case Attach::CarrierUnitObject:
            return Steps::CarrierUnitObject(inst);
        case Attach::None:
            break;
    }
    return nullptr;
}

void BeginActivated(NRealTurnBuffInstance& inst, const Activated& act, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (act.halt && carrier) {
        Steps::Halt(*carrier);
        Steps::StunPose(*carrier, true);
    }
    if (act.store == Store::Max) {
        inst.m_BuffValue = inst.GetBuffMax();
    } else if (act.store == Store::CasterLifeShare) {
        inst.m_BuffValue = CasterLifeShare(inst);
    }
    const std::string postfix = inst.ItemPostfix();
    const NVitalDealType dealType = Steps::DealTypeOf(inst, act.banner);
    bool banner = act.banner != Shown::None;
    if (act.firstStackBanner) {
        if (banner && inst.OverlapCount() == 0) {
            Steps::BannerOverCarrier(inst, act.bannerValue, dealType, postfix);
        }
        banner = false;
    }
    if (act.effect) {
        Steps::Effect(inst, act.effectPath, AttachOf(inst, act.attach), false, true);
    }
    Steps::Close(inst, banner ? NBuffClosing::BannerThenBase : NBuffClosing::BaseOnly, act.bannerValue,
                 dealType, postfix, proj, exp);
}

}  // namespace

void NTriggerHolderBuffBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/,
                                    NProjectile* proj, NExplosion* exp) {
    const Spec spec = SpecOf(inst.GetBuffType());
    if (inst.BuffActivate()) {
        BeginActivated(inst, spec.activated, proj, exp);
        return;
    }
    // The holder only waits for its trigger: no banner, and the carrier is left alone.
    if (spec.coolDown) {
        Steps::CoolDown(inst);
    }
    Steps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::None, std::string(), proj, exp);
}
