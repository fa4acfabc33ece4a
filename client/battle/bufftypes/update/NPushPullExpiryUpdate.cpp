#include "client/battle/bufftypes/update/NPushPullExpiryUpdate.h"

#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/update/NForcedMovementUpdate.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;
using Forced = NForcedMovementUpdate;
using Gate = Forced::Gate;
using From = Forced::From;
using Stop = Forced::Stop;

using StraightKind = Forced::StraightKind;

// Pushes away from the buff's point or the caster and the pull to the point, at the row's value in units a
// second.
constexpr StraightKind kStraights[] = {
    {NBuffType::Glide, {Gate::Always, From::BuffPos, true, -1.0f, false, Stop::None, 0}},
    {NBuffType::KnockBack, {Gate::Always, From::BuffPos, true, -1.0f, false, Stop::None, 0}},
    {NBuffType::HeadButt, {Gate::Always, From::BuffPos, true, -1.0f, false, Stop::None, 0}},
    {NBuffType::IW_KingSord, {Gate::ActiveOnly, From::BuffPos, true, -1.0f, false, Stop::None, 0}},
    {NBuffType::IS_SkillAttKnock, {Gate::ActiveOnly, From::BuffPos, true, -1.0f, false, Stop::None, 0}},
    // Only while the caster is there; without it the push waits.
    {NBuffType::GlideAttker, {Gate::Always, From::Caster, true, -1.0f, false, Stop::None, 0}},
    // Stops within one step of the point, never placed on it.
    {NBuffType::EnergyArrest, {Gate::ActiveOnly, From::BuffPos, false, -1.0f, false, Stop::WithinStep, 0}},
};

// The activated anchor on the caster pulls it to the anchored unit at 7 u/s and ends on arrival.
void Anchor(NRealTurnBuffInstance& inst) {
    if (!inst.BuffActivate() || inst.BuffPhase() != 2) {
        return;
    }
    NPlayer* target = inst.TargetPlayer();
    const NSkillData* skill = inst.BySkillData();
    if (!skill || !Steps::IsEnabled(target)) {
        inst.SetForceDelete(true);
        if (NPlayer* carrier = Steps::Carrier(inst); carrier && carrier->m_Ai) {
            carrier->m_Ai->AniState_Skill(0);
        }
        return;
    }
    if (Forced::Dash(inst, *target, skill->GetApplySkillRage() + target->GetRadius(), 7.0f, false)) {
        inst.SetBuffPhase(3);
        inst.SetForceDelete(true);
    }
}

// The fourth stack stuns the carrier, once.
void StarNest(NRealTurnBuffInstance& inst) {
    if (!inst.BuffActivate() || inst.BuffPhase() != 1 || inst.OverlapCount() + 1 <= 3) {
        return;
    }
    inst.SetBuffPhase(2);
    inst.SetProcTime(0.0f);
    inst.SetProcTimeSec(0.0f);
    if (NPlayer* carrier = Steps::Carrier(inst); carrier && carrier->m_Ai) {
        NAiBase& ai = *carrier->m_Ai;
        if (ai.IsSkillSync()) {
            ai.SyncStop();
        }
        ai.SetAiState_None();
        ai.AniState_Stun(true);
    }
    Update::Notify(inst, 0, NVitalDealType::DeBuff, false);
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierUnitObject(inst), false, true);
}

// The summoned copy's buff goes with the copy, and with a fallen target.
void SoulHarvest(NRealTurnBuffInstance& inst) {
    const NPlayer* target = inst.TargetPlayer();
    if (!inst.m_InitSpawn || (target && !Steps::IsEnabled(target))) {
        inst.SetForceDelete(true);
    }
}

}  // namespace

void NPushPullExpiryUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case NBuffType::Anchor:
            Anchor(inst);
            return;
        case NBuffType::StarNest:
            StarNest(inst);
            return;
        case NBuffType::SandFog:
        case NBuffType::HeavySnow:
            // The activated copy lives at most 1.5 s.
            if (inst.BuffActivate() && Update::Tick(inst, 1.5f)) {
                inst.SetForceDelete(true);
            }
            return;
        case NBuffType::SoulHarvest:
            SoulHarvest(inst);
            return;
        default:
            break;
    }
    if (const Forced::Straight* move = Forced::FindStraight(kStraights, kind)) {
        Forced::MoveStraight(inst, *move);
    }
}
