/*
 * Places a template in the scene, hands it a skill and delivers that skill to what its areas
 * report. SpawnExplosion places the copy through SpawnTemplate and sets it up with InitExplosion;
 * Update then runs its clock. Enter events pass the layer mask, the target lock and TryAddHitObj
 * before the owner applies the skill. The hit list both refuses repeats and counts toward the hit
 * limit. Reaching that limit or the life time moves Update into its ending phase.
 */
#include "client/battle/units/NExplosion.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NExplosionData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NAttachParent.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/ParticleSystem.h"

#include <algorithm>

namespace {

bool InMask(unsigned mask, const eng::SceneObject& obj) {
    // Masking with 31 keeps the shift within the 32 bits. For layer 3 and mask 8, 8 >> 3 is 1, so
    // the object is in.
    return ((mask >> (obj.Layer() & 31)) & 1u) != 0;
}

}  // namespace

void NExplosion::SetOwnerPlayer(NPlayer* owner) {
    m_OwnerPlayer = eng::Ref<NPlayer>(owner);
}

void NExplosion::SetZeroTimeUpdater(NZeroTimeUpdater* updater) {
    m_ZeroTimeUpdater = eng::Ref<NZeroTimeUpdater>(updater);
}

float NExplosion::EffectDeltaTime(const NZeroTimeUpdater* updater) {
    // Tested before the updater, so the pause dialog also stops effects that run on unscaled time.
    if (NGamePauseDlg::sm_Instance) {
        return 0.0f;
    }
    return updater && updater->m_ZeroTimeActive ? NUtil::UnscaledGameDeltaTime() : NUtil::GameDeltaTime();
}

eng::SceneObject* NExplosion::SpawnTemplate(std::string_view path, std::string_view caller,
                                            const eng::Vector3& spawnPos, const eng::Quaternion& spawnRot,
                                            const eng::Vector3& spawnScale) {
    // The path comes from a table: only a bundle key may name the template.
    if (!NBundlePath::IsSafe(path)) {
        eng::Log::Warning("{}:: unsafe path {}", caller, path);
        return nullptr;
    }
    const std::shared_ptr<const NObjectTemplate> prefab =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    eng::SceneObject* copy = prefab ? prefab->Instantiate() : nullptr;
    if (!copy) {
        return nullptr;
    }
    if (const NCineConfig* config = NCineConfig::sm_Instance.Get()) {
        if (eng::SceneObject* root = config->GetSpawnRoot(false)) {
            copy->SetParent(root, true);
        }
    }
    // The template's own placement acts as an offset: one standing at height 0.5 and spawned at
    // height 2 ends at 2.5.
    copy->SetPosition(copy->Position() + spawnPos);
    // Angles are summed per axis and not composed: a yaw of 90 plus a yaw of 45 gives 135, but
    // with tilts on several axes the result can differ from multiplying the quaternions.
    copy->SetRotation(eng::Quaternion::Euler(copy->EulerAngles() + spawnRot.EulerAngles()));
    const eng::Vector3 scale = copy->LocalScale();
    copy->SetLocalScale({scale.x * spawnScale.x, scale.y * spawnScale.y, scale.z * spawnScale.z});
    return copy;
}

eng::SceneObject* NExplosion::SpawnExplosion(NPlayer* ownerPlayer, NPlayer* onHitPlayer,
                                             const eng::Vector3& spawnPos, const eng::Quaternion& spawnRot,
                                             const eng::Vector3& spawnScale, const eng::Vector3& /*upVec*/,
                                             std::shared_ptr<NSkillInstance> skillInst,
                                             const std::shared_ptr<const NExplosionData>& expData,
                                             NApplyType applyType, bool reAct, int buffParam,
                                             NBuffType buffType) {
    if (!expData) {
        return nullptr;
    }
    eng::SceneObject* copy = SpawnTemplate(expData->m_ExplosionPrefab, "NExplosion::SpawnExplosion", spawnPos,
                                           spawnRot, spawnScale);
    if (!copy) {
        return nullptr;
    }
    // A template without this component is still placed and returned, just without any set-up.
    if (NExplosion* explosion = copy->GetComponent<NExplosion>()) {
        // An explicit apply type wins. The hit flash of OnExplosionEnter is spawned with None and
        // so takes its type from the skill here.
        if (applyType == NApplyType::None && skillInst && skillInst->m_SkillData) {
            applyType = skillInst->m_SkillData->m_ApplyType;
        }
        // The skill instance is moved away here; nothing below may read it.
        explosion->InitExplosion(ownerPlayer, std::move(skillInst), applyType, reAct, buffParam, buffType);
        if (NAttachParent* attach = explosion->m_AttachParent.Get()) {
            NPlayer* follow = attach->m_AttachOwner ? ownerPlayer : onHitPlayer;
            // When the chosen unit is null, the attachment's object is left as the template has
            // it.
            if (follow) {
                attach->SetAttachObj(&follow->Owner());
            }
        }
    }
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (battle && battle->MonopolyTime() > 0.0f) {
        // Spawned in the ultimate freeze: it keeps running on unscaled time.
        NZeroTimeUpdater* updater = copy->GetComponent<NZeroTimeUpdater>();
        if (!updater) {
            updater = copy->AddComponent<NZeroTimeUpdater>();
        }
        // An updater that already runs is neither started again nor entered in the battle's list a
        // second time.
        if (!updater->m_ZeroTimeActive) {
            updater->StartZeroTimeUpdater();
            if (NExplosion* explosion = copy->GetComponent<NExplosion>()) {
                explosion->SetZeroTimeUpdater(updater);
            }
            battle->m_MonopolyObjList.emplace_back(updater);
        }
    }
    return copy;
}

void NExplosion::InitExplosion(NPlayer* ownerPlayer, std::shared_ptr<NSkillInstance> skillInst,
                               NApplyType applyType, bool reAct, int buffParam, NBuffType buffType) {
    m_OwnerPlayer = eng::Ref<NPlayer>(ownerPlayer);
    m_SkillInst = std::move(skillInst);
    m_ApplyType = applyType;
    m_ReAct = reAct;
    m_BuffParam = buffParam;
    m_BuffType = buffType;
    // The clock starts over, but the hit list and the ending flag are not touched, so this sets up
    // a fresh copy and does not revive one that is ending.
    m_ProcTime = 0.0f;
    m_CurHitCountStep = m_HitCount;
    // A mask holding layer 31 reads below 1 as a signed value: no snapping either.
    if (static_cast<int>(m_AttachMask) >= 1) {
        eng::RaycastHit hit;
        // Starting 1 above the spot still finds ground that is level with it or slightly higher.
        // The ray is 100 long and so reaches 99 below the spot; without a hit the position stays.
        const eng::Vector3 from = Owner().Position() + eng::Vector3{0.0f, 1.0f, 0.0f};
        if (eng::Physics::Raycast(from, {0.0f, -1.0f, 0.0f}, hit, 100.0f, m_AttachMask)) {
            Owner().SetPosition(hit.point);
        }
    }
}

void NExplosion::Start() {
    // Added to the current local position, so it comes on top of the placement made before and
    // follows the parent's axes.
    Owner().SetLocalPosition(Owner().LocalPosition() + m_SelfSpawnOffset);
}

void NExplosion::Update() {
    const float dt = EffectDeltaTime(m_ZeroTimeUpdater.Get());
    if (m_WillDestroy) {
        m_ProcTime += dt;
        // With a destroy time of 2 the clock was set back to 0 and the object goes after 2 more
        // seconds. Without one the clock ran on, so an explosion ended early by its hit limit
        // stays for the rest of its life time.
        if (m_ProcTime > (m_DestroyTime > 0.0f ? m_DestroyTime : m_LifeTime)) {
            eng::World::Destroy(&Owner());
        }
        // The ending phase skips the camera shake, so one whose delay has not passed by then does
        // not happen.
        return;
    }
    if (m_ProcTime >= m_CamShakeDelayTime && m_CamShakeFlag && m_CamShake) {
        // Makes the shake happen once. It is cleared before the camera is looked up, so a missing
        // camera uses the shake up.
        m_CamShakeFlag = false;
        if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
            camera->AddCameraShake(m_CamShakeDuration, m_CamShakeFalloff, m_CamShakeFrequency,
                                   m_CamShakeAmplitude);
        }
    }
    m_ProcTime += dt;
    if (m_ProcTime > m_LifeTime) {
        SetWillDestroy();
    }
}

void NExplosion::SetWillDestroy() {
    m_WillDestroy = true;
    // A further call while the ending runs starts the destroy time again.
    if (m_DestroyTime > 0.0f) {
        m_ProcTime = 0.0f;
    }
    for (eng::ParticleSystem* particles : Owner().GetComponentsInChildren<eng::ParticleSystem>(true)) {
        // Only emission stops, so particles already out can play to their end while the object
        // still exists.
        particles->SetEmissionRate(0.0f);
    }
}

void NExplosion::OnExplosionEnter(eng::Collider* col) {
    if (!col || !InMask(m_HitMask, col->Owner())) {
        return;
    }
    eng::SceneObject& obj = col->Owner();
    NPlayer* unit = obj.GetComponent<NPlayer>();
    // Must precede TryAddHitObj, so that a locked unit is not recorded and uses up no hit.
    if (unit && unit->m_Ability && unit->m_Ability->ForceTargetLock()) {
        return;
    }
    // Objects that are no unit can pass too; they count as hits and reach the owner's skill call
    // with a null unit.
    if (!TryAddHitObj(&obj, unit)) {
        return;
    }
    const NSkillData* skill = m_SkillInst ? m_SkillInst->m_SkillData.get() : nullptr;
    if (skill && unit) {
        if (const std::shared_ptr<const NExplosionData> flash = skill->ExpFlashData()) {
            // On the unit's surface, facing the explosion.
            const eng::Vector3 center = unit->GetCenterInWorld();
            eng::Vector3 dir = Owner().Position() - center;
            // Dropping the height keeps the flash level with the unit's center: with a radius of
            // 0.5 and the explosion due +x, it appears 0.5 along x from the center.
            dir.y = 0.0f;
            const eng::Vector3 pos = center + eng::Normalized(dir) * unit->GetRadius();
            SpawnExplosion(m_OwnerPlayer.Get(), unit, pos, unit->Owner().Rotation(),
                           unit->Owner().LocalScale(), {0.0f, 1.0f, 0.0f}, m_SkillInst, flash,
                           NApplyType::None, false, 0, NBuffType::None);
        }
    }
    NPlayer* owner = m_OwnerPlayer.Get();
    // With delivery off or the owner gone, hits are still recorded and the flash still appears.
    if (m_EnableApplySkill && owner) {
        if (m_ReAct) {
            owner->ApplyReActSkill(m_BuffType, unit, m_SkillInst, Owner().Position(),
                                   static_cast<float>(m_BuffParam), nullptr, this);
        } else {
            owner->ApplySkill(unit, m_SkillInst, Owner().Position(), nullptr, this);
        }
    }
    // Checked after delivery, so the last allowed hit still counts: with a limit of 3, the third
    // object receives the skill and then the ending starts.
    if (m_HitCount >= 1 && static_cast<int>(m_OnHitList.size()) >= m_HitCount) {
        SetWillDestroy();
    }
}

void NExplosion::OnExplosionExit(eng::Collider* col) {
    // Only re-actions have an exit step. The hit list is not changed here, so a recorded unit that
    // leaves and returns is refused until the list is cleared.
    if (!m_ReAct || !col || !InMask(m_HitMask, col->Owner())) {
        return;
    }
    NPlayer* unit = col->Owner().GetComponent<NPlayer>();
    NPlayer* owner = m_OwnerPlayer.Get();
    if (unit && m_EnableApplySkill && owner) {
        owner->ApplyReActSkillExit(m_BuffType, unit, m_SkillInst, Owner().Position(),
                                   static_cast<float>(m_BuffParam), nullptr, this);
    }
}

bool NExplosion::TryAddHitObj(eng::SceneObject* obj, NPlayer* onHitPlayer) {
    // A target on a masked layer decides alone: the team, limit and repeat tests are skipped and
    // nothing is recorded, so each of its entries is a hit. A target on another layer leaves the
    // decision to the tests below.
    if (const NPlayer* target = m_Target.Get(); target && InMask(m_HitMask, target->Owner())) {
        return obj == &target->Owner();
    }
    if (m_HitCount >= 1 && static_cast<int>(m_OnHitList.size()) >= m_HitCount) {
        return false;
    }
    const NPlayer* owner = m_OwnerPlayer.Get();
    // Without an owner, or for an object that is no unit, there are no teams to compare and the
    // apply type has no say.
    if (owner && onHitPlayer) {
        const NTeamFlag ownerTeam = owner->GetTeamFlag();
        const bool sameTeam = onHitPlayer->TeamFlag() == ownerTeam;
        bool accepted = true;
        switch (m_ApplyType) {
            case NApplyType::Enemy:
            case NApplyType::EnemyAll:
                accepted = !sameTeam;
                break;
            case NApplyType::Team:
            case NApplyType::TeamAll:
                accepted = sameTeam;
                break;
            case NApplyType::TeamDeath:
            case NApplyType::TeamDeathAny:
                // Any state other than Enable counts as fallen here.
                accepted = sameTeam && onHitPlayer->m_PlayerState != NPlayer::NPlayerState::Enable;
                break;
            case NApplyType::Self:
                accepted = onHitPlayer == owner;
                break;
            // Types without a case, None among them, accept units of either team.
            default:
                break;
        }
        if (!accepted) {
            return false;
        }
    }
    // Compared by object, so two areas touching the same object deliver once. The test follows the
    // team filter, which keeps refused units off the list and out of the hit count.
    if (std::any_of(m_OnHitList.begin(), m_OnHitList.end(),
                    [obj](const eng::Ref<eng::SceneObject>& hit) { return hit.Get() == obj; })) {
        return false;
    }
    m_OnHitList.emplace_back(obj);
    return true;
}
