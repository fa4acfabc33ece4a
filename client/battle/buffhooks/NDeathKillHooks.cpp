/*
 * Carries out buff effects that fire when the buff's unit falls (Death) or fells another unit
 * (Kill): revives, a last explosion, a reward for the caster, kill counters, cool-down cuts and
 * raising a fallen enemy on the other side. Each entry point finds the buff's unit, rejects
 * unusable calls and switches on the buff type to one helper. The reviving helpers meet in Revive.
 * Effects tied to a skill test SkillReady before acting and call UseSkill to start its cool-down,
 * while running amounts and counts live in the instance's m_BuffValue and m_BuffValue1.
 */
#include "client/battle/buffhooks/NDeathKillHooks.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/NDamageHealReviveBegin.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using Hooks = NBuffHookSteps;
using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

namespace {

float Fraction(const NBuffInstance& inst) {
    return inst.GetBuffPersent() * 0.01f;
}

// The revive steps: the unit stands again with its cool-downs as they were; then its HP, and its mana when
// one is given (held within its maximum like every mana change of a hook).
void Revive(NPlayer& unit, std::int64_t hp, std::optional<int> mana) {
    NDamageHealReviveBegin::RaiseFallen(unit, false);
    NAbilityBase* ability = unit.m_Ability.Get();
    if (!ability) {
        return;
    }
    ability->SetHp(hp);
    if (mana) {
        // AddMana takes a change, not a target, so the wanted mana becomes a difference: a target
        // of 40 with 10 left is +30. It is formed in 64 bits and clamped to the int range before
        // the cast.
        Hooks::AddMana(unit, static_cast<int>(std::clamp<std::int64_t>(
                                 static_cast<std::int64_t>(*mana) - ability->Mana(),
                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
}

void ActEffect(NBuffInstance& inst, NPlayer* on) {
    Steps::Effect(inst, Steps::EffectPath::Act, on ? Steps::ObjectOf(on) : nullptr, false, false);
}

// Mana raised to a share of the total when below it; the share as the kind rounds it.
std::optional<int> ManaAtLeast(const NAbilityBase& ability, int floorShare, int raisedTo) {
    // An empty result tells Revive to leave the mana as it is, so a unit with more than the share
    // never loses any.
    return ability.Mana() < floorShare ? std::optional<int>(raisedTo) : std::nullopt;
}

// Without an applying skill nothing happens and the buff is not consumed.
void Samsara(NRealTurnBuffInstance& inst, NPlayer& unit, NAbilityBase& ability) {
    if (!inst.BySkillInst()) {
        return;
    }
    const float p = Fraction(inst);
    const std::int64_t hp = NWholeNumber::RoundHalfEven<std::int64_t>(
        static_cast<float>(ability.GetTotalLifeMax()) * inst.GetBuffPersent() * 0.01f);
    // The floored share decides whether mana is raised, the rounded one how far. With a total of
    // 152 at 30% the share is 45.6: mana of 44 rises to 46, mana of 45 stays.
    const float mana = static_cast<float>(ability.GetTotalManaMax()) * p;
    Revive(unit, hp,
           ManaAtLeast(ability, NWholeNumber::Truncate<int>(std::floor(mana)),
                       NWholeNumber::RoundHalfEven<int>(mana)));
    ActEffect(inst, nullptr);
    // Consuming the buff makes this revive a single use, unlike the share revives below.
    Hooks::Consume(inst);
}

// The revive of Imperishable and IA_Revive: HP a share of the total in double precision, truncated; mana
// raised to the floored share. Neither is consumed.
void ReviveByShare(NRealTurnBuffInstance& inst, NPlayer& unit, NAbilityBase& ability) {
    // Double keeps large totals exact; a float can no longer hold every whole number above
    // 16,777,216.
    const std::int64_t hp = NWholeNumber::Truncate<std::int64_t>(
        static_cast<double>(ability.GetTotalLifeMax()) * static_cast<double>(inst.GetBuffPersent()) * 0.01);
    const int mana = Hooks::Pct(ability.GetTotalManaMax(), inst.GetBuffPersent());
    Revive(unit, hp, ManaAtLeast(ability, mana, mana));
    ActEffect(inst, nullptr);
}

// The buff's skill damage is worked out first; its sum, cut to the buff's percent and truncated,
// becomes the explosion's parameter at the fallen unit's position. The buff is not consumed here.
void LastExplosion(NRealTurnBuffInstance& inst, NPlayer& unit) {
    const Steps::Hit hit = Steps::SkillDamage(inst, unit, nullptr, 0, false, nullptr, nullptr);
    const int param =
        NWholeNumber::Truncate<int>(static_cast<double>(Steps::Percent(hit.Sum(), inst.GetBuffPersent())));
    Steps::Explosion(inst, &unit, unit.Owner().Position(), true, param, NApplyType::Enemy, false);
}

// The reward goes to the buff's caster, not to the fallen unit, and only from an active copy whose
// caster is present. The buff's percent sets both the life and the mana share; its condition sets
// the cool-down share.
void TargetOfAssassination(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NAbilityBase* ability = caster ? caster->m_Ability.Get() : nullptr;
    if (!inst.BuffActivate() || !Steps::IsPresent(caster) || !ability) {
        return;
    }
    const int life = NWholeNumber::Truncate<int>(
        static_cast<double>(Steps::Percent(ability->GetTotalLifeMax(), inst.GetBuffPersent())));
    const int mana = Hooks::Pct(ability->GetTotalManaMax(), inst.GetBuffPersent());
    Steps::HealUnlessBlocked(inst, *caster, life, caster);
    Hooks::AddMana(*caster, mana);
    NSkillInven* inven = caster->m_SkillInven.Get();
    // A condition of 30 moves each cooling skill, the successor included, on by 30% of its whole
    // cool time. The popup shows only if some skill was cooling.
    if (inven && Hooks::AdvanceCoolDowns(*inven, inst.GetBuffCondition() * 0.01f, true)) {
        Hooks::Popup(inst, caster, 0, NVitalDealType::DeBuff, false);
    }
}

void Imperishable(NRealTurnBuffInstance& inst, NPlayer& unit, NAbilityBase& ability) {
    if (!inst.BySkillData() || !Update::SkillReady(inst)) {
        return;
    }
    // The cool-down starts before the revive, which leaves cool-downs as they are, so it still
    // runs once the unit stands.
    Update::UseSkill(inst);
    ReviveByShare(inst, unit, ability);
}

// m_BuffValue holds the stored amount that becomes the revived HP, and m_BuffValue1 counts the
// revives already made. With a condition of 2, the unit can revive at counts 0 and 1 and is
// refused at 2.
void BloodWell(NRealTurnBuffInstance& inst, NPlayer& unit, NAbilityBase& ability) {
    if (inst.m_BuffValue <= 0.0f || inst.m_BuffValue1 >= inst.GetBuffCondition() || !inst.BySkillData() ||
        !Update::SkillReady(inst)) {
        return;
    }
    inst.m_BuffValue1 = static_cast<float>(Hooks::HalfEven(static_cast<double>(inst.m_BuffValue1) + 1.0));
    // A stored 350.7 gives 350 HP; mana is filled to the maximum whatever was left.
    Revive(unit, NWholeNumber::Truncate<std::int64_t>(std::floor(inst.m_BuffValue)),
           ability.GetTotalManaMax());
    ActEffect(inst, nullptr);
    Hooks::Popup(inst, &unit, 0, inst.GetDealType(), true);
    Update::UseSkill(inst);
    // Emptied only after Revive has read it. The next revive needs a new store, as the guard above
    // refuses an amount of 0.
    inst.m_BuffValue = 0.0f;
    // This is the data row's own value, naming a follow-up row, not the instance's store of the
    // same name that was just cleared. Death has already checked that BuffData is set.
    if (const auto row = Hooks::RowById(inst.BuffData()->m_BuffValue)) {
        ability.AddBuffInstance(&unit, nullptr, row, inst.BySkillInst(), inst.ByItemInst(),
                                eng::Vector3{0.0f}, false, true);
    }
}

// ---- kill counters: one step and the popups it shows ----

enum class CountStep : std::uint8_t { HalfEven, HeldAtMax, FloorOfStep };
// Own shows one popup in the buff's deal type; BuffThenDeBuff shows the same count twice, once in
// each of those types.
enum class CountDeal : std::uint8_t { Own, BuffThenDeBuff };

struct KillCounter {
    NBuffType kind;
    CountStep step;
    CountDeal deal;
    bool itemPrefix;
};

// A counting kind needs both a row here and a case in Kill's switch; with only one of the two its
// kills are not counted.
constexpr KillCounter kKillCounters[] = {
    {NBuffType::IH_CollectKill, CountStep::HalfEven, CountDeal::Own, false},
    {NBuffType::IN_KillHpMpRegen, CountStep::HeldAtMax, CountDeal::BuffThenDeBuff, false},
    // The step of 1.01 then floor counts whole kills even where the float sum falls just short.
    {NBuffType::Devil_CorpseSuck, CountStep::FloorOfStep, CountDeal::Own, true},
    {NBuffType::Devil_Mantra, CountStep::FloorOfStep, CountDeal::Own, true},
};

// Kill does not test for a dry run, so the test here is what keeps a preview from advancing the
// counter.
void CountKill(NRealTurnBuffInstance& inst, NPlayer& unit, const KillCounter& counter) {
    if (Hooks::DryRun()) {
        return;
    }
    float& count = inst.m_BuffValue;
    switch (counter.step) {
        case CountStep::HalfEven:
            count = static_cast<float>(Hooks::HalfEven(static_cast<double>(count) + 1.0));
            break;
        case CountStep::HeldAtMax:
            // With a maximum of 10, a count of 9 goes to 10 and then stays there. The inner max
            // keeps the clamp's bounds in order, so a negative maximum holds the count at 0.
            count = std::clamp(count + 1.0f, 0.0f, std::max(0.0f, inst.GetBuffMax()));
            break;
        case CountStep::FloorOfStep:
            // Flooring drops the extra 0.01 on each kill, so it does not build up: 5 becomes 6.01
            // and is stored as 6.
            count = std::floor(count + 1.01f);
            break;
    }
    const int shown = Hooks::HalfEven(count);
    if (counter.deal == CountDeal::Own) {
        Hooks::Popup(inst, &unit, shown, inst.GetDealType(), counter.itemPrefix);
    } else {
        Hooks::Popup(inst, &unit, shown, NVitalDealType::Buff, counter.itemPrefix);
        Hooks::Popup(inst, &unit, shown, NVitalDealType::DeBuff, counter.itemPrefix);
    }
}

// A percent of 20 gives each cooling skill a fifth of its whole cool time. The successor skill is
// left out here, unlike in TargetOfAssassination.
void KillCool(NRealTurnBuffInstance& inst, NPlayer& unit) {
    NSkillInven* inven = unit.m_SkillInven.Get();
    if (!Hooks::DryRun() && inven && Hooks::AdvanceCoolDowns(*inven, Fraction(inst), false)) {
        Hooks::Popup(inst, &unit, 0, NVitalDealType::Buff, false);
    }
}

// The fallen unit's record moves to the other side only when that side's manager is there to take it: a
// record taken out first and then not placed would leave the unit on no side's roster at all.
void ChangeSides(NPlayer& fallen) {
    // Both managers are looked up while the unit still has its old side; the team flag changes
    // further down.
    NCardManager* from = Steps::SideManager(fallen);
    NCardManager* to = Steps::OpposingSideManager(fallen);
    NPlayerStateInfo* found = from ? from->FindPlayerStateInfoByPlayer(&fallen) : nullptr;
    if (!found || !to) {
        return;
    }
    auto at = std::find_if(from->m_PlayerList.begin(), from->m_PlayerList.end(),
                           [found](const NCardManager::RecordPtr& record) { return record.get() == found; });
    // Copied before the erase so that the record stays held while it is on neither side's list.
    const NCardManager::RecordPtr record = *at;
    from->m_PlayerList.erase(at);
    // The old side's gauge goes and the reference is cleared before CreateDeckGauge makes one on
    // the new side.
    if (NVitalGauge* gauge = record->m_VitalGauge.Get()) {
        eng::World::Destroy(&gauge->Owner());
    }
    record->m_VitalGauge.Reset();
    fallen.SetTeamFlag(Steps::OpposingSide(fallen));
    to->m_PlayerList.push_back(record);
    to->CreateDeckGauge(true, record.get());
}

// Only a passive carrier raises units. The fallen unit receives an active copy of the same row, so
// the BuffActivate test also stops a raised unit from raising others through that copy. A target
// that is already alive again, for instance through a revive of its own, is left alone.
void Zombie(NRealTurnBuffInstance& inst, NPlayer& unit, NPlayer* fallen) {
    NAbilityBase* fallenAbility = fallen ? fallen->m_Ability.Get() : nullptr;
    if (Hooks::DryRun() || !fallenAbility || fallen == &unit || fallenAbility->IsAlive() ||
        !fallenAbility->GetDeBuffEnableState(inst.CastPlayer(), true, inst.BuffData(), inst.BySkillInst(),
                                             true, 0, 0, false) ||
        inst.BuffActivate() || !inst.BySkillInst() || !Update::SkillReady(inst)) {
        return;
    }
    ChangeSides(*fallen);
    // The raised unit is tied to the caster, is marked to be destroyed at its next death, and gets
    // the buff's time as its lifetime.
    fallen->m_DestroyOnDeath = true;
    fallen->m_OwnerPlayer = eng::Ref<NPlayer>(inst.CastPlayer());
    fallen->SetLifeTime(inst.GetBuffTime());
    Revive(*fallen, fallenAbility->GetTotalLifeMax(), fallenAbility->GetTotalManaMax());
    fallen->SetGrayShader();
    fallenAbility->AddBuffInstance(inst.CastPlayer(), fallen, inst.BuffData(), inst.BySkillInst(),
                                   inst.ByItemInst(), fallen->Owner().Position(), true, true);
    // Reached only after every test has passed, so a refused raise does not cost the skill its
    // cool-down.
    Update::UseSkill(inst);
    ActEffect(inst, fallen);
    Hooks::Popup(inst, fallen, Hooks::HalfEven(inst.m_BuffValue), inst.GetDealType(), true);
}

}  // namespace

void NDeathKillHooks::Death(NRealTurnBuffInstance& inst, [[maybe_unused]] NPlayer* attPlayer,
                            [[maybe_unused]] const std::shared_ptr<NSkillInstance>& skillInst) {
    NPlayer* unit = Steps::Carrier(inst);
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    // Tested once for all cases: the helpers take the unit and ability by reference and do not
    // repeat the dry-run test, so a new case may rely on both.
    if (Hooks::DryRun() || !ability || !inst.BuffData()) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::Samsara:
            return Samsara(inst, *unit, *ability);
        case NBuffType::LastExplosion:
            return LastExplosion(inst, *unit);
        case NBuffType::TargetOfAssassination:
            return TargetOfAssassination(inst);
        case NBuffType::Imperishable:
            return Imperishable(inst, *unit, *ability);
        case NBuffType::IA_Revive:
            // Gated by the buff's own cool clock instead of a skill's cool-down. CoolProc resets
            // that clock, so a second fall before the cool has passed again brings no revive.
            if (Hooks::CoolProc(inst)) {
                ReviveByShare(inst, *unit, *ability);
            }
            return;
        case NBuffType::Devil_BloodWell:
            return BloodWell(inst, *unit, *ability);
        default:
            break;
    }
}

// No dry-run test is made here; CountKill, KillCool and Zombie each make their own, and a new case
// must do so too.
void NDeathKillHooks::Kill(NRealTurnBuffInstance& inst, NPlayer* tarPlayer,
                           [[maybe_unused]] const std::shared_ptr<NSkillInstance>& skillInst) {
    NPlayer* unit = Steps::Carrier(inst);
    // Every kill case counts only the fall of another unit.
    if (!unit || !tarPlayer || tarPlayer == unit) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::IH_CollectKill:
        case NBuffType::IN_KillHpMpRegen:
        case NBuffType::Devil_CorpseSuck:
        case NBuffType::Devil_Mantra:
            for (const KillCounter& counter : kKillCounters) {
                if (counter.kind == inst.GetBuffType()) {
                    CountKill(inst, *unit, counter);
                }
            }
            return;
        case NBuffType::IS_KillCool:
            return KillCool(inst, *unit);
        case NBuffType::Devil_Zombie:
            return Zombie(inst, *unit, tarPlayer);
        default:
            break;
    }
}
