#include "client/battle/bufftypes/begin/NBannerValueShieldTimerBuffBegin.h"

#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <string>

namespace {

using Steps = NBuffSteps;

// What a kind prepares on its instance before its banner.
enum class Prep : std::uint8_t {
    None,
    HideIcon,
    Phase,          // the phase step, with no once-only work of its own
    ValueMax,       // a shield's store starts full
    BothValuesMax,  // the store and the amount it started from
    Timer,          // the per-second timer starts at the row's number instead of 1
    TimeControl,    // the caster's side decides the form
    ActEffect,      // the act effect without attachment, kept
    CasterSpot,     // m_BuffPos = the caster's position
    CarrierSpot,    // m_BuffPos = the carrier's position, walk counter 0
};

// The banner over the carrier shows the value 0.
using Shown = NBuffSteps::BannerDeal;

struct Spec {
    Prep prep = Prep::None;
    Shown banner = Shown::None;
    float timer = 1.0f;
    bool itemPostfix = false;
    // The activated form begins with nothing and no banner (the shields' activated copies).
    bool plainOnly = false;
};

Spec SpecOf(NBuffType kind) {
    switch (kind) {
        case NBuffType::LightSword:
        case NBuffType::SwordEnergyRelease:
            return {.prep = Prep::HideIcon};
        case NBuffType::SpaceBlade:
            return {};
        case NBuffType::WestWind:
        case NBuffType::WindShield:
        case NBuffType::AdUp:
        case NBuffType::AdSuckingTime:
        case NBuffType::ApSuckingTime:
        case NBuffType::AdApSuckingTime:
            return {.banner = Shown::Buff};
        case NBuffType::Assassination:
        case NBuffType::BloodLineSuck:
            return {.prep = Prep::Phase, .banner = Shown::Begin};
        case NBuffType::BloodSuckShield:
        case NBuffType::AbsorptionExp:
            return {.prep = Prep::BothValuesMax};
        case NBuffType::BlackShield:
        case NBuffType::ShieldOfKing:
        case NBuffType::StormWindShield:
        case NBuffType::ShadowTent:
        case NBuffType::PrismShield:
        case NBuffType::ProtectionOfSpirit:
        case NBuffType::ForceShield:
        case NBuffType::ElasticShield:
        case NBuffType::Phaistos:
            return {.prep = Prep::ValueMax, .banner = Shown::Begin, .plainOnly = true};
        case NBuffType::Transfusion:
            return {.prep = Prep::ValueMax, .banner = Shown::Begin};
        case NBuffType::SunnyDay:
        case NBuffType::HowToUseTeam:
            return {.prep = Prep::Timer, .timer = 1.0f};
        case NBuffType::Nightmare:
            return {.prep = Prep::Timer, .banner = Shown::DeBuff, .timer = 5.0f};
        case NBuffType::TimeControl:
            return {.prep = Prep::TimeControl, .banner = Shown::Begin};
        case NBuffType::MoonSkyDance:
            return {.banner = Shown::Source};
        case NBuffType::Purification:
            return {.prep = Prep::ActEffect, .banner = Shown::Buff, .itemPostfix = true};
        case NBuffType::Injury:
            return {.prep = Prep::CasterSpot};
        case NBuffType::Bleed:
        case NBuffType::SoulCrying:
            return {.prep = Prep::CarrierSpot, .banner = Shown::DeBuff};
        default:
            // A kind sent here without a row of its own begins as every unlisted kind does.
            return {.banner = Shown::Begin};
    }
}

// The preparation of the kind; false when the kind's banner must not show (the caster it needs is gone).
bool Prepare(NRealTurnBuffInstance& inst, const Spec& spec) {
    switch (spec.prep) {
        case Prep::None:
            return true;
        case Prep::HideIcon:
            inst.m_HideBuffIcon = true;
            return true;
        case Prep::Phase:
            Steps::PhaseStep(inst);
            return true;
        case Prep::ValueMax:
            inst.m_BuffValue = inst.GetBuffMax();
            return true;
        case Prep::BothValuesMax:
            inst.m_BuffValue = inst.GetBuffMax();
            inst.m_BuffValue1 = inst.m_BuffValue;
            return true;
        case Prep::Timer:
            inst.SetProcTimeSec(spec.timer);
            return true;
        case Prep::TimeControl: {
            const NPlayer* caster = inst.CastPlayer();
            if (!caster) {
                return false;
            }
            // From an ally it counts as activated, from an enemy as plain, whatever it was added as.
            const NPlayer* carrier = Steps::Carrier(inst);
            inst.SetBuffActivate(carrier && caster->GetTeamFlag() == carrier->GetTeamFlag());
            return true;
        }
        case Prep::ActEffect:
            Steps::Effect(inst, Steps::EffectPath::Act, nullptr, false, true);
            return true;
        case Prep::CasterSpot:
            // Without its caster there is no spot to take: the buff keeps the one it was given.
            if (const NPlayer* caster = inst.CastPlayer()) {
                inst.SetBuffPos(caster->Owner().Position());
            }
            return true;
        case Prep::CarrierSpot:
            NBannerValueShieldTimerBuffBegin::RecordCarrierSpot(inst, 0.0f);
            return true;
    }
    return true;
}

}  // namespace

void NBannerValueShieldTimerBuffBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/,
                                             NProjectile* proj, NExplosion* exp) {
    const Spec spec = SpecOf(inst.GetBuffType());
    if (spec.plainOnly && inst.BuffActivate()) {
        Steps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::None, std::string(), proj, exp);
        return;
    }
    const bool shown = Prepare(inst, spec) && spec.banner != Shown::None;
    Steps::Close(inst, shown ? NBuffClosing::BannerThenBase : NBuffClosing::BaseOnly, 0,
                 Steps::DealTypeOf(inst, spec.banner), spec.itemPostfix ? inst.ItemPostfix() : std::string(),
                 proj, exp);
}

void NBannerValueShieldTimerBuffBegin::RecordCarrierSpot(NRealTurnBuffInstance& inst, float counter) {
    if (const NPlayer* carrier = Steps::Carrier(inst)) {
        inst.SetBuffPos(carrier->Owner().Position());
    }
    inst.m_BuffValue = counter;
}
