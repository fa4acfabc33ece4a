#include "client/battle/bufftypes/begin/NControlBuffBegin.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Steps = NBuffSteps;

// ---- holds and jails ----

// How a hold keeps its carrier: in the stun pose, with its animation frozen, or only halted.
enum class HoldPose : std::uint8_t { None, Stun, Freeze };

// A hold kind: its pose, whether it stores a share of the carrier's AP as its value, the per-second timer it
// starts at (0: the usual 1), and whether its banner always names a buff or follows the begin deal type.
struct HoldKind {
    NBuffType kind;
    HoldPose pose;
    bool apShare;
    float procTimeSec;
    bool buffBanner;
};

constexpr HoldKind kHolds[] = {
    {NBuffType::Stun, HoldPose::Stun, false, 0.0f, true},
    {NBuffType::AbsTimeStun, HoldPose::Stun, false, 0.0f, true},
    {NBuffType::StunPunch, HoldPose::Stun, false, 0.0f, true},
    {NBuffType::Sleep, HoldPose::Stun, true, 0.0f, false},
    {NBuffType::KissOfSnake, HoldPose::Stun, true, 0.0f, false},
    {NBuffType::Coma, HoldPose::Stun, true, 0.0f, false},
    {NBuffType::IceJail, HoldPose::Freeze, false, 0.0f, false},
    {NBuffType::WaterJail, HoldPose::None, false, 0.0f, false},
    {NBuffType::KnockBack, HoldPose::None, false, 0.0f, false},
    {NBuffType::GlideAttker, HoldPose::None, false, 0.0f, false},
    {NBuffType::Taken, HoldPose::None, false, 0.0f, false},
    {NBuffType::KnockBackVerticality, HoldPose::None, false, 0.0f, false},
    {NBuffType::SkullFear, HoldPose::None, false, 2.0f, false},
};

const HoldKind* FindHold(NBuffType kind) {
    const auto* it = std::find_if(std::begin(kHolds), std::end(kHolds),
                                  [kind](const HoldKind& hold) { return hold.kind == kind; });
    return it == std::end(kHolds) ? nullptr : it;
}

// The begin deal type's banner over the carrier, then the base begin.
void CloseWithBeginDealType(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp,
                            const std::string& postfix = std::string()) {
    Steps::Close(inst, NBuffClosing::BannerThenBase, 0, inst.BeginDealType(), postfix, proj, exp);
}

void CloseBaseOnly(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    Steps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::None, std::string(), proj, exp);
}

void Hold(NRealTurnBuffInstance& inst, const HoldKind& hold, NProjectile* proj, NExplosion* exp) {
    if (hold.procTimeSec > 0.0f) {
        inst.SetProcTimeSec(hold.procTimeSec);
    }
    if (NPlayer* carrier = Steps::Carrier(inst)) {
        Steps::Halt(*carrier);
        if (hold.pose == HoldPose::Stun) {
            Steps::StunPose(*carrier, true);
        } else if (hold.pose == HoldPose::Freeze) {
            Steps::AnimationSpeed(*carrier, 0.0f);
        }
    }
    if (hold.apShare) {
        const NAbilityBase* ability = inst.Ability();
        const std::int64_t apMax = ability ? ability->GetTotalApMax(nullptr) : 0;
        inst.m_BuffValue =
            inst.GetBuffValue() + static_cast<float>(Steps::Percent(apMax, inst.GetBuffPersent()));
    }
    const NVitalDealType dealType = hold.buffBanner ? NVitalDealType::Buff : inst.BeginDealType();
    Steps::Close(inst, NBuffClosing::BannerThenBase, 0, dealType, std::string(), proj, exp);
}

// A timed summon caught in the jail is beaten at once and the jail goes with it; any other unit only shows
// the banner.
void MagicJail(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (carrier && carrier->m_DestroyOnDeath && carrier->LifeTime() > 0.0f) {
        if (NAbilityBase* ability = carrier->m_Ability.Get()) {
            ability->SetHp(0);
        }
        carrier->SetPlayerState(NPlayer::NPlayerState::Disable);
        inst.SetForceDelete(true);
    }
    Steps::Close(inst, NBuffClosing::BannerThenBase, 0, NVitalDealType::Buff, std::string(), proj, exp);
}

// ---- the throw into the air ----

// The height of a fall lasting the row's own time, and twice that; the update lifts and drops the carrier
// by them. Only once: a later begin of the same instance shows nothing.
void Airbone(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    if (!Steps::PhaseStep(inst)) {
        CloseBaseOnly(inst, proj, exp);
        return;
    }
    if (NPlayer* carrier = Steps::Carrier(inst)) {
        NControlBuffBegin::HaltStoppingWalk(*carrier);
    }
    const float seconds = inst.BuffData() ? inst.BuffData()->m_BuffTime : 0.0f;
    inst.m_BuffValue = 0.5f * 9.81f * seconds * seconds;
    inst.m_BuffValue1 = 2.0f * inst.m_BuffValue;
    CloseWithBeginDealType(inst, proj, exp);
}

// ---- retargeting ----

void Provocation(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NControlBuffBegin::AttackCaster(inst);
    CloseWithBeginDealType(inst, proj, exp);
}

// A pose of the source skill's pose list played by a unit; nothing without the skill or the AI. A buff
// that came from no skill has no pose to play.
void PlaySkillPose(const NRealTurnBuffInstance& inst, NPlayer* unit, int idx) {
    const NSkillData* skill = inst.BySkillData();
    NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    if (skill && ai) {
        ai->AniState_Skill(skill->GetMecanim(idx));
    }
}

// The carrier's AI aims at the buff's target alone; once, it stops walking and strikes the source skill's
// first pose.
void KickMarker(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAiBase* ai = carrier ? carrier->m_Ai.Get() : nullptr;
    if (NPlayer* target = inst.TargetPlayer(); target && ai) {
        ai->m_TargetList.clear();
        ai->m_TargetList.emplace_back(target);
    }
    if (Steps::PhaseStep(inst)) {
        if (ai) {
            ai->NavStop(true);
        }
        PlaySkillPose(inst, carrier, 0);
    }
    CloseWithBeginDealType(inst, proj, exp);
}

// The carrier forgets its targets and its foes forget it: nobody fights it and it fights nobody.
void Captivation(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (NAiBase* ai = carrier ? carrier->m_Ai.Get() : nullptr) {
        ai->m_TargetList.clear();
        ai->SetAiState_None();
    }
    if (NCardManager* foes = carrier ? Steps::OpposingSideManager(*carrier) : nullptr) {
        for (const NCardManager::RecordPtr& record : foes->m_PlayerList) {
            NPlayer* foe = record ? record->m_Player.Get() : nullptr;
            NAiBase* foeAi = Steps::IsEnabled(foe) ? foe->m_Ai.Get() : nullptr;
            if (!foeAi) {
                continue;
            }
            const auto& targets = foeAi->m_TargetList;
            if (std::any_of(targets.begin(), targets.end(),
                            [carrier](const eng::Ref<NPlayer>& t) { return t.Get() == carrier; })) {
                foeAi->m_TargetList.clear();
            }
        }
    }
    Steps::BannerOverCarrier(inst, 0, inst.BeginDealType(), inst.ItemPostfix());
    Steps::Effect(inst, Steps::EffectPath::Begin, Steps::CarrierObject(inst), false, true);
    CloseBaseOnly(inst, proj, exp);
}

// The plain anchor holds its target and ties the caster to it with an activated copy; the copy on the
// caster strikes the source skill's second pose once.
void Anchor(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (inst.BuffActivate()) {
        if (inst.TargetPlayer() && Steps::PhaseStep(inst)) {
            PlaySkillPose(inst, inst.CastPlayer(), 1);
        }
        CloseBaseOnly(inst, proj, exp);
        return;
    }
    if (carrier) {
        Steps::Halt(*carrier);
    }
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierUnitObject(inst), false, true);
    Steps::BannerOverCarrier(inst, 0, NVitalDealType::DeBuff, std::string());
    if (NPlayer* caster = inst.CastPlayer()) {
        Steps::AddBuff(inst, *caster, inst.BuffData(), carrier, eng::Vector3{0.0f}, true, false, true);
    }
    CloseBaseOnly(inst, proj, exp);
}

// Carrier and caster swap places, each put on the walkable ground nearest the other's spot.
void DarkMarker(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    if (carrier && caster) {
        const eng::Vector3 carrierPos = carrier->Owner().Position();
        carrier->SetPosition(carrier->AttachNavGround(caster->Owner().Position()));
        caster->SetPosition(caster->AttachNavGround(carrierPos));
    }
    PlaySkillPose(inst, caster, 1);
    CloseWithBeginDealType(inst, proj, exp);
}

// ---- petrifying ----

// Halted, frozen and grey; with a caster, the caster's skill hits the carrier with a forced share of the
// caster's AP. The deal type of that hit is returned (the given one without a caster).
NVitalDealType Petrify(NRealTurnBuffInstance& inst, NVitalDealType dealType, NProjectile* proj,
                       NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return dealType;
    }
    Steps::Halt(*carrier);
    Steps::AnimationSpeed(*carrier, 0.0f);
    carrier->SetGrayShader();
    NPlayer* caster = inst.CastPlayer();
    const NAbilityBase* casterAbility = caster ? caster->m_Ability.Get() : nullptr;
    if (!casterAbility) {
        return dealType;
    }
    const int forced = NWholeNumber::Truncate<int>(
        static_cast<double>(Steps::Percent(casterAbility->GetTotalApMax(nullptr), inst.GetBuffPersent())));
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, carrier, forced, true, proj, exp);
    Steps::Damage(inst, *carrier, inst.GetDealType(), hit.ad, hit.ap, true, carrier);
    return hit.dealType;
}

void StoneMaker(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    const NVitalDealType dealType = Petrify(inst, inst.BeginDealType(), proj, exp);
    Steps::Close(inst, NBuffClosing::BannerThenBase, 0, dealType, std::string(), proj, exp);
}

// Whether a unit at the point stands in the cone of the given full angle in front of the carrier: straight
// ahead always, beside or behind never.
bool InCone(const NPlayer& carrier, const eng::Vector3& point, float angle) {
    const eng::Vector3 from = carrier.Owner().Position();
    const float d = eng::Dot(eng::Normalized(point - from), carrier.Owner().Forward());
    if (d <= 0.0f) {
        return false;
    }
    if (NUtil::EqualFloat(d, 1.0f, 0.01f)) {
        return true;
    }
    return angle * 0.5f >= std::acos(std::min(d, 1.0f)) * 57.29578f;
}

// The plain gaze turns every foe of its caster in its cone to stone with an activated copy, then goes.
void GazeOfFear(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    if (inst.BuffActivate()) {
        Petrify(inst, inst.BeginDealType(), proj, exp);
        Steps::Close(inst, NBuffClosing::BannerThenBase, 0, NVitalDealType::DeBuff, std::string(), proj, exp);
        return;
    }
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    NCardManager* side = caster ? Steps::OpposingSideManager(*caster) : nullptr;
    if (carrier && side) {
        const eng::Vector3 from = carrier->Owner().Position();
        NCardManager::PlayerList found;
        side->SearchPlayer(false, false, from, 0.0f, &found, 0, nullptr, false);
        const float angle = inst.GetBuffPersent();
        for (const eng::Ref<NPlayer>& ref : found) {
            NPlayer* unit = ref.Get();
            if (!Steps::IsEnabled(unit) || !InCone(*carrier, unit->Owner().Position(), angle)) {
                continue;
            }
            if (Steps::DebuffTest(inst, *unit, true, inst.BuffData())) {
                Steps::AddBuff(inst, *unit, inst.BuffData(), unit, from, true, true);
            }
        }
    }
    inst.m_HideBuffIcon = true;
    inst.SetForceDelete(true);
    CloseBaseOnly(inst, proj, exp);
}

}  // namespace

void NControlBuffBegin::HaltStoppingWalk(NPlayer& unit) {
    NAiBase* ai = unit.m_Ai.Get();
    if (!ai) {
        return;
    }
    if (ai->IsSkillSync()) {
        ai->SyncStop();
    }
    if (ai->IsNavActive()) {
        ai->NavStop(true);
    }
    ai->SetAiState_None();
}

void NControlBuffBegin::AttackCaster(const NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    NAiBase* ai = carrier ? carrier->m_Ai.Get() : nullptr;
    if (ai && caster) {
        ai->SetAiState_Attack(ai->GetBaseSkill(), NAiBase::PlayerList{eng::Ref<NPlayer>(caster)});
    }
}

void NControlBuffBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                              NExplosion* exp) {
    switch (inst.GetBuffType()) {
        case NBuffType::MagicJail:
            MagicJail(inst, proj, exp);
            return;
        case NBuffType::Airbone:
            Airbone(inst, proj, exp);
            return;
        case NBuffType::Provocation:
            Provocation(inst, proj, exp);
            return;
        case NBuffType::KickMarker:
        case NBuffType::Convict:
            KickMarker(inst, proj, exp);
            return;
        case NBuffType::Captivation:
        case NBuffType::Neurotoxin:
            Captivation(inst, proj, exp);
            return;
        case NBuffType::Deacon:
        case NBuffType::IW_MindControl:
            // Only the activated form charms; the plain one waits for its trigger.
            if (inst.BuffActivate()) {
                Captivation(inst, proj, exp);
            } else {
                CloseBaseOnly(inst, proj, exp);
            }
            return;
        case NBuffType::Anchor:
            Anchor(inst, proj, exp);
            return;
        case NBuffType::DarkMarker:
            DarkMarker(inst, proj, exp);
            return;
        case NBuffType::StoneMaker:
            StoneMaker(inst, proj, exp);
            return;
        case NBuffType::GazeOfFear:
            GazeOfFear(inst, proj, exp);
            return;
        default:
            break;
    }
    if (const HoldKind* hold = FindHold(inst.GetBuffType())) {
        Hold(inst, *hold, proj, exp);
        return;
    }
    NBuffSteps::GenericBegin(inst, row, proj, exp);
}
