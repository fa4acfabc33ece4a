#pragma once

#include "client/data/NApplyType.h"
#include "client/data/NBuffType.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene3d/Camera.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Collider;
}
class NPlayer;
class NSkillInstance;
class NZeroTimeUpdater;
struct NProjectileData;

// A projectile flying through the battle scene, straight or homing on a unit. A ray cast along each frame's
// flight finds what it touches; a counted hit sets off the skill's explosion and hit flash and applies the
// skill (or a buff's re-action). It may pierce, pick a new target after a hit, be turned back by a
// reflecting unit or obstacle, and fly back to its owner at the end. The screen dump shows it in flight: the
// skill it carries, and whether a buff sent it as an echo of another or already echoed it.
class NProjectile : public eng::Component, public eng::GuiDumpable {
    ENG_CLASS(NProjectile, eng::Component)
public:
    // Template values.
    bool m_ReturnChase = false;
    // Distinct objects it may hit; 0 or less: no limit and no ending by hits.
    int m_HitCount = 1;
    float m_StartSpeed = 0.0f;
    float m_SpeedMax = 0.0f;
    float m_SpeedMin = 0.0f;
    float m_Accelerate = 0.0f;
    unsigned m_HitMask = 0xffffffffu;
    bool m_Chase = false;
    float m_HeadingDegree = 0.0f;
    float m_RandStartSpeedMin = 0.0f;
    float m_RandStartSpeedMax = 0.0f;
    float m_LifeTime = 0.0f;
    float m_DestroyTime = 0.0f;
    bool m_EnableDamage = true;
    eng::Vector3 m_Force{0.0f, 0.0f, 0.0f};
    bool m_MatchRotation = true;
    int m_ChaseCount = 0;
    float m_ChaseRange = 0.0f;

    // Run values.
    eng::Ref<NZeroTimeUpdater> m_ZeroTimeUpdater;
    float m_BuffParam = 0.0f;
    NBuffType m_BuffType = NBuffType::None;
    eng::Ref<NPlayer> m_OwnerPlayer;
    // The unit that turned it back; it then counts as that unit's projectile for side tests.
    eng::Ref<NPlayer> m_OverrideOwnerPlayer;
    eng::Ref<NPlayer> m_Target;
    eng::Ref<NPlayer> m_LastChaseTarget;
    std::shared_ptr<NSkillInstance> m_SkillInst;
    std::vector<eng::Ref<eng::SceneObject>> m_OnHitList;
    bool m_WillDestroy = false;
    float m_ProcTime = 0.0f;
    float m_CurSpeed = 0.0f;
    float m_HeadingRad = 0.0f;
    int m_CurHitCountStep = 0;
    int m_AddChaseCnt = 0;
    int m_CurChaseCountStep = 0;
    bool m_ReAct = false;
    NApplyType m_ApplyType = NApplyType::None;
    eng::Vector3 m_TargetSpot{0.0f, 0.0f, 0.0f};
    bool m_ProcReturn = false;
    bool m_ForcePass = false;
    int m_AddHitCount = 0;
    eng::Ray m_Ray{};
    eng::RaycastHit m_Hit{};
    bool m_IsOriginal = true;
    bool m_IsDuplicated = false;

    NZeroTimeUpdater* ZeroTimeUpdater() const { return m_ZeroTimeUpdater.Get(); }
    void SetZeroTimeUpdater(NZeroTimeUpdater* updater);
    NPlayer* Target() const { return m_Target.Get(); }
    void SetTarget(NPlayer* target);
    int CurHitCountStep() const { return m_CurHitCountStep; }
    void SetCurHitCountStep(int step) { m_CurHitCountStep = step; }
    int AddChaseCnt() const { return m_AddChaseCnt; }
    void SetAddChaseCnt(int count) { m_AddChaseCnt = count; }
    int CurChaseCountStep() const { return m_CurChaseCountStep; }
    void SetCurChaseCountStep(int step) { m_CurChaseCountStep = step; }
    bool ReAct() const { return m_ReAct; }
    void SetReAct(bool reAct) { m_ReAct = reAct; }
    const eng::Vector3& TargetSpot() const { return m_TargetSpot; }
    void SetTargetSpot(const eng::Vector3& spot) { m_TargetSpot = spot; }
    bool IsOriginal() const { return m_IsOriginal; }
    void SetIsOriginal(bool original) { m_IsOriginal = original; }
    bool IsDuplicated() const { return m_IsDuplicated; }
    void SetIsDuplicated(bool duplicated) { m_IsDuplicated = duplicated; }

    // Copies the row's template (the skill's row without one) at the spot, under the cinematic spawn root,
    // and sets it up; none without a skill instance, a row, a safe path or the template.
    static eng::SceneObject* SpawnProjectile(NPlayer* ownerPlayer, NPlayer* tarPlayer,
                                             const eng::Vector3& spawnPos, const eng::Quaternion& spawnRot,
                                             const eng::Vector3& spawnScale,
                                             std::shared_ptr<NSkillInstance> skillInst,
                                             const eng::Vector3& tarSpot,
                                             std::shared_ptr<const NProjectileData> projData,
                                             NApplyType applyType, bool reAct, float buffParam,
                                             NBuffType buffType);
    virtual void InitProjectile(NPlayer* ownerPlayer, NPlayer* tarPlayer,
                                std::shared_ptr<NSkillInstance> skillInst, NApplyType applyType, bool reAct,
                                float buffParam, const eng::Vector3& tarSpot, NBuffType buffType);

    void Start() override;
    void Update() override;

    // A touch of the object (none: of nothing in particular); true when it counted as a hit.
    bool OnCollision(eng::SceneObject* colObj);
    // An area search on the projectile reached a collider.
    void OnExplosionEnter(eng::Collider* col);
    void OnExplosionExit(eng::Collider* /*col*/) {}
    // The frame's ray cast along the flight, `vel` long; with tarObj only that object counts.
    bool CheckCollosion(eng::SceneObject* tarObj, float vel, eng::SceneObject*& colObj, eng::Vector3& tarPos);
    bool TryAddHitObj(eng::SceneObject* obj, NPlayer* onhitPlayer);
    bool CheckApplyAble(NPlayer* onhitPlayer) const;
    bool ProcessReflect(eng::SceneObject* colObj, NPlayer* onhitPlayer);
    NPlayer* GetOwerPlayer() const;
    void SetWillDestroy();
    void ClearOnHitObjList() { m_OnHitList.clear(); }

    const char* DumpKind() const override { return "projectile"; }
    void DumpFields(std::string& out) const override;

protected:
    // The turn rate in radians and the start speed (with its random addition) of a launch. With
    // drawWithoutSpread off, a flight whose random addition has no spread takes it without a draw.
    void InitFlight(bool drawWithoutSpread = true);
    // A speed within the bounds; a lower bound above the upper one gives the upper one.
    float ClampSpeed(float speed) const;
    // Homes towards the direction: a fraction dt x heading of the way (all of it from 1 on).
    void TurnTowards(const eng::Vector3& direction, float dt);
    // The constant drift of m_Force for the frame, turning along it with m_MatchRotation.
    void Drift(float dt);

private:
    bool InHitMask(const eng::SceneObject& obj) const;
    bool InHitList(const eng::SceneObject* obj) const;
    // The hit rules after the reflection test: limits, sides, target state and the hit list.
    bool AddHitObj(eng::SceneObject* obj, NPlayer* onhitPlayer);
};

ENG_OPERATIONS(NProjectile)
