#include "client/battle/bufftypes/NBuffEndSteps.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffBakara.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/NHeroSkillBegin.h"
#include "client/battle/bufftypes/begin/NModelShapeBuffBegin.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/battle/units/trails/NGroundPlanInfo.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {

using Steps = NBuffSteps;

// ---- releases ----

void EndStun(NPlayer& unit) {
    Steps::StunPose(unit, false);
}

// The stone look: animation back to speed and the unit's own shader back. A grey still waiting for the
// model to show is dropped, or it would land after the end.
void EndStone(NPlayer& unit) {
    Steps::AnimationSpeed(unit, 1.0f);
    unit.StopTask("StartGrayShaderCo");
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

// The begin held the fade against shader recovery; let it go, and drop a fade still waiting for the model,
// or it would land after the end.
void ReleaseFade(NPlayer& unit) {
    unit.SetSkipRecoverShader(false);
    unit.StopTask("SetFadeShaderCo");
    unit.RecoverShader();
}

void EndHidden(NPlayer& unit) {
    if (unit.GetTeamFlag() == NTeamFlag::User) {
        ReleaseFade(unit);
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

// ---- redirections and position ----

// The unit turns on the buff's target alone and strikes at it.
void EndLightSword(const NRealTurnBuffInstance& inst, NPlayer& unit) {
    NPlayer* target = inst.TargetPlayer();
    NAiBase* ai = unit.m_Ai.Get();
    if (!target || !ai) {
        return;
    }
    if (NNaviBase* navi = ai->m_Navi.Get()) {
        navi->Stop();
    }
    ai->m_TargetList.clear();
    ai->AddTargetList(target);
    ai->AniState_Skill(1);
}

// Back from the borrowed model to the unit's own, once the begin has swapped them.
void EndPolymorph(NRealTurnBuffInstance& inst, NPlayer& unit) {
    StopMoving(unit);
    if (inst.BuffPhase() != 2) {
        return;
    }
    inst.SetBuffPhase(3);
    inst.m_Coroutine.Stop();
    unit.RemoveModelByCardIdx(NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue));
    unit.SetRenderModel(true, false);
    if (NAiBase* ai = unit.m_Ai.Get()) {
        ai->InitAi();
    }
}

// The assassin comes back to where it struck from, leaving its end effect where it stood.
void EndAssassination(NRealTurnBuffInstance& inst, NPlayer& unit) {
    if (inst.BuffPhase() != 3) {
        return;
    }
    if (eng::SceneObject* effect = Steps::Effect(inst, Steps::EffectPath::End, nullptr, false, true)) {
        effect->SetPosition(unit.Owner().Position());
    }
    unit.SetPosition(unit.AttachNavGround(inst.BuffPos()));
    if (NAiBase* ai = unit.m_Ai.Get()) {
        ai->m_TargetList.clear();
    }
}

// ---- transformations ----

// Back to the unit's own hero. The card row goes back on a battle copy of the card, so the player's
// collection never sees the swap. Without the own row the hero keeps the borrowed row, but its model, its
// good buffs and its AI still come back and the common end still runs.
void EndTransformation(NRealTurnBuffInstance& inst, NPlayer& unit) {
    inst.m_Coroutine.Stop();
    NAiBase* ai = unit.m_Ai.Get();
    if (ai) {
        ai->AniState_Damage(0);
        if (ai->IsSkillSync()) {
            ai->StopSkillSync();
        }
    }
    unit.RemoveModelByCardIdx(NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue));
    NAbilityBase* ability = unit.m_Ability.Get();
    const NAbilityBase::BuffList good = ability ? ability->GetGoodBuffList() : NAbilityBase::BuffList{};
    if (ability) {
        ability->RemoveBuffInstance(good);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NCardData> own =
        data ? std::shared_ptr<const NCardData>(
                   data->FindCardData(NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue1)))
             : nullptr;
    if (own && unit.CardInst()) {
        const std::shared_ptr<NCardInstance> card = NModelShapeBuffBegin::CardOnRow(*unit.CardInst(), own);
        card->BuildSkillInstance();
        unit.SetCardInst(card);
        if (NSkillInven* skills = unit.m_SkillInven.Get()) {
            skills->RestoreSkillInst(own->m_CardIndex);
        }
        // Inside a rebuild of the ability (the old buffs ending before the new begin) the running build
        // carries on from the own hero; a second build here would end and begin the worn buffs again.
        if (!ability || !ability->IsBuilding()) {
            unit.BuildPlayerAbility();
        }
    }
    if (ability) {
        NModelShapeBuffBegin::PutBack(*ability, good, inst.ByItemInst() != nullptr);
    }
    unit.SetRenderModel(true, true);
    if (ai) {
        ai->InitAi();
    }
    if (own) {
        Steps::RebindToModel(unit, own->m_CardIndex);
    }
    NModelShapeBuffBegin::ReinitDeckInfo(unit);
    if (inst.GetBuffType() == NBuffType::ArmorOfGod) {
        NModelShapeBuffBegin::SetArmorOfGodForm(unit, false);
    }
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

// What the buff absorbed beyond its start goes off as an explosion at the carrier.
void EndAbsorptionExp(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    const float absorbed = (inst.m_BuffValue1 - inst.m_BuffValue) * inst.GetBuffPersent() * 0.01f;
    const auto ceiling = NWholeNumber::Truncate<int>(inst.m_BuffValue1);
    const int amount = std::clamp(NWholeNumber::Truncate<int>(std::floor(absorbed)), 0, std::max(ceiling, 0));
    Steps::Explosion(inst, &carrier, carrier.Owner().Position(), true, amount, NApplyType::Enemy, true);
    Steps::BannerOverCarrier(inst, 0, NVitalDealType::Buff, "");
}

void EndJordanRiver(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    const NAbilityBase* ability = carrier.m_Ability.Get();
    if (!ability || !Steps::IsEnabled(&carrier)) {
        return;
    }
    const float share = static_cast<float>(ability->GetTotalLifeMax()) * inst.GetBuffPersent() * 0.01f;
    const int forced = NWholeNumber::RoundHalfEven<int>(share);
    const Steps::Hit hit = Steps::SkillDamage(inst, carrier, nullptr, forced, false, proj, exp);
    if (hit.Sum() < 1) {
        return;
    }
    // Held at the max and then at 0: a max below 0 deals nothing rather than a negative hit that heals.
    const double capped =
        std::max(0.0, std::min(static_cast<double>(hit.Sum()), static_cast<double>(inst.GetBuffMax())));
    Steps::Damage(inst, carrier, hit.dealType, 0, NWholeNumber::Truncate<int>(std::floor(capped)), false,
                  inst.CastPlayer());
}

void EndTransfusion(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NAbilityBase* ability = carrier.m_Ability.Get();
    if (!ability || !Steps::IsEnabled(&carrier)) {
        return;
    }
    const float stored = inst.GetBuffValue() + inst.m_BuffValue1 * inst.GetBuffPersent() * 0.01f;
    const int amount = NWholeNumber::Truncate<int>(std::floor(stored));
    if (Steps::HealUnlessBlocked(inst, carrier, amount, inst.CastPlayer())) {
        Steps::BannerOverCarrier(inst, amount, NVitalDealType::Buff, "");
    }
}

// The wager settles: the caster's hit lands on the loser, the caster taking only its percent.
void EndBetting(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    eng::SceneObject* effect = inst.m_InitEffect.Get();
    const auto* bakara = effect ? effect->GetComponent<NBuffBakara>() : nullptr;
    if (!caster || !bakara || bakara->GetWinner() <= 0 || !Steps::IsEnabled(&carrier)) {
        return;
    }
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, &carrier, 0, true, proj, exp);
    if (hit.Sum() < 1) {
        return;
    }
    const bool casterLoses = bakara->GetWinner() == 1;
    NPlayer& attacker = casterLoses ? carrier : *caster;
    NPlayer& hitUnit = casterLoses ? *caster : carrier;
    const std::int64_t damage = casterLoses ? Steps::Percent(hit.Sum(), inst.GetBuffPersent()) : hit.Sum();
    Steps::Effect(inst, Steps::EffectPath::Act, &attacker.Owner(), true, false);
    Steps::Effect(inst, Steps::EffectPath::End, &hitUnit.Owner(), true, false);
    Steps::Damage(inst, hitUnit, hit.dealType, NWholeNumber::Truncate<int>(static_cast<double>(damage)), 0,
                  true, &attacker);
}

// One worn item burns out: every buff it gave the carrier goes with it.
void EndBlastFurnace(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    const NCardInstance* card = carrier.CardInst();
    NAbilityBase* ability = carrier.m_Ability.Get();
    if (!card || !ability || card->EquipList().empty()) {
        return;
    }
    const NCardInstance::EquipItems& items = card->EquipList();
    const std::shared_ptr<NItemInstance> item =
        items[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(items.size())))];
    if (!item) {
        return;
    }
    for (const std::shared_ptr<NBuffInstance>& buff : ability->BuffInstList()) {
        if (buff && buff->ByItemInst() && buff->ByItemInst()->ItemIndex() == item->ItemIndex()) {
            buff->SetForceDelete(true);
        }
    }
    Steps::BannerOverCarrier(inst, 0, NVitalDealType::DeBuff, item->GetItemName() + "-");
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierUnitObject(inst), false, true);
}

// The worn items lose exactly the amplification the begin gave them, whatever the percent reads now.
void EndSacredEquipment(NRealTurnBuffInstance& inst) {
    for (const NRealTurnBuffInstance::AddedItemAmp& added : inst.m_AddedItemAmps) {
        if (const std::shared_ptr<NItemInstance> item = added.item.lock()) {
            std::int16_t& amp = item->BaseInfo().item_rand_amp;
            amp = eng::SaturateCast<std::int16_t>(static_cast<std::int64_t>(amp) - added.added);
        }
    }
    inst.m_AddedItemAmps.clear();
}

// The gauge's level label back to the card level and the buffs' added levels.
void EndMysteriousPowder(NRealTurnBuffInstance& inst, const NPlayer& carrier) {
    inst.SetForceDelete(true);
    const NPlayer* caster = inst.CastPlayer();
    if (NVitalGauge* gauge = Steps::GaugeOf(caster ? Steps::SideManager(*caster) : nullptr, carrier)) {
        gauge->UpdateLevel(0);
    }
}

// The dragon the ultimate grew shrinks back by what it grew.
void EndMaylinUltimate(const NPlayer& carrier) {
    if (NPlayer* dragon = NHeroSkillBegin::SummonedDragon(carrier)) {
        dragon->Owner().SetLocalScale(dragon->Owner().LocalScale() - eng::Vector3{1.5f});
    }
}

void EndTimeMachine(const NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NAbilityBase* ability = carrier.m_Ability.Get();
    if (!ability) {
        return;
    }
    // Saved values come back only where they are higher: the recording never lowers life or mana. Hit
    // points were recorded at their full 64-bit width; a float would lose the low digits of a large life.
    if (inst.m_RecordedHp > ability->Hp()) {
        ability->SetHp(inst.m_RecordedHp);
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
            Steps::HealUnlessBlocked(inst, carrier, amount, caster);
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
            ReleaseFade(*carrier);
            break;
        case NBuffType::HideCritical:
            if (ai) {
                ai->SetLockBaseAttack(false);
            }
            ReleaseFade(*carrier);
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
        case NBuffType::LightSword:
            EndLightSword(inst, *carrier);
            break;
        case NBuffType::Polymorph:
            EndPolymorph(inst, *carrier);
            break;
        case NBuffType::Assassination:
            EndAssassination(inst, *carrier);
            break;
        case NBuffType::AbsorptionExp:
            EndAbsorptionExp(inst, *carrier);
            break;
        case NBuffType::JordanRiver:
            if (active) {
                EndJordanRiver(inst, *carrier, proj, exp);
            }
            break;
        case NBuffType::Transfusion:
            EndTransfusion(inst, *carrier);
            break;
        case NBuffType::Betting:
            EndBetting(inst, *carrier, proj, exp);
            break;
        case NBuffType::BlastFurnace:
            EndBlastFurnace(inst, *carrier);
            break;
        case NBuffType::ArmorOfGod:
        case NBuffType::SaberTiger:
        case NBuffType::CollabHeroAUltimate:
            EndTransformation(inst, *carrier);
            break;
        case NBuffType::SacredEquipment:
            if (active) {
                EndSacredEquipment(inst);
            }
            break;
        case NBuffType::MysteriousPowder:
            if (active) {
                EndMysteriousPowder(inst, *carrier);
            }
            break;
        case NBuffType::MaylinUltimate:
            if (!active) {
                EndMaylinUltimate(*carrier);
            }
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
            break;
    }
}
