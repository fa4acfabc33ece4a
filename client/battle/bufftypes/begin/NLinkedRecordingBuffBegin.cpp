#include "client/battle/bufftypes/begin/NLinkedRecordingBuffBegin.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/NBannerValueShieldTimerBuffBegin.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using Steps = NBuffSteps;

// The banner a kind closes with over the carrier; none closes with the base begin alone.
struct Shown {
    int value = 0;
    NVitalDealType dealType = NVitalDealType::DeBuff;
    bool itemPostfix = false;
};
using Closing = std::optional<Shown>;

const eng::Vector3 kNoSpot{0.0f};

eng::Vector3 PositionOf(const NPlayer& unit) {
    return unit.Owner().Position();
}

// An effect placed as it was made: unit scale, no turn.
void Straighten(eng::SceneObject& effect, bool worldRotation) {
    effect.SetLocalScale(eng::Vector3{1.0f});
    if (worldRotation) {
        effect.SetRotation(eng::Quaternion::Identity());
    } else {
        effect.SetLocalRotation(eng::Quaternion::Identity());
    }
}

// ---- copies for the caster ----

// The plain form lends its caster an activated copy aimed back at the carrier.
Closing YouthSteal(NRealTurnBuffInstance& inst) {
    if (inst.BuffActivate()) {
        return Shown{inst.OverlapCount(), NVitalDealType::Buff};
    }
    if (NPlayer* caster = inst.CastPlayer()) {
        Steps::AddBuff(inst, *caster, inst.BuffData(), Steps::Carrier(inst), kNoSpot, true, true);
    }
    Steps::Effect(inst, Steps::EffectPath::Begin, nullptr, false, true);
    return std::nullopt;
}

// The plain form draws a line from its carrier to its caster and gives the caster an activated copy; the
// line object lives in m_InitSpawn, apart from the kept act effect.
Closing LineOfLife(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    if (inst.BuffActivate() || !caster || !carrier) {
        return std::nullopt;
    }
    eng::SceneObject* carrierObject = Steps::CarrierObject(inst);
    Steps::Effect(inst, Steps::EffectPath::Act, carrierObject, false, true);
    if (!inst.m_InitSpawn) {
        inst.m_InitSpawn = eng::Ref<eng::SceneObject>(
            Steps::Effect(inst, Steps::EffectPath::Begin, carrierObject, false, false));
    }
    eng::SceneObject* lineObject = inst.m_InitSpawn.Get();
    if (!lineObject) {
        return std::nullopt;
    }
    Straighten(*lineObject, true);
    lineObject->SetPosition(PositionOf(*carrier));
    inst.SetBuffLine(lineObject->GetComponent<NBuffLine>());
    if (NBuffLine* line = inst.BuffLine()) {
        line->AddPlayer(carrier, false);
        line->AddPlayer(caster, false);
    }
    Steps::AddBuff(inst, *caster, inst.BuffData(), nullptr, kNoSpot, true, true);
    return std::nullopt;
}

// ---- lines ----

// The plain form ties its caster to a line and lays the source skill's area at the buff's spot; the
// activated copies mark the units tied.
Closing KnotsOfFate(NRealTurnBuffInstance& inst) {
    if (inst.BuffActivate()) {
        Steps::BannerOverCarrier(inst, 0, NVitalDealType::DeBuff, std::string());
        Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierObject(inst), false, true);
        return std::nullopt;
    }
    if (eng::SceneObject* effect = Steps::Effect(inst, Steps::EffectPath::Begin, nullptr, false, true)) {
        Straighten(*effect, false);
        inst.SetBuffLine(effect->GetComponent<NBuffLine>());
        NBuffLine* line = inst.BuffLine();
        if (line && inst.CastPlayer()) {
            line->AddPlayer(inst.CastPlayer(), false);
        }
    }
    const NSkillData* skill = inst.BySkillData();
    if (skill && !inst.m_InitExplosion) {
        Steps::ExplosionIfNone(inst, Steps::Carrier(inst), inst.BuffPos(), true, 0, skill->m_ApplyType);
    }
    return std::nullopt;
}

// ---- buffs carried by another buff ----

// The caster's active WriteBook carries the row its skill puts on a target: the reader receives it, from
// the book's skill and spot, activated when the book says so.
Closing ReadBook(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    if (!caster) {
        return std::nullopt;
    }
    const NAbilityBase* casterAbility = caster->m_Ability.Get();
    const std::shared_ptr<NBuffInstance> book =
        casterAbility ? casterAbility->FindBuffInst(NBuffType::WriteBook, true) : nullptr;
    const NSkillData* bookSkill = book ? book->BySkillData() : nullptr;
    const std::shared_ptr<const NBuffData> carried = bookSkill ? bookSkill->TarBuffData() : nullptr;
    NAbilityBase* ability = carrier ? carrier->m_Ability.Get() : nullptr;
    if (carried && ability &&
        ability->GetDeBuffEnableState(caster, book->BuffActivate(), carried, book->BySkillInst(), true, 0, 0,
                                      false)) {
        ability->AddBuffInstance(caster, carrier, carried, book->BySkillInst(), nullptr, book->BuffPos(),
                                 book->m_BuffValue > 0.5f, true);
    }
    Steps::Effect(inst, Steps::EffectPath::Begin, Steps::CarrierObject(inst), false, false);
    return std::nullopt;
}

// ---- replacing and activating pairs ----

// The new sword replaces both forms the carrier holds, at once, before it joins the list; an inactive
// ArmorOfGod makes a plain one active.
Closing SpeedSword86(NRealTurnBuffInstance& inst) {
    NAbilityBase* ability = inst.Ability();
    if (!ability) {
        return std::nullopt;
    }
    for (const bool active : {false, true}) {
        if (const std::shared_ptr<NBuffInstance> old =
                ability->FindBuffInst(NBuffType::SpeedSword86, active)) {
            old->SetForceDelete(true);
            ability->AddRemoveList(old);
        }
    }
    ability->FlushBuffInst();
    if (!inst.BuffActivate() && ability->FindBuffInst(NBuffType::ArmorOfGod, false)) {
        inst.SetBuffActivate(true);
    }
    return std::nullopt;
}

// Three effects around the carrier at 0, 120 and 240 degrees: the act effect, and the buff activated,
// while the carrier holds an inactive ArmorOfGod; the begin effect otherwise.
Closing AntiMagic86(NRealTurnBuffInstance& inst) {
    NAbilityBase* ability = inst.Ability();
    if (!ability) {
        return std::nullopt;
    }
    if (const std::shared_ptr<NBuffInstance> old = ability->FindBuffInst(NBuffType::AntiMagic86, true)) {
        old->SetForceDelete(true);
    }
    inst.ClearInitEffect();
    for (int i = 0; i < 3; ++i) {
        const bool armoured = ability->FindBuffInst(NBuffType::ArmorOfGod, false) != nullptr;
        const auto yaw = static_cast<float>(inst.m_InitEffectList.size()) * 360.0f / 3.0f;
        Steps::EffectIntoList(inst, armoured ? Steps::EffectPath::Act : Steps::EffectPath::Begin,
                              eng::Quaternion::AngleAxis(yaw, eng::Vectors::Up));
        if (armoured) {
            inst.SetBuffActivate(true);
        }
    }
    return std::nullopt;
}

// ---- moving stacks ----

// A fragment fills the carrier's HalleyComet to one below its limit and hands what it added to the
// caster's active comet; on a carrier marked with StarMarker it bursts from the caster.
Closing StarFragments(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    const NAbilityBase* ability = inst.Ability();
    NPlayer* caster = inst.CastPlayer();
    const NAbilityBase* casterAbility = caster ? caster->m_Ability.Get() : nullptr;
    if (!ability) {
        return std::nullopt;
    }
    if (const std::shared_ptr<NBuffInstance> comet = ability->FindBuffInst(NBuffType::HalleyComet, false)) {
        const int full = NWholeNumber::Truncate<int>(comet->GetBuffOverlapCount());
        // A comet whose row stacks not at all has no room to fill (and would set a negative stack count).
        if (full >= 1) {
            const int added = full - 1 - comet->OverlapCount();
            comet->SetOverlapCount(full - 1);
            const std::shared_ptr<NBuffInstance> casterComet =
                casterAbility ? casterAbility->FindBuffInst(NBuffType::HalleyComet, true) : nullptr;
            if (casterComet) {
                casterComet->SetOverlapCount(std::clamp(casterComet->OverlapCount() + added, 0, full));
            }
        }
    }
    if (ability->FindBuffInst(NBuffType::StarMarker, false) && caster) {
        const std::int64_t hit = Steps::SkillDamageSum(inst, caster, nullptr, proj, exp);
        const std::int64_t param = hit + Steps::Percent(hit, inst.GetBuffPersent());
        const NPlayer* carrier = Steps::Carrier(inst);
        Steps::Explosion(inst, caster, carrier ? PositionOf(*carrier) : inst.BuffPos(), true,
                         NWholeNumber::Truncate<int>(static_cast<double>(param)), NApplyType::Enemy, false,
                         Steps::CarrierObject(inst));
    }
    return std::nullopt;
}

// ---- recorded state ----

Closing FireWay(NRealTurnBuffInstance& inst) {
    if (inst.BuffActivate()) {
        Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierObject(inst), false, true);
        return Shown{};
    }
    NBannerValueShieldTimerBuffBegin::RecordCarrierSpot(inst, 1.0f);
    return std::nullopt;
}

Closing PersistentBleeding(NRealTurnBuffInstance& inst) {
    if (!inst.BuffActivate()) {
        return std::nullopt;
    }
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierObject(inst), false, true);
    NBannerValueShieldTimerBuffBegin::RecordCarrierSpot(inst, 0.0f);
    return Shown{};
}

// Life and mana of the moment the active form begins, which its end brings back. Life keeps its 64 bits.
Closing TimeMachine(NRealTurnBuffInstance& inst) {
    const NAbilityBase* ability = inst.Ability();
    if (inst.BuffActivate() && ability) {
        inst.m_RecordedHp = ability->Hp();
        inst.m_BuffValue1 = static_cast<float>(ability->Mana());
    }
    return std::nullopt;
}

Closing Antikythera(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    if (NPlayer* caster = inst.CastPlayer()) {
        inst.m_BuffValue = static_cast<float>(Steps::SkillDamageSum(inst, caster, nullptr, proj, exp));
    }
    return Shown{.itemPostfix = true};
}

Closing RecordValue(NRealTurnBuffInstance& inst) {
    inst.m_BuffValue = inst.GetBuffValue();
    return std::nullopt;
}

}  // namespace

void NLinkedRecordingBuffBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/,
                                      NProjectile* proj, NExplosion* exp) {
    Closing closing;
    switch (inst.GetBuffType()) {
        case NBuffType::YouthSteal:
            closing = YouthSteal(inst);
            break;
        case NBuffType::LineOfLife:
            closing = LineOfLife(inst);
            break;
        case NBuffType::KnotsOfFate:
            closing = KnotsOfFate(inst);
            break;
        case NBuffType::ReadBook:
            closing = ReadBook(inst);
            break;
        case NBuffType::SpeedSword86:
            closing = SpeedSword86(inst);
            break;
        case NBuffType::AntiMagic86:
            closing = AntiMagic86(inst);
            break;
        case NBuffType::StarFragments:
            closing = StarFragments(inst, proj, exp);
            break;
        case NBuffType::FireWay:
            closing = FireWay(inst);
            break;
        case NBuffType::PersistentBleeding:
            closing = PersistentBleeding(inst);
            break;
        case NBuffType::TimeMachine:
            closing = TimeMachine(inst);
            break;
        case NBuffType::Antikythera:
            closing = Antikythera(inst, proj, exp);
            break;
        case NBuffType::Bandage:
        case NBuffType::HealingPower:
            closing = RecordValue(inst);
            break;
        case NBuffType::SpiritOfSalvation:
            // Its list of units saved is the instance's own and starts empty: nothing to prepare.
        default:
            break;
    }
    if (!closing) {
        Steps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::None, std::string(), proj, exp);
        return;
    }
    Steps::Close(inst, NBuffClosing::BannerThenBase, closing->value, closing->dealType,
                 closing->itemPostfix ? inst.ItemPostfix() : std::string(), proj, exp);
}
