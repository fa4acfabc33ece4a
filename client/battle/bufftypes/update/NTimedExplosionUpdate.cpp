/*
 * Runs buffs that attack or renew themselves repeatedly: Update picks a routine by buff type, and
 * the routine sets off an explosion, launches a projectile or adds a copy of the buff.
 * Update::Tick sets the pace, except that SnakeHair's first stage waits for the skill instead.
 * BuffActivate tells the two stages of a buff apart: WormNest and SnakeHair add active copies from
 * an inactive instance, and SnakeHair's copy is the one that shoots. CallForBombing and SnakeHair
 * count shots in m_BuffValue1 and mark the instance for deletion after the last.
 */
#include "client/battle/bufftypes/update/NTimedExplosionUpdate.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/data/NApplyType.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <cmath>
#include <string_view>

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

namespace {

// The caster's hit as the explosions and projectiles carry it: with no target, AD + AP, held to an int.
int CasterDamage(const NBuffInstance& inst, bool buffCheck = true) {
    return NWholeNumber::Truncate<int>(
        static_cast<double>(Update::CasterSkillDamage(inst, nullptr, 0, buffCheck).Sum()));
}

// A point beside a centre, moved on x and z by two independent draws within the spread.
eng::Vector3 Scattered(const eng::Vector3& centre, float spread) {
    // The area is a square, not a circle: with a spread of 4 a corner lies about 5.7 units from
    // the centre. The height stays that of the centre.
    eng::Vector3 at = centre;
    at.x += eng::Random::Range(-spread, spread);
    at.z += eng::Random::Range(-spread, spread);
    return at;
}

// One more shot counted in m_BuffValue1 (kept a whole number); true once the count has reached the last.
bool CountShot(NBuffInstance& inst, float last) {
    inst.m_BuffValue1 = static_cast<float>(NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue1 + 1.0));
    return inst.m_BuffValue1 >= last;
}

// Keeps an instance that has ended or is marked for deletion from firing again if it is updated
// once more before it is removed.
bool Live(const NBuffInstance& inst) {
    return !inst.Ended() && !inst.ForceDelete();
}

}  // namespace

void NTimedExplosionUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    switch (inst.GetBuffType()) {
        case NBuffType::CallForBombing:
            CallForBombing(inst);
            break;
        case NBuffType::ThunderCloud:
            // Without a caster the cloud produces nothing.
            if (inst.CastPlayer()) {
                ScatteredExplosion(inst, 0.3f, 6.0f);
            }
            break;
        case NBuffType::PressureCharge:
            if (inst.BuffActivate()) {
                // Here the buff's value is the spread of the blasts, not their damage, which still
                // comes from the caster's hit.
                ScatteredExplosion(inst, 0.5f, inst.GetBuffValue());
            }
            break;
        case NBuffType::IA_Sunflame:
            if (!inst.BuffActivate()) {
                Sunflame(inst);
            }
            break;
        case NBuffType::WormNest:
            WormNest(inst);
            break;
        case NBuffType::NebraSkySun:
            NebraSkySun(inst);
            break;
        case NBuffType::SnakeHair:
            SnakeHair(inst);
            break;
        default:
            break;
    }
}

void NTimedExplosionUpdate::CallForBombing(NRealTurnBuffInstance& inst) {
    // Tick is asked last, so an inactive or finished instance never reaches the timer.
    if (!inst.BuffActivate() || !Live(inst) || !Update::Tick(inst)) {
        return;
    }
    const int damage = CasterDamage(inst);
    Update::Explode(inst, Scattered(inst.BuffPos(), 4.0f), damage, Steps::CarrierObject(inst));
    // floor(value) + 3 bombs, one a second, the first on the first update.
    if (CountShot(inst, std::floor(inst.GetBuffValue()) + 3.0f)) {
        inst.SetForceDelete(true);
    }
}

void NTimedExplosionUpdate::ScatteredExplosion(NRealTurnBuffInstance& inst, float interval, float spread) {
    const NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier || !Update::Tick(inst, interval)) {
        return;
    }
    Update::Explode(inst, Scattered(carrier->Owner().Position(), spread), CasterDamage(inst));
}

void NTimedExplosionUpdate::Sunflame(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    if (!caster || !Update::Tick(inst, inst.GetBuffCool())) {
        return;
    }
    // The damage is the buff's own value, rounded; the caster's attack plays no part. The
    // cool-down serves as the interval between blasts.
    const int damage = NWholeNumber::RoundHalfEven<int>(inst.GetBuffValue());
    // Each new blast replaces the one remembered before.
    inst.m_InitExplosion = eng::Ref<eng::SceneObject>(
        Update::Explode(inst, caster->Owner().Position(), damage, &caster->Owner()));
}

void NTimedExplosionUpdate::WormNest(NRealTurnBuffInstance& inst) {
    // Only the nest itself renews: its copies are added active, and a copy that renewed too would add
    // copies of copies until the unit's buff list had no end.
    if (inst.BuffActivate() || !Update::Tick(inst, 3.0f)) {
        return;
    }
    NAbilityBase* ability = inst.Ability();
    if (!ability || !inst.BuffData()) {
        return;
    }
    const std::shared_ptr<NBuffInstance> copy =
        ability->AddBuffInstance(inst.CastPlayer(), nullptr, inst.BuffData(), inst.BySkillInst(),
                                 inst.ByItemInst(), inst.BuffPos(), true, true);
    // No copy may come back. One that does hides its icon, so renewals do not add icons beside the
    // nest's own.
    if (copy) {
        copy->m_HideBuffIcon = true;
    }
}

void NTimedExplosionUpdate::NebraSkySun(NRealTurnBuffInstance& inst) {
    // The sun is not created here: without the object in m_InitExplosion there is neither turning
    // nor firing.
    eng::SceneObject* sun = inst.m_InitExplosion.Get();
    if (!sun) {
        return;
    }
    // The sun turns to the first marked enemy in roster order, not to the nearest one.
    if (NCardManager* opposite = Update::CasterOppositeSide(inst)) {
        for (const NCardManager::RecordPtr& record : opposite->m_PlayerList) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            if (!unit || !unit->m_Ability || !unit->m_Ability->FindBuffInst(NBuffType::NebraSkyMoon, false)) {
                continue;
            }
            eng::Vector3 look = unit->Owner().Position() - sun->Position();
            // Dropping the height difference keeps the sun level, so it turns only around the
            // vertical axis. A unit straight above or below then leaves a zero vector, which has
            // no direction, and the sun keeps its rotation.
            look.y = 0.0f;
            if (look.x != 0.0f || look.z != 0.0f) {
                sun->SetLocalRotation(eng::Quaternion::LookRotation(look));
            }
            break;
        }
    }
    // Turning happens on every update but firing only on a tick, so a shot uses the newest facing.
    // With no marked enemy the sun still fires, along the rotation it already has.
    if (!Update::Tick(inst)) {
        return;
    }
    const int damage = CasterDamage(inst);
    NPlayer* carrier = Steps::Carrier(inst);
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    if (damage < 1 || !carrier || !type || !type->ProjData()) {
        return;
    }
    // The projectile has no target: it leaves the carrier's hit position and takes its direction
    // from the sun's rotation.
    NProjectile::SpawnProjectile(carrier, nullptr, carrier->GetHitPosition(), sun->Rotation(),
                                 carrier->GetSize(), inst.BySkillInst(), eng::Vector3{0.0f}, type->ProjData(),
                                 NApplyType::Enemy, true, static_cast<float>(damage), inst.GetBuffType());
}

void NTimedExplosionUpdate::SnakeHair(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return;
    }
    // An inactive instance is the holder, which looks for a target around the caster; the active
    // copy it adds does the shooting below.
    if (!inst.BuffActivate()) {
        const NPlayer* caster = inst.CastPlayer();
        if (!caster || !Update::SkillReady(inst)) {
            return;
        }
        const std::vector<eng::Ref<NPlayer>> found = Update::UnitsInRadius(
            inst, Steps::OpposingSideManager(*carrier), caster->Owner().Position(), inst.GetBuffValue());
        // The skill is spent only once a unit is in range, so an empty search can be repeated on a
        // later update.
        if (found.empty()) {
            return;
        }
        Update::UseSkill(inst);
        // The copy goes on the carrier, locked on the first unit found.
        Steps::AddBuff(inst, *carrier, inst.BuffData(), found.front().Get(), eng::Vector3{0.0f}, true, true);
        return;
    }
    if (!Live(inst)) {
        return;
    }
    NPlayer* target = inst.TargetPlayer();
    // The volley is tied to the one target it was given; when that is gone the copy ends instead
    // of choosing another.
    if (!target) {
        inst.SetForceDelete(true);
        return;
    }
    if (!Update::Tick(inst)) {
        return;
    }
    static constexpr std::array<std::string_view, 6> kBones = {
        "Bone017",
        "Bone017(mirrored)",
        "Bone017(mirrored)(mirrored)",
        "Bone017(mirrored)(mirrored)(mirrored)",
        "Bone017(mirrored)(mirrored)(mirrored)(mirrored)",
        "Bone017(mirrored)(mirrored)(mirrored)(mirrored)(mirrored)",
    };
    // The index must stay within 0 to 5 for the six names, so this relies on the integer Range
    // leaving out its upper bound. Keep the 6 in step with the array.
    const std::string_view bone = kBones[static_cast<std::size_t>(eng::Random::Range(0, 6))];
    NPlayer* caster = inst.CastPlayer();
    const eng::SceneObject* node = NUtil::FindTransformInChild(&carrier->Owner(), bone, false);
    const int damage = CasterDamage(inst, false);
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    if (caster && type) {
        // If the carrier's model has no node of that name, the shot starts from the caster's hit
        // position.
        const eng::Vector3 from = node ? node->Position() : caster->GetHitPosition();
        NProjectile::SpawnProjectile(caster, target, from, caster->Owner().Rotation(), eng::Vector3{1.0f},
                                     inst.BySkillInst(), eng::Vector3{0.0f}, type->ProjData(),
                                     NApplyType::Enemy, true, static_cast<float>(damage), inst.GetBuffType());
    }
    // The beat counts even when no projectile was launched for lack of a caster or type data, so
    // the volley ends after six beats, counted from 0, either way.
    if (CountShot(inst, 6.0f)) {
        inst.SetForceDelete(true);
    }
}
