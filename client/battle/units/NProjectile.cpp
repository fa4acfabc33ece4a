/*
 * Builds a projectile from a row's template, flies it frame by frame and decides what each touch
 * does. SpawnProjectile copies the template and calls InitProjectile, which fixes target, counters
 * and start speed before the owner's ability is told. Update then casts a ray one step long and
 * passes what it finds to OnCollision, where reflection is tested first, the hit list second, and
 * effects, retargeting or ending follow. m_CurHitCountStep, m_CurChaseCountStep and m_OnHitList
 * carry the state from one touch to the next. Ending is two-staged: m_WillDestroy starts a wait,
 * and a later Update destroys the object or sends it back.
 */
#include "client/battle/units/NProjectile.h"

#include "client/app/NZeroTimeUpdater.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NRowRef.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/TrailRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegToRad = 0.017453292f;

bool IsObstacle(const eng::SceneObject& obj) {
    return obj.Layer() == eng::Layers::NameToLayer("Obstacle");
}

// The unit owning the explosion an obstacle belongs to.
NPlayer* ObstacleOwner(const eng::SceneObject& obj) {
    const NExplosion* explosion = obj.GetComponentInParent<NExplosion>(true);
    return explosion ? explosion->OwnerPlayer() : nullptr;
}

// The nearest unit the skill may chase to within the range, the listed objects left out, as the owner's AI
// finds the units the skill applies to. That search reaches the whole field, so the chase range is kept
// here as the side managers keep a search radius: the first unit found within it (no range: no limit).
NPlayer* FindChaseTarget(NPlayer& owner, const NSkillData& skill, NApplyType applyType,
                         const eng::Vector3& pos, float range,
                         const std::vector<eng::Ref<eng::SceneObject>>& exceptList) {
    NAiBase* ai = owner.m_Ai.Get();
    if (!ai) {
        return nullptr;
    }
    NAiBase::PlayerList found;
    ai->FindSkillApplyTarget(&skill, &found, owner.GetTeamFlag(), pos, 1, range, &exceptList, false,
                             applyType);
    // Entries can be empty references, so each is tested before its position is read. The first
    // match in the AI's order wins, which need not be the closest one in the list.
    const auto inRange = std::find_if(found.begin(), found.end(), [&](const eng::Ref<NPlayer>& unit) {
        return unit && (range <= 0.0f || eng::Distance(unit->Owner().Position(), pos) <= range);
    });
    return inRange == found.end() ? nullptr : inRange->Get();
}

}  // namespace

void NProjectile::SetZeroTimeUpdater(NZeroTimeUpdater* updater) {
    m_ZeroTimeUpdater = eng::Ref<NZeroTimeUpdater>(updater);
}

void NProjectile::SetTarget(NPlayer* target) {
    m_Target = eng::Ref<NPlayer>(target);
}

eng::SceneObject* NProjectile::SpawnProjectile(
    NPlayer* ownerPlayer, NPlayer* tarPlayer, const eng::Vector3& spawnPos, const eng::Quaternion& spawnRot,
    const eng::Vector3& spawnScale, std::shared_ptr<NSkillInstance> skillInst, const eng::Vector3& tarSpot,
    std::shared_ptr<const NProjectileData> projData, NApplyType applyType, bool reAct, float buffParam,
    NBuffType buffType) {
    if (!skillInst) {
        return nullptr;
    }
    // A row given by the caller wins; the skill's own row is only the fallback.
    if (!projData && skillInst->m_SkillData) {
        projData = skillInst->m_SkillData->ProjectileData();
    }
    if (!projData) {
        return nullptr;
    }
    eng::SceneObject* copy = NExplosion::SpawnTemplate(
        projData->m_ProjectilePrefab, "NProjectile::SpawnProjectile", spawnPos, spawnRot, spawnScale);
    if (!copy) {
        return nullptr;
    }
    NProjectile* projectile = copy->GetComponent<NProjectile>();
    // A template without this component is still returned as a plain copy: nothing is set up on it
    // and the ability is not notified.
    if (!projectile) {
        return copy;
    }
    // None means the caller has no wish of its own, so the skill's apply type fills in. This must
    // come before InitProjectile, which stores the value that CheckApplyAble reads at each touch.
    if (applyType == NApplyType::None && skillInst->m_SkillData) {
        applyType = skillInst->m_SkillData->m_ApplyType;
    }
    projectile->InitProjectile(ownerPlayer, tarPlayer, skillInst, applyType, reAct, buffParam, tarSpot,
                               buffType);
    if (ownerPlayer && !ownerPlayer->UseTimeScale()) {
        // The owner plays its own skill in the ultimate freeze: its projectile flies on with it.
        NZeroTimeUpdater* updater = copy->AddComponent<NZeroTimeUpdater>();
        projectile->SetZeroTimeUpdater(updater);
        updater->StartZeroTimeUpdater();
        if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            battle->m_MonopolyObjList.emplace_back(updater);
        }
    }
    // Comes last, so the ability receives a projectile whose target, counters, speed and clock are
    // already set. Moved above InitProjectile, any counter the ability changed would be
    // overwritten.
    if (ownerPlayer && ownerPlayer->m_Ability) {
        ownerPlayer->m_Ability->OnBuffNotify_OnProjectile(projectile);
    }
    return copy;
}

// Sets the run values from the template values and the owner's buffs. A template with m_HitCount 1
// and a buff worth 2 extra hits starts with m_CurHitCountStep 3; chases add up in the same way.
void NProjectile::InitProjectile(NPlayer* ownerPlayer, NPlayer* tarPlayer,
                                 std::shared_ptr<NSkillInstance> skillInst, NApplyType applyType, bool reAct,
                                 float buffParam, const eng::Vector3& tarSpot, NBuffType buffType) {
    const NAbilityBase* ownerAbility = ownerPlayer ? ownerPlayer->m_Ability.Get() : nullptr;
    m_AddChaseCnt =
        ownerAbility ? static_cast<int>(ownerAbility->GetBuffValue(NBuffType::ChaseAdd, {}, 0.0f)) : 0;
    // Reads skillInst before it is moved into m_SkillInst below; after the move the parameter is
    // empty. Without a skill or an ability, m_AddHitCount keeps the value it had.
    if (skillInst && ownerAbility) {
        m_AddHitCount = ownerAbility->GetHitCountProj(skillInst->m_SkillData.get());
    }
    m_OwnerPlayer = eng::Ref<NPlayer>(ownerPlayer);
    // A template that does not chase drops the target here, and Update takes the straight branch
    // for a projectile without one.
    m_Target = eng::Ref<NPlayer>(m_Chase ? tarPlayer : nullptr);
    m_SkillInst = std::move(skillInst);
    m_CurHitCountStep = m_AddHitCount + m_HitCount;
    m_CurChaseCountStep = m_ChaseCount + m_AddChaseCnt;
    m_BuffParam = buffParam;
    m_TargetSpot = tarSpot;
    m_BuffType = buffType;
    m_ReAct = reAct;
    m_ApplyType = applyType;
    if (m_AddHitCount >= 1) {
        // Extra piercing flies straight through.
        m_ForcePass = true;
    }
    InitFlight();
}

// The random part is added to the start speed and the sum is clamped: start 10 with a spread of 0
// to 4 gives 10 to 14, cut to the speed bounds. Without a draw the lower end of the spread is
// added.
void NProjectile::InitFlight(bool drawWithoutSpread) {
    m_HeadingRad = m_HeadingDegree * kDegToRad;
    const bool draw = drawWithoutSpread || m_RandStartSpeedMin != m_RandStartSpeedMax;
    m_CurSpeed = ClampSpeed(m_StartSpeed + (draw ? eng::Random::Range(m_RandStartSpeedMin, m_RandStartSpeedMax)
                                                 : m_RandStartSpeedMin));
}

float NProjectile::ClampSpeed(float speed) const {
    // The upper bound is applied last, so it wins over a lower bound set above it: speed 5 with
    // bounds 8 and 6 becomes 8, then 6. std::clamp does not allow such a pair.
    return std::min(std::max(speed, m_SpeedMin), m_SpeedMax);
}

// Drops trail points gathered before the first frame, so that no streak is drawn from an earlier
// position to the start of the flight.
void NProjectile::Start() {
    for (eng::TrailRenderer* trail : Owner().GetComponentsInChildren<eng::TrailRenderer>(true)) {
        trail->Clear();
    }
}

// Turns by a share of the remaining angle, not by a fixed angle, so the turn gets gentler as it
// closes in. With 180 degrees, m_HeadingRad is about 3.14, and a frame of 0.02 s covers about 6%
// of what is left.
void NProjectile::TurnTowards(const eng::Vector3& direction, float dt) {
    const eng::Quaternion look = eng::Quaternion::LookRotation(direction);
    const float fraction = dt * m_HeadingRad;
    Owner().SetRotation(fraction >= 1.0f ? look : eng::Quaternion::Slerp(Owner().Rotation(), look, fraction));
}

// Runs one of three phases: flying, waiting after the end (m_WillDestroy), or flying back
// (m_ProcReturn). m_ProcTime is the clock of whichever phase is current, so a change of phase has
// to set it to zero.
void NProjectile::Update() {
    const NZeroTimeUpdater* updater = m_ZeroTimeUpdater.Get();
    const float dt = NExplosion::EffectDeltaTime(updater);
    eng::SceneObject& self = Owner();
    if (m_WillDestroy) {
        // The way back has no waiting phase: once it ends, by reaching the owner or by lifetime,
        // the object goes on the next frame.
        if (m_ProcReturn) {
            eng::World::Destroy(&self);
            return;
        }
        m_ProcTime += dt;
        if (m_ProcTime <= m_DestroyTime) {
            return;
        }
        if (!m_ReturnChase) {
            eng::World::Destroy(&self);
            return;
        }
        // The return is a new flight: a fresh lifetime, an empty hit list so that units struck on
        // the way out can be struck again, and the launching unit as target. If that unit is gone,
        // the projectile has no target and flies straight until its lifetime runs out.
        m_ProcReturn = true;
        m_WillDestroy = false;
        m_ProcTime = 0.0f;
        m_OnHitList.clear();
        m_Target = m_OwnerPlayer;
        m_Chase = true;
        if (const NPlayer* owner = m_OwnerPlayer.Get()) {
            self.LookAt(owner->GetHitPosition());
        }
        return;
    }
    m_ProcTime += dt;
    // The projectile still moves in this frame, but OnCollision refuses touches once m_WillDestroy
    // is set, so the last step hits nothing.
    if (m_ProcTime > m_LifeTime) {
        m_WillDestroy = true;
        m_ProcTime = 0.0f;
    }
    if (m_Accelerate != 0.0f) {
        m_CurSpeed = ClampSpeed(m_CurSpeed + dt * m_Accelerate);
    }
    const float step = dt * m_CurSpeed;
    NPlayer* target = m_Target.Get();
    // Tested every frame. A target that is no longer Enable is kept but not followed, and the
    // projectile holds its heading; homing resumes should the target become Enable again.
    const bool straight =
        !target || target->m_PlayerState != NPlayer::NPlayerState::Enable || !m_Chase || m_ForcePass;
    eng::SceneObject* colObj = nullptr;
    eng::Vector3 hitPos{0.0f};
    if (straight) {
        // The ray covers exactly the coming step and is cast before the move, so a fast projectile
        // cannot jump over a thin collider. Forward() is read again after OnCollision, so a
        // projectile that was just turned back already moves away in this frame.
        if (CheckCollosion(nullptr, step, colObj, hitPos)) {
            OnCollision(colObj);
        }
        self.SetPosition(self.Position() + self.Forward() * step);
    } else {
        const NSkillData* skill = m_SkillInst ? m_SkillInst->m_SkillData.get() : nullptr;
        const bool spotSkill = skill && skill->m_TargetingType == NTargetingType::ProjectileSpot;
        // A spot skill aims at the fixed spot on the way out; on the way back the owner's hit
        // position counts for every skill.
        const eng::Vector3 aim = !m_ProcReturn && spotSkill ? m_TargetSpot : target->GetHitPosition();
        const eng::Vector3 d = aim - self.Position();
        // A zero vector has no direction to turn to, so the frame ends here.
        if (d == eng::Vector3{0.0f}) {
            return;
        }
        const float distance = eng::Magnitude(d);
        // No ray is cast on this stretch, so the flight touches nothing until it is within one
        // step plus 0.1 of the spot. The speed equals the distance left: at 10 units and a frame
        // of 0.02 s it moves 0.2, then less each time. The 0.1 margin ends this approach, which
        // would otherwise only creep closer, and hands over to the homing code below.
        if (!m_ProcReturn && spotSkill && distance > step + 0.1f) {
            // Slows down as it nears the spot.
            m_CurSpeed = distance;
            TurnTowards(d, dt);
            self.SetPosition(self.Position() + self.Forward() * (dt * m_CurSpeed));
            return;
        }
        if (CheckCollosion(&target->Owner(), step, colObj, hitPos)) {
            // A refused touch leaves the position alone for this frame. It must also skip
            // TurnTowards: d still points at the old target and would undo the rotation
            // ProcessReflect has just set.
            if (!OnCollision(colObj)) {
                return;
            }
            TurnTowards(d, dt);
            // Stops at the surface point instead of moving the full step, which could carry it
            // through the target.
            self.SetPosition(hitPos);
            return;
        }
        TurnTowards(d, dt);
        self.SetPosition(self.Position() + self.Forward() * step);
    }
    Drift(dt);
}

void NProjectile::Drift(float dt) {
    if (NUtil::IsVecZero(m_Force, 0.001f)) {
        return;
    }
    eng::SceneObject& self = Owner();
    const eng::Vector3 from = self.Position();
    const eng::Vector3 to = from + m_Force * dt;
    // A force that passes the first test can still give a movement too short to take a direction
    // from in one frame; then the projectile drifts without turning. The turn share is dt itself,
    // about 2% of the angle in a frame of 0.02 s.
    if (m_MatchRotation && !NUtil::IsVecZero(to - from, 0.001f)) {
        self.SetRotation(
            eng::Quaternion::Slerp(self.Rotation(), eng::Quaternion::LookRotation(to - from), dt));
    }
    self.SetPosition(to);
}

// colObj and tarPos are written only when the result is true. The ray reports a single hit, so
// with tarObj set, another object in front of it makes the test fail for this frame and the
// projectile flies on through that object.
bool NProjectile::CheckCollosion(eng::SceneObject* tarObj, float vel, eng::SceneObject*& colObj,
                                 eng::Vector3& tarPos) {
    m_Ray = eng::Ray{Owner().Position(), Owner().Forward()};
    if (!eng::Physics::Raycast(m_Ray, m_Hit, vel, m_HitMask) || !m_Hit.collider) {
        return false;
    }
    eng::SceneObject* hitObj = &m_Hit.collider->Owner();
    if (tarObj && hitObj != tarObj) {
        return false;
    }
    colObj = hitObj;
    tarPos = m_Hit.point;
    return true;
}

bool NProjectile::InHitMask(const eng::SceneObject& obj) const {
    // Each layer owns one bit: layer 9 is tested against 0x200. Masking with 31 keeps the shift
    // within the 32 bits, since a larger shift is undefined.
    return ((m_HitMask >> (obj.Layer() & 31)) & 1u) != 0;
}

bool NProjectile::InHitList(const eng::SceneObject* obj) const {
    return std::any_of(m_OnHitList.begin(), m_OnHitList.end(),
                       [obj](const eng::Ref<eng::SceneObject>& hit) { return hit.Get() == obj; });
}

// Entry point for touches by ray and by area search. The order matters: refusals come first, then
// reflection and hit list through TryAddHitObj, then effects, and the counters last. A false
// result means nothing was applied and no counter was spent here.
bool NProjectile::OnCollision(eng::SceneObject* colObj) {
    if (m_WillDestroy) {
        return false;
    }
    NPlayer* unit = nullptr;
    if (colObj) {
        if (!InHitMask(*colObj)) {
            return false;
        }
        unit = colObj->GetComponent<NPlayer>();
    }
    // Reaching the owner on the way back ends the flight and is not a hit, so the skill is not
    // applied to its own caster.
    if (m_ProcReturn && unit && unit == m_Target.Get()) {
        m_WillDestroy = true;
        return false;
    }
    if (unit && unit->m_Ability && unit->m_Ability->ForceTargetLock()) {
        return false;
    }
    // The one reflection test of this touch is inside: a projectile turned back has hit nothing.
    if (!TryAddHitObj(colObj, unit)) {
        return false;
    }
    const NSkillData* skill = m_SkillInst ? m_SkillInst->m_SkillData.get() : nullptr;
    eng::SceneObject& self = Owner();
    // Explosions and damage go out in the name of m_OwnerPlayer, even after a reflection; the
    // reflecting unit counts only in the side tests that use GetOwerPlayer.
    const auto burst = [&](const std::shared_ptr<const NExplosionData>& row, NApplyType applyType) {
        NExplosion::SpawnExplosion(m_OwnerPlayer.Get(), m_Target.Get(), self.Position(),
                                   eng::Quaternion::Identity(), self.LocalScale(), -self.Forward(),
                                   m_SkillInst, row, applyType, false, 0, NBuffType::None);
    };
    if (skill && !m_ReAct && skill->ExplosionData()) {
        burst(skill->ExplosionData(), skill->m_ApplyType);
    }
    if (skill && skill->ExpFlashData()) {
        if (const std::shared_ptr<const NExplosionData> flash =
                m_ReAct ? skill->ExpReFlashData() : skill->ExpFlashData()) {
            burst(flash, NApplyType::None);
        }
    }
    NPlayer* owner = m_OwnerPlayer.Get();
    if (m_EnableDamage && owner && unit) {
        if (m_ReAct) {
            owner->ApplyReActSkill(m_BuffType, unit, m_SkillInst, self.Position(), m_BuffParam, this,
                                   nullptr);
        } else {
            owner->ApplySkill(unit, m_SkillInst, self.Position(), this, nullptr);
        }
    }
    // With a hit total of 0 the counter is never used up, so the projectile neither retargets nor
    // ends here and flies until its lifetime is over. An enemy obstacle still stops it, because
    // AddHitObj sets the counter to 1 first.
    if (m_CurHitCountStep <= 0) {
        return true;
    }
    --m_CurHitCountStep;
    // Every counted hit spends one chase and picks the next target. With one hit and two chases,
    // the hit on A leads to B, the hit on B to C, and the hit on C finds no chase left and ends
    // the flight: three hits in all.
    if (m_CurChaseCountStep > 0) {
        --m_CurChaseCountStep;
        NPlayer* found = nullptr;
        if (owner && skill) {
            // Another unit than the last one chased when there is one; the last one otherwise.
            NPlayer* last = m_LastChaseTarget.Get();
            if (last) {
                // The last chased unit joins the exception list only for the first search and is
                // popped afterwards, because the list's size also counts against the hit limit.
                // The unit just struck is already listed. With only A and B in range, the hit on B
                // finds nobody else, and the second search returns A, so the projectile bounces
                // between the two.
                m_OnHitList.emplace_back(&last->Owner());
            }
            found = FindChaseTarget(*owner, *skill, m_ApplyType, self.Position(), m_ChaseRange, m_OnHitList);
            if (last) {
                m_OnHitList.pop_back();
                if (!found) {
                    found = FindChaseTarget(*owner, *skill, m_ApplyType, self.Position(), m_ChaseRange,
                                            m_OnHitList);
                }
            }
        }
        if (!found) {
            SetWillDestroy();
        } else {
            m_LastChaseTarget = m_Target;
            m_Target = eng::Ref<NPlayer>(found);
            // The hits of this leg are used up, so the next leg gets a full count. The list must
            // be emptied with it: AddHitObj compares its size with the same total and would refuse
            // the new target.
            if (m_CurHitCountStep < 1) {
                m_OnHitList.clear();
                m_CurHitCountStep = m_HitCount + m_AddHitCount;
            }
        }
    } else if (m_CurHitCountStep <= 0) {
        SetWillDestroy();
    }
    return true;
}

void NProjectile::OnExplosionEnter(eng::Collider* col) {
    if (col) {
        OnCollision(&col->Owner());
    }
}

// Reflection is tested only for units the skill may apply to; touches without a unit, such as
// obstacles, pass that check. It comes before AddHitObj so that a projectile turned back spends no
// hit and lists nothing.
bool NProjectile::TryAddHitObj(eng::SceneObject* obj, NPlayer* onhitPlayer) {
    if (CheckApplyAble(onhitPlayer) && ProcessReflect(obj, onhitPlayer)) {
        return false;
    }
    return AddHitObj(obj, onhitPlayer);
}

bool NProjectile::AddHitObj(eng::SceneObject* obj, NPlayer* onhitPlayer) {
    const NPlayer* target = m_Target.Get();
    // This case decides alone: the side and target state tests further down are not reached.
    // Touches without a unit, obstacles among them, skip it and go on below.
    if (m_HitCount + m_AddHitCount == 1 && onhitPlayer && target && InHitMask(target->Owner())) {
        // A single-hit homing projectile passes everything but its target.
        if (obj != &target->Owner() || InHitList(obj)) {
            return false;
        }
        m_OnHitList.emplace_back(obj);
        return true;
    }
    if (obj && IsObstacle(*obj)) {
        const NPlayer* obstacleOwner = ObstacleOwner(*obj);
        const NPlayer* owner = GetOwerPlayer();
        // Obstacles of the projectile's own side let it through. After a reflection that side is
        // the reflecting unit's. An obstacle without an owner stops the projectile like an enemy
        // one.
        if (obstacleOwner && owner && obstacleOwner->GetTeamFlag() == owner->GetTeamFlag()) {
            return false;
        }
        // An enemy obstacle is the last thing it hits.
        m_CurHitCountStep = 1;
        m_CurChaseCountStep = 0;
    }
    // The limit counts distinct objects in the list: with 1 + 2 hits, a fourth object is refused.
    // A total of 0 or less sets no limit.
    const int limit = m_HitCount + m_AddHitCount;
    if (limit > 0 && static_cast<int>(m_OnHitList.size()) >= limit) {
        return false;
    }
    if (!CheckApplyAble(onhitPlayer) ||
        (onhitPlayer && onhitPlayer->m_Ability && !onhitPlayer->m_Ability->GetTargetEnableState())) {
        return false;
    }
    // A piercing projectile may touch the same object in several frames; only the first touch
    // counts until the list is cleared.
    if (InHitList(obj)) {
        return false;
    }
    m_OnHitList.emplace_back(obj);
    return true;
}

// Side test against the current owner. Missing data, a touch without a unit and apply types
// numbered above 13 all pass. Because GetOwerPlayer prefers the reflecting unit, an Enemy
// projectile that was turned back can now strike the side that launched it.
bool NProjectile::CheckApplyAble(NPlayer* onhitPlayer) const {
    const NPlayer* owner = GetOwerPlayer();
    if (!m_SkillInst || !m_SkillInst->m_SkillData || !owner || !onhitPlayer ||
        static_cast<int>(m_ApplyType) > 13) {
        return true;
    }
    const bool sameSide = owner->GetTeamFlag() == onhitPlayer->GetTeamFlag();
    switch (m_ApplyType) {
        case NApplyType::Enemy:
        case NApplyType::EnemyAll:
            return !sameSide;
        case NApplyType::Team:
        case NApplyType::TeamAll:
            return sameSide;
        case NApplyType::TeamDeath:
        case NApplyType::TeamDeathAny:
            return onhitPlayer->m_PlayerState != NPlayer::NPlayerState::Enable && sameSide;
        case NApplyType::Self:
            return onhitPlayer == owner;
        default:
            return true;
    }
}

bool NProjectile::ProcessReflect(eng::SceneObject* colObj, NPlayer* onhitPlayer) {
    if (!colObj) {
        return false;
    }
    // The skill's debuff must be one that can be turned back, before any reflector is asked: a reflector
    // counts its reflection as a re-action when it is asked, so it is asked only for a reflection that
    // happens.
    const NSkillData* skill = m_SkillInst ? m_SkillInst->m_SkillData.get() : nullptr;
    if (const std::shared_ptr<const NBuffData> tarBuff = skill ? skill->TarBuffData() : nullptr) {
        // One of the two flags is enough to allow the reflection; a skill without a debuff, or
        // without a type row for it, is not held back either.
        if (const NRowRef<NBuffTypeData> type = tarBuff->BuffTypeData();
            type && !type->m_CleanAble && !type->m_ActCleanAble) {
            return false;
        }
    }
    NPlayer* reflector = nullptr;
    if (IsObstacle(*colObj)) {
        NPlayer* obstacleOwner = ObstacleOwner(*colObj);
        const NPlayer* owner = GetOwerPlayer();
        if (!obstacleOwner || !owner || obstacleOwner->GetTeamFlag() == owner->GetTeamFlag() ||
            !obstacleOwner->m_Ability ||
            !obstacleOwner->m_Ability->GetObstacleReflectionProjEnableState(this)) {
            return false;
        }
        reflector = obstacleOwner;
    } else {
        if (!onhitPlayer || !onhitPlayer->m_Ability ||
            !onhitPlayer->m_Ability->GetReflectionProjEnableState()) {
            return false;
        }
        reflector = onhitPlayer;
    }
    // Only a projectile that had a target gets the launching unit as its new one; one without a
    // target just flies off in the reversed direction.
    if (m_Target) {
        m_Target = m_OwnerPlayer;
    }
    m_OverrideOwnerPlayer = eng::Ref<NPlayer>(reflector);
    const eng::Vector3 forward = Owner().Forward();
    // Reverses the horizontal heading and keeps the vertical part: (0.6, -0.2, 0.8) becomes (-0.6,
    // -0.2, -0.8), so a descending projectile keeps descending.
    Owner().SetRotation(eng::Quaternion::LookRotation({-forward.x, forward.y, -forward.z}));
    return true;
}

NPlayer* NProjectile::GetOwerPlayer() const {
    return m_OverrideOwnerPlayer ? m_OverrideOwnerPlayer.Get() : m_OwnerPlayer.Get();
}

void NProjectile::DumpFields(std::string& out) const {
    const NSkillData* skill = m_SkillInst ? m_SkillInst->m_SkillData.get() : nullptr;
    if (const std::string name = skill ? skill->GetSkillName() : std::string(); !name.empty()) {
        out += " skill=\"" + name + "\"";
    }
    // After a reflection this names the card of the unit that turned the projectile back. Empty
    // names are left out.
    const NPlayer* owner = GetOwerPlayer();
    const NCardInstance* card = owner ? owner->CardInst() : nullptr;
    if (const std::string name = card ? card->GetCardName() : std::string(); !name.empty()) {
        out += " by=\"" + name + "\"";
    }
    if (!m_IsOriginal) {
        out += " echo";
    }
    if (m_IsDuplicated) {
        out += " echoed";
    }
}

// Restarts the clock so that m_DestroyTime is counted from this moment; otherwise the flight time
// already passed would shorten the wait.
void NProjectile::SetWillDestroy() {
    m_WillDestroy = true;
    m_ProcTime = 0.0f;
}
