// The unit's handlers for the signals of its skill cinematics, and one skill hit on one unit.
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/battle/units/NSkillInven.h"
#include "client/battle/units/signals/SetAttackEvent.h"
#include "client/battle/units/signals/SetBuffEvent.h"
#include "client/battle/units/signals/SetCollisionEvent.h"
#include "client/battle/units/signals/SetFadeEvent.h"
#include "client/battle/units/signals/SetHideEvent.h"
#include "client/data/NDataManager.h"
#include "client/data/NExplosionData.h"
#include "client/data/NOnHitData.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string>

namespace {

constexpr eng::Vector3 kUp{0.0f, 1.0f, 0.0f};

// The skill row a signal's cinematic names; the messages are the handler's own.
std::shared_ptr<const NSkillData> ResolveSignalSkill(const eng::CutSceneItem* event, const char* handler) {
    if (!event) {
        eng::Log::Debug("{}:: mgsEvent is null.", handler);
        return nullptr;
    }
    const eng::CutScene* cine = event->Cutscene();
    // Skill indices count from 1, so 0 or a negative index means the cinematic belongs to no
    // skill.
    if (!cine || cine->SkillIndex() < 1) {
        eng::Log::Debug("{}:: atSkillData is null.", handler);
        return nullptr;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NSkillData>(data->FindSkillData(cine->SkillIndex())) : nullptr;
}

// Multiplies axis by axis: (2, 1, 1) and (1, 3, 1) give (2, 3, 1).
eng::Vector3 Scaled(const eng::Vector3& a, const eng::Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Where one attack signal delivers from.
struct SpawnFrame {
    eng::Vector3 localScale;
    eng::Quaternion localRotation;
    eng::Vector3 worldPosition;
    eng::Quaternion worldRotation;
    eng::Vector3 localPosition;
    eng::Vector3 spot;
};

// Delivers the skill to the unit's targets by the skill's targeting type.
void DeliverAttack(NPlayer& unit, const eng::CutSceneItem& event,
                   const std::shared_ptr<const NSkillData>& skill, int order, bool aim,
                   eng::SceneObject* collideObj) {
    // Used when the unit has no AI. The loops over targets then do nothing, while types that need
    // no target, such as ProjectileSpot, still deliver.
    static const std::vector<eng::Ref<NPlayer>> kNoTargets;
    NAiBase* ai = unit.m_Ai.Get();
    eng::SceneObject& self = unit.Owner();
    if (aim && ai && !ai->m_TargetList.empty()) {
        if (NPlayer* first = ai->m_TargetList.front().Get()) {
            const eng::Vector3 d = first->Owner().Position() - self.Position();
            // A target practically on the unit's own position gives no usable direction, so the
            // unit keeps its rotation. Height is dropped from the direction so that the unit turns
            // without tilting.
            if (!NUtil::IsVecZero(d, 0.1f)) {
                self.SetRotation(eng::Quaternion::LookRotation({d.x, 0.0f, d.z}));
            }
        } else {
            // The first target is gone: the whole choice is void.
            ai->m_TargetList.clear();
        }
    }
    // A copy: hits may kill units and change the list while it is served.
    const std::vector<eng::Ref<NPlayer>> targets = ai ? ai->m_TargetList : kNoTargets;

    const NSkillData& skillRow = *skill;
    std::shared_ptr<NSkillInstance> skillInst =
        unit.m_SkillInven ? unit.m_SkillInven->FindSkillInst(skillRow) : nullptr;
    if (!skillInst) {
        // For this delivery only; the projectiles and explosions keep it alive.
        skillInst = std::make_shared<NSkillInstance>(skill);
    }
    // Read after the turn above: if the event object hangs below the unit, its world position and
    // rotation already include the new facing.
    const SpawnFrame frame{event.Owner().LocalScale(),
                           event.Owner().LocalRotation(),
                           event.Owner().Position(),
                           event.Owner().Rotation(),
                           event.Owner().LocalPosition(),
                           event.Cutscene() ? event.Cutscene()->UserDataVec1() : eng::Vector3{0.0f}};
    // Order counts from 1 and the index from 0: order 0 lets each index through, order 3 lets only
    // index 2 through.
    const auto passes = [order](std::size_t index) {
        return order < 1 || static_cast<int>(index) == order - 1;
    };
    const auto projectile = [&](NPlayer* target, const eng::Vector3& pos, const eng::Quaternion& rot,
                                const eng::Vector3& spot) {
        NProjectile::SpawnProjectile(&unit, target, pos, rot, frame.localScale, skillInst, spot, nullptr,
                                     NApplyType::None, false, 0.0f, NBuffType::None);
    };
    // Carries the skill row's own apply type, unlike projectiles and the melee flash, which are
    // spawned with NApplyType::None.
    const auto explosion = [&](NPlayer* hitUnit, const eng::Vector3& pos, const eng::Quaternion& rot,
                               const eng::Vector3& scale) {
        NExplosion::SpawnExplosion(&unit, hitUnit, pos, rot, scale, kUp, skillInst, skillRow.ExplosionData(),
                                   skillRow.m_ApplyType, false, 0, NBuffType::None);
    };
    const eng::Vector3 noSpot{0.0f};

    switch (skillRow.m_TargetingType) {
        case NTargetingType::None:
        case NTargetingType::Melee:
        case NTargetingType::MeleeSpot:
            for (std::size_t i = 0; i < targets.size(); ++i) {
                NPlayer* target = targets[i].Get();
                // Gone entries keep their place in the count. With order 2 and the second target
                // gone, nobody is hit; the third does not move up.
                if (!target || !passes(i)) {
                    continue;
                }
                // MeleeSpot measures from the cutscene's spot, with the event's local offset
                // turned by the unit's rotation. For an unrotated unit, spot (10, 0, 5) and offset
                // (0, 1, 2) give (10, 1, 7). The position goes to ApplySkill, which hands it on to
                // the buffs it adds.
                const eng::Vector3 attackPos = skillRow.m_TargetingType == NTargetingType::MeleeSpot
                                                   ? frame.spot + self.Rotation() * frame.localPosition
                                                   : frame.worldPosition;
                // The result is not looked at: the explosion and flash below follow even when the
                // hit is refused.
                unit.ApplySkill(target, skillInst, attackPos, nullptr, nullptr);
                const eng::SceneObject& body = target->Owner();
                const eng::Vector3 scale = Scaled(frame.localScale, body.LocalScale());
                if (skillRow.ExplosionData()) {
                    // The local offset is added along the world axes; the target's rotation turns
                    // the explosion itself, not its place.
                    explosion(target, body.Position() + frame.localPosition,
                              body.Rotation() * frame.localRotation, scale);
                }
                if (!skillRow.m_DamageDisable) {
                    if (const std::shared_ptr<const NExplosionData> flash = skillRow.ExpFlashData()) {
                        eng::Vector3 flashPos = target->GetHitPosition();
                        if (NPlayer* collided = collideObj ? collideObj->GetComponent<NPlayer>() : nullptr) {
                            // On the attacker's side of the hit unit's surface.
                            const eng::Vector3 hit = collided->GetHitPosition();
                            eng::Vector3 v = self.Position() - hit;
                            v.y = 0.0f;
                            // The height was taken out of v, so the flash moves sideways and stays
                            // at hit height. With the attacker at (5, 0, 0), the hit position at
                            // (0, 1, 0) and a radius of 0.5, it appears at (0.6, 1, 0).
                            flashPos = hit + eng::Normalized(v) * (target->GetRadius() + 0.1f);
                        }
                        NExplosion::SpawnExplosion(&unit, target, flashPos, eng::Quaternion::Identity(),
                                                   scale, kUp, skillInst, flash, NApplyType::None, false, 0,
                                                   NBuffType::None);
                    }
                }
                // With an order set, passes lets one index through, so the rest of the list need
                // not be walked.
                if (order >= 1) {
                    break;
                }
            }
            break;
        case NTargetingType::Projectile:
            for (std::size_t i = 0; i < targets.size(); ++i) {
                NPlayer* target = targets[i].Get();
                // An entry whose unit is gone still yields a shot, spawned without a target. This
                // is decided before the order is looked at.
                if (!target) {
                    projectile(nullptr, frame.worldPosition, frame.worldRotation, noSpot);
                    continue;
                }
                // An order past the end of the list falls back to the first unit still there:
                // order 5 with three targets fires at that one and stops. Melee has no such
                // fallback and would hit nobody.
                if (order < 1 || order > static_cast<int>(targets.size()) || passes(i)) {
                    projectile(target, frame.worldPosition, frame.worldRotation, noSpot);
                    if (order >= 1) {
                        break;
                    }
                }
            }
            break;
        case NTargetingType::ProjectileCenter:
        case NTargetingType::ExplosionCenter: {
            // The centre of the units still there: gone entries do not pull it towards the origin.
            eng::Vector3 center{0.0f};
            int units = 0;
            for (const eng::Ref<NPlayer>& entry : targets) {
                if (const NPlayer* target = entry.Get()) {
                    center += target->Owner().Position();
                    ++units;
                }
            }
            // A single unit's position is already the centre, and with none left the sum stays
            // zero, so the division is never by zero.
            if (units >= 2) {
                center /= static_cast<float>(units);
            }
            // The skill's data decides here, not the targeting type: projectile data wins over
            // explosion data for both centre types, and a skill with neither delivers nothing.
            if (skillRow.ProjectileData()) {
                projectile(nullptr, frame.localPosition + center, frame.localRotation, noSpot);
            } else if (skillRow.ExplosionData()) {
                explosion(nullptr, frame.localPosition + center, frame.localRotation, frame.localScale);
            }
            break;
        }
        case NTargetingType::ProjectileSpawn:
        case NTargetingType::ExplosionSpawn: {
            // Unlike the centre types, the targeting type decides here, and the matching data must
            // exist. An ExplosionSpawn skill that has projectile data alone delivers nothing.
            const bool byProjectile = skillRow.m_TargetingType == NTargetingType::ProjectileSpawn;
            for (std::size_t i = 0; i < targets.size(); ++i) {
                NPlayer* target = targets[i].Get();
                if (!target || !passes(i)) {
                    continue;
                }
                const eng::Vector3 pos = frame.localPosition + target->Owner().Position();
                if (byProjectile && skillRow.ProjectileData()) {
                    projectile(target, pos, frame.localRotation, noSpot);
                } else if (!byProjectile && skillRow.ExplosionData()) {
                    explosion(nullptr, pos, frame.localRotation, frame.localScale);
                }
                if (order >= 1) {
                    break;
                }
            }
            break;
        }
        // Fires once even with an empty target list. The spot travels with the projectile as an
        // argument, while the shot starts at the event object.
        case NTargetingType::ProjectileSpot:
            projectile(nullptr, frame.worldPosition, frame.worldRotation, frame.spot);
            break;
        case NTargetingType::Explosion:
            // One explosion for the whole signal; the first list entry is merely named as the hit
            // unit and may be null.
            explosion(targets.empty() ? nullptr : targets.front().Get(), frame.worldPosition,
                      frame.worldRotation, frame.localScale);
            break;
        case NTargetingType::ExplosionSpot:
            explosion(nullptr, frame.spot, frame.worldRotation, frame.localScale);
            break;
        case NTargetingType::ExplosionRand: {
            const float range = skillRow.GetApplySkillRage();
            // The two axes are rolled separately, so the points fill a square and not a circle.
            // With a range of 3, a corner such as (3, 0, 3) lies about 4.24 from the event object.
            const float rx = eng::Random::Range(-range, range);
            const float rz = eng::Random::Range(-range, range);
            explosion(nullptr, frame.worldPosition + eng::Vector3{rx, 0.0f, rz}, frame.worldRotation,
                      frame.localScale);
            break;
        }
        default:
            eng::Log::Debug("{} dosent assigned target Type", skillRow.GetSkillName());
            break;
    }
}

}  // namespace

// The collided object, if there is one, has no say in who is hit; DeliverAttack uses it to place
// the melee flash.
void NPlayer::OnCineSignal_Attack(SetAttackEvent* mgsEvent) {
    const std::shared_ptr<const NSkillData> skill = ResolveSignalSkill(mgsEvent, "OnCineSignal_Attack");
    if (skill) {
        DeliverAttack(*this, *mgsEvent, skill, mgsEvent->m_TargetOrder, mgsEvent->m_AimRotation,
                      mgsEvent->GetCollideObj());
    }
}

// Runs the same delivery as the attack signal, but only once a unit has been touched that the
// target list admits. The touched unit opens the gate and places the flash; whom the skill serves
// is still read from the target list and the order.
void NPlayer::OnCineSignal_Collision(SetCollisionEvent* mgsEvent) {
    if (!mgsEvent) {
        eng::Log::Debug("OnCineSignal_Collision::mgsEvent is null");
        return;
    }
    eng::SceneObject* collideObj = mgsEvent->GetCollideObj();
    NPlayer* collided = collideObj ? collideObj->GetComponent<NPlayer>() : nullptr;
    if (!collided) {
        return;
    }
    // With targets chosen, only one of them counts; without any, every unit does.
    if (NAiBase* ai = m_Ai.Get(); ai && !ai->m_TargetList.empty()) {
        const auto& targets = ai->m_TargetList;
        // Entries whose unit is gone yield null and cannot match, since the collided unit is known
        // to exist here.
        if (std::none_of(targets.begin(), targets.end(),
                         [collided](const eng::Ref<NPlayer>& entry) { return entry.Get() == collided; })) {
            return;
        }
    }
    const std::shared_ptr<const NSkillData> skill = ResolveSignalSkill(mgsEvent, "OnCineSignal_Attack");
    if (skill) {
        DeliverAttack(*this, *mgsEvent, skill, mgsEvent->m_TargetOrder, mgsEvent->m_AimRotation, collideObj);
    }
}

// The order is fixed: permission, damage figures, the skill's target buff, the damage itself, then
// the target's reaction. False means that the hit was refused before anything was worked out. True
// covers each later exit, including a hit that did no damage or caused no reaction.
bool NPlayer::ApplySkill(NPlayer* onHitPlayer, const std::shared_ptr<NSkillInstance>& skillInst,
                         const eng::Vector3& attackPos, NProjectile* proj, NExplosion* exp) {
    // A session time scale of exactly zero refuses hits, so nothing lands while time stands still.
    if (!skillInst || !onHitPlayer || NSession::TimeScale() == 0.0f) {
        return false;
    }
    const NSkillData* skill = skillInst->m_SkillData.get();
    NAbilityBase* tarAbility = onHitPlayer->m_Ability.Get();
    // A unit applying a skill to itself is not asked for permission. A target without an ability
    // passes too.
    if (onHitPlayer != this && tarAbility && !tarAbility->GetApplySkillEnableState(this, skill)) {
        return false;
    }
    int adDamage = 0;
    int apDamage = 0;
    NVitalDealType vitalDealType = NVitalDealType::None;
    // Fills both damage figures and the deal type by reference. For a skill on the unit itself,
    // null is passed in place of the target.
    GetTotalSkillDamage(skillInst, onHitPlayer == this ? nullptr : onHitPlayer, adDamage, apDamage,
                        vitalDealType, proj, exp, 0, true);
    if (!skill) {
        return true;
    }
    // Comes before the damage, so the buff is tried even when the hit turns out to be lethal. Both
    // damage figures take part in the check, and the None type skips this step.
    if (skill->m_TargetingType != NTargetingType::None && tarAbility) {
        if (const std::shared_ptr<const NBuffData> tarBuff = skill->TarBuffData();
            tarBuff && tarAbility->GetDeBuffEnableState(this, false, tarBuff, skillInst, true, adDamage,
                                                        apDamage, false)) {
            tarAbility->AddBuffInstance(this, onHitPlayer, tarBuff, skillInst, nullptr, attackPos, false,
                                        true);
        }
    }
    if ((adDamage != 0 || apDamage != 0) && !skill->m_DamageDisable) {
        onHitPlayer->TakeDamage(vitalDealType, adDamage, apDamage, true, this, skillInst, true);
    }
    const std::shared_ptr<const NOnHitData> onHit = skill->OnHitData();
    NAiBase* tarAi = onHitPlayer->m_Ai.Get();
    // The ability may have gone with a lethal hit: it is looked up again.
    tarAbility = onHitPlayer->m_Ability.Get();
    // The reaction needs real damage and a target that outlived it; otherwise the hit ends here,
    // with its buff and damage kept.
    if (!onHit || (adDamage == 0 && apDamage == 0) || skill->m_DamageDisable || !tarAi || !tarAbility ||
        !tarAbility->IsAlive()) {
        return true;
    }
    // A target busy with no skill can be interrupted. One in a skill of another type than Base
    // cannot, and one in a base attack can when the roll against m_StopableBaseChance succeeds.
    bool interrupts = true;
    if (tarAi->IsSkillSync() || tarAi->AiState() == NAiState::AiState_Skill) {
        // A skill is cut short only when it is a base attack, and then only by chance.
        const NSkillData* active = tarAi->m_ActiveSkillData.get();
        interrupts = active && active->m_SkillType == NSkillType::Base &&
                     NUtil::TestChance(onHit->m_StopableBaseChance);
    }
    if (!interrupts || tarAi->IsRunning() || !tarAbility->GetOnHitEnableState(skill) ||
        !tarAbility->GetEnableState(NBuffType::None)) {
        return true;
    }
    // This check gets neither an attacker nor damage figures, unlike the one for the skill's
    // target buff.
    if (const std::shared_ptr<const NBuffData> onHitBuff = onHit->OnHitBuff();
        onHitBuff &&
        tarAbility->GetDeBuffEnableState(nullptr, false, onHitBuff, skillInst, true, 0, 0, false)) {
        if (const std::shared_ptr<NBuffInstance> added = tarAbility->AddBuffInstance(
                this, nullptr, onHitBuff, skillInst, nullptr, attackPos, false, true)) {
            added->m_HideBuffIcon = true;
        }
    }
    // Whatever the target was doing is reset first, its animation speed included, so that the
    // damage animation does not start on top of a skill or social state.
    tarAi->SetAiState_None();
    tarAi->AniState_Social(0);
    tarAi->AniState_Skill(0);
    tarAi->SetAniSacle(1.0f);
    // Asked a second time because the on-hit buff just added may have changed the answer; a target
    // now disabled does not play the damage animation.
    if (tarAbility->GetEnableState(NBuffType::None)) {
        tarAi->AniState_Damage(onHit->m_Mecanim);
    }
    return true;
}

// Puts the skill's self buff on this unit's own ability. The first chosen target is passed along
// as the buff's target, or the unit itself when none is chosen.
void NPlayer::OnCineSignal_Buff(SetBuffEvent* mgsEvent) {
    const std::shared_ptr<const NSkillData> skill = ResolveSignalSkill(mgsEvent, "OnCineSignal_Buff");
    if (!skill) {
        return;
    }
    NPlayer* target = this;
    if (const NAiBase* ai = m_Ai.Get(); ai && !ai->m_TargetList.empty()) {
        target = ai->m_TargetList.front().Get();
    }
    const bool atEvent = skill->m_TargetingType == NTargetingType::Melee ||
                         skill->m_TargetingType == NTargetingType::Projectile ||
                         skill->m_TargetingType == NTargetingType::Explosion;
    // The cutscene needs no check here, since ResolveSignalSkill returns no skill without one.
    const eng::Vector3 pos = atEvent ? mgsEvent->Owner().Position() : mgsEvent->Cutscene()->UserDataVec1();
    const std::shared_ptr<const NBuffData> selfBuff = skill->SelfBuffData();
    NAbilityBase* ability = m_Ability.Get();
    if (m_PlayerState != NPlayerState::Enable || !selfBuff || !ability) {
        return;
    }
    // No temporary instance is made as in DeliverAttack: for a skill that is not in the inventory
    // the buff is added with a null instance.
    std::shared_ptr<NSkillInstance> skillInst = m_SkillInven ? m_SkillInven->FindSkillInst(*skill) : nullptr;
    ability->AddBuffInstance(this, target, selfBuff, std::move(skillInst), nullptr, pos, false, true);
}

void NPlayer::OnCineSignal_UnBuff(SetBuffEvent* mgsEvent) {
    const std::shared_ptr<const NSkillData> skill = ResolveSignalSkill(mgsEvent, "OnCineSignal_UnBuff");
    if (skill && m_Ability) {
        m_Ability->RemoveBuffInstance(skill.get(), false);
    }
}

void NPlayer::OnCineSignal_FadeScene(SetFadeEvent* mgsEvent) {
    // A team flag of None addresses both teams; any other value must equal the unit's own team.
    if (!mgsEvent || mgsEvent->Duration() <= 0.0f ||
        (mgsEvent->m_TeamFlag != NTeamFlag::None && mgsEvent->m_TeamFlag != m_TeamFlag)) {
        return;
    }
    // The unit itself is always on the exception list. Its targets join when the event asks for
    // it, but inactive ones are left out.
    std::vector<eng::SceneObject*> exceptList{&Owner()};
    if (const NAiBase* ai = m_Ai.Get(); ai && mgsEvent->m_ExceptTarget) {
        for (const eng::Ref<NPlayer>& entry : ai->m_TargetList) {
            if (const NPlayer* target = entry.Get(); target && target->Owner().ActiveInHierarchy()) {
                exceptList.push_back(&target->Owner());
            }
        }
    }
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetFadeScene(mgsEvent->Duration(), mgsEvent->m_FadeInRatio, mgsEvent->m_FadeOutRatio,
                             mgsEvent->m_LightFactor, exceptList);
    }
}

// The two self flags concern this unit alone and return early. The other flags first bring
// everything back through OnSignal_UndoShowFlag and then hide what they name, so UnHideAll is that
// undo plus OutSpawnToSpawn.
void NPlayer::OnSignal_ShowFlag(SetHideEvent* mgsEvent) {
    if (!mgsEvent) {
        return;
    }
    using ShowFlag = SetHideEvent::ShowFlag;
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    const ShowFlag flag = mgsEvent->m_ShowFlag;
    if (flag == ShowFlag::HideSelf || flag == ShowFlag::UnHideSelf) {
        // UnHideSelf renders the unit again; hiding it there too left the unit invisible.
        const bool render = flag == ShowFlag::UnHideSelf;
        for (NCardManager* side : NGameManager::Sides()) {
            if (side && mgsEvent->m_ApplyPlayer) {
                side->RenderPlayerModel(render, this);
            }
        }
        return;
    }
    // Starting from a full view keeps successive signals independent: HideUnUsed after a signal
    // that hid everyone would otherwise leave its own targets hidden, as it never shows anyone.
    OnSignal_UndoShowFlag(mgsEvent);
    if (flag == ShowFlag::UnHideAll) {
        if (battle) {
            battle->OutSpawnToSpawn();
        }
        return;
    }
    const NAiBase* ai = m_Ai.Get();
    for (NCardManager* side : NGameManager::Sides()) {
        if (!side || !mgsEvent->m_ApplyPlayer) {
            continue;
        }
        if (flag == ShowFlag::HideUnUsed) {
            for (const NCardManager::RecordPtr& record : side->m_PlayerList) {
                const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
                const bool targeted =
                    ai && std::any_of(ai->m_TargetList.begin(), ai->m_TargetList.end(),
                                      [unit](const eng::Ref<NPlayer>& entry) { return entry.Get() == unit; });
                if (unit && unit != this && !targeted) {
                    record->ShowPlayerModel(false);
                }
            }
        } else {
            side->ShowPlayerModel(false, flag == ShowFlag::HideAllWithOutSelf ? this : nullptr);
        }
    }
    if (battle && mgsEvent->m_ApplyStatic) {
        battle->ShowStageProb(false);
    }
}

// Restores by the apply flags of the event it is given: the stage with m_ApplyStatic, models and
// colliders with m_ApplyPlayer. An undoing event therefore needs the same flags as the one that
// hid things.
void NPlayer::OnSignal_UndoShowFlag(SetHideEvent* mgsEvent) {
    if (!mgsEvent) {
        return;
    }
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (battle && mgsEvent->m_ApplyStatic) {
        battle->ShowStageProb(true);
    }
    for (NCardManager* side : NGameManager::Sides()) {
        if (side && mgsEvent->m_ApplyPlayer) {
            side->ShowPlayerModel(true, nullptr);
            side->SetCollider(true);
        }
    }
    if (battle) {
        NGameManager::SetIgnoreLayerCollision();
    }
}

void NPlayer::SpawnElement(NPlayer* /*attPlayer*/) {}
