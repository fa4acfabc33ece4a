/*
 * Shared steps for the buff hooks: they read a hit, round percentages, gate on the cool clock,
 * count hits, put rows on units, show popups, and move mana, cool-downs and health. State sits
 * outside these steps, in the buff instance (cool clock, m_BuffValue1, delete flag) and in the
 * unit's ability and skill inventory. Steps that write to the buff, add rows, show popups or move
 * mana test DryRun themselves. AdvanceCoolDowns and HealOrRefuse do not, so a hook that can run in
 * a preview must test it before calling them.
 */
#include "client/battle/buffhooks/NBuffHookSteps.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/NDamageDryRun.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NTargetingType.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// The parts are added as unsigned because overflow of a signed sum is undefined; the largest int
// plus 1 comes out as the lowest int. Code that must judge the true size of a hit adds in 64 bits
// instead, as MeasuredSplit does.
int NBuffHookHit::Total() const {
    return static_cast<int>(static_cast<unsigned>(ad) + static_cast<unsigned>(ap));
}

const NSkillData* NBuffHookHit::SkillRow() const {
    return skillInst ? skillInst->m_SkillData.get() : nullptr;
}

bool NBuffHookHit::IsBaseAttack() const {
    const NSkillData* row = SkillRow();
    return row && row->m_SkillType == NSkillType::Base;
}

// Not the negation of IsBaseAttack: a hit without a skill or row is neither.
bool NBuffHookHit::IsSkillHit() const {
    const NSkillData* row = SkillRow();
    return row && row->m_SkillType != NSkillType::Base;
}

bool NBuffHookHit::IsActiveSkillHit() const {
    const NSkillData* row = SkillRow();
    return row && row->m_SkillType == NSkillType::Use;
}

bool NBuffHookHit::IsProjectileSkill() const {
    const NSkillData* row = SkillRow();
    if (!row) {
        return false;
    }
    switch (row->m_TargetingType) {
        case NTargetingType::Projectile:
        case NTargetingType::ProjectileCenter:
        case NTargetingType::ProjectileSpawn:
        case NTargetingType::ProjectileSpot:
            return true;
        default:
            return false;
    }
}

bool NBuffHookSteps::DryRun() {
    return NDamageDryRun::Active();
}

// Flooring matters for negative amounts such as heals: 7 at 30% is 2.1 and gives 2, but -5 at 50%
// is -2.5 and gives -3.
int NBuffHookSteps::Pct(int amount, float persent) {
    const float share = static_cast<float>(amount) * persent * 0.01f;
    return NWholeNumber::Truncate<int>(std::floor(share));
}

// Differs from Pct only below zero: -5 at 50% gives -2 here.
int NBuffHookSteps::PctTrunc(int amount, float persent) {
    const float share = static_cast<float>(amount) * persent * 0.01f;
    return NWholeNumber::Truncate<int>(share);
}

// 2.5 gives 2 and 3.5 gives 4.
int NBuffHookSteps::HalfEven(double value) {
    return NWholeNumber::RoundHalfEven<int>(value);
}

std::shared_ptr<NBuffInstance> NBuffHookSteps::Activate(NBuffInstance& inst) {
    NPlayer* unit = Steps::Carrier(inst);
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    // The same row is both tested and added, so a refusal by the ability leaves the unit unchanged
    // and the caller gets null.
    if (DryRun() || !ability || !inst.BuffData() || !ability->GetBuffEnableState(inst.BuffData().get())) {
        return nullptr;
    }
    return ability->AddBuffInstance(inst.CastPlayer(), unit, inst.BuffData(), inst.BySkillInst(),
                                    inst.ByItemInst(), eng::Vector3{0.0f}, true, true);
}

bool NBuffHookSteps::CoolTest(const NBuffInstance& inst) {
    return inst.ProcTimeSec() >= inst.GetBuffCool();
}

bool NBuffHookSteps::CoolProc(NBuffInstance& inst) {
    if (!CoolTest(inst)) {
        return false;
    }
    // A dry run still answers true but leaves the clock alone, so the preview includes the effect
    // and the real hit finds the cool still ready.
    if (!DryRun()) {
        inst.SetProcTimeSec(0.0f);
    }
    return true;
}

void NBuffHookSteps::Consume(NBuffInstance& inst) {
    if (!DryRun()) {
        inst.SetForceDelete(true);
    }
}

namespace {

// A counter step shared by both counters: the advanced count is stored, and once it reaches the threshold
// it starts again at 0. A dry run stores nothing but still tells whether this hit would reach it, so that
// the preview shows the figure the hit would have.
bool Count(NBuffInstance& inst, float advanced, float reached, int threshold) {
    // With a threshold of 3 and a counter at 0, three hits store 1, 2 and 0, and only the third
    // returns true.
    const bool reaches = reached >= static_cast<float>(threshold);
    if (!NBuffHookSteps::DryRun()) {
        inst.m_BuffValue1 = reaches ? 0.0f : advanced;
    }
    return reaches;
}

}  // namespace

bool NBuffHookSteps::HitCounter(NBuffInstance& inst, int threshold) {
    const float advanced = static_cast<float>(HalfEven(static_cast<double>(inst.m_BuffValue1) + 1.0));
    return Count(inst, advanced, static_cast<float>(HalfEven(advanced)), threshold);
}

bool NBuffHookSteps::FloorCounter(NBuffInstance& inst, int threshold) {
    // The extra 0.01 absorbs float shortfall: a stored 1.995 becomes 3.005 and floors to 3, where
    // a step of 1.0 would give 2.
    const float advanced = std::floor(inst.m_BuffValue1 + 1.01f);
    return Count(inst, advanced, std::floor(advanced), threshold);
}

// The ability of unit does the test and takes the row, while bound is only passed on as the
// target, so the two may differ. Callers must expect null on refusal.
std::shared_ptr<NBuffInstance> NBuffHookSteps::Mark(const NBuffInstance& inst, NPlayer& unit, NPlayer* caster,
                                                    NPlayer* bound, const eng::Vector3& pos) {
    NAbilityBase* ability = unit.m_Ability.Get();
    if (DryRun() || !ability || !inst.BuffData() ||
        !ability->GetDeBuffEnableState(inst.CastPlayer(), true, inst.BuffData(), inst.BySkillInst(), true, 0,
                                       0, false)) {
        return nullptr;
    }
    return ability->AddBuffInstance(caster, bound, inst.BuffData(), inst.BySkillInst(), inst.ByItemInst(),
                                    pos, true, true);
}

void NBuffHookSteps::Popup(const NBuffInstance& inst, NPlayer* on, int value, NVitalDealType deal,
                           bool itemPrefix) {
    if (DryRun()) {
        return;
    }
    Steps::Banner(inst, Steps::ObjectOf(on), value, deal, itemPrefix ? inst.ItemPostfix() : std::string());
}

void NBuffHookSteps::TextPopup(const NBuffInstance& inst, NPlayer* on, std::string_view key, int value) {
    eng::SceneObject* obj = Steps::ObjectOf(on);
    if (DryRun() || !obj) {
        return;
    }
    NBuffInstance::OnApplyBuff(NUtil::Localize(key), obj, inst.BuffData(), value, {});
}

void NBuffHookSteps::AddMana(NPlayer& unit, int delta) {
    NAbilityBase* ability = unit.m_Ability.Get();
    if (DryRun() || !ability) {
        return;
    }
    // The sum is taken in 64 bits so that a huge delta cannot overflow before the clamp. With 80
    // of 100 mana, +50 ends at 100 and -90 at 0.
    const std::int64_t mana = static_cast<std::int64_t>(ability->Mana()) + delta;
    // A negative maximum is lifted to 0 because std::clamp needs its lower bound not to exceed its
    // upper one.
    const std::int64_t most = std::max(0, ability->GetTotalManaMax());
    ability->SetMana(static_cast<int>(std::clamp<std::int64_t>(mana, 0, most)));
}

NBuffHookSteps::Split NBuffHookSteps::MeasuredSplit(const NBuffInstance& inst, const NBuffHookHit& hit,
                                                    bool rawPreset) {
    Split split = rawPreset ? Split{hit.ad, hit.ap} : Split{};
    NPlayer* owner = Steps::Carrier(inst);
    // A hit that a buff before this one cancelled (AD + AP below 1) is not measured: a forced amount below 1
    // would be the skill's whole damage, and the cancelled hit would come back through the shield.
    if (!hit.skillInst || !hit.other || !owner || static_cast<std::int64_t>(hit.ad) + hit.ap < 1) {
        // Added in 64 bits, since a wrapped sum could turn a very large hit negative and have it
        // taken for a cancelled one.
        return split;
    }
    NVitalDealType deal = NVitalDealType::None;
    // The attacker computes the hit against the buff's unit and writes the parts into split, which
    // still holds the preset at the call. The deal type it reports is dropped.
    hit.other->GetTotalSkillDamage(hit.skillInst, owner, split.a, split.b, deal, hit.proj, hit.exp,
                                   hit.Total(), false);
    return split;
}

std::shared_ptr<const NBuffData> NBuffHookSteps::RowById(float rowFloat) {
    // Also null when there is no data manager, so callers test the result before using the row.
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindBuffData(HalfEven(rowFloat)) : nullptr;
}

// ---- hit unit and attacker strike hooks ----

void NBuffHookSteps::DrainMana(NPlayer& unit, int amount) {
    AddMana(unit, eng::SaturateCast<int>(-static_cast<std::int64_t>(amount)));
}

bool NBuffHookSteps::AdvanceCoolDowns(NSkillInven& inven, float share, bool withSuccessor) {
    bool advanced = false;
    const auto advance = [&advanced, share](NSkillInstance* skill) {
        // Ready skills are skipped, so their clocks stay put. A skill with a cool time of 10 and a
        // share of 0.3 gains 3 on its clock; the sum is not capped here.
        if (skill && skill->Cooling()) {
            skill->SetCoolProcTime(skill->CoolProcTime() + share * skill->CoolTime());
            advanced = true;
        }
    };
    for (const std::shared_ptr<NSkillInstance>& skill : inven.ActiveSkillInstList()) {
        advance(skill.get());
    }
    advance(inven.UltimateSkillInst().get());
    advance(inven.PotentialSkillInst().get());
    if (withSuccessor) {
        advance(inven.SuccessorSkillInst().get());
    }
    advance(inven.CrystalSkillInst().get());
    return advanced;
}

bool NBuffHookSteps::HealOrRefuse(const NBuffInstance& inst, NPlayer& who, int amount, const HealAs& as,
                                  NPlayer* refusalOn) {
    NAbilityBase* ability = who.m_Ability.Get();
    // A unit without an ability counts as a refusal too, and takes the same popup path.
    if (!ability || !ability->GetRecoverEnableState(amount)) {
        TextPopup(inst, refusalOn, "Bf_NotRecover", amount);
        return false;
    }
    // Negating the lowest int would overflow; a heal that large is the largest heal.
    const int minus = amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
    // Healing is negative damage: an amount of 50 goes in as -50 in one part and 0 in the other.
    who.TakeDamage(NVitalDealType::Recover, as.inAd ? minus : 0, as.inAd ? 0 : minus, as.notify, as.attacker,
                   inst.BySkillInst(), as.print);
    return true;
}
