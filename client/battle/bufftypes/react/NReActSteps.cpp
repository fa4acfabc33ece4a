/*
 * Computes and applies the hits, heals and rows from which the re-actions are built. SkillDamage
 * only computes; SkillHit and SkillHitAsAp call it and then deal the result, while HealByParam
 * sends its heal through the same TakeDamage call as a negative amount. The functions work from
 * the context they are given and keep no state of their own.
 */
#include "client/battle/bufftypes/react/NReActSteps.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"

#include <cmath>

int NReActSteps::Floor(float param) {
    // The floor matters for negative values: -2.5 becomes -3, where truncation alone would give
    // -2.
    return NWholeNumber::Truncate<int>(std::floor(static_cast<double>(param)));
}

NReActSteps::Hit NReActSteps::SkillDamage(const NReActContext& c) {
    Hit hit;
    c.att.GetTotalSkillDamage(c.skill, &c.hit, hit.ad, hit.ap, hit.dealType, c.proj, c.exp, c.p, true);
    return hit;
}

NReActSteps::Hit NReActSteps::SkillHit(const NReActContext& c) {
    const Hit hit = SkillDamage(c);
    if (hit.Sum() >= 1) {
        c.hit.TakeDamage(hit.dealType, hit.ad, hit.ap, true, &c.att, c.skill, true);
    }
    return hit;
}

int NReActSteps::SkillHitAsAp(const NReActContext& c, NVitalDealType kind) {
    const Hit hit = SkillDamage(c);
    // Single precision changes only large sums: 16777217 becomes 16777216, while sums up to
    // 16777216 pass unchanged.
    const int sum = NWholeNumber::Truncate<int>(std::floor(static_cast<float>(hit.Sum())));
    if (sum >= 1) {
        // Max stands for "no kind given" and keeps the computed type. AD is folded into the AP
        // slot: 30 AD and 20 AP are dealt as 0 and 50.
        c.hit.TakeDamage(kind == NVitalDealType::Max ? hit.dealType : kind, 0, sum, true, &c.att, c.skill,
                         true);
    }
    return sum;
}

void NReActSteps::HealByParam(const NReActContext& c) {
    NAbilityBase* ability = c.hit.m_Ability.Get();
    if (ability && ability->GetRecoverEnableState(c.p)) {
        // A heal of 40 is sent as -40. The lowest int has no positive counterpart, so negating it
        // would overflow; 0 is sent instead.
        c.hit.TakeDamage(NVitalDealType::Recover, c.p == std::numeric_limits<int>::min() ? 0 : -c.p, 0, true,
                         &c.att, c.skill, true);
        return;
    }
    // Reached both when the unit refuses the heal and when it has no ability.
    NBuffInstance::OnApplyBuff(NUtil::Localize("Bf_NotRecover"), &c.hit.Owner(), nullptr, c.p, "");
}

std::shared_ptr<NBuffInstance> NReActSteps::AddRow(const NReActContext& c,
                                                   std::shared_ptr<const NBuffData> row,
                                                   const eng::Vector3& pos, bool active, bool guarded,
                                                   const std::shared_ptr<NSkillInstance>& guardSkill) {
    NAbilityBase* ability = c.hit.m_Ability.Get();
    if (!ability || !row) {
        return nullptr;
    }
    // guardSkill serves this check alone; the row is still added with c.skill. An unguarded row
    // skips the check but still needs an ability and a row.
    if (guarded && !ability->GetDeBuffEnableState(&c.att, active, row, guardSkill, true, 0, 0, false)) {
        return nullptr;
    }
    return ability->AddBuffInstance(&c.att, &c.hit, std::move(row), c.skill, nullptr, pos, active, true);
}

std::shared_ptr<NBuffInstance> NReActSteps::AddRow(const NReActContext& c,
                                                   std::shared_ptr<const NBuffData> row,
                                                   const eng::Vector3& pos, bool active, bool guarded) {
    return AddRow(c, std::move(row), pos, active, guarded, c.skill);
}

std::shared_ptr<NBuffInstance> NReActSteps::Holder(const NReActContext& c) {
    return c.att.m_Ability ? c.att.m_Ability->FindBuffInst(c.kind, false) : nullptr;
}

std::shared_ptr<const NBuffData> NReActSteps::SelfRow(const NReActContext& c) {
    return c.skill && c.skill->m_SkillData ? c.skill->m_SkillData->SelfBuffData() : nullptr;
}

std::shared_ptr<const NBuffData> NReActSteps::TargetRow(const NReActContext& c) {
    return c.skill && c.skill->m_SkillData ? c.skill->m_SkillData->TarBuffData() : nullptr;
}

bool NReActSteps::SameTeam(const NPlayer& a, const NPlayer& b) {
    return a.GetTeamFlag() == b.GetTeamFlag();
}
