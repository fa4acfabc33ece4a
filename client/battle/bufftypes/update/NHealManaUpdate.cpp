#include "client/battle/bufftypes/update/NHealManaUpdate.h"

#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NWholeNumber.h"
#include "engine/math/Saturate.h"

#include <cmath>
#include <cstdint>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

// Which form of the buff heals, and what it needs of its caster.
enum class Gate : std::uint8_t { Any, ActiveOnly, CasterPresent, CasterOnCarrierTeam };
// Where the amount of one heal comes from.
enum class Amount : std::uint8_t {
    Value,              // floor(value)
    ValuePlusCasterAp,  // floor(value + the caster's AP x condition %)
    LifeShareFloat,     // the carrier's life x percent, in single precision, truncated
    SkillHitNoCheck,    // the caster's skill hit with no target, buff check off
    SkillHit,           // the caster's skill hit with no target, buff check on
    StoredPerTick,      // floor(m_BuffValue1), prepared by the activated copy's begin
};
// What follows the heal, granted or refused.
enum class After : std::uint8_t { Nothing, LooseActEffect, BuffNumber, KeptActEffectIfHealed };

struct HealForm {
    Gate gate = Gate::Any;
    Amount amount = Amount::Value;
    bool check = true;
    After after = After::Nothing;
};

constexpr HealForm kWellofLife{Gate::ActiveOnly, Amount::Value, false};
constexpr HealForm kDragonHealth{Gate::Any, Amount::Value};
constexpr HealForm kCheerup{Gate::CasterPresent, Amount::ValuePlusCasterAp};
constexpr HealForm kMeditation{Gate::Any, Amount::LifeShareFloat};
constexpr HealForm kHeal{Gate::Any, Amount::SkillHitNoCheck};
constexpr HealForm kGofOfSavior{Gate::ActiveOnly, Amount::SkillHitNoCheck, true, After::LooseActEffect};
constexpr HealForm kHowToUseTeam{Gate::Any, Amount::SkillHit, true, After::BuffNumber};
constexpr HealForm kBattleManual{Gate::CasterOnCarrierTeam, Amount::SkillHit, false, After::BuffNumber};
constexpr HealForm kTransmigration{Gate::ActiveOnly, Amount::StoredPerTick, true,
                                   After::KeptActEffectIfHealed};

bool Passes(const NRealTurnBuffInstance& inst, const NPlayer& carrier, Gate gate) {
    const NPlayer* caster = inst.CastPlayer();
    switch (gate) {
        case Gate::Any:
            return true;
        case Gate::ActiveOnly:
            return inst.BuffActivate();
        case Gate::CasterPresent:
            return caster != nullptr;
        case Gate::CasterOnCarrierTeam:
            return caster && caster->GetTeamFlag() == carrier.GetTeamFlag();
    }
    return false;
}

int AmountOf(const NRealTurnBuffInstance& inst, const NAbilityBase& ability, Amount amount) {
    switch (amount) {
        case Amount::Value:
            return NWholeNumber::Truncate<int>(std::floor(inst.GetBuffValue()));
        case Amount::ValuePlusCasterAp: {
            const NPlayer* caster = inst.CastPlayer();
            const NAbilityBase* casterAbility = caster ? caster->m_Ability.Get() : nullptr;
            const float ap = casterAbility ? static_cast<float>(casterAbility->GetTotalApMax()) : 0.0f;
            return NWholeNumber::Truncate<int>(
                std::floor(inst.GetBuffValue() + ap * inst.GetBuffCondition() * 0.01f));
        }
        case Amount::LifeShareFloat:
            return NWholeNumber::Truncate<int>(static_cast<float>(ability.GetTotalLifeMax()) *
                                               inst.GetBuffPersent() * 0.01f);
        case Amount::SkillHitNoCheck:
            return eng::SaturateCast<int>(Update::CasterSkillDamage(inst, nullptr, 0, false).Sum());
        case Amount::SkillHit:
            return eng::SaturateCast<int>(Update::CasterSkillDamage(inst, nullptr).Sum());
        case Amount::StoredPerTick:
            return NWholeNumber::Truncate<int>(std::floor(inst.m_BuffValue1));
    }
    return 0;
}

void TickHeal(NRealTurnBuffInstance& inst, const HealForm& form) {
    // Only reads come before the tick, so the step rests on the frames without one.
    if (Update::RestUntilTick(inst)) {
        return;
    }
    NPlayer* carrier = Steps::Carrier(inst);
    const NAbilityBase* ability = carrier ? carrier->m_Ability.Get() : nullptr;
    if (!ability || !Passes(inst, *carrier, form.gate) || !Update::Tick(inst)) {
        return;
    }
    const int amount = AmountOf(inst, *ability, form.amount);
    bool healed = true;
    if (form.check) {
        healed = Update::Heal(inst, amount);
    } else {
        Update::HealWithoutCheck(inst, amount);
    }
    switch (form.after) {
        case After::Nothing:
            break;
        case After::LooseActEffect:
            Update::ActEffect(inst, carrier, true, false);
            break;
        case After::BuffNumber:
            Update::Notify(inst, amount, NVitalDealType::Buff, false);
            break;
        case After::KeptActEffectIfHealed:
            // A new looping effect with every granted heal, not kept by the buff.
            if (healed) {
                Update::ActEffect(inst, carrier, false, false);
            }
            break;
    }
}

// HealingPower and Bandage: a share of the carrier's life every second once the row's delay (its value, in
// seconds) has passed, never at full health, under one looping effect. The seconds are counted in
// m_BuffValue1: the begin records the row's value in m_BuffValue, and counting on from there would let
// the first tick heal whatever the delay.
void DelayedLifeShare(NRealTurnBuffInstance& inst, bool check) {
    NPlayer* carrier = Steps::Carrier(inst);
    const NAbilityBase* ability = carrier ? carrier->m_Ability.Get() : nullptr;
    if (!ability || !Update::Tick(inst)) {
        return;
    }
    inst.m_BuffValue1 += 1.0f;
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if ((!battle || battle->GetGameState() == NGameState::NGameState_BattleBegin) &&
        inst.m_BuffValue1 < inst.GetBuffValue()) {
        return;
    }
    const std::int64_t lifeMax = ability->GetTotalLifeMax();
    if (ability->Hp() >= lifeMax) {
        return;
    }
    Update::ActEffect(inst, carrier, false, true);
    // Double precision here, truncated toward zero.
    const int amount =
        NWholeNumber::Truncate<int>(static_cast<double>(lifeMax) * inst.GetBuffPersent() * 0.01);
    if (check) {
        Update::Heal(inst, amount);
    } else {
        Update::HealWithoutCheck(inst, amount);
    }
}

// LowTemperature: a share of the carrier's mana maximum taken each second, never more than it has.
void ColdDrain(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = carrier ? carrier->m_Ability.Get() : nullptr;
    if (!ability || !inst.BuffActivate() || !Update::Tick(inst) || ability->Mana() < 1) {
        return;
    }
    std::int64_t taken = Update::PercentOf(ability->GetTotalManaMax(), inst.GetBuffCondition());
    if (taken < ability->Mana()) {
        ability->SetMana(eng::SaturateCast<int>(ability->Mana() - taken));
    } else {
        taken = ability->Mana();
        ability->SetMana(0);
    }
    Update::Notify(inst, eng::SaturateCast<int>(taken), NVitalDealType::DeBuff, false);
}

// NebraSkyMoon: the stored amount of mana taken each second; the unit's mana bounds are its own.
void MoonDrain(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = carrier ? carrier->m_Ability.Get() : nullptr;
    if (!ability || !inst.BuffActivate() || !Update::Tick(inst)) {
        return;
    }
    const int taken = NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue);
    ability->SetMana(eng::SaturateCast<int>(static_cast<std::int64_t>(ability->Mana()) - taken));
    Update::Notify(inst, taken, NVitalDealType::DeBuff, false);
}

// BloodContract: the carrier's AP, cached twice a second for the kind's other hooks.
void CacheAp(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    const NAbilityBase* ability = carrier ? carrier->m_Ability.Get() : nullptr;
    if (ability && Update::Tick(inst, 0.5f)) {
        // The carrier's life total reads the cached AP: its gauges redraw when it moves.
        const float ap = static_cast<float>(ability->GetTotalApMax());
        if (ap != inst.m_BuffValue) {
            inst.m_BuffValue = ap;
            inst.NoteGaugeChange();
        }
    }
}

}  // namespace

void NHealManaUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    switch (inst.GetBuffType()) {
        case NBuffType::HealingPower:
            DelayedLifeShare(inst, true);
            return;
        case NBuffType::Bandage:
            DelayedLifeShare(inst, false);
            return;
        case NBuffType::WellofLife:
            TickHeal(inst, kWellofLife);
            return;
        case NBuffType::DragonHealth:
            TickHeal(inst, kDragonHealth);
            return;
        case NBuffType::Cheerup:
            TickHeal(inst, kCheerup);
            return;
        case NBuffType::Meditation:
            TickHeal(inst, kMeditation);
            return;
        case NBuffType::Heal:
            TickHeal(inst, kHeal);
            return;
        case NBuffType::GofOfSavior:
            TickHeal(inst, kGofOfSavior);
            return;
        case NBuffType::HowToUseTeam:
            TickHeal(inst, kHowToUseTeam);
            return;
        case NBuffType::BattleManual:
            TickHeal(inst, kBattleManual);
            return;
        case NBuffType::TransmigrationOfSouls:
            if (inst.BuffActivate()) {
                TickHeal(inst, kTransmigration);
            } else {
                Update::GiveToRandomAlly(inst);
            }
            return;
        case NBuffType::LowTemperature:
            ColdDrain(inst);
            return;
        case NBuffType::NebraSkyMoon:
            MoonDrain(inst);
            return;
        case NBuffType::BloodContract:
            CacheAp(inst);
            return;
        default:
            return;
    }
}
