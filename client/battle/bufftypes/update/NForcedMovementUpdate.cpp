#include "client/battle/bufftypes/update/NForcedMovementUpdate.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;
using Forced = NForcedMovementUpdate;

constexpr float kGravity = 9.81f;
// A lifted unit is let go this long before its time ends, so that it lands as the time runs out (2.5 / 9.81).
constexpr float kFallSeconds = 0.25484198f;

float Dt() {
    return eng::Time::DeltaTime();
}

eng::Vector3 Flat(eng::Vector3 v) {
    v.y = 0.0f;
    return v;
}

// A direction with its vertical part dropped: flattened and then normalised, or normalised and then
// flattened (the latter is shorter than 1 on a slope).
eng::Vector3 FlatDirection(const eng::Vector3& v, bool flatFirst) {
    return flatFirst ? eng::Normalized(Flat(v)) : Flat(eng::Normalized(v));
}

void End(NRealTurnBuffInstance& inst, std::uint8_t phase) {
    inst.SetBuffPhase(phase);
    inst.SetForceDelete(true);
}

NAiBase* AiOf(const NPlayer* unit) {
    return unit ? unit->m_Ai.Get() : nullptr;
}

// The source skill's pose at a slot played by a unit; nothing without the skill or the AI.
void SkillPose(const NRealTurnBuffInstance& inst, NPlayer* unit, int slot) {
    const NSkillData* skill = inst.BySkillData();
    if (NAiBase* ai = AiOf(unit); ai && skill) {
        ai->AniState_Skill(skill->GetMecanim(slot));
    }
}

bool IsGrounded(const NPlayer& unit) {
    // A unit without a mover stands where it is put.
    const NAiBase* ai = unit.m_Ai.Get();
    return !ai || !ai->m_Navi || ai->m_Navi->IsGrounded();
}

// ---- straight pulls ----

using Straight = NForcedMovementUpdate::Straight;
using Gate = NForcedMovementUpdate::Gate;
using From = NForcedMovementUpdate::From;
using Stop = NForcedMovementUpdate::Stop;

using StraightKind = NForcedMovementUpdate::StraightKind;

constexpr StraightKind kStraights[] = {
    // Pulled to the caster at 13 u/s; arrived within its radius.
    {NBuffType::Taken, {Gate::FirstPhase, From::Caster, false, 13.0f, false, Stop::EndInCasterRadius, 99}},
    // Pulled to the caster at 10 u/s, stopping at the carrier's width from it.
    {NBuffType::Magnetic, {Gate::Always, From::Caster, false, 10.0f, true, Stop::NearCaster, 2}},
    // Pulled to the buff's point at 4 u/s with no stop: it stops where the distance is 0.
    {NBuffType::MagneticArrest, {Gate::ActiveOnly, From::BuffPos, false, 4.0f, false, Stop::None, 0}},
    {NBuffType::Drag, {Gate::Always, From::BuffPos, false, -1.0f, false, Stop::None, 0}},
};

// ---- dashes ----

// KickMarker and Convict: a dash at 30 u/s to the target, which stays the carrier's only target on arrival.
void KickMarker(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* target = inst.TargetPlayer();
    const NSkillData* skill = inst.BySkillData();
    if (!skill || !inst.CastPlayer() || !Steps::IsEnabled(target)) {
        End(inst, 99);
        if (NAiBase* ai = AiOf(carrier)) {
            ai->StopSkillSync();
        }
        return;
    }
    if (inst.BuffPhase() != 2 || !carrier) {
        return;
    }
    if (!Forced::Dash(inst, *target, skill->GetApplySkillRage() + target->GetRadius(), 30.0f, true)) {
        return;
    }
    inst.SetBuffPhase(3);
    if (!AiOf(inst.CastPlayer())) {
        return;
    }
    NAiBase* ai = AiOf(carrier);
    if (!ai) {
        return;
    }
    ai->m_TargetList.clear();
    ai->m_TargetList.emplace_back(target);
    if (NCinemaHandle* cine = carrier->m_CineHandle.Get(); cine && cine->IsLoopCine()) {
        cine->StopCine();
    }
    ai->AniState_Skill(skill->GetMecanim(1));
}

// A dash at 6 u/s under the source skill's blast, ending 0.05 s after contact or when the per-second timer
// reaches 4.
void LightSword(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* target = inst.TargetPlayer();
    if (!target || !inst.CastPlayer()) {
        inst.SetForceDelete(true);
        if (NAiBase* ai = AiOf(carrier)) {
            ai->AniState_Skill(0);
        }
        return;
    }
    if (inst.ProcTimeSec() >= 4.0f) {
        inst.SetForceDelete(true);
        return;
    }
    if (inst.BuffPhase() != 2 || !carrier) {
        return;
    }
    if (!inst.m_InitExplosion) {
        const Steps::Hit hit = Steps::SkillDamage(inst, *carrier, nullptr, 0, true, nullptr, nullptr);
        Steps::Explosion(inst, inst.CastPlayer(), carrier->Owner().Position(), true,
                         NWholeNumber::Truncate<int>(static_cast<double>(hit.Sum())), NApplyType::Enemy, true,
                         Steps::CarrierObject(inst));
    }
    if (Forced::Dash(inst, *target, carrier->GetRadius() + target->GetRadius(), 6.0f, true)) {
        inst.m_BuffValue1 += Dt();
        if (inst.m_BuffValue1 >= 0.05f) {
            End(inst, 3);
        }
        return;
    }
    if (NAiBase* ai = AiOf(carrier)) {
        ai->NavSpeed(6.0f);
    }
}

// The carrier appears behind the target facing its back and the caster strikes at once.
void Assassination(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* target = inst.TargetPlayer();
    if (!Steps::IsEnabled(target)) {
        inst.SetForceDelete(true);
        return;
    }
    if (inst.BuffPhase() != 2 || !carrier) {
        return;
    }
    const eng::Vector3 forward = target->Owner().Forward();
    const eng::Vector3 spot =
        target->Owner().Position() + forward * (target->GetRadius() + carrier->GetRadius());
    inst.SetBuffPos(carrier->Owner().Position());
    carrier->SetPosition(carrier->AttachNavGround(spot));
    carrier->Owner().SetRotation(eng::Quaternion::LookRotation({-forward.x, 0.0f, -forward.z}));
    inst.SetBuffPhase(3);
    NPlayer* caster = inst.CastPlayer();
    if (!AiOf(caster)) {
        return;
    }
    const Steps::Hit hit = Update::CasterSkillDamage(inst, target);
    if (hit.Sum() >= 1) {
        Steps::Damage(inst, *target, inst.GetDealType(), hit.ad, hit.ap, true, caster);
    }
    inst.CreateSkillFlash(target);
    SkillPose(inst, caster, 1);
}

// ---- sideways and round ----

// Pushed off the line through the buff's point along the caster's facing, to the side the carrier stands.
void KnockBackVerticality(NRealTurnBuffInstance& inst) {
    const NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return;
    }
    const NPlayer* caster = inst.CastPlayer();
    const eng::Vector3 facing = caster ? caster->Owner().Forward() : eng::Vector3{0.0f, 0.0f, 1.0f};
    const eng::Vector3 side = eng::Normalized(carrier->Owner().Position() - inst.BuffPos());
    const eng::Vector3 up =
        eng::Cross(side, facing).y > 0.0f ? eng::Vector3{0.0f, 1.0f, 0.0f} : eng::Vector3{0.0f, -1.0f, 0.0f};
    Update::Displace(inst, Flat(Update::FrameStep(eng::Cross(facing, up), inst.GetBuffValue())));
}

// The orbit's turn of one frame: a pure function of the angle, so it is kept with the angle it was made for
// and made again only when the angle's bits change (every orbiting carrier of a frame turns by the same).
const eng::Quaternion& OrbitTurn(float degrees) {
    static std::uint32_t keptBits = std::bit_cast<std::uint32_t>(0.0f);
    static eng::Quaternion kept = eng::Quaternion::AngleAxis(0.0f, {0.0f, 1.0f, 0.0f});
    if (const auto bits = std::bit_cast<std::uint32_t>(degrees); bits != keptBits) {
        keptBits = bits;
        kept = eng::Quaternion::AngleAxis(degrees, {0.0f, 1.0f, 0.0f});
    }
    return kept;
}

// The carrier circles the buff's point at 150 degrees a second, turning with it. The orbit replaces the
// horizontal pushes of the buffs before it this frame.
void Injury(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (!carrier || !ability) {
        return;
    }
    eng::SceneObject& body = carrier->Owner();
    const eng::Quaternion turn = OrbitTurn(150.0f * Dt());
    const eng::Vector3 from = body.Position();
    const eng::Vector3 to = inst.BuffPos() + turn * (from - inst.BuffPos());
    body.SetRotation(turn * body.Rotation());
    ability->DeltaX = to.x - from.x;
    ability->DeltaZ = to.z - from.z;
}

// Every 2 s the carrier's AI walks 3 units in a random direction.
void Wander(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!Update::Tick(inst, 2.0f)) {
        return;
    }
    NAiBase* ai = AiOf(carrier);
    if (!ai) {
        return;
    }
    // The draw is in 0..360 and is taken as radians, as the game has it.
    const float radians = eng::Random::Range(0.0f, 360.0f);
    const eng::Quaternion turn = eng::Quaternion::AngleAxis(radians * 57.29578f, {0.0f, 1.0f, 0.0f});
    ai->SetAiState_Move(carrier->Owner().Position() + turn * carrier->Owner().Forward() * 3.0f);
}

// The holder blinks next to each new card group its attacking carrier aims at, and hands an active copy to
// the carrier.
void FlashIllusion(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAiBase* ai = AiOf(carrier);
    if (inst.BuffActivate() || !Steps::IsEnabled(carrier) || !ai ||
        ai->AiState() != NAiState::AiState_Attack) {
        return;
    }
    const NAbilityBase* ability = carrier->m_Ability.Get();
    NPlayer* target = ai->m_TargetList.empty() ? nullptr : ai->m_TargetList.front().Get();
    if (!ability || !target || !ability->GetBuffEnableState(inst.BuffData().get())) {
        return;
    }
    const NCardInstance* card = target->CardInst();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    const int group = row ? row->m_CardGroup : 0;
    if (group == NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue)) {
        return;
    }
    inst.m_BuffValue = static_cast<float>(group);
    const eng::Vector3 at = target->Owner().Position();
    carrier->SetPosition(
        carrier->AttachNavGround(at + eng::Normalized(carrier->Owner().Position() - at) * 1.5f));
    Update::ActEffect(inst, carrier, false, false);
    Update::AddActiveCopy(inst, *carrier);
}

// ---- launches ----

// Thrown up while the rise lasts, then down until the fall time is spent or the carrier lands.
void Airbone(NRealTurnBuffInstance& inst) {
    if (inst.BuffPhase() != 2) {
        return;
    }
    const float dt = Dt();
    inst.m_BuffValue -= dt * kGravity;
    inst.m_BuffValue1 -= dt * kGravity;
    if (inst.m_BuffValue > 0.0f) {
        Update::Displace(inst, {0.0f, dt * 9.8f, 0.0f});
        return;
    }
    const NPlayer* carrier = Steps::Carrier(inst);
    if (inst.m_BuffValue1 <= 0.0f || !carrier || IsGrounded(*carrier)) {
        inst.m_BuffValue = 0.0f;
        End(inst, 3);
    }
}

// The lift lets go: gravity back and falling (phase 4).
void Drop(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    carrier.SetGravity(true);
    inst.SetBuffPhase(4);
}

// Lifted to its height, held there until a quarter second before its time ends, then dropped.
void ForceJail(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (inst.BuffPhase() == 2) {
        Update::Displace(inst, {0.0f, Dt() * kGravity, 0.0f});
        const eng::Vector3 at = carrier.Owner().Position();
        if (at.y >= inst.m_BuffValue1) {
            carrier.SetPosition(at.x, inst.m_BuffValue1, at.z);
            carrier.SetGravity(false);
            inst.SetBuffPhase(3);
        }
    } else if (inst.BuffPhase() == 3 && inst.Duration() - inst.ProcTime() <= kFallSeconds) {
        Drop(inst, carrier);
    }
}

// Held where it was lifted until its time is over, then it strikes the source skill's second pose and drops.
void HuntingSpot(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (inst.BuffPhase() == 2) {
        inst.SetBuffPhase(3);
    }
    if (inst.BuffPhase() == 3 && inst.Duration() <= inst.ProcTime()) {
        if (NAiBase* ai = AiOf(&carrier)) {
            ai->StopSkillSync();
        }
        SkillPose(inst, &carrier, 1);
        Drop(inst, carrier);
    }
}

// The lifts: their own rise and hold, then, once dropped (phase 4), falling until the carrier lands.
void Lift(NRealTurnBuffInstance& inst, void (*hold)(NRealTurnBuffInstance&, NPlayer&)) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return;
    }
    if (inst.BuffPhase() != 4) {
        hold(inst, *carrier);
    } else if (IsGrounded(*carrier)) {
        End(inst, 5);
    }
}

}  // namespace

void NForcedMovementUpdate::MoveStraight(NRealTurnBuffInstance& inst, const Straight& move) {
    if ((move.gate == Gate::ActiveOnly && !inst.BuffActivate()) ||
        (move.gate == Gate::FirstPhase && inst.BuffPhase() != 1)) {
        return;
    }
    const NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier || !inst.Ability()) {
        return;
    }
    const NPlayer* caster = inst.CastPlayer();
    if (move.from == From::Caster && (!caster || (move.lostCasterPhase != 0 && !Steps::IsEnabled(caster)))) {
        if (move.lostCasterPhase != 0) {
            End(inst, move.lostCasterPhase);
        }
        return;
    }
    const eng::Vector3 point = move.from == From::Caster ? caster->Owner().Position() : inst.BuffPos();
    const eng::Vector3 way =
        move.away ? carrier->Owner().Position() - point : point - carrier->Owner().Position();
    const float distance = eng::Magnitude(way);
    const float speed = move.speed < 0.0f ? inst.GetBuffValue() : move.speed;
    float length = speed * Dt();
    switch (move.stop) {
        case Stop::None:
            break;
        case Stop::WithinStep:
            if (!(distance > length)) {
                return;
            }
            break;
        case Stop::NearCaster: {
            const float rest = distance - (2.0f * carrier->GetRadius() + 0.1f);
            if (!(rest > 0.0f)) {
                return;
            }
            length = std::min(length, rest);
            break;
        }
        case Stop::EndInCasterRadius:
            if (distance <= caster->GetRadius()) {
                End(inst, 3);
                return;
            }
            break;
    }
    Update::Displace(inst, FlatDirection(way, move.flatFirst) * length);
}

const NForcedMovementUpdate::Straight* NForcedMovementUpdate::FindStraight(std::span<const StraightKind> rows,
                                                                           NBuffType kind) {
    for (const StraightKind& row : rows) {
        if (row.kind == kind) {
            return &row.move;
        }
    }
    return nullptr;
}

bool NForcedMovementUpdate::Dash(NRealTurnBuffInstance& inst, const NPlayer& target, float reach, float speed,
                                 bool flatFirst) {
    const NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return false;
    }
    // Measured from the carrier, which is the unit that moves: measured from a caster that is not the
    // carrier, the distance never shrank and the dash never arrived.
    const eng::Vector3 way = target.Owner().Position() - carrier->Owner().Position();
    if (eng::Magnitude(way) <= reach) {
        return true;
    }
    Update::Displace(inst, FlatDirection(way, flatFirst) * (speed * Dt()));
    return false;
}

void NForcedMovementUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case NBuffType::KickMarker:
        case NBuffType::Convict:
            KickMarker(inst);
            return;
        case NBuffType::LightSword:
            LightSword(inst);
            return;
        case NBuffType::Assassination:
            Assassination(inst);
            return;
        case NBuffType::KnockBackVerticality:
            KnockBackVerticality(inst);
            return;
        case NBuffType::Injury:
            Injury(inst);
            return;
        case NBuffType::ShoutOfOppression:
        case NBuffType::IA_Fear:
            if (inst.BuffActivate()) {
                Wander(inst);
            }
            return;
        case NBuffType::Polymorph:
        case NBuffType::SkullFear:
            Wander(inst);
            return;
        case NBuffType::FlashIllusion:
            FlashIllusion(inst);
            return;
        case NBuffType::Airbone:
            Airbone(inst);
            return;
        case NBuffType::ForceJail:
            Lift(inst, &ForceJail);
            return;
        case NBuffType::HuntingSpot:
            Lift(inst, &HuntingSpot);
            return;
        default:
            break;
    }
    if (const Straight* move = FindStraight(kStraights, kind)) {
        MoveStraight(inst, *move);
    }
}
