#include "client/battle/bufftypes/NBuffEndSteps.h"

#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace {

using Steps = NBuffSteps;

// ---- releases ----

void EndStun(NPlayer& unit) {
    Steps::StunPose(unit, false);
}

// The stone look: animation back to speed and the unit's own shader back.
void EndStone(NPlayer& unit) {
    Steps::AnimationSpeed(unit, 1.0f);
    unit.SetSkipRecoverShader(false);
    unit.RecoverShader();
}

void StopMoving(NPlayer& unit) {
    NAiBase* ai = unit.m_Ai.Get();
    if (ai && ai->AiState() == NAiState::AiState_Move) {
        ai->SetAiState_None();
    }
}

// The second pose of the source skill's pose list.
void PlaySecondSkillPose(const NRealTurnBuffInstance& inst, NPlayer& unit) {
    const NSkillData* skill = inst.BySkillData();
    NAiBase* ai = unit.m_Ai.Get();
    if (skill && ai) {
        ai->AniState_Skill(skill->GetMecanim(1));
    }
}

// The shape the begin saved; a carrier scaled before the saving existed goes back to its normal size.
void RestoreScale(const NRealTurnBuffInstance& inst, NPlayer& unit) {
    unit.Owner().SetLocalScale(inst.m_SavedScale.value_or(eng::Vector3{1.0f}));
}

void EndHidden(NPlayer& unit) {
    if (unit.GetTeamFlag() == NTeamFlag::User) {
        unit.RecoverShader();
    } else {
        unit.SetRenderModel(true, false);
    }
}

// A kept start effect that can play itself out does so instead of vanishing with the buff.
void LetStartEffectPlayOut(NRealTurnBuffInstance& inst) {
    eng::SceneObject* effect = inst.m_InitEffect.Get();
    auto* destruct = effect ? effect->GetComponent<NcAutoDestruct>() : nullptr;
    if (!destruct) {
        return;
    }
    destruct->SetEnabled(true);
    inst.m_InitEffect.Reset();
}

// ---- re-applied rows ----

// The buff's own row put back on the carrier, activated, so that its active phase starts.
std::shared_ptr<NBuffInstance> ReApply(NRealTurnBuffInstance& inst, NPlayer& carrier, NPlayer* caster) {
    NAbilityBase* ability = carrier.m_Ability.Get();
    if (!ability || !inst.BuffData()) {
        return nullptr;
    }
    std::shared_ptr<NBuffInstance> again =
        ability->AddBuffInstance(caster, nullptr, inst.BuffData(), inst.BySkillInst(), inst.ByItemInst(),
                                 eng::Vector3{0.0f}, true, true);
    if (again) {
        again->m_BuffValue = inst.m_BuffValue;
    }
    return again;
}

void EndForceDoorOpen(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    ReApply(inst, carrier, inst.CastPlayer());
    Steps::Effect(inst, Steps::EffectPath::End, nullptr, true, false);
}

// The stored charge, at least 1 second's worth: with less than a second charged the bounds would cross, so
// the lower bound wins.
float ChargedSeconds(float procTimeSec) {
    return std::max(1.0f, std::min(procTimeSec - 1.0f, procTimeSec));
}

void EndEnergyCharge(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    if (std::shared_ptr<NBuffInstance> again = ReApply(inst, carrier, inst.CastPlayer())) {
        float hit = 0.0f;
        // Without its caster the charge has no skill damage to multiply.
        if (NPlayer* caster = inst.CastPlayer()) {
            hit = static_cast<float>(Steps::SkillDamage(inst, *caster, nullptr, 0, true, proj, exp).Sum());
        }
        again->m_BuffValue1 = ChargedSeconds(inst.ProcTimeSec()) * hit;
    }
    PlaySecondSkillPose(inst, carrier);
}

void EndLineOfLife(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NAbilityBase* ability = caster ? caster->m_Ability.Get() : nullptr;
    if (!ability) {
        return;
    }
    for (const std::shared_ptr<NBuffInstance>& buff : ability->BuffInstList()) {
        if (buff && buff->BuffData() == inst.BuffData()) {
            buff->SetForceDelete(true);
        }
    }
}

// ---- final effects ----

void EndTimeMachine(const NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NAbilityBase* ability = carrier.m_Ability.Get();
    if (!ability) {
        return;
    }
    // Saved values come back only where they are higher: the recording never lowers life or mana.
    const auto savedHp = NWholeNumber::Truncate<std::int64_t>(std::floor(inst.m_BuffValue));
    if (savedHp > ability->Hp()) {
        ability->SetHp(savedHp);
    }
    const auto savedMana = NWholeNumber::Truncate<int>(std::floor(inst.m_BuffValue1));
    if (savedMana > ability->Mana()) {
        ability->SetMana(savedMana);
    }
}

void EndShield(NRealTurnBuffInstance& inst) {
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    if (type && type->m_EndBuffPath >= 1) {
        Steps::Effect(inst, Steps::EffectPath::End, Steps::CarrierUnitObject(inst), true, false);
    }
}

void EndKnotsOfFate(const NRealTurnBuffInstance& inst) {
    NBuffLine* line = inst.BuffLine();
    if (!line) {
        return;
    }
    // Copied: clearing a unit's knots may let go of the line.
    const std::vector<eng::Ref<NPlayer>> attached = line->m_AttachPlayerList;
    for (const eng::Ref<NPlayer>& unit : attached) {
        if (NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr) {
            ability->ClearBuffInst(NBuffType::KnotsOfFate, true);
        }
    }
}

// The drawn fate; index 0 hits for the target's life, which a 32-bit AP part holds only up to its end.
void EndSkeinOfProphecy(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    if (!Steps::IsEnabled(&carrier)) {
        return;
    }
    eng::SceneObject* effect = inst.m_InitEffect.Get();
    const auto* skein = effect ? effect->GetComponent<NBuffSkeinOfProphecy>() : nullptr;
    if (!skein) {
        return;
    }
    NPlayer* caster = inst.CastPlayer();
    switch (skein->PickUpIndex()) {
        case 0: {
            const NPlayer* target = inst.TargetPlayer();
            const NAbilityBase* targetAbility = target ? target->m_Ability.Get() : nullptr;
            if (caster && targetAbility) {
                Steps::Damage(inst, carrier, inst.GetDealType(), 0,
                              NWholeNumber::Truncate<int>(static_cast<double>(targetAbility->Hp())), false,
                              caster);
            }
            break;
        }
        case 1: {
            if (!caster) {
                break;
            }
            const int amount = NWholeNumber::Truncate<int>(
                static_cast<double>(Steps::SkillDamage(inst, *caster, &carrier, 0, true, proj, exp).Sum()));
            NAbilityBase* ability = carrier.m_Ability.Get();
            if (ability && ability->GetRecoverEnableState(amount)) {
                Steps::Heal(inst, carrier, amount, caster);
            } else {
                NBuffInstance::OnApplyBuff("Bf_NotRecover", Steps::CarrierObject(inst), inst.BuffData(),
                                           amount, "");
            }
            break;
        }
        case 2:
        case 3: {
            NDataManager* data = NDataManager::sm_Instance.Get();
            std::shared_ptr<const NBuffData> row = data ? std::shared_ptr<const NBuffData>(data->FindBuffData(
                                                              skein->PickUpIndex() == 2 ? 31552 : 35152))
                                                        : nullptr;
            if (row && Steps::DebuffTest(inst, carrier, false, row)) {
                Steps::AddBuff(inst, carrier, row, &carrier, eng::Vector3{0.0f}, false, true);
            }
            break;
        }
        case 4:
            if (caster) {
                const Steps::Hit hit = Steps::SkillDamage(inst, *caster, &carrier, 0, true, proj, exp);
                Steps::Damage(inst, carrier, inst.GetDealType(), hit.ad, hit.ap, true, caster);
            }
            break;
        default:
            break;
    }
}

}  // namespace

void NBuffEndSteps::Run(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return;
    }
    const bool active = inst.BuffActivate();
    NAiBase* ai = carrier->m_Ai.Get();
    switch (inst.GetBuffType()) {
        case NBuffType::Stun:
        case NBuffType::AbsTimeStun:
        case NBuffType::Sleep:
        case NBuffType::KissOfSnake:
        case NBuffType::StunPunch:
        case NBuffType::Coma:
            EndStun(*carrier);
            break;
        case NBuffType::AwStun:
        case NBuffType::StarNest:
        case NBuffType::HuntingTrap:
        case NBuffType::MakingAshes:
        case NBuffType::IH_SkillAttStun:
            if (active) {
                EndStun(*carrier);
            }
            break;
        case NBuffType::IceJail:
            Steps::AnimationSpeed(*carrier, 1.0f);
            break;
        case NBuffType::GraceOfIce:
        case NBuffType::ColdFrost:
        case NBuffType::IS_NorthGlacier:
            if (active) {
                Steps::AnimationSpeed(*carrier, 1.0f);
            }
            break;
        case NBuffType::StoneMaker:
            EndStone(*carrier);
            break;
        case NBuffType::GazeOfFear:
            if (active) {
                EndStone(*carrier);
            }
            break;
        case NBuffType::StoneSkin:
            if (active && inst.BuffPhase() == 2) {
                EndStone(*carrier);
            }
            break;
        case NBuffType::Projection:
            carrier->RecoverShader();
            break;
        case NBuffType::HideCritical:
            if (ai) {
                ai->SetLockBaseAttack(false);
            }
            carrier->RecoverShader();
            PlaySecondSkillPose(inst, *carrier);
            break;
        case NBuffType::SpiderWeb:
        case NBuffType::HidingArrow:
            if (active) {
                EndHidden(*carrier);
            }
            break;
        case NBuffType::Airbone:
        case NBuffType::ForceJail:
        case NBuffType::HuntingSpot:
            carrier->SetGravity(true);
            break;
        case NBuffType::MakeChild:
            RestoreScale(inst, *carrier);
            if (ai) {
                ai->SetLockUltimate(false);
            }
            break;
        case NBuffType::Giant:
            if (!active) {
                RestoreScale(inst, *carrier);
            }
            break;
        case NBuffType::KickMarker:
        case NBuffType::Convict:
            if (ai) {
                ai->StopSkillSync();
            }
            break;
        case NBuffType::SkullFear:
            StopMoving(*carrier);
            break;
        case NBuffType::ShoutOfOppression:
        case NBuffType::IA_Fear:
            if (active) {
                StopMoving(*carrier);
            }
            break;
        case NBuffType::Revive:
            LetStartEffectPlayOut(inst);
            break;
        case NBuffType::ForceDoorOpen:
            if (!active) {
                EndForceDoorOpen(inst, *carrier);
            }
            break;
        case NBuffType::SteelWill:
            if (!active) {
                ReApply(inst, *carrier, carrier);
            }
            break;
        case NBuffType::EnergyCharge:
            if (!active) {
                EndEnergyCharge(inst, *carrier, proj, exp);
            }
            break;
        case NBuffType::LineOfLife:
            if (!active) {
                EndLineOfLife(inst);
            }
            break;
        case NBuffType::TimeMachine:
            if (active) {
                EndTimeMachine(inst, *carrier);
            }
            break;
        case NBuffType::KnotsOfFate:
            if (!active) {
                EndKnotsOfFate(inst);
            }
            break;
        case NBuffType::SkeinOfProphecy:
            EndSkeinOfProphecy(inst, *carrier, proj, exp);
            break;
        case NBuffType::IW_AngelShield:
        case NBuffType::IW_BloodShield:
        case NBuffType::IW_HpShield:
        case NBuffType::IH_RageShield:
        case NBuffType::IN_RandShield:
            if (active) {
                EndShield(inst);
            }
            break;
        default:
            // The kinds whose end step waits for its begin (transformations, settlements, item and
            // summon releases) run the common end steps alone until then.
            break;
    }
}
