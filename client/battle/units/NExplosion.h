#pragma once

#include "client/data/NApplyType.h"
#include "client/data/NBuffType.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class Collider;
}
class NAttachParent;
class NPlayer;
class NSkillInstance;
class NZeroTimeUpdater;
struct NExplosionData;

// A short-lived area effect that delivers a skill (or a buff's re-action) to every unit its area searches
// reach: it lives for its life time, then fades out over its destroy time. Its areas are the
// NExplosionAreaSerch components of its template.
class NExplosion : public eng::Component {
    ENG_CLASS(NExplosion, eng::Component)
public:
    eng::Ref<NPlayer> m_OwnerPlayer;
    // When set, the only unit that can be hit (a template value).
    eng::Ref<NPlayer> m_Target;
    std::shared_ptr<NSkillInstance> m_SkillInst;
    float m_LifeTime = 0.0f;
    // Ground layers to snap onto at set-up; a mask below 1 (empty, or holding layer 31) snaps nowhere.
    unsigned m_AttachMask = 0;
    eng::Vector3 m_SelfSpawnOffset{0.0f, 0.0f, 0.0f};
    // Different objects it may hit; 0 or less: no limit.
    int m_HitCount = 0;
    bool m_EnableApplySkill = true;
    unsigned m_HitMask = 0xffffffffu;
    float m_DestroyTime = 0.0f;
    float m_ProcTime = 0.0f;
    std::vector<eng::Ref<eng::SceneObject>> m_OnHitList;
    eng::Ref<NAttachParent> m_AttachParent;
    bool m_CamShake = false;
    float m_CamShakeDelayTime = 0.0f;
    float m_CamShakeDuration = 0.0f;
    float m_CamShakeFalloff = 0.0f;
    eng::Vector3 m_CamShakeAmplitude{0.0f, 0.0f, 0.0f};
    eng::Vector3 m_CamShakeFrequency{0.0f, 0.0f, 0.0f};
    bool m_CamShakeFlag = true;
    eng::Ref<NZeroTimeUpdater> m_ZeroTimeUpdater;
    int m_BuffParam = 0;
    NBuffType m_BuffType = NBuffType::None;
    bool m_WillDestroy = false;
    int m_CurHitCountStep = 0;
    NApplyType m_ApplyType = NApplyType::None;
    bool m_ReAct = false;

    NPlayer* OwnerPlayer() const { return m_OwnerPlayer.Get(); }
    void SetOwnerPlayer(NPlayer* owner);
    NZeroTimeUpdater* ZeroTimeUpdater() const { return m_ZeroTimeUpdater.Get(); }
    void SetZeroTimeUpdater(NZeroTimeUpdater* updater);

    // Copies the row's template at the spot (template offset + spawnPos, Euler angles added, scale
    // multiplied), under the cinematic spawn root, and sets it up; none when the row, a safe path or the
    // template is missing. onHitPlayer is the unit a following explosion follows; upVec is not used.
    static eng::SceneObject* SpawnExplosion(NPlayer* ownerPlayer, NPlayer* onHitPlayer,
                                            const eng::Vector3& spawnPos, const eng::Quaternion& spawnRot,
                                            const eng::Vector3& spawnScale, const eng::Vector3& upVec,
                                            std::shared_ptr<NSkillInstance> skillInst,
                                            const std::shared_ptr<const NExplosionData>& expData,
                                            NApplyType applyType, bool reAct, int buffParam,
                                            NBuffType buffType);
    // A copy of the table path's template under the cinematic spawn root, placed as spawns are: template
    // offset + spawnPos, Euler angles added, scale multiplied. None for an unsafe path or a missing template.
    static eng::SceneObject* SpawnTemplate(std::string_view path, std::string_view caller,
                                           const eng::Vector3& spawnPos, const eng::Quaternion& spawnRot,
                                           const eng::Vector3& spawnScale);
    void InitExplosion(NPlayer* ownerPlayer, std::shared_ptr<NSkillInstance> skillInst, NApplyType applyType,
                       bool reAct, int buffParam, NBuffType buffType);

    void Start() override;
    void Update() override;

    // A collider entered or left one of the explosion's areas.
    void OnExplosionEnter(eng::Collider* col);
    void OnExplosionExit(eng::Collider* col);
    // Whether the object may be hit now; a new hit is recorded.
    bool TryAddHitObj(eng::SceneObject* obj, NPlayer* onHitPlayer);
    // Starts the end: emission stops and the destroy time runs.
    void SetWillDestroy();
    void ClearOnHitObjList() { m_OnHitList.clear(); }

    // The frame time of effects that may run through an ultimate freeze: unscaled while the updater runs,
    // else scaled; 0 while the pause dialog is open.
    static float EffectDeltaTime(const NZeroTimeUpdater* updater);
};

ENG_OPERATIONS(NExplosion)
